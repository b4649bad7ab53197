#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --fixes and --fete with fixed days, run for real, against the tests' own table of the
published calendars (fixed_days_oracle.py) and python3-dateutil for the Annonciation: every
fixed day of every year of both calendars in the CSV, the days off and the events of the
calendar file at each law's edge, the texts and the table in 80 columns and in date order, the
names as typed, and the refusals with the nearest names.

Usage: fixed_days_check.py DORVIX FAKETIME_LIBRARY [CHECK]
"""

import csv
import datetime
import io
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import feast_oracle  # noqa: E402
import fixed_days_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402


HELP_PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "help",
                         "fixes.html")
DAYS = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"]
MONTHS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
          "octobre", "novembre", "décembre"]


def run(arguments):
    done = reference.run_dorvix(arguments)
    if done.returncode != 0:
        raise AssertionError("%s: %d %s" % (arguments, done.returncode, done.stderr.decode()))
    return done.stdout


def csv_rows(arguments):
    return list(csv.reader(io.StringIO(run(arguments).decode("utf-8"), newline="")))


class WholeRange(unittest.TestCase):
    def test_every_day_of_every_year_in_both_calendars(self):
        rows = csv_rows(["--csv", "--fixes", "--gregorien", "--julien", "--de",
                         str(oracle.FIRST), "--a", str(oracle.LAST)])
        self.assertEqual(rows[0], ["annee", "calendrier"] + oracle.WORDS)
        compared = differences = 0
        for row in rows[1:]:
            year, julian = int(row[0]), row[1] == "julien"
            for word, field in zip(oracle.WORDS, row[2:]):
                day = oracle.day_of(word, year, julian)
                compared += 1
                if field != (day.isoformat() if day else ""):
                    differences += 1
                    self.fail("%s %s %s: %r" % (word, year, row[1], field))
        self.assertEqual(len(rows) - 1, 2 * (oracle.LAST - oracle.FIRST + 1))
        self.assertEqual(differences, 0)
        print("fixed days compared with the published calendars: %d, differences: %d"
              % (compared, differences), file=sys.stderr)


    def test_every_day_of_every_julian_year_before_the_gregorian(self):
        # 532–1582: the Julian calendar only, the Gregorian beginning in 1583.
        rows = csv_rows(["--csv", "--fixes", "--julien", "--de", str(oracle.ANCIENT), "--a",
                         str(oracle.FIRST - 1)])
        self.assertEqual(rows[0], ["annee", "calendrier"] + oracle.WORDS)
        compared = differences = 0
        for row in rows[1:]:
            year = int(row[0])
            for word, field in zip(oracle.WORDS, row[2:]):
                day = oracle.day_of(word, year, True)
                compared += 1
                if field != (day.isoformat() if day else ""):
                    differences += 1
                    print("%s %s julien: %r" % (word, year, field), file=sys.stderr)
        self.assertEqual(len(rows) - 1, oracle.FIRST - oracle.ANCIENT)
        self.assertEqual(differences, 0)
        print("Julian fixed days before 1583 compared with the published calendars: %d, "
              "differences: %d" % (compared, differences), file=sys.stderr)


class Edges(unittest.TestCase):
    """Each era's edge on both sides, Saint Mathias in leap and century years."""

    def test_each_era_edge_and_saint_mathias(self):
        for year in (1583, 1600, 1700, 1704, 1801, 1802, 1809, 1810, 1879, 1880, 1900, 1921,
                     1922, 1946, 1947, 1952, 1953, 1955, 1956, 1958, 1959, 1960, 1961, 1968,
                     1969, 1970, 1981, 1982, 2000, 2001, 2002, 4099):
            for calendar, julian in (("--gregorien", False), ("--julien", True)):
                rows = csv_rows(["--csv", "--fixes", calendar, str(year)])
                found = dict(zip(rows[0][2:], rows[1][2:]))
                for word in oracle.WORDS:
                    day = oracle.day_of(word, year, julian)
                    with self.subTest(word=word, year=year, julian=julian):
                        self.assertEqual(found[word], day.isoformat() if day else "")
        # 1700: Julian leap year, not a Gregorian one; 1900 the same; 1704 both.
        self.assertEqual(csv_rows(["--csv", "--fete", "saint-mathias", "--julien", "1700"])[1][2],
                         feast_oracle.civil_of_julian(1700, 2, 25).isoformat())
        self.assertEqual(csv_rows(["--csv", "--fete", "saint-mathias", "1700"])[1][2],
                         "1700-02-24")
        self.assertEqual(csv_rows(["--csv", "--fete", "saint-mathias", "1900"])[1][2],
                         "1900-02-24")
        self.assertEqual(csv_rows(["--csv", "--fete", "saint-mathias", "1704"])[1][2],
                         "1704-02-25")

    def test_each_first_year_before_the_gregorian(self):
        # Each day that entered the calendar after 532, the year before and its first year, in
        # the Julian calendar; the Gregorian refuses those years, naming each calendar's first.
        for year in (532, 569, 570, 672, 673, 687, 688, 720, 721, 834, 835, 851, 852, 864, 865, 997, 998,
                     1032, 1033, 1049, 1050, 1086, 1087, 1297, 1298, 1381, 1382, 1440, 1441,
                     1476, 1477, 1478, 1479, 1582):
            rows = csv_rows(["--csv", "--fixes", "--julien", str(year)])
            found = dict(zip(rows[0][2:], rows[1][2:]))
            for word in oracle.WORDS:
                day = oracle.day_of(word, year, True)
                with self.subTest(word=word, year=year):
                    self.assertEqual(found[word], day.isoformat() if day else "")
        done = reference.run_dorvix(["--fixes", "--gregorien", "1582"])
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, b"")
        self.assertIn("le calendrier grégorien commence en 1583, le julien en 532",
                      done.stderr.decode())

    def test_the_help_lists_each_first_year_of_the_table(self):
        # The page's list of the days that entered the calendar after 532, each with its first
        # year, in year order, names as in the page's table; the program's first years from its
        # Julian CSV over 532-1582.
        with open(HELP_PAGE, encoding="utf-8") as page:
            text = page.read()
        words = dict(re.findall(r"<tr><td>(.*?)</td><td><code>(.*?)</code>", text))
        listed_part = text.split("<h2>Avant 1583", 1)[1].split("</ul>", 1)[0]
        listed = [(words[name], int(year)) for name, year in
                  re.findall(r"<li>([^<(]*?) \([^)]*\) : depuis (\d+)", listed_part)]
        self.assertEqual([year for _, year in listed], sorted(year for _, year in listed))
        rows = csv_rows(["--csv", "--fixes", "--julien", "--de",
                         str(feast_oracle.JULIAN_FIRST_YEAR), "--a", "1582"])
        first_years = {}
        for row in rows[1:]:
            for word, cell in zip(rows[0][2:], row[2:]):
                if cell:
                    first_years.setdefault(word, int(row[0]))
        later = sorted(((word, year) for word, year in first_years.items()
                        if year > feast_oracle.JULIAN_FIRST_YEAR), key=lambda row: row[1])
        self.assertEqual(sorted(listed), sorted(later))
        # The octave of the Nativité Notre-Dame from Innocent IV's, 1243.
        for year, octave in ((1242, False), (1243, True)):
            text = run(["--jour", "--julien", "15/09/%d" % year]).decode()
            self.assertEqual("octave de la Nativité Notre-Dame" in text, octave, text)

    def test_days_off_at_each_law(self):
        years = (1801, 1802, 1809, 1810, 1879, 1880, 1921, 1922, 1946, 1947, 1952, 1953, 1958,
                 1959, 1981, 1982)
        for year in years:
            found = {str(event["UID"]): event
                     for event in reference.events(reference.strictly_parsed(
                         run(["--ics", "--fixes", "--gregorien", "--julien", str(year)])))}
            for word in oracle.WORDS:
                for calendar, julian in (("gregorien", False), ("julien", True)):
                    uid = "%d-%s-%s@dorvix.org" % (year, word, calendar)
                    day = oracle.day_of(word, year, julian)
                    with self.subTest(uid=uid):
                        if not day:
                            self.assertNotIn(uid, found)
                            continue
                        event = found[uid]
                        self.assertEqual(event.decoded("DTSTART"), day)
                        self.assertEqual(event.decoded("DTEND"), day + datetime.timedelta(days=1))
                        self.assertEqual(reference.categories(event),
                                         ["Jour férié"] if oracle.holiday(word, year, julian)
                                         else [])


