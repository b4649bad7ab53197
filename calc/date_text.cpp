// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "date_text.h"

#include <QRegularExpression>

#include <optional>

namespace
{

struct DateNumbers {
    QStringView year;
    QStringView month;
    QStringView day;
};

// The three fields of either form, or nothing when the text is of neither. The year needs three
// digits at least, so that "1/3/02" is not read as year 2 (nor 1702 guessed); three name one
// year only, the Julian years from 532 ("11/11/532").
std::optional<DateNumbers> DateFields(const QString &text)
{
    // [0-9], not \d: Qt's expressions take \d for any Unicode digit.
    static const QRegularExpression iso(
        QStringLiteral("^[ \t\n]*([0-9]{3,})-([0-9]{2})-([0-9]{2})[ \t\n]*$"));
    static const QRegularExpression french(
        QStringLiteral("^[ \t\n]*([0-9]{1,2})/([0-9]{1,2})/([0-9]{3,})[ \t\n]*$"));
    if (const QRegularExpressionMatch match = iso.match(text); match.hasMatch())
        return DateNumbers{match.capturedView(1), match.capturedView(2), match.capturedView(3)};
    if (const QRegularExpressionMatch match = french.match(text); match.hasMatch())
        return DateNumbers{match.capturedView(3), match.capturedView(2), match.capturedView(1)};
    return std::nullopt;
}

// The value of a run of ASCII digits; a run of more than four digits after its leading zeros is
// beyond every year the program takes, and reads as 10000 whatever its length.
int YearValue(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    constexpr int BeyondEveryYear = 10000;
    return digits.size() > 4 ? BeyondEveryYear : digits.toInt();
}

} // namespace

TypedDateReading ReadDate(const QString &text, Calendar calendar, YearRange accepted)
{
    const std::optional<DateNumbers> fields = DateFields(text);
    if (!fields)
        return DateRefusal::NotADate;
    const int year = YearValue(fields->year);
    if (!accepted.contains(year))
        return DateRefusal::OutsideRange;
    const QDate day(year, fields->month.toInt(), fields->day.toInt(), NumberingOf(calendar));
    if (!day.isValid())
        return DateRefusal::NoSuchDay;
    return day;
}

StyledDateReading ReadDateInStyle(const QString &text, Calendar calendar, YearRange accepted,
                                  YearStyle style)
{
    const std::optional<DateNumbers> fields = DateFields(text);
    if (!fields)
        return DateRefusal::NotADate;
    const int year = YearValue(fields->year);
    if (!accepted.contains(year))
        return DateRefusal::OutsideRange;
    const int month = fields->month.toInt();
    const int day = fields->day.toInt();
    const QCalendar numbering = NumberingOf(calendar);
    // A style's year lies across two of ours: 29 February is a day when one of them is leap.
    bool namesADay = false;
    for (int near = year - 1; near <= year + 1; ++near)
        namesADay = namesADay || QDate(near, month, day, numbering).isValid();
    if (!namesADay)
        return DateRefusal::NoSuchDay;
    const QList<QDate> inStyle = DaysInStyle(day, month, year, style, calendar);
    QList<QDate> kept;
    for (const QDate real : inStyle) {
        if (accepted.contains(real.year(numbering)))
            kept.append(real);
    }
    // The days of a first or last year that fall outside the years are refused as outside.
    if (kept.isEmpty() && !inStyle.isEmpty())
        return DateRefusal::OutsideRange;
    return kept;
}
