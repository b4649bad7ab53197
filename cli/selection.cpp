// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "selection.h"

#include "calendars.h"
#include "cli_texts.h"
#include "repeated_years.h"
#include "year_text.h"

namespace
{

// Keeps an accepted year in every calendar of the selection.
void AddYear(qint16 year, Selection &selection)
{
    for (const Calendar calendar : selection.calendars)
        selection.years.append(YearFeastDays(year, calendar));
}

void Refuse(const QString &yearText, RejectionReason reason, Selection &selection)
{
    selection.rejections.append(CliTexts::RefusalLine(yearText, reason));
}

} // namespace

std::variant<Selection, UsageError> SelectYears(const YearRequest &request, const QDateTime &now,
                                                const RegionalSettings &regional)
{
    Selection selection{
        request.calendars, request.feasts, request.namedDays, regional.dates, now, {}, {}};
    // A typed text reads the same in either calendar.
    const auto read = [&](const QString &yearText) {
        return ReadYear(yearText, regional.numbers, CommandLineYears);
    };

    if (!request.range && request.yearTexts.isEmpty()) {
        const int year = now.date().year();
        if (CommandLineYears.contains(year))
            AddYear(qint16(year), selection);
        else
            Refuse(QString::number(year), RejectionReason::OutsideRange, selection);
        return selection;
    }

    if (!request.range) {
        RepeatedYears repeats;
        for (const QString &yearText : request.yearTexts) {
            if (repeats.isAcceptedAgain(yearText))
                continue;
            const YearReading reading = read(yearText);
            if (const auto *reason = std::get_if<RejectionReason>(&reading))
                Refuse(yearText, *reason, selection);
            else if (repeats.isFirst(yearText, std::get<qint16>(reading)))
                AddYear(std::get<qint16>(reading), selection);
        }
        return selection;
    }

    const YearReading first = read(request.range->first);
    const YearReading last = read(request.range->last);
    const auto *firstYear = std::get_if<qint16>(&first);
    const auto *lastYear = std::get_if<qint16>(&last);
    if (!firstYear || !lastYear) {
        for (const auto &[text, bound] :
             {std::pair{request.range->first, &first}, std::pair{request.range->last, &last}}) {
            if (const auto *reason = std::get_if<RejectionReason>(bound))
                Refuse(text, *reason, selection);
        }
        return selection;
    }
    if (*firstYear > *lastYear)
        return UsageError{CliTexts::RangeBackwards.arg(*firstYear).arg(*lastYear)};

    // Both bounds lie in the range, and so does every year between them.
    selection.years.reserve((*lastYear - *firstYear + 1) * selection.calendars.size());
    for (int year = *firstYear; year <= *lastYear; ++year)
        AddYear(qint16(year), selection);
    return selection;
}
