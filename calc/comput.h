// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The comput a French almanac prints under the movable feasts: the numbers that give a year's
// moons and weekdays. The golden number, the solar cycle, the indiction and the year of the
// Julian period count years and are the same in both calendars; the epact and the dominical
// letters depend on the calendar.
//
// The epact is the age of the ecclesiastical moon on 1 January (the days since its last new
// moon), from 0 to 29; almanacs write 0 as "*". The Julian one is that of the Gregorian
// reform's tables for the old calendar (8 for golden number 1, then 11 more each year: 8, 19,
// 0, 11...), which gives the Julian paschal full moon by the same rule as the Gregorian epact,
// without its exceptions; it is not Bede's, the age of the moon on 22 March (0, 11, 22...).

#include "calendars.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

// The letters of the Sundays of a year: A for 1 January, B for 2 January... G for 7 January,
// and so on through the year, 29 February taking no letter of its own. A leap year has two, the
// first for January and February, the second from March; a common year has one.
struct DominicalLetters {
    QChar untilFebruary;
    QChar fromMarch;

    bool isDouble() const { return untilFebruary != fromMarch; }
    // As almanacs write them: "D", or "GF" in a leap year.
    QString text() const
    {
        return isDouble() ? QString(untilFebruary) + fromMarch : QString(fromMarch);
    }
    friend bool operator==(const DominicalLetters &, const DominicalLetters &) = default;
};

struct Comput {
    // The year's place in the 19 years of Meton's cycle, 1 to 19: 1 for 1 BC, the year the
    // cycle is counted from.
    int goldenNumber;
    // The age of the calendar's ecclesiastical moon on 1 January, 0 to 29.
    int epact;
    DominicalLetters dominicalLetters;
    // The year's place in the 28 years after which the Julian calendar's weekdays come back, 1
    // to 28: 1 for 9 BC, the year the cycle is counted from.
    int solarCycle;
    // The year's place in the Roman indiction of 15 years, 1 to 15: 1 for 3 BC.
    int indiction;
    // The year in Scaliger's Julian period of 7980 (28 × 19 × 15) years, whose year 1 is 4713 BC:
    // the one year with each of the three cycles at its first. Counted on past 7980 (AD 3267),
    // as the Julian days are.
    int julianPeriodYear;

    friend bool operator==(const Comput &, const Comput &) = default;
};

// The comput of the year in the calendar. The year must lie in YearsOf(calendar) (the caller
// checks it).
Comput ComputOf(qint16 year, Calendar calendar);
