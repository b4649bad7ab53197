// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes the place of every Gregorian Sunday of the years FIRST to LAST (by default 1970 to
// 4099), one Sunday a line: the date as YYYY-MM-DD, a tab, and the Sunday's usual name.
// romcal_sunday_check.js compares them with romcal's calendar of France.

#include "calendars.h"
#include "sunday_place.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const int first = argc > 1 ? std::atoi(argv[1]) : 1970;
    const int last = argc > 2 ? std::atoi(argv[2]) : CommandLineYears.last;
    if (first < CommandLineYears.first || last > CommandLineYears.last || first > last) {
        std::fprintf(stderr, "usage: sunday_places [FIRST [LAST]], years of %d-%d\n",
                     CommandLineYears.first, CommandLineYears.last);
        return 2;
    }
    QDate day(first, 1, 1);
    day = day.addDays(7 - day.dayOfWeek());
    for (; day.year() <= last; day = day.addDays(7)) {
        const std::optional<SundayPlace> place = SundayPlaceOf(day, Calendar::Gregorian);
        std::printf("%s\t%s\n", qPrintable(day.toString(Qt::ISODate)),
                    place ? place->names.front().toUtf8().constData() : "");
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
