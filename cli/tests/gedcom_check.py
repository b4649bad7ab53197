#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --gedcom against dates computed here: the written dates of reading_check.py's table
(their days from python3-dateutil and the calendars' published rules) read with --lire, and
dates typed with --jour (Republican ones from python3-convertdate), in the Gregorian and the
Julian calendar; each day written as the GEDCOM 5.5.1 date value this check builds itself
(months JAN..DEC, VEND..COMP, "@#DJULIAN@", "@#DFRENCH R@", the year of today's count even
where the text wrote a dual year "1701/02"), one line per CSV row of the same run, in its
order. Then the subjects that have no GEDCOM form refused as a wrong command line (exit 2,
nothing written). Each comparison prints its count of differences.

Usage: gedcom_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import csv
import datetime
import io
import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402
import reading_check as phrases  # noqa: E402
import republican_oracle  # noqa: E402

import convertdate.french_republican  # noqa: E402

MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
REPUBLICAN_MONTHS = ["VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI",
                     "MESS", "THER", "FRUC", "COMP"]


def gregorian_value(day):
    return "%d %s %d" % (day.day, MONTHS[day.month - 1], day.year)


def julian_value(day):
    year, month, number = oracle.julian_numbers(day)
    return "@#DJULIAN@ %d %s %d" % (number, MONTHS[month - 1], year)


def republican_value(day):
    year, month, number = convertdate.french_republican.from_gregorian(day.year, day.month,
                                                                       day.day)
    return "@#DFRENCH R@ %d %s %d" % (number, REPUBLICAN_MONTHS[month - 1], year)


def run(arguments, lines=None):
    environment = {"LC_ALL": "C.UTF-8", "PATH": os.environ.get("PATH", "")}
    return subprocess.run([reference.PROGRAM] + arguments,
                          input=None if lines is None else "\n".join(lines).encode() + b"\n",
                          env=environment, capture_output=True, check=False)


def csv_rows(done):
    return list(csv.DictReader(io.StringIO(done.stdout.decode(), newline=""), strict=True))


class Reading(unittest.TestCase):
    def compare(self, julian):
        options = ["--julien"] if julian else []
        cases = [(text.format(year), days, year)
                 for text, days in phrases.PHRASES for year in phrases.YEARS]
        cases += phrases.IN_WORDS
        texts = [text for text, _, _ in cases + phrases.REPUBLICAN]
        gedcom = run(["--lire", "--gedcom"] + options + ["-"], texts)
        table = run(["--lire", "--csv"] + options + ["-"], texts)
        values = gedcom.stdout.decode().splitlines()
        rows = csv_rows(table)
        # Each value is the day of the CSV row in the same place; the rows say the text.
        self.assertEqual(len(values), len(rows))
        self.assertEqual(gedcom.returncode, table.returncode)
        self.assertEqual(gedcom.stderr, table.stderr)
        got = {}
        for row, value in zip(rows, values):
            got.setdefault(row["texte"], []).append(value)
        compared = differences = 0
        for text, days, year in cases:
            expected = [julian_value(day) if julian else gregorian_value(day)
                        for day in days(year, julian)]
            compared += 1
            if got.get(text, []) != expected:
                differences += 1
                print("%s: %s instead of %s" % (text, got.get(text), expected))
        for text, days, year in phrases.REPUBLICAN:
            expected = [republican_value(day) for day in days(year, julian)]
            compared += 1
            if got.get(text, []) != expected:
                differences += 1
                print("%s: %s instead of %s" % (text, got.get(text), expected))
        print("--lire --gedcom, %s: %d phrases compared, %d differences"
              % ("julien" if julian else "grégorien", compared, differences))
        self.assertEqual(differences, 0)

    def test_gregorian(self):
        self.compare(False)

    def test_julian(self):
        self.compare(True)

    def test_refused_text_leaves_the_others(self):
        done = run(["--lire", "--gedcom", "la Quasimodp 1702", "15 février 1701/02",
                    "Pâques 1702"])
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout.decode().splitlines(),
                         ["15 FEB 1702", gregorian_value(oracle.easter(1702, False))])
        self.assertIn("« Quasimodp »", done.stderr.decode())

    def test_both_calendars(self):
        # A dual year keeps its later year only, in both calendars: GEDCOM has dual years in the
        # Gregorian calendar alone, and Gramps reads every one as a Julian date
        # (gramps_check.py).
        done = run(["--lire", "--gedcom", "--gregorien", "--julien", "15 février 1701/02"])
        self.assertEqual(done.returncode, 0)
        self.assertEqual(done.stdout.decode().splitlines(),
                         ["15 FEB 1702", "@#DJULIAN@ 15 FEB 1702"])


class Days(unittest.TestCase):
    def test_dates(self):
        civil = [datetime.date(year, month, day) for year in phrases.YEARS
                 for month, day in ((1, 1), (2, 28), (4, 23), (12, 31))]
        republican = list(republican_oracle.every_used_day())[::53]
        compared = differences = 0
        for julian in (False, True):
            options = ["--julien"] if julian else []
            texts, expected = [], []
            for day in civil:
                if julian:
                    year, month, number = oracle.julian_numbers(day)
                    texts.append("%04d-%02d-%02d" % (year, month, number))
                else:
                    texts.append(day.isoformat())
                expected.append(julian_value(day) if julian else gregorian_value(day))
            # A day typed twice is written once: a Republican day the civil dates hold too.
            for day in (day for day in republican if day not in civil):
                texts.append(republican_oracle.date_text(*convertdate.french_republican
                                                         .from_gregorian(day.year, day.month,
                                                                         day.day)))
                expected.append(republican_value(day))
            done = run(["--jour", "--gedcom"] + options + texts)
            got = done.stdout.decode().splitlines()
            self.assertEqual(done.returncode, 0, done.stderr.decode())
            self.assertEqual(len(got), len(expected))
            for text, value, wanted in zip(texts, got, expected):
                compared += 1
                if value != wanted:
                    differences += 1
                    print("%s: %s instead of %s" % (text, value, wanted))
        print("--jour --gedcom: %d dates compared, %d differences" % (compared, differences))
        self.assertEqual(differences, 0)


class Refusals(unittest.TestCase):
    CASES = [
        (["--gedcom"], ["« --gedcom »", "« --jour »", "« --lire »"]),
        (["--gedcom", "2009"], ["« --gedcom »", "« --jour »", "« --lire »"]),
        (["--gedcom", "--toutes", "--de", "1700", "--a", "1702"], ["« --gedcom »"]),
        (["--comput", "--gedcom", "2009"], ["« --comput »", "« --gedcom »"]),
        (["--republicain", "--gedcom", "1795"], ["« --republicain »", "« --gedcom »"]),
        (["--lire", "--gedcom", "--csv", "Pâques 1702"], ["« --gedcom »", "« --csv »"]),
        (["--jour", "--ics", "--gedcom", "1702-04-23"], ["« --ics »", "« --gedcom »"]),
    ]

    def test_refused(self):
        for arguments, named in self.CASES:
            with self.subTest(arguments=arguments):
                done = run(arguments)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, b"")
                error = done.stderr.decode()
                for option in named:
                    self.assertIn(option, error)


if __name__ == "__main__":
    reference.PROGRAM = sys.argv[1]
    reference.FAKETIME_LIBRARY = sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
