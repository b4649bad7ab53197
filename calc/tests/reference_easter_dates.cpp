// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes the tests' reference Easter of every year from 1583 to 4099, one year a line:
// the year, the Gregorian Easter, the Julian Easter in Julian numbers and the civil day it names,
// each as YYYY-MM-DD. reference_easter_check.py compares them with python3-dateutil.

#include "reference_easter.h"

#include <cstdio>

int main()
{
    const QCalendar julian(QCalendar::System::Julian);
    for (int year = 1583; year <= 4099; ++year) {
        const QDate gregorian = ReferenceEaster(year, false);
        const QDate julianEaster = ReferenceEaster(year, true);
        std::printf("%d %04d-%02d-%02d %04d-%02d-%02d %04d-%02d-%02d\n", year, gregorian.year(),
                    gregorian.month(), gregorian.day(), julianEaster.year(julian),
                    julianEaster.month(julian), julianEaster.day(julian), julianEaster.year(),
                    julianEaster.month(), julianEaster.day());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
