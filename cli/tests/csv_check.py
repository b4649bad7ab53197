#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --csv read back by Python's csv module: every year of the window's range in both
calendars against python3-dateutil's Easter, with and without --toutes, the same bytes under
several locales; every column of every year of the command line's range, 1583 to 4099, too.

Usage: csv_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import csv
import io
import sys
import unittest

import dateutil.easter

# The module beside this one is imported from the source tree, which stays as it is.
sys.dont_write_bytecode = True
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

FIRST, LAST = 1950, 2100
# The command line's whole range.
WHOLE_FIRST, WHOLE_LAST = 1583, 4099
# The columns, each a day's: the Julian Easter in Julian numbers comes after the five movable
# feasts, the other days after it.
MOVABLE = oracle.MOVABLE
OTHERS = [day for day in oracle.TOUTES if day not in oracle.MOVABLE]
HEADER = ["annee", "calendrier"] + [day.word for day in MOVABLE] + ["paques-julien"]
HEADER_ALL = HEADER + [day.word for day in OTHERS]
CALENDARS = (("gregorien", False), ("julien", True))
# Each names the dates differently in the texts and the table; the CSV is the same.
LOCALES = ({"LANG": "fr_FR.UTF-8"}, {"LANG": "fr_CA.UTF-8"},
           {"LANG": "en_US.UTF-8", "LC_TIME": "fr_CH.UTF-8"}, {"LC_ALL": "C"},
           {"LANG": "fr_BE.UTF-8", "LC_NUMERIC": "de_DE.UTF-8"})


def range_csv(extra_arguments, locale, first=FIRST, last=LAST):
    run = reference.run_dorvix(["--csv", "--gregorien", "--julien", "--de", str(first),
                                "--a", str(last)] + extra_arguments, extra=locale)
    if run.returncode != 0 or run.stderr:
        raise AssertionError("dorvix failed: %d %r" % (run.returncode, run.stderr))
    return run.stdout


def rows_of(data):
    # RFC 4180: newline="" keeps the line ends for the reader, strict refuses a bad quote.
    return list(csv.reader(io.StringIO(data.decode("ascii"), newline=""), strict=True))


def julian_numbers(year):
    """The Julian Easter in the Julian calendar's own numbers, as ISO 8601 writes a date."""
    return dateutil.easter.easter(year, dateutil.easter.EASTER_JULIAN).isoformat()


class EveryYear(unittest.TestCase):
    def check(self, rows, header, days):
        self.assertEqual(rows[0], header)
        self.assertEqual(len(rows), 1 + 2 * (LAST - FIRST + 1))
        for index, row in enumerate(rows[1:]):
            year = FIRST + index // 2
            calendar, julian = CALENDARS[index % 2]
            with self.subTest(year=year, calendar=calendar):
                self.assertEqual(len(row), len(header))
                self.assertEqual(row[0], str(year))
                self.assertEqual(row[1], calendar)
                for day in days:
                    self.assertEqual(row[header.index(day.word)],
                                     day.first_day(year, julian).isoformat(), day.word)
                self.assertEqual(row[header.index("paques-julien")],
                                 julian_numbers(year) if julian else "")

    def test_five_feasts_of_every_year_in_both_calendars(self):
        self.check(rows_of(range_csv([], LOCALES[0])), HEADER, MOVABLE)

    def test_every_day_adds_its_columns_after_the_others(self):
        every_day = rows_of(range_csv(["--toutes"], LOCALES[0]))
        self.check(every_day, HEADER_ALL, MOVABLE + OTHERS)
        # The first columns keep their names and places.
        five = rows_of(range_csv([], LOCALES[0]))
        self.assertEqual([row[:len(HEADER)] for row in every_day], five)


