// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes the Republican calendar both ways for republican_check.py. First each real day from
// 1 September 1792 to 31 January 1806 and from 1 April to 30 June 1871, one a line: the day in
// ISO 8601, then its Republican year, month and day, or "-" when the calendar gave it none.
// Then each Republican date of years 1 to 15 and 78 to 80, months 1 to 13, days 1 to 31, one a
// line, as it reads back: "= year month day" and the real day, or "-" when it names none.

#include "republican.h"

#include <QDate>

#include <cstdio>

namespace
{

void WriteDays(QDate first, QDate last)
{
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const std::optional<RepublicanDate> date = RepublicanDateOf(day);
        if (date)
            std::printf("%s %d %d %d\n", qPrintable(day.toString(Qt::ISODate)), date->year,
                        date->month, date->day);
        else
            std::printf("%s -\n", qPrintable(day.toString(Qt::ISODate)));
    }
}

void WriteDates(int firstYear, int lastYear)
{
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int month = 1; month <= ComplementaryMonth; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const QDate real = RealDayOf({year, month, day});
                std::printf("= %d %d %d %s\n", year, month, day,
                            real.isValid() ? qPrintable(real.toString(Qt::ISODate)) : "-");
            }
        }
    }
}

} // namespace

int main()
{
    WriteDays(QDate(1792, 9, 1), QDate(1806, 1, 31));
    WriteDays(QDate(1871, 4, 1), QDate(1871, 6, 30));
    WriteDates(1, 15);
    WriteDates(78, 80);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
