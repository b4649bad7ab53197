// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_reading.h"

#include "date_text.h"
#include "dater_texts.h"

#include <QLocale>

namespace
{

QString LowerName(Calendar calendar)
{
    return FactsOf(calendar).name.toString().toLower();
}

QString RefusalReason(DateRefusal refusal, Calendar calendar)
{
    switch (refusal) {
    case DateRefusal::NotADate:
        return DaterTexts::NotADate;
    case DateRefusal::OutsideRange: {
        const YearRange years = ActYears(calendar);
        return DaterTexts::OutsideYears.arg(LowerName(calendar)).arg(years.first).arg(years.last);
    }
    case DateRefusal::NoSuchDay:
        return DaterTexts::NoSuchDay.arg(LowerName(calendar));
    }
    Q_UNREACHABLE();
}

} // namespace

YearRange ActYears(Calendar)
{
    // The years of the command line's dates, in each calendar's own numbering.
    return CommandLineYears;
}

ActReadOutcome ReadAct(const QString &text, Calendar calendar, YearStyle style,
                       const QLocale &dates)
{
    const TypedDateReading reading = ReadDate(text, calendar, ActYears(calendar));
    if (const auto *refusal = std::get_if<DateRefusal>(&reading))
        return ActRefusal{text.trimmed(), {}, RefusalReason(*refusal, calendar)};
    // The numbers as written, the year counted in `style`: the real days they name.
    const QCalendar numbering = NumberingOf(calendar);
    const QCalendar::YearMonthDay written = numbering.partsFromDate(std::get<QDate>(reading));
    const YearRange years = ActYears(calendar);
    QList<ActReading> readings;
    for (const QDate day : DaysInStyle(written.day, written.month, written.year, style, calendar)) {
        if (!years.contains(numbering.partsFromDate(day).year))
            continue;
        const QString words =
            style == YearStyle::Circoncision
                ? DaterTexts::ReadAs.arg(dates.toString(day, QLocale::LongFormat, numbering),
                                         LowerName(calendar))
                : DaterTexts::ReadInStyleAs.arg(DualYearText(day, style, calendar),
                                                FactsOf(style).name.toString(),
                                                LowerName(calendar));
        readings.append({day, calendar, words});
    }
    if (readings.isEmpty())
        return ActRefusal{text.trimmed(),
                          {},
                          DaterTexts::NotInStyleYear.arg(FactsOf(style).name.toString(),
                                                         FactsOf(style).beginning.toString())};
    return readings;
}
