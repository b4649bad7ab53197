#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The hand-built table of the styles of the year (year_style_oracle.h) against python3-dateutil's
Easters: every row is worked again here from the style's first day, each date compared in its
calendar's own numbers.

Usage: year_style_oracle_check.py YEAR_STYLE_ORACLE_H
"""

import re
import sys

try:
    from dateutil.easter import EASTER_JULIAN, EASTER_WESTERN, easter
except ImportError:
    sys.exit("Python's dateutil module was not found; it comes with the Debian package "
             "python3-dateutil.")

MONTHS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
          "octobre", "novembre", "décembre"]


def leap(year, calendar):
    if calendar == "Julian":
        return year % 4 == 0
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def valid(year, month, day, calendar):
    if not 1 <= month <= 12 or day < 1:
        return False
    lengths = [31, 29 if leap(year, calendar) else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return day <= lengths[month - 1]


def easter_numbers(year, calendar, offset):
    day = easter(year, EASTER_JULIAN if calendar == "Julian" else EASTER_WESTERN)
    # Easter falls from 22 March to 25 April: the day before it is in March or April.
    month, number = day.month, day.day + offset
    if number == 0:
        month, number = 3, 31
    return (year, month, number)


def first_day(year, style, calendar):
    return {
        "Circoncision": (year, 1, 1),
        "Paques": None,
        "PaquesSamedi": None,
        "Noel": (year - 1, 12, 25),
        "Annonciation": (year, 3, 25),
        "Pisan": (year - 1, 3, 25),
    }[style] or easter_numbers(year, calendar, -1 if style == "PaquesSamedi" else 0)


def style_year(day, style, calendar):
    year = day[0]
    for candidate in (year + 1, year, year - 1):
        if first_day(candidate, style, calendar) <= day:
            return candidate
    raise AssertionError(day)


def written_days(day, month, year, style, calendar):
    start, end = first_day(year, style, calendar), first_day(year + 1, style, calendar)
    return [(y, month, day) for y in (year - 1, year, year + 1)
            if valid(y, month, day, calendar) and start <= (y, month, day) < end]


def register_text(day, style, calendar):
    counted, civil = style_year(day, style, calendar), day[0]
    text = "%d %s " % (day[2], MONTHS[day[1] - 1])
    if counted == civil:
        return text + str(civil)
    earlier, later = min(counted, civil), max(counted, civil)
    later_text = "%02d" % (later % 100) if earlier // 100 == later // 100 else str(later)
    return text + "%d/%s" % (earlier, later_text)


def day_number(day, calendar):
    """The Julian day number of a day in its calendar's numbers."""
    year, month, number = day
    a = (14 - month) // 12
    y, m = year + 4800 - a, month + 12 * a - 3
    days = number + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    if calendar == "Julian":
        return days
    return days - y // 100 + y // 400 + 38


def day_of_number(jdn, calendar):
    """The day, in its calendar's numbers, of a Julian day number."""
    if calendar == "Julian":
        b, c = 0, jdn + 32082
    else:
        a = jdn + 32044
        b = (4 * a + 3) // 146097
        c = a - 146097 * b // 4
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return (100 * b + d - 4800 + m // 10, m + 3 - 12 * (m // 10), e - (153 * m + 2) // 5 + 1)


FIRST_YEARS = {"Julian": 532, "Gregorian": 1583}
LAST_YEAR = 4099


def read_days(row):
    """The real days a name with a year of a style gives: those the name gives in the real year
    before, the same or the next, whose year in the style is the one written."""
    style, calendar, year = row["style"], row["calendar"], row["year"]
    found = []
    for real in (year - 1, year, year + 1):
        if not FIRST_YEARS[calendar] <= real <= LAST_YEAR:
            continue
        if row["anchor"] == "Easter":
            jdn = day_number(easter_numbers(real, calendar, 0), calendar) + row["offset"]
        else:
            jdn = day_number((real, row["month"], row["day"]), calendar)
        if row["weekday"]:
            ahead = (row["weekday"] - 1 - jdn % 7) % 7
            jdn += ahead or 7
        day = day_of_number(jdn, calendar)
        if style_year(day, style, calendar) == year:
            found.append(day)
    return found


NUMBERS = r"\{(\d+), (\d+), (\d+)\}"
READ = re.compile(r'\{"(\w+)", YearStyle::(\w+), Calendar::(\w+), "([^"]*)", (\d+), Anchor::(\w+), '
                  r'(-?\d+), (\d+), (\d+), (\d), (\d), \{(.*)\}\},')
WRITTEN = re.compile(r'\{"(\w+)", YearStyle::(\w+), Calendar::(\w+), (\d+), (\d+), (\d+), (\d), '
                     r'\{(.*)\}\},')
COUNTED = re.compile(r'\{"(\w+)", YearStyle::(\w+), Calendar::(\w+), ' + NUMBERS +
                     r', (\d+), "([^"]*)"\},')


def main():
    with open(sys.argv[1], encoding="utf-8") as header:
        text = header.read()
    failures, rows, read = [], 0, 0
    for match in WRITTEN.finditer(text):
        rows += 1
        name, style, calendar = match.group(1, 2, 3)
        day, month, year, count = (int(match.group(i)) for i in (4, 5, 6, 7))
        listed = [tuple(int(n) for n in found) for found in re.findall(NUMBERS, match.group(8))]
        expected = written_days(day, month, year, style, calendar)
        if listed != expected or count != len(expected):
            failures.append("%s: table %s (%d), dateutil %s" % (name, listed, count, expected))
    for match in COUNTED.finditer(text):
        rows += 1
        name, style, calendar = match.group(1, 2, 3)
        day = tuple(int(match.group(i)) for i in (4, 5, 6))
        counted, written = int(match.group(7)), match.group(8)
        expected = (style_year(day, style, calendar), register_text(day, style, calendar))
        if (counted, written) != expected:
            failures.append("%s: table %s, dateutil %s" % (name, (counted, written), expected))
    for match in READ.finditer(text):
        rows += 1
        name = match.group(1)
        row = {"style": match.group(2), "calendar": match.group(3), "year": int(match.group(5)),
               "anchor": match.group(6), "offset": int(match.group(7)),
               "month": int(match.group(8)), "day": int(match.group(9)),
               "weekday": int(match.group(10))}
        count = int(match.group(11))
        listed = [tuple(int(n) for n in found) for found in re.findall(NUMBERS, match.group(12))]
        expected = read_days(row)
        if listed != expected or count != len(expected):
            failures.append("%s: table %s (%d), dateutil %s" % (name, listed, count, expected))
        read += 1
    for failure in failures:
        print(failure)
    if rows < 90 or read < 30:
        print("only %d rows read from the table, %d of them names" % (rows, read))
        return 1
    if failures:
        return 1
    print("%d rows (%d of them names read in a style) agree with dateutil's Easters, "
          "%d differences" % (rows, read, len(failures)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
