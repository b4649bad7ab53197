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
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

TODAY = datetime.date(2009, 4, 15)
NOW = "2009-04-15 12:00:00"
WEEKDAYS = ("lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche")
MONTHS = ("janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
          "octobre", "novembre", "décembre")
STATUS = (" Pour les calculs dans le Calendrier Julien, la correspondance avec le Grégorien est "
          "indiquée entre parenthèses, soit %s.")
julian_numbers = oracle.julian_numbers


def status(days):
    """The status line of Julian lines naming `days` (real days): how many days the civil date
    runs ahead of the Julian numbers, read as a date of the Gregorian calendar. A Julian 29
    February that this calendar lacks is told apart, with its civil day."""
    counts, leap_day = set(), None
    for day in days:
        year, month, number = julian_numbers(day)
        try:
            counts.add((day - datetime.date(year, month, number)).days)
        except ValueError:
            leap_day = day
            for beside in (day - datetime.timedelta(days=1), day + datetime.timedelta(days=1)):
                counts.add((beside - datetime.date(*julian_numbers(beside))).days)
    if len(counts) == 1:
        return STATUS % ("%d jours plus tard" % counts.pop())
    low, high = min(counts), max(counts)
    text = "%d jours plus tard jusqu'au 28 février, %d ensuite" % (low, high)
    if leap_day:
        text += " ; le 29 février julien est le %d %s" % (leap_day.day, MONTHS[leap_day.month - 1])
    return STATUS % text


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
        for feast in oracle.MOVABLE:
            day = feast.first_day(year, False)
            lines.append(feast.era(year, False)[2] + verb(day) +
                         long_date(day.weekday(), day.year, day.month, day.day))
        return "\n".join(lines) + "\n"
    easter = reference.easter(year, True)
    in_julian = dateutil.easter.easter(year, dateutil.easter.EASTER_JULIAN)
    assert julian_numbers(easter) == (in_julian.year, in_julian.month, in_julian.day)
    lines = ["Calendrier Julien - Année :  %d" % year]
    days = []
    for feast in oracle.MOVABLE:
        day = feast.first_day(year, True)
        days.append(day)
        lines.append(feast.era(year, True)[2] + verb(day) +
                     long_date(day.weekday(), *julian_numbers(day)) +
                     "  (%02d/%02d/%04d)" % (day.day, day.month, day.year))
    lines.append(status(days))
    # Easter's own count, from dateutil's two Easters alone.
    assert "soit %d jours plus tard" % (easter - in_julian).days in lines[-1] or \
        "%d ensuite" % (easter - in_julian).days in lines[-1]
    return "\n".join(lines) + "\n"


class CenturyTexts(unittest.TestCase):
    def check(self, year, julian, days_later=None):
        run = reference.run_dorvix(["--julien" if julian else "--gregorien", str(year)], NOW)
        self.assertEqual(run.returncode, 0)
        self.assertEqual(run.stderr, b"")
        expected = expected_texts(year, julian)
        self.assertEqual(run.stdout.decode(), expected)
        if days_later is not None:
            self.assertIn("soit %s." % days_later, expected)

    def test_a_julian_year_of_the_1600s(self):
        self.check(1654, True, "10 jours plus tard")

    def test_julian_1700_across_its_29_february(self):
        # Mardi-Gras comes before the Julian 29 February that the Gregorian calendar left out,
        # Easter after it: their parentheses are ten and eleven days later, and the status line
        # says both.
        self.check(1700, True, "10 jours plus tard jusqu'au 28 février, 11 ensuite")
        text = expected_texts(1700, True)
        self.assertIn("mardi 13 février 1700  (23/02/1700)", text)
        self.assertIn("dimanche 31 mars 1700  (11/04/1700)", text)

    def test_1750_is_eleven_days_later(self):
        self.check(1750, True, "11 jours plus tard")

    def test_1800(self):
        self.check(1800, True, "11 jours plus tard jusqu'au 28 février, 12 ensuite")
        self.check(1800, False)

    def test_2150(self):
        self.check(2150, True, "14 jours plus tard")
        self.check(2150, False)

    def test_4099(self):
        self.check(4099, True, "28 jours plus tard")
        self.check(4099, False)

    def test_the_edges_of_the_range(self):
        for julian in (False, True):
            self.check(1583, julian, "10 jours plus tard" if julian else None)

    def test_the_window_years_keep_one_count(self):
        # 2100 is a century year of the window: its Julian feasts all come after its 29 February.
        for year in (1950, 2009, 2099, 2100):
            self.check(year, True, "%d jours plus tard" % (13 if year < 2100 else 14))


class StraddledLeapDays(unittest.TestCase):
    """Every year of the range whose Julian feasts may straddle a 29 February that the Gregorian
    calendar leaves out (1700, 1800, 1900, 2100...), with the five feasts, --toutes and
    --cycle: the status line is true of every line written, its counts taken from the days
    themselves."""

    def test_every_century_year_without_a_gregorian_leap_day(self):
        differences, straddled, leap_days = [], 0, 0
        for year in range(1600, oracle.LAST_YEAR + 1, 100):
            if year % 400 == 0:
                continue
            for option, feasts in (([], oracle.MOVABLE), (["--toutes"], oracle.TOUTES),
                                   (["--cycle"], oracle.CYCLE)):
                run = reference.run_dorvix(["--julien", str(year)] + option, NOW)
                self.assertEqual((run.returncode, run.stderr), (0, b""))
                written = run.stdout.decode().splitlines()
                days = [day for feast in feasts for day in feast.days(year, True)]
                expected = status(days)
                straddled += "ensuite" in expected
                leap_days += "29 février julien" in expected
                if written[-1] != expected:
                    differences.append((year, option, written[-1], expected))
        print("\n%d runs straddle a 29 February, %d name it, %d differences"
              % (straddled, leap_days, len(differences)), file=sys.stderr)
        self.assertEqual(differences, [])
        self.assertGreater(leap_days, 0)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