class WholeRange(unittest.TestCase):
    """Every column of every row of 1583-4099 in both calendars against dateutil: the Western
    Easter for the Gregorian rows, the Orthodox one (the Julian Easter as a civil day) for the
    Julian rows, and the Julian Easter in Julian numbers for their paques-julien."""

    def test_every_column_of_every_year_against_dateutil(self):
        rows = rows_of(range_csv(["--toutes"], LOCALES[0], WHOLE_FIRST, WHOLE_LAST))
        self.assertEqual(rows[0], HEADER_ALL)
        years = WHOLE_LAST - WHOLE_FIRST + 1
        self.assertEqual(len(rows), 1 + 2 * years)
        differences = []
        for index, row in enumerate(rows[1:]):
            year = WHOLE_FIRST + index // 2
            calendar, julian = CALENDARS[index % 2]
            expected = {"annee": str(year), "calendrier": calendar,
                        "paques-julien": julian_numbers(year) if julian else ""}
            for day in MOVABLE + OTHERS:
                expected[day.word] = day.first_day(year, julian).isoformat()
            if len(row) != len(HEADER_ALL):
                differences.append((year, calendar, "row", row))
                continue
            for column, value in zip(HEADER_ALL, row):
                if value != expected[column]:
                    differences.append((year, calendar, column, value, expected[column]))
        print("\n%d rows, %d columns each, %d differences from dateutil"
              % (2 * years, len(HEADER_ALL), len(differences)), file=sys.stderr)
        self.assertEqual(differences, [])

    def test_every_julian_year_before_1583_against_dateutil(self):
        run = reference.run_dorvix(["--csv", "--toutes", "--julien", "--de",
                                    str(oracle.JULIAN_FIRST_YEAR), "--a", str(WHOLE_FIRST - 1)])
        self.assertEqual((run.returncode, run.stderr), (0, b""))
        rows = rows_of(run.stdout)
        self.assertEqual(rows[0], HEADER_ALL)
        years = WHOLE_FIRST - oracle.JULIAN_FIRST_YEAR
        self.assertEqual(len(rows), 1 + years)
        differences = []
        for index, row in enumerate(rows[1:]):
            year = oracle.JULIAN_FIRST_YEAR + index
            expected = {"annee": str(year), "calendrier": "julien",
                        "paques-julien": julian_numbers(year)}
            for day in MOVABLE + OTHERS:
                first = day.first_day(year, True)
                expected[day.word] = first.isoformat() if first else ""
            for column, value in zip(HEADER_ALL, row):
                if value != expected[column]:
                    differences.append((year, column, value, expected[column]))
        print("\n%d Julian rows before 1583, %d differences from dateutil"
              % (years, len(differences)), file=sys.stderr)
        self.assertEqual(differences, [])

    def test_the_edges(self):
        for year, status in ((WHOLE_FIRST, 0), (WHOLE_LAST, 0), (WHOLE_FIRST - 1, 1),
                             (WHOLE_LAST + 1, 1)):
            with self.subTest(year=year):
                run = reference.run_dorvix(["--csv", "--julien", "--gregorien", str(year)])
                self.assertEqual(run.returncode, status)
                if status == 0:
                    self.assertEqual(len(rows_of(run.stdout)), 3)
                    self.assertEqual(run.stderr, b"")
                else:
                    # The Julian calendar takes 1582, not the Gregorian: both are named.
                    reason = (" : le calendrier grégorien commence en 1583, le julien en 532, "
                              "l'orthodoxe en 532" if year == WHOLE_FIRST - 1 else "")
                    self.assertEqual(run.stdout, b"")
                    self.assertEqual(run.stderr.decode(),
                                     "dorvix : « %d » est hors de 1583–4099%s\n" % (year, reason))


class Bytes(unittest.TestCase):
    def test_the_same_bytes_in_every_locale(self):
        for arguments in ([], ["--toutes"]):
            first = range_csv(arguments, LOCALES[0])
            for locale in LOCALES[1:]:
                with self.subTest(arguments=arguments, locale=locale):
                    self.assertEqual(range_csv(arguments, locale), first)

    def test_line_feeds_one_header_and_nothing_quoted(self):
        data = range_csv(["--toutes"], LOCALES[0])
        self.assertTrue(data.endswith(b"\n"))
        self.assertNotIn(b"\r", data)
        self.assertNotIn(b'"', data)
        self.assertEqual(data.count(b"annee"), 1)
        self.assertEqual(data.count(b"\n"), 1 + 2 * (LAST - FIRST + 1))
        for row in csv.DictReader(io.StringIO(data.decode("ascii"), newline="")):
            # A row with a field too many or too few has None as a key or a value.
            self.assertNotIn(None, row.keys())
            self.assertNotIn(None, row.values())


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
