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

ActReadOutcome ReadAct(const QString &text, Calendar calendar, ActYearStyle, const QLocale &dates)
{
    // The numeric dates of --jour are written in the modern style, the year beginning on
    // 1 January: the style chosen changes nothing for them.
    const TypedDateReading reading = ReadDate(text, calendar, ActYears(calendar));
    if (const auto *refusal = std::get_if<DateRefusal>(&reading))
        return ActRefusal{text.trimmed(), {}, RefusalReason(*refusal, calendar)};
    const QDate day = std::get<QDate>(reading);
    const QString words = DaterTexts::ReadAs.arg(
        dates.toString(day, QLocale::LongFormat, NumberingOf(calendar)), LowerName(calendar));
    return QList<ActReading>{{day, calendar, words}};
}
