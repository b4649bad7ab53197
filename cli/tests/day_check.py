#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --jour against --cycle and --orthodoxe, over the whole range 1583-4099: every day the
cycle gives (each day of the Rogations and the Quatre-Temps too), typed back as a date, in the
Gregorian calendar and in the Julian one, is named on that date with exactly the days the cycle
puts there; the same for the Orthodox cycle, its days read as civil and as Julian dates. The
other calendar's day and the weekday come from the tests' oracle (feast_oracle.py). Each
comparison prints its count of differences.

Usage: day_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import collections
import csv
import datetime
import io
import sys
import unittest

sys.dont_write_bytecode = True
import cycle_check  # noqa: E402
import feast_oracle as oracle  # noqa: E402
import fixed_days_oracle as fixed  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

WHOLE_RANGE = ["--de", str(oracle.FIRST_YEAR), "--a", str(oracle.LAST_YEAR)]
WEEKDAYS = cycle_check.WEEKDAYS
# Dates given to one run: well within the system's limit on a command line's length.
DATES_A_RUN = 10000
run = cycle_check.run


def cycle_days(arguments, days_of):
    """{real day: the words of the days that fall on it}, from dorvix's CSV of `arguments` over
    the whole range: each day's first date, and its other days as the oracle holds them. A
    Sunday counted in its season ("4e dimanche après la Pentecôte") is not among a date's
    movable days but its Sunday's place: its day is there with no word (counted_sundays)."""
    data = run(["--csv"] + arguments + WHOLE_RANGE)
    falling = collections.defaultdict(set)
    for row in csv.DictReader(io.StringIO(data.decode("ascii"), newline=""), strict=True):
        for word, day in days_of.items():
            if row.get(word):
                first = datetime.date.fromisoformat(row[word])
                for offset in day.held:
                    words = falling[first + datetime.timedelta(days=offset)]
                    if not day.counted:
                        words.add(word)
    return falling


def counted_sundays(julian):
    """{real day: the names of the counted Sundays on it}, from the oracle over the whole range:
    the names a date's Sunday's place writes them with (its first letter in lower case)."""
    names = collections.defaultdict(set)
    for year in range(oracle.FIRST_YEAR, oracle.LAST_YEAR + 1):
        for day in oracle.CYCLE:
            if day.counted and day.first_day(year, julian):
                summary = day.era(year, julian)[3]
                names[day.first_day(year, julian)].add(summary[0].lower() + summary[1:])
    return names


def compare_sundays(name, rows, expected):
    """Each counted Sunday of the oracle among the names of its date's Sunday's place."""
    differences, compared = [], 0
    for row in rows:
        day = datetime.date.fromisoformat(row["date-gregorienne"])
        places = set(row["dimanche"].split(" ; "))
        compared += len(expected.get(day, ()))
        if not expected.get(day, set()) <= places:
            differences.append((str(day), sorted(places), sorted(expected[day])))
    print("\n%s: %d counted Sundays compared with the oracle, %d differences"
          % (name, compared, len(differences)), file=sys.stderr)
    for difference in differences[:20]:
        print("  difference:", difference, file=sys.stderr)
    return differences if compared else ["nothing compared"]


def julian_text(day):
    """The day as a Julian date typed the French way: "JJ/MM/AAAA"."""
    year, month, number = oracle.julian_numbers(day)
    return "%02d/%02d/%04d" % (number, month, year)


def day_rows(arguments, texts):
    """dorvix --jour --csv of the dates, run after run: its rows."""
    rows = []
    for start in range(0, len(texts), DATES_A_RUN):
        data = run(["--jour", "--csv"] + arguments + texts[start:start + DATES_A_RUN])
        rows += list(csv.DictReader(io.StringIO(data.decode("utf-8"), newline=""), strict=True))
    return rows


