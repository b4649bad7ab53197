// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "texts_form.h"

#include "feast_lines.h"
#include "fixed_days.h"

#include <algorithm>
#include <utility>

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
        // The movable days' lines and the fixed days', in the order of their dates, a movable
        // day before a fixed one on the same day.
        QList<std::pair<QDate, QString>> lines;
        for (const Feast feast : written)
            lines.append({*days.day(feast), *FeastLine(feast, days, today, selection.regional)});
        QList<QDate> fixedDates;
        for (const FixedDay fixed : selection.fixedDays) {
            const std::optional<QDate> date = FixedDayDate(fixed, days.year, days.calendar);
            if (!date)
                continue;
            fixedDates.append(*date);
            lines.append({*date, *FixedDayLine(fixed, days, today, selection.regional)});
        }
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[date, line] : lines)
            block += line + u'\n';
        // A day named one by one says why it has no day this year.
        if (selection.namedDays) {
            for (const Feast feast : selection.feasts) {
                if (const std::optional<QString> absence = AbsenceLine(feast, days))
                    block += *absence + u'\n';
            }
        }
        if (const std::optional<QString> status =
                StatusText(written, days, selection.regional, fixedDates))
            block += *status + u'\n';
        if (!out.add(block))
            return false;
    }
    return out.finish();
}
