#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix's written-out texts across the centuries of its command line, each line built here
from python3-dateutil's Easter and the Julian day number, never from the program's formula: the
Julian dates in Julian numbers on their real weekday, the real Gregorian day in parentheses, and
the status line's day count.

Usage: century_texts_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import datetime
import sys
import unittest

import dateutil.easter

sys.dont_write_bytecode = True
import ics_icalendar_check as reference  # noqa: E402

TODAY = datetime.date(2009, 4, 15)
NOW = "2009-04-15 12:00:00"
WEEKDAYS = ("lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche")
MONTHS = ("janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
          "octobre", "novembre", "décembre")
LINES = (("  Le Mardi-Gras ", -47), ("  Le Jour des Cendres ", -46), ("  Pâques ", 0),
         ("  L'Ascension ", 39), ("  La Pentecôte ", 49))
STATUS = (" Pour les calculs dans le Calendrier Julien, la correspondance avec le Grégorien est "
          "indiquée entre parenthèses, soit %d jours plus tard.")


def julian_numbers(civil):
    """The Julian calendar's year, month and day of a civil day, through its Julian day number
    (Richards' algorithm)."""
    day_number = civil.toordinal() + 1721425
    c = day_number + 32082
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return d - 4800 + (m + 2) // 12, (m + 2) % 12 + 1, e - (153 * m + 2) // 5 + 1


def verb(day):
    if day == TODAY:
        return "est le "
    return "était le " if day < TODAY else "sera le "


def long_date(weekday, year, month, day):
    return "%s %d %s %d" % (WEEKDAYS[weekday], day, MONTHS[month - 1], year)


def expected_texts(year, julian):
    if not julian:
        easter = reference.easter(year, False)
        lines = ["Calendrier Grégorien - Année :  %d" % year]
        for prefix, offset in LINES:
            day = easter + datetime.timedelta(days=offset)
            lines.append(prefix + verb(day) + long_date(day.weekday(), day.year, day.month,
                                                        day.day))
        return "\n".join(lines) + "\n"
    easter = reference.easter(year, True)
    in_julian = dateutil.easter.easter(year, dateutil.easter.EASTER_JULIAN)
    assert julian_numbers(easter) == (in_julian.year, in_julian.month, in_julian.day)
    lines = ["Calendrier Julien - Année :  %d" % year]
    for prefix, offset in LINES:
        day = easter + datetime.timedelta(days=offset)
        lines.append(prefix + verb(day) + long_date(day.weekday(), *julian_numbers(day))
                     + "  (%02d/%02d/%04d)" % (day.day, day.month, day.year))
    # How far the Gregorian numbers of Easter run ahead of its Julian ones.
    lines.append(STATUS % (easter - in_julian).days)
    return "\n".join(lines) + "\n"


class CenturyTexts(unittest.TestCase):
    def check(self, year, julian, days_later=None):
        run = reference.run_dorvix(["--julien" if julian else "--gregorien", str(year)], NOW)
        self.assertEqual(run.returncode, 0)
        self.assertEqual(run.stderr, b"")
        expected = expected_texts(year, julian)
        self.assertEqual(run.stdout.decode(), expected)
        if days_later is not None:
            self.assertIn("soit %d jours plus tard." % days_later, expected)

    def test_a_julian_year_of_the_1600s(self):
        self.check(1654, True, 10)

    def test_julian_1700_across_its_29_february(self):
        # Mardi-Gras comes before the Julian 29 February that the Gregorian calendar left out,
        # Easter after it: their parentheses are ten and eleven days later.
        self.check(1700, True, 11)
        text = expected_texts(1700, True)
        self.assertIn("mardi 13 février 1700  (23/02/1700)", text)
        self.assertIn("dimanche 31 mars 1700  (11/04/1700)", text)

    def test_1750_is_eleven_days_later(self):
        self.check(1750, True, 11)

    def test_1800(self):
        self.check(1800, True, 12)
        self.check(1800, False)

    def test_2150(self):
        self.check(2150, True, 14)
        self.check(2150, False)

    def test_4099(self):
        self.check(4099, True, 28)
        self.check(4099, False)

    def test_the_edges_of_the_range(self):
        for julian in (False, True):
            self.check(1583, julian, 10 if julian else None)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
