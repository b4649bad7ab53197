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
    const auto outcome = ReadWrittenDate(text, ReadingOptions{calendar});
    if (const auto *refusal = std::get_if<ReadingRefusal>(&outcome))
        return ActRefusal{refusal->word.isEmpty() ? text.simplified() : refusal->word,
                          refusal->nearest, refusal->reason};
    const QCalendar numbering = NumberingOf(calendar);
    const YearRange years = ActYears(calendar);
    QList<ActReading> readings;
    for (const DateReading &reading : std::get<QList<DateReading>>(outcome)) {
        if (reading.yearMissing)
            return ActRefusal{text.trimmed(), {}, DaterTexts::YearMissing.arg(reading.rule)};
        // The day as the reader counts its year, from 1 January; counted in `style`, the same
        // numbers name the days below.
        const QCalendar::YearMonthDay written = numbering.partsFromDate(reading.day);
        const QList<QDate> days =
            style == YearStyle::Circoncision
                ? QList<QDate>{reading.day}
                : DaysInStyle(written.day, written.month, written.year, style, calendar);
        for (const QDate day : days) {
            if (!years.contains(numbering.partsFromDate(day).year))
                continue;
            const QString words = style == YearStyle::Circoncision
                                      ? reading.reading
                                      : DaterTexts::ReadInStyleAs.arg(
                                            DualYearText(day, style, calendar),
                                            FactsOf(style).name.toString(), LowerName(calendar));
            readings.append({day, calendar, words});
        }
    }
    if (readings.isEmpty())
        return ActRefusal{text.trimmed(),
                          {},
                          DaterTexts::NotInStyleYear.arg(FactsOf(style).name.toString(),
                                                         FactsOf(style).beginning.toString())};
    return readings;
}
