// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QCalendar>
#include <QDate>

// The tests' Easter, independent of the program's Gauss formula: the Meeus/Jones/Butcher
// algorithm for the Gregorian calendar and Meeus's Julian algorithm. Both hold for every year
// from 1583 to 4099; reference_easter_check.py compares them with python3-dateutil there.
namespace ReferenceAlgorithms
{

struct MonthDay {
    int month;
    int day;
};

inline MonthDay GregorianEaster(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n / 31, n % 31 + 1};
}

inline MonthDay JulianEaster(int year)
{
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int n = d + e + 114;
    return {n / 31, n % 31 + 1};
}

} // namespace ReferenceAlgorithms

// The real day of Easter of a year in either calendar: for the Julian calendar, the day its
// Julian month and day name (read its numbers back with QCalendar::System::Julian).
inline QDate ReferenceEaster(int year, bool julian)
{
    if (julian) {
        const ReferenceAlgorithms::MonthDay easter = ReferenceAlgorithms::JulianEaster(year);
        return QDate(year, easter.month, easter.day, QCalendar(QCalendar::System::Julian));
    }
    const ReferenceAlgorithms::MonthDay easter = ReferenceAlgorithms::GregorianEaster(year);
    return QDate(year, easter.month, easter.day);
}
