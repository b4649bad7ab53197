// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "output_forms.h"

#include "csv_form.h"
#include "ics_form.h"
#include "table_form.h"
#include "texts_form.h"

const std::array<FormFacts, 4> FormTable{{
    {OutputForm::Texts, {}, WriteTextsForm, AnyMoment},
    {OutputForm::Table, u"tableau", WriteTableForm, AnyMoment},
    {OutputForm::Csv, u"csv", WriteCsvForm, AnyMoment},
    {OutputForm::Ics, u"ics", WriteIcsForm, IcsCanStamp},
}};

const FormFacts &FactsOf(OutputForm form)
{
    const FormFacts &facts = FormTable[static_cast<std::size_t>(form)];
    Q_ASSERT(facts.form == form);
    return facts;
}

bool PiecedOutput::add(QStringView text)
{
    if (refused_)
        return false;
    pending_ += text;
    if (pending_.size() < PieceSize)
        return true;
    refused_ = !sink_(pending_.toUtf8());
    pending_.clear();
    return !refused_;
}

bool PiecedOutput::finish()
{
    if (refused_)
        return false;
    if (pending_.isEmpty())
        return true;
    refused_ = !sink_(pending_.toUtf8());
    pending_.clear();
    return !refused_;
}
