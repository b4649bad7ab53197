// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes the comput of every year from 1583 to 4099, one year a line: the year, the golden
// number, then the epact and the dominical letters of the Gregorian calendar and of the Julian
// one. comput_easter_check.py finds each calendar's Easter from them and compares it with
// python3-dateutil's.

#include "calendars.h"
#include "comput.h"

#include <cstdio>

int main()
{
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        const Comput gregorian = ComputOf(static_cast<qint16>(year), Calendar::Gregorian);
        const Comput julian = ComputOf(static_cast<qint16>(year), Calendar::Julian);
        std::printf("%d %d %d %s %d %s\n", year, gregorian.goldenNumber, gregorian.epact,
                    qPrintable(gregorian.dominicalLetters.text()), julian.epact,
                    qPrintable(julian.dominicalLetters.text()));
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