class Texts(unittest.TestCase):
    def test_the_annonciation_says_when_it_was_celebrated(self):
        transferred = 0
        for year in range(1583, 2101):
            for calendar, julian in (("--gregorien", False), ("--julien", True)):
                text = run(["--fete", "annonciation", calendar, str(year)]).decode()
                celebrated = oracle.annonciation_celebrated(year, julian)
                with self.subTest(year=year, julian=julian):
                    self.assertEqual("(célébrée le " in text, celebrated is not None)
                    if celebrated and not julian:
                        transferred += 1
                        self.assertIn("(célébrée le %s %d %s %d)" % (
                            DAYS[celebrated.weekday()], celebrated.day,
                            MONTHS[celebrated.month - 1], celebrated.year), text)
        self.assertGreater(transferred, 0)

    def test_texts_and_table_in_date_order_within_80_columns(self):
        for arguments in (["--cycle", "--fixes", "1650"], ["--fixes", "--julien", "1650"],
                          ["--tableau", "--cycle", "--fixes", "--gregorien", "--julien", "1650"]):
            with self.subTest(arguments=arguments):
                lines = run(arguments).decode().split("\n")
                # The Julian calendar's status line is the window's, on one line.
                for line in lines:
                    if line.startswith(" Pour les calculs dans le Calendrier Julien"):
                        continue
                    self.assertLessEqual(len(line), 80, line)
                    self.assertFalse(line.endswith(" "), line)
        text = run(["--cycle", "--fixes", "1650"]).decode()
        # Mardi-Gras (1 March 1650, Easter on 17 April) between Saint Mathias and Saint Joseph.
        self.assertLess(text.index("Saint-Mathias"), text.index("Mardi-Gras"))
        self.assertLess(text.index("Mardi-Gras"), text.index("Saint-Joseph"))
        self.assertIn("  La Saint-Martin d'hiver était le vendredi 11 novembre 1650\n", text)


