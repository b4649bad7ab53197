// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "texts_form.h"

#include "feast_lines.h"

bool WriteTextsForm(const Selection &selection, const OutputSink &sink)
{
    const QDate today = selection.now.date();
    PiecedOutput out(sink);
    bool first = true;
    for (const FeastDays &days : selection.years) {
        QString block = first ? QString() : QStringLiteral("\n");
        first = false;
        block += HeaderText(days) + u'\n';
        const QList<Feast> written = KeptInDateOrder(selection.feasts, days);
        for (const Feast feast : written)
            block += *FeastLine(feast, days, today, selection.regional) + u'\n';
        // A day named one by one says why it has no day this year.
        if (selection.namedDays) {
            for (const Feast feast : selection.feasts) {
                if (const std::optional<QString> absence = AbsenceLine(feast, days))
                    block += *absence + u'\n';
            }
        }
        if (const std::optional<QString> status = StatusText(written, days, selection.regional))
            block += *status + u'\n';
        if (!out.add(block))
            return false;
    }
    return out.finish();
}
