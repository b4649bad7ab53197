// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "comput.h"

namespace
{

// The remainder that stays positive, for differences that may fall below zero.
constexpr int PositiveModulo(int value, int divisor)
{
    return (value % divisor + divisor) % divisor;
}

// The epact of the old calendar: the moon of golden number 1 is 8 days old on 1 January, and
// each year of the cycle it is 11 days older (the lunar year is 11 days short of the solar
// one), less a month of 30 days when it passes them. The last year's month is one day short
// (the "saut de la lune"), so that golden number 1 comes back to 8.
int JulianEpact(int goldenNumber)
{
    return (11 * (goldenNumber - 1) + 8) % 30; // 0..29
}

// The Gregorian epact: the Julian one less the days the reform took out of the calendar and
// then its centuries without a leap day (the solar equation), more the days by which it
// brought the moon forward, one in each of eight centuries out of 25 from 1800 (the lunar
// equation, for the Metonic cycle's slow drift). The reform itself moved the moon 10 days back
// and 3 forward: the epacts of 1583 are the Julian ones less 7.
int GregorianEpact(int year, int goldenNumber)
{
    const int century = year / 100;                        // 15..40
    const int solarEquation = century - century / 4 - 12;  // 0 for 1583–1699, 3 for 2000s
    const int lunarEquation = (8 * century + 13) / 25 - 5; // 0 for 1583–1799, 1 for 1800s
    const int reformShift = 10 - 3;                        // the reform's own two moves
    return PositiveModulo(JulianEpact(goldenNumber) - reformShift - solarEquation + lunarEquation,
                          30); // 0..29
}

// Whether the calendar's days are numbered in the Julian calendar (the Julian and the Orthodox).
bool JulianNumbering(Calendar calendar)
{
    return FactsOf(calendar).numbering == QCalendar::System::Julian;
}

// The weekday of 1 January, 0 for Sunday to 6 for Saturday: each year moves it one day on, and
// each leap year one more; the Gregorian calendar leaves out three leap days in 400 years.
int NewYearWeekday(int year, Calendar calendar)
{
    const int before = year - 1;
    const int julianLeapDays = before / 4;
    const int gregorianLeapDays = julianLeapDays - before / 100 + before / 400;
    // 1 January of year 1 was a Saturday in the Julian calendar, a Monday in the Gregorian one.
    return JulianNumbering(calendar) ? (before + julianLeapDays + 6) % 7
                                     : (before + gregorianLeapDays + 1) % 7;
}

bool IsLeapYear(int year, Calendar calendar)
{
    if (year % 4 != 0)
        return false;
    return JulianNumbering(calendar) || year % 100 != 0 || year % 400 == 0;
}

// The letter of the first Sunday of January (A when 1 January is a Sunday, G when it is a
// Monday); in a leap year the letters from March are one before, since 29 February is a day
// without a letter.
DominicalLetters DominicalLettersOf(int year, Calendar calendar)
{
    const int firstSundayIndex = PositiveModulo(7 - NewYearWeekday(year, calendar), 7); // A = 0
    const QChar untilFebruary(u'A' + firstSundayIndex);
    if (!IsLeapYear(year, calendar))
        return {untilFebruary, untilFebruary};
    return {untilFebruary, QChar(u'A' + PositiveModulo(firstSundayIndex - 1, 7))};
}

} // namespace

Comput ComputOf(qint16 year, Calendar calendar)
{
    Q_ASSERT(YearsOf(calendar).contains(year));
    const int goldenNumber = year % 19 + 1; // 1..19
    // The epact of the moon the calendar's Easter follows.
    const int epact = FactsOf(calendar).easterRule == EasterRule::FixedConstants
                          ? JulianEpact(goldenNumber)
                          : GregorianEpact(year, goldenNumber);
    const int solarCycle = (year + 8) % 28 + 1; // 1..28
    const int indiction = (year + 2) % 15 + 1;  // 1..15
    const int julianPeriodYear = year + 4713;
    return {goldenNumber, epact,     DominicalLettersOf(year, calendar),
            solarCycle,   indiction, julianPeriodYear};
}