class Names(unittest.TestCase):
    def test_names_as_typed(self):
        for typed, word in (("Saint-Martin", "saint-martin"), ("la Toussaint", "toussaint"),
                            ("Notre-Dame de mars", "annonciation"), ("les Rois", "epiphanie"),
                            ("la Saint-Martin d'été", "saint-martin-d-ete"),
                            ("CHANDELEUR", "chandeleur")):
            with self.subTest(typed=typed):
                self.assertEqual(csv_rows(["--csv", "--fete", typed, "2009"])[0][2], word)
        rows = csv_rows(["--csv", "--fete", "noel,paques", "2009"])
        self.assertEqual(rows, [["annee", "calendrier", "paques", "noel"],
                                ["2009", "gregorien", "2009-04-12", "2009-12-25"]])

    def test_refusals(self):
        for arguments, start in (
                (["--fete", "paque"], "dorvix : « paque » n'est le nom d'aucune fête ; les noms "
                                      "les plus proches sont : paques,"),
                (["--fete", "mardigras"], "dorvix : « mardigras » n'est le nom d'aucune fête ; "
                                          "les noms les plus proches sont : mardi-gras"),
                (["--fete", "saint-martn"], "dorvix : « saint-martn » n'est le nom d'aucune "
                                            "fête ; les noms les plus proches sont : "
                                            "saint-martin"),
                (["--fixes", "--fete", "noel"], "dorvix : « --fete » et « --fixes » ne vont pas"),
                (["--jour", "--fixes"], "dorvix : « --jour » et « --fixes » ne vont pas"),
                (["--comput", "--fixes"], "dorvix : « --comput » et « --fixes » ne vont pas"),
                (["--orthodoxe", "--fixes"], "dorvix : « --fixes » choisit des jours du cycle "
                                             "latin")):
            with self.subTest(arguments=arguments):
                done = reference.run_dorvix(arguments)
                self.assertEqual((done.returncode, done.stdout), (2, b""))
                self.assertTrue(done.stderr.decode().startswith(start), done.stderr.decode())


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
