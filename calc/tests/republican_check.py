#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The program's Republican calendar (republican_values) against python3-convertdate's French
Republican calendar, its equinox method (the year begins on the day of the autumn equinox at
Paris, as the calendar was kept), both ways: every real day from 1 September 1792 to
31 January 1806 and from April to June 1871 is given its Republican date exactly on the days
the calendar was used (from 1 vendémiaire an I, 22 September 1792, to 10 nivôse an XIV,
31 December 1805; the Commune's days, 16 floréal to 4 prairial an 79, 6 to 24 May 1871) and
none on the others; every Republican date of the years I to XV and 78 to 80 reads back to
convertdate's real day exactly when it is one of those days. Prints the count of differences of
each way; fails on any.

Usage: republican_check.py REPUBLICAN_VALUES
"""

import datetime
import subprocess
import sys

try:
    from convertdate import french_republican
except ImportError:
    sys.exit("Python's convertdate module was not found; it comes with the Debian package "
             "python3-convertdate.")

# The days the calendar was used, from the decrees and the Commune's acts.
USES = [
    (datetime.date(1792, 9, 22), datetime.date(1805, 12, 31)),
    (datetime.date(1871, 5, 6), datetime.date(1871, 5, 24)),
]


def used(day):
    return any(first <= day <= last for first, last in USES)


def reference_day(year, month, day):
    """convertdate's real day of a Republican date, or None for one it refuses."""
    try:
        return datetime.date(*french_republican.to_gregorian(year, month, day))
    except ValueError:
        return None


def main():
    written = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    to_republican, to_real = [], []
    days = dates = 0
    for line in written.splitlines():
        fields = line.split()
        if fields[0] == "=":
            dates += 1
            year, month, day = map(int, fields[1:4])
            expected = reference_day(year, month, day)
            if expected is not None and not used(expected):
                expected = None
            got = None if fields[4] == "-" else datetime.date.fromisoformat(fields[4])
            if got != expected:
                to_real.append(f"{year} {month} {day}: {got} instead of {expected}")
        else:
            days += 1
            real = datetime.date.fromisoformat(fields[0])
            expected = (tuple(french_republican.from_gregorian(real.year, real.month, real.day))
                        if used(real) else None)
            got = None if fields[1] == "-" else tuple(map(int, fields[1:4]))
            if got != expected:
                to_republican.append(f"{real}: {got} instead of {expected}")
    for name, count, differences in (("real days to Republican dates", days, to_republican),
                                     ("Republican dates to real days", dates, to_real)):
        print(f"{name}: {count} compared, {len(differences)} differences")
        for difference in differences[:20]:
            print("  " + difference)
    # 30 + 4 868 + 31 days, then 91; 18 years of 13 months of 31 numbers.
    if days != 4991 or dates != 18 * 13 * 31:
        sys.exit("the program wrote another number of lines")
    sys.exit(1 if to_republican or to_real else 0)


if __name__ == "__main__":
    main()
