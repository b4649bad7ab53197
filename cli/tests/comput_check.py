#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --comput in its three forms against the comput of the tests' oracle (feast_oracle.py:
each number from its definition, the epacts counted year by year from published ones, the
dominical letters from Python's weekdays), every year 1583-4099 in the three calendars, each
difference counted; and the lines of published almanacs.

Usage: comput_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import csv
import io
import re
import sys
import unittest

sys.dont_write_bytecode = True
import cycle_check  # noqa: E402
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

CALENDARS = (("gregorien", False), ("julien", True), ("orthodoxe", True))
RANGE = ["--de", str(oracle.FIRST_YEAR), "--a", str(oracle.LAST_YEAR)]
# The Orthodox comput is the Julian one: asked for beside the Julian calendar, it is written once
# under the Julian name, so each form is read from two runs, Gregorian and Julian, then Orthodox.
RUNS = (["--gregorien", "--julien"], ["--orthodoxe"])
ONE_COMPUT = "Le comput orthodoxe est celui du calendrier julien."
FIELDS = ("nombre-d-or", "epacte", "lettres-dominicales", "cycle-solaire", "indiction",
          "periode-julienne")
YEARS = oracle.LAST_YEAR - oracle.FIRST_YEAR + 1
run = cycle_check.run


def compare(form, found):
    """`found`: (year, calendar's word, {field: value}). Counts the differences from the
    oracle's comput of that year and calendar (the Julian one for the Orthodox calendar)."""
    differences, compared = [], 0
    for year, calendar, values in found:
        expected = oracle.comput(year, calendar != "gregorien")
        for field in FIELDS:
            compared += 1
            if values[field] != expected[field]:
                differences.append((year, calendar, field, values[field], expected[field]))
    print("\n%s: %d values compared with the definitions, %d differences"
          % (form, compared, len(differences)), file=sys.stderr)
    for difference in differences[:20]:
        print("  difference:", difference, file=sys.stderr)
    return differences, compared


