// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_reading.h"

#include "date_reader.h"
#include "dater_texts.h"

namespace
{

QString LowerName(Calendar calendar)
{
    return FactsOf(calendar).name.toString().toLower();
}

} // namespace

YearRange ActYears(Calendar calendar)
{
    // The years of the command line's dates, in the calendar's own numbering: the Julian from
    // 532, the Gregorian from 1583.
    return YearsOf(calendar);
}

ActReadOutcome ReadAct(const QString &text, Calendar calendar, YearStyle style)
{
    // The reader counts the year written in `style`, for dates and days' names alike.
    const auto outcome = ReadWrittenDate(text, ReadingOptions{calendar, style});
    if (const auto *refusal = std::get_if<ReadingRefusal>(&outcome)) {
        // A text read in today's count whose day the style's year does not hold: the window
        // says when that style's year begins.
        if (style != YearStyle::Circoncision &&
            std::holds_alternative<QList<DateReading>>(
                ReadWrittenDate(text, ReadingOptions{calendar})))
            return ActRefusal{text.trimmed(),
                              {},
                              DaterTexts::NotInStyleYear.arg(FactsOf(style).name.toString(),
                                                             FactsOf(style).beginning.toString())};
        return ActRefusal{refusal->word.isEmpty() ? text.simplified() : refusal->word,
                          refusal->nearest, refusal->reason};
    }
    const YearRange years = ActYears(calendar);
    const QCalendar numbering = NumberingOf(calendar);
    QList<ActReading> readings;
    for (const DateReading &reading : std::get<QList<DateReading>>(outcome)) {
        if (reading.yearMissing)
            return ActRefusal{text.trimmed(), {}, DaterTexts::YearMissing.arg(reading.rule)};
        if (!years.contains(numbering.partsFromDate(reading.day).year))
            continue;
        // A date in numbers is said as registers write it in the style, with both years.
        const QString words =
            style != YearStyle::Circoncision && reading.dateWritten
                ? DaterTexts::ReadInStyleAs.arg(DualYearText(reading.day, style, calendar),
                                                FactsOf(style).name.toString(), LowerName(calendar))
                : reading.reading;
        readings.append({reading.day, calendar, words});
    }
    if (readings.isEmpty())
        return ActRefusal{text.trimmed(),
                          {},
                          DaterTexts::NotInStyleYear.arg(FactsOf(style).name.toString(),
                                                         FactsOf(style).beginning.toString())};
    return readings;
}
