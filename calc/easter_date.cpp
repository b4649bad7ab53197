// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "easter_date.h"

#include "calendars.h"

namespace
{

struct GaussConstants {
    int m;
    int n;
};

// Gauss's constants for the Gregorian century of `year`: 24 and 5 from 1900 to 2099, 24 and 6
// from 2100 to 2199.
GaussConstants GregorianCenturyConstants(int year)
{
    const int k = year / 100;
    const int p = (13 + 8 * k) / 25; // lunar correction
    const int q = k / 4;             // solar correction
    return {(15 - p + k - q) % 30, (4 + k - q) % 7};
}

} // namespace

EasterResult ComputeEasterDate(qint16 year, Calendar calendar)
{
    Q_ASSERT(EasterYears.contains(year));
    const CalendarFacts &facts = FactsOf(calendar);
    const bool centuryRule = facts.easterRule == EasterRule::CenturyConstants;
    const GaussConstants constants =
        centuryRule ? GregorianCenturyConstants(year) : GaussConstants{facts.m, facts.n};

    const int a = year % 19;                                 // 0..18
    const int b = year % 4;                                  // 0..3
    const int c = year % 7;                                  // 0..6
    const int d = (19 * a + constants.m) % 30;               // 0..29
    const int e = (2 * b + 4 * c + 6 * d + constants.n) % 7; // 0..6
    const int marchDay = 22 + d + e;                         // 22..57
    int aprilDay = d + e - 9;                                // -9..26

    if (centuryRule) {
        // Gauss's exceptions keep the Gregorian Easter on or before 25 April.
        if (d == 29 && e == 6)
            aprilDay = 19;
        else if (d == 28 && e == 6 && (11 * constants.m + 11) % 30 < 19)
            aprilDay = 18;
    }

    // The exceptions only arise with d + e >= 34, which is always in April.
    const bool inMarch = marchDay <= 31;
    const int day = inMarch ? marchDay : aprilDay;
    const int month = inMarch ? 3 : 4;
    const QString monthWord = inMarch ? QStringLiteral(" MARS ") : QStringLiteral(" AVRIL ");

    EasterResult result;
    result.EasterText = QString::number(day) + monthWord + QString::number(year);
    result.EasterDay = QDate(year, month, day, NumberingOf(calendar));
    return result;
}