def compare(name, rows, expected, column, julian):
    differences = []
    for row in rows:
        day = datetime.date.fromisoformat(row["date-gregorienne"])
        named = set(row[column].split())
        if named != expected[day]:
            differences.append((str(day), sorted(named), sorted(expected[day])))
        # The other calendar's day and the weekday, as the oracle reckons them.
        own = "%04d-%02d-%02d" % oracle.julian_numbers(day) if julian else day.isoformat()
        if (row["date"], row["date-julienne"], row["jour-de-la-semaine"]) != (
                own, "%04d-%02d-%02d" % oracle.julian_numbers(day), WEEKDAYS[day.weekday()]):
            differences.append((str(day), row["date"], row["date-julienne"],
                                row["jour-de-la-semaine"]))
    print("\n%s: %d dates of %d days named, %d differences"
          % (name, len(rows), sum(len(words) for words in expected.values()), len(differences)),
          file=sys.stderr)
    for difference in differences[:20]:
        print("  difference:", difference, file=sys.stderr)
    return differences


class RoundTrip(unittest.TestCase):
    def test_every_gregorian_day_of_the_cycle(self):
        expected = cycle_days(["--cycle", "--gregorien"], oracle.BY_WORD)
        dates = sorted(expected)
        rows = day_rows(["--gregorien"], [day.isoformat() for day in dates])
        self.assertEqual(len(rows), len(dates))
        self.assertEqual(compare("--jour of every Gregorian day of --cycle", rows, expected,
                                 "fetes-mobiles", False), [])
        self.assertEqual(compare_sundays("--jour of every Gregorian day of --cycle", rows,
                                         counted_sundays(False)), [])

    def test_every_julian_day_of_the_cycle(self):
        expected = cycle_days(["--cycle", "--julien"], oracle.BY_WORD)
        dates = sorted(expected)
        rows = day_rows(["--julien"], [julian_text(day) for day in dates])
        self.assertEqual(len(rows), len(dates))
        self.assertTrue(all(row["calendrier"] == "julien" for row in rows))
        self.assertEqual(compare("--jour --julien of every Julian day of --cycle", rows,
                                 expected, "fetes-mobiles", True), [])
        self.assertEqual(compare_sundays("--jour --julien of every Julian day of --cycle",
                                         rows, counted_sundays(True)), [])

    def test_every_day_of_the_orthodox_cycle_as_a_civil_and_a_julian_date(self):
        expected = cycle_days(["--orthodoxe"], oracle.ORTHODOX_BY_WORD)
        dates = sorted(expected)
        for arguments, texts, julian in (
                (["--orthodoxe"], [day.isoformat() for day in dates], False),
                (["--orthodoxe", "--julien"], [julian_text(day) for day in dates], True)):
            with self.subTest(arguments=arguments):
                rows = day_rows(arguments, texts)
                self.assertEqual(len(rows), len(dates))
                self.assertEqual(compare("--jour %s of every day of --orthodoxe"
                                         % " ".join(arguments), rows, expected,
                                         "fetes-mobiles-orthodoxe", julian), [])

    def test_every_day_of_a_year_in_each_era(self):
        """Every day of a few years, not only the cycle's: the days of no feast have none."""
        latin = cycle_days(["--cycle"], oracle.BY_WORD)
        orthodox = cycle_days(["--orthodoxe"], oracle.ORTHODOX_BY_WORD)
        for year in (1583, 1701, 1969, 1970, 2027, 4099):
            first = datetime.date(year, 1, 1)
            days = [first + datetime.timedelta(days=n)
                    for n in range((datetime.date(year + 1, 1, 1) - first).days)]
            for row in day_rows(["--orthodoxe"], [day.isoformat() for day in days]):
                day = datetime.date.fromisoformat(row["date"])
                self.assertEqual(set(row["fetes-mobiles"].split()), latin.get(day, set()),
                                 str(day))
                self.assertEqual(set(row["fetes-mobiles-orthodoxe"].split()),
                                 orthodox.get(day, set()), str(day))
                self.assertEqual(row["dimanche"] == "", day.weekday() != oracle.SUNDAY, str(day))
                self.assertEqual(row["fetes-fixes"].split(),
                                 [word for word in fixed.WORDS
                                  if fixed.day_of(word, year, False) == day], str(day))


