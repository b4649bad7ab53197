// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "output_forms.h"

#include "comput_forms.h"
#include "csv_form.h"
#include "day_forms.h"
#include "ics_form.h"
#include "table_form.h"
#include "texts_form.h"

const std::array<FormFacts, 4> FormTable{{
    {OutputForm::Texts, {}, AnyMoment, AlwaysContent},
    {OutputForm::Table, u"tableau", AnyMoment, AlwaysContent},
    {OutputForm::Csv, u"csv", AnyMoment, AlwaysContent},
    {OutputForm::Ics, u"ics", IcsCanStamp, IcsHasEvents},
}};

const FormFacts &FactsOf(OutputForm form)
{
    const FormFacts &facts = FormTable[static_cast<std::size_t>(form)];
    Q_ASSERT(facts.form == form);
    return facts;
}

// Writers by form: texts, table, CSV, iCalendar. The comput of a year is no event of a calendar,
// and a date's place no row of dates: neither has an iCalendar file, nor the places a table.
const std::array<SubjectFacts, 3> SubjectTable{{
    {Subject::Feasts,
     {},
     ArgumentKind::Years,
     true,
     {WriteTextsForm, WriteTableForm, WriteCsvForm, WriteIcsForm}},
    {Subject::Comput,
     u"comput",
     ArgumentKind::Years,
     false,
     {WriteComputTexts, WriteComputTable, WriteComputCsv, nullptr}},
    {Subject::Days,
     u"jour",
     ArgumentKind::Dates,
     false,
     {WriteDayTexts, nullptr, WriteDayCsv, nullptr}},
}};

const SubjectFacts &FactsOf(Subject subject)
{
    const SubjectFacts &facts = SubjectTable[static_cast<std::size_t>(subject)];
    Q_ASSERT(facts.subject == subject);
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
