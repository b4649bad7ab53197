// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "texts_form.h"

#include "feast_lines.h"

QString TextsForm(const Selection &selection)
{
    const QDate today = selection.now.date();
    QString out;
    for (const FeastDays &days : selection.years) {
        const FeastTexts texts = FeastLines(days, today, selection.regional);
        if (!out.isEmpty())
            out += u'\n';
        out += texts.header + u'\n';
        // The window's own lines for its five feasts; the others written the same way.
        for (const Feast feast : selection.feasts) {
            const std::size_t line = LineOf(feast);
            out += (line < texts.feastLines.size()
                        ? texts.feastLines[line]
                        : FeastLine(feast, texts.days, today, selection.regional)) +
                   u'\n';
        }
        if (texts.status)
            out += *texts.status + u'\n';
    }
    return out;
}