class Texts(unittest.TestCase):
    def test_a_block_per_date_each_line_within_80_columns(self):
        # Sundays of a year on either side of 1970, with the longest names of both eras.
        sundays = [datetime.date(1969, 1, 5) + datetime.timedelta(weeks=n) for n in range(105)]
        for calendar, texts in (("--gregorien", [day.isoformat() for day in sundays]),
                                ("--julien", [julian_text(day) for day in sundays])):
            text = run(["--jour", "--orthodoxe", calendar] + texts).decode()
            blocks = text.split("\n\n")
            self.assertEqual(len(blocks), len(sundays))
            self.assertLessEqual(max(len(line) for line in text.splitlines()), 80)
            for block in blocks:
                self.assertIn("\n  Place du dimanche : ", block)

    def test_the_fixed_days_and_a_weekday_place_as_registers_write_them(self):
        for arguments, line in (
                (["1650-06-23"], "  Fête fixe : veille de la Saint-Jean-Baptiste\n"),
                (["1650-12-26"], "  Fête fixe : lendemain de Noël\n"),
                (["1650-07-01"], "  Fête fixe : octave de la Saint-Jean-Baptiste\n"),
                (["1702-04-25"], "  Place du jour : mardi après la Quasimodo\n"),
                (["1705-01-06"], "  Fête fixe : l'Épiphanie\n"),
                (["1705-01-01"], "  Fête fixe : la Circoncision\n"),
                (["1705-12-25"], "  Fête fixe : Noël\n"),
                (["--julien", "11/11/1650"], "  Fête fixe : la Saint-Martin d'hiver\n"),
                (["1650-11-12"], "  Place du jour : samedi après la Saint-Martin d'hiver\n"),
                # ncal -J 11 1402: a Saturday, its civil day the 20th.
                (["--julien", "1402-11-11"], "Calendrier Julien - Jour :  samedi 11 novembre 1402\n"
                 "  Dans le calendrier grégorien : samedi 20 novembre 1402\n"
                 "  Fête fixe : la Saint-Martin d'hiver\n"),
                # ncal -J 11 1400: Saint Martin's day a Thursday, the 12th a Friday.
                (["--julien", "12/11/1400"],
                 "  Place du jour : vendredi après la Saint-Martin d'hiver\n")):
            with self.subTest(arguments=arguments):
                self.assertIn(line, run(["--jour"] + arguments).decode())
        # The octaves ended with 1955, the vigil of Saint John the Baptist with 1969.
        self.assertNotIn("octave", run(["--jour", "1956-07-01"]).decode())
        self.assertIn("veille", run(["--jour", "1969-06-23"]).decode())
        self.assertNotIn("veille", run(["--jour", "1970-06-23"]).decode())

    def test_every_julian_day_of_years_before_the_gregorian_with_its_fixed_days(self):
        # The first years of the Dionysiac tables, the turn of the millennium, a charter's year,
        # the last Julian year before 1583; each day typed as a Julian date, its fixed days the
        # almanacs' (fixed_days_oracle.py), the weekday and civil day the oracle's.
        texts, expected = [], collections.defaultdict(set)
        for year in (532, 533, 1000, 1402, 1582):
            first = oracle.civil_of_julian(year, 1, 1)
            for offset in range((oracle.civil_of_julian(year + 1, 1, 1) - first).days):
                day = first + datetime.timedelta(days=offset)
                texts.append(julian_text(day))
                expected[day]  # every day compared, those without a fixed day too
            for word in fixed.WORDS:
                day = fixed.day_of(word, year, True)
                if day:
                    expected[day].add(word)
        rows = day_rows(["--julien"], texts)
        self.assertEqual(len(rows), len(texts))
        self.assertEqual(compare("julien avant 1583, fêtes fixes", rows, expected,
                                 "fetes-fixes", True), [])

    def test_the_day_of_the_issue(self):
        self.assertEqual(run(["--jour", "--orthodoxe", "23/04/1702"]).decode(),
                         "Calendrier Grégorien - Jour :  dimanche 23 avril 1702\n"
                         "  Dans le calendrier julien : dimanche 12 avril 1702\n"
                         "  Fête mobile : Quasimodo\n"
                         "  Fête orthodoxe : Dimanche de Thomas\n"
                         "  Fête fixe : la Saint-Georges\n"
                         "  Place du dimanche : dimanche de Quasimodo\n"
                         "                      1er dimanche après Pâques\n"
                         # The Orthodox Easter of 1702 was the civil 16 April.
                         "  Place du dimanche orthodoxe : 2e dimanche de Pâques\n"
                         "                                dimanche de Thomas\n"
                         "                                dimanche de l'Antipâque\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
