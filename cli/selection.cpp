// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "selection.h"

#include "calculation_run.h"
#include "calendar_option.h"
#include "cli_texts.h"
#include "repeated_years.h"

namespace
{

// Keeps an accepted year in every calendar of the selection.
void AddYear(qint16 year, Selection &selection)
{
    for (const Calendar calendar : selection.calendars)
        selection.years.append(YearFeastDays(year, OptionOf(calendar)));
}

// Keeps an accepted year, or the line of a refused one.
void Add(const QString &yearText, const CalculationOutcome &outcome, Selection &selection)
{
    if (const auto *rejection = std::get_if<Rejection>(&outcome))
        selection.rejections.append(CliTexts::RefusalLine(yearText, rejection->reason));
    else
        AddYear(std::get<FeastTexts>(outcome).days.year, selection);
}

} // namespace

std::variant<Selection, UsageError> SelectYears(const YearRequest &request, const QDateTime &now,
                                                const RegionalSettings &regional)
{
    Selection selection{request.calendars, request.feasts, regional.dates, now, {}, {}};
    // A typed text reads the same in either calendar.
    const CalendarOption reading = OptionOf(request.calendars.first());
    const auto run = [&](const QString &yearText) {
        return RunCalculation(yearText, reading, now, regional);
    };

    if (!request.range && request.yearTexts.isEmpty()) {
        const int year = now.date().year();
        if (year < FirstYear || year > LastYear)
            selection.rejections.append(
                CliTexts::RefusalLine(QString::number(year), RejectionReason::OutsideRange));
        else
            AddYear(qint16(year), selection);
        return selection;
    }

    if (!request.range) {
        RepeatedYears repeats;
        for (const QString &yearText : request.yearTexts) {
            if (repeats.isAcceptedAgain(yearText))
                continue;
            const CalculationOutcome outcome = run(yearText);
            if (repeats.keep(yearText, outcome))
                Add(yearText, outcome, selection);
        }
        return selection;
    }

    const CalculationOutcome first = run(request.range->first);
    const CalculationOutcome last = run(request.range->last);
    const auto *firstYear = std::get_if<FeastTexts>(&first);
    const auto *lastYear = std::get_if<FeastTexts>(&last);
    if (!firstYear || !lastYear) {
        for (const auto &[text, bound] :
             {std::pair{request.range->first, &first}, std::pair{request.range->last, &last}}) {
            if (std::holds_alternative<Rejection>(*bound))
                Add(text, *bound, selection);
        }
        return selection;
    }
    const qint16 firstNumber = firstYear->days.year;
    const qint16 lastNumber = lastYear->days.year;
    if (firstNumber > lastNumber)
        return UsageError{CliTexts::RangeBackwards.arg(firstNumber).arg(lastNumber)};

    // Both bounds lie in the range, and so does every year between them.
    selection.years.reserve((lastNumber - firstNumber + 1) * selection.calendars.size());
    for (int year = firstNumber; year <= lastNumber; ++year)
        AddYear(qint16(year), selection);
    return selection;
}
