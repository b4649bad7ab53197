#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""Easter found again from the program's comput (comput_values), for every year from 1583 to
4099, and compared with python3-dateutil's easter().

Gregorian: the paschal full moon is 44 - epact March, a month later when that is before
21 March; epact 24, and epact 25 with a golden number above 11, take the full moon a day earlier
(Clavius's two exceptions, which keep it on or before 18 April). Easter is the next Sunday:
found once by the weekday of the day (Python's own calendar), once as the next day whose letter
is the year's dominical letter from March. Julian: the same from the Julian epact, without the
exceptions, in Julian dates; the Sunday from the Julian dominical letter. Each calendar's
differences are counted; the check fails on any.

Usage: comput_easter_check.py COMPUT_VALUES
"""

import datetime
import subprocess
import sys

try:
    from dateutil.easter import EASTER_JULIAN, EASTER_WESTERN, easter
except ImportError:
    sys.exit("Python's dateutil module was not found; it comes with the Debian package "
             "python3-dateutil.")

FIRST, LAST = 1583, 4099
LETTERS = "ABCDEFG"


def paschal_full_moon(epact, golden_number, gregorian):
    """The paschal full moon as a day of March (32 is 1 April)."""
    if gregorian and (epact == 24 or (epact == 25 and golden_number > 11)):
        epact += 1
    day = 44 - epact
    return day + 30 if day < 21 else day


def march_day(year, day):
    """A day of March numbered on past 31 (32 is 1 April), as a (month, day) pair."""
    return (3, day) if day <= 31 else (4, day - 31)


def letter_of(day_of_march):
    """The letter of a day of March or April: A for 1 January, counted as in a common year."""
    return LETTERS[(31 + 28 + day_of_march - 1) % 7]


def sunday_by_letter(full_moon, dominical_letter):
    day = full_moon + 1
    while letter_of(day) != dominical_letter:
        day += 1
    return day


def main():
    written = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    lines = written.splitlines()
    differences = {"gregorian by weekday": [], "gregorian by letter": [], "julian by letter": []}
    years = 0
    for line in lines:
        year, golden, epact, letters, julian_epact, julian_letters = line.split()
        year, golden, epact, julian_epact = int(year), int(golden), int(epact), int(julian_epact)
        years += 1

        full_moon = paschal_full_moon(epact, golden, True)
        weekday_easter = datetime.date(year, *march_day(year, full_moon))
        weekday_easter += datetime.timedelta(days=7 - (weekday_easter.isoweekday() % 7))
        expected = easter(year, EASTER_WESTERN)
        if weekday_easter != expected:
            differences["gregorian by weekday"].append((year, weekday_easter, expected))
        letter_easter = datetime.date(year, *march_day(year, sunday_by_letter(full_moon, letters[-1])))
        if letter_easter != expected:
            differences["gregorian by letter"].append((year, letter_easter, expected))

        julian_moon = paschal_full_moon(julian_epact, golden, False)
        julian_easter = datetime.date(year, *march_day(year, sunday_by_letter(julian_moon,
                                                                              julian_letters[-1])))
        expected = easter(year, EASTER_JULIAN)
        if julian_easter != expected:
            differences["julian by letter"].append((year, julian_easter, expected))

    failed = years != LAST - FIRST + 1
    if failed:
        print("%d years written, %d expected" % (years, LAST - FIRST + 1))
    for name, found in differences.items():
        print("%s: %d differences in %d years" % (name, len(found), years))
        for year, ours, theirs in found[:10]:
            print("  %d: from the comput %s, dateutil %s" % (year, ours, theirs))
        failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