class WholeRange(unittest.TestCase):
    def test_csv_of_every_year_in_every_calendar(self):
        found = []
        for calendars in RUNS:
            rows = list(csv.reader(io.StringIO(run(["--comput", "--csv"] + calendars + RANGE)
                                               .decode("ascii"), newline=""), strict=True))
            self.assertEqual(rows[0], ["annee", "calendrier"] + list(FIELDS))
            self.assertEqual(len(rows), 1 + len(calendars) * YEARS)
            for index, row in enumerate(rows[1:]):
                year = oracle.FIRST_YEAR + index // len(calendars)
                self.assertEqual((int(row[0]), row[1]),
                                 (year, calendars[index % len(calendars)][2:]))
                found.append((year, row[1], dict(zip(FIELDS, row[2:]))))
        # With the Julian calendar, the Orthodox one adds no row.
        self.assertEqual(run(["--comput", "--csv", "--julien", "--orthodoxe", "2009"]),
                         run(["--comput", "--csv", "--julien", "2009"]))
        differences, compared = compare("CSV", found)
        self.assertEqual((differences, compared), ([], 6 * 3 * YEARS))

    def test_csv_and_texts_of_every_julian_year_before_1583(self):
        early = ["--de", str(oracle.JULIAN_FIRST_YEAR), "--a", str(oracle.FIRST_YEAR - 1)]
        years = oracle.FIRST_YEAR - oracle.JULIAN_FIRST_YEAR
        line = re.compile(r"Année (\d{3,4}), calendrier (julien|orthodoxe) : nombre d'or "
                          r"(\d+), épacte (\d+|\*), lettres? dominicales? ([A-G]{1,2}), cycle "
                          r"solaire (\d+), indiction romaine (\d+), période julienne (\d+)$")
        # Each calendar in a run of its own: beside the Julian one, the Orthodox comput is not
        # written again.
        for calendar in ("julien", "orthodoxe"):
            rows = list(csv.reader(io.StringIO(run(["--comput", "--csv", "--" + calendar] + early)
                                               .decode("ascii"), newline=""), strict=True))
            self.assertEqual(len(rows), 1 + years)
            found = []
            for index, row in enumerate(rows[1:]):
                self.assertEqual((int(row[0]), row[1]), (oracle.JULIAN_FIRST_YEAR + index,
                                                         calendar))
                found.append((int(row[0]), row[1], dict(zip(FIELDS, row[2:]))))
            differences, compared = compare("CSV before 1583, " + calendar, found)
            self.assertEqual((differences, compared), ([], 6 * years))
            found = []
            for text in run(["--comput", "--" + calendar] + early).decode().splitlines():
                match = line.match(text)
                self.assertIsNotNone(match, text)
                year, name, golden, epact, letters, solar, indiction, period = match.groups()
                found.append((int(year), name, {
                    "nombre-d-or": golden, "epacte": "0" if epact == "*" else epact,
                    "lettres-dominicales": letters, "cycle-solaire": solar,
                    "indiction": indiction, "periode-julienne": period}))
            self.assertEqual([(year, name) for year, name, _ in found],
                             [(year, calendar) for year in range(oracle.JULIAN_FIRST_YEAR,
                                                                 oracle.FIRST_YEAR)])
            differences, _ = compare("texts before 1583, " + calendar, found)
            self.assertEqual(differences, [])

    def test_texts_of_every_year_in_every_calendar(self):
        line = re.compile(r"Année (\d{4}), calendrier (grégorien|julien|orthodoxe) : nombre d'or "
                          r"(\d+), épacte (\d+|\*), (lettre dominicale|lettres dominicales) "
                          r"([A-G]{1,2}), cycle solaire (\d+), indiction romaine (\d+), période "
                          r"julienne (\d+)$")
        two = run(["--comput"] + RUNS[0] + RANGE).decode().splitlines()
        self.assertEqual(run(["--comput", "--orthodoxe"] + RUNS[0] + RANGE).decode().splitlines(),
                         two + [ONE_COMPUT])
        orthodox = run(["--comput"] + RUNS[1] + RANGE).decode().splitlines()
        self.assertEqual((len(two), len(orthodox)), (2 * YEARS, YEARS))
        found = []
        # In the order of the years, each in its three calendars.
        lines = [line for year in range(YEARS) for line in two[2 * year:2 * year + 2]
                 + [orthodox[year]]]
        for text in lines:
            match = line.match(text)
            self.assertIsNotNone(match, text)
            year, calendar, golden, epact, words, letters, solar, indiction, period = match.groups()
            # The tables write the epact 0 as "*"; two letters are plural.
            self.assertEqual(words == "lettres dominicales", len(letters) == 2, text)
            calendar = {"grégorien": "gregorien"}.get(calendar, calendar)
            self.assertEqual((int(year), calendar),
                             (oracle.FIRST_YEAR + len(found) // 3, CALENDARS[len(found) % 3][0]))
            found.append((int(year), calendar, {
                "nombre-d-or": golden, "epacte": "0" if epact == "*" else epact,
                "lettres-dominicales": letters, "cycle-solaire": solar, "indiction": indiction,
                "periode-julienne": period}))
        self.assertIn("épacte *", "\n".join(lines))
        differences, _ = compare("texts", found)
        self.assertEqual(differences, [])

    def test_table_of_every_year_within_80_columns(self):
        sections = [section for calendars in RUNS for section in
                    run(["--comput", "--tableau"] + calendars + RANGE).decode().split("\n\n")]
        self.assertEqual(len(sections), 3)
        self.assertEqual(run(["--comput", "--tableau", "--orthodoxe"] + RUNS[0] + RANGE).decode(),
                         run(["--comput", "--tableau"] + RUNS[0] + RANGE).decode() + ONE_COMPUT
                         + "\n")
        found = []
        for section, (calendar, _) in zip(sections, CALENDARS):
            lines = section.splitlines()
            self.assertEqual(lines[0], "Calendrier " + {"gregorien": "Grégorien",
                                                        "julien": "Julien",
                                                        "orthodoxe": "Orthodoxe"}[calendar])
            self.assertEqual(lines[1], "Année  Nombre d'or  Épacte  Lettres  Cycle solaire  "
                                       "Indiction  Période julienne")
            self.assertEqual(len(lines), 2 + YEARS)
            for row in lines[2:]:
                self.assertLessEqual(len(row), 80)
                cells = row.split()
                values = dict(zip(FIELDS, cells[1:]))
                values["epacte"] = "0" if values["epacte"] == "*" else values["epacte"]
                found.append((int(cells[0]), calendar, values))
        differences, _ = compare("table", found)
        self.assertEqual(differences, [])


class Almanacs(unittest.TestCase):
    def test_the_lines_of_published_almanacs(self):
        # Almanach des PTT 2009 (as the Club d'astronomie de Lyon quotes it), Almanach des
        # Postes 2015 (as France Catholique quotes it).
        self.assertEqual(run(["--comput", "2009", "2015"]).decode(),
                         "Année 2009, calendrier grégorien : nombre d'or 15, épacte 3, lettre "
                         "dominicale D, cycle solaire 2, indiction romaine 2, période julienne "
                         "6722\n"
                         "Année 2015, calendrier grégorien : nombre d'or 2, épacte 10, lettre "
                         "dominicale D, cycle solaire 8, indiction romaine 8, période julienne "
                         "6728\n")

    def test_this_year_by_default_and_refused_years_as_ever(self):
        self.assertEqual(run(["--comput", "--csv"]), run(["--comput", "--csv", "2009"]))
        done = reference.run_dorvix(["--comput", "2009", "1582", "abc"])
        self.assertEqual(done.returncode, 1)
        self.assertTrue(done.stdout.decode().startswith("Année 2009, calendrier grégorien"))
        self.assertEqual(done.stderr.decode(), "dorvix : « 1582 » est hors de 1583–4099 : le "
                                               "calendrier grégorien commence en 1583, le julien "
                                               "en 532, l'orthodoxe en 532\n"
                                               "dorvix : « abc » n'est pas une année\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
