#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The tests' reference Easter (reference_easter.h) against python3-dateutil's easter() for every
year from 1583 to 4099, the years dateutil's Gregorian and Orthodox methods hold for: the
Gregorian Easter, the Julian Easter in Julian numbers, and the civil day of the Julian Easter.

Usage: reference_easter_check.py REFERENCE_EASTER_DATES
"""

import subprocess
import sys

try:
    from dateutil.easter import EASTER_JULIAN, EASTER_ORTHODOX, EASTER_WESTERN, easter
except ImportError:
    sys.exit("Python's dateutil module was not found; it comes with the Debian package "
             "python3-dateutil.")

FIRST, LAST = 1583, 4099


def main():
    written = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    lines = written.splitlines()
    expected = ["%d %s %s %s" % (year, easter(year, EASTER_WESTERN), easter(year, EASTER_JULIAN),
                                 easter(year, EASTER_ORTHODOX))
                for year in range(FIRST, LAST + 1)]
    differences = [(ours, theirs) for ours, theirs in zip(lines, expected) if ours != theirs]
    for ours, theirs in differences[:20]:
        print("reference %s, dateutil %s" % (ours, theirs))
    if len(lines) != len(expected):
        print("%d years written, %d expected" % (len(lines), len(expected)))
    if differences or len(lines) != len(expected):
        return 1
    print("%d years agree in both calendars" % len(expected))
    return 0


if __name__ == "__main__":
    sys.exit(main())
