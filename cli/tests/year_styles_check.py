#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --style and the styles of the year in --jour, the program run as a user runs it.

The oracle: each style's first day of a year from its definition, the style de Pâques's from
python3-dateutil's Julian Easter (EASTER_JULIAN), never from the program; and a table of cases
worked out by hand from a printed table of Easters (HAND_CASES), checked against dateutil too.
Edges: for each style and a spread of years from 532 to 4098, the day of the new year and the
day before it, typed in the style, give the real days of the oracle.
Paques: every day of March, April and May typed in the style de Pâques (and at Holy Saturday)
for years around the edict, whose Easters move both ways: none (refused with the reason, exit
status 1), one or two real days, in order, as the oracle says.
Texts: the line before the block is "20 mars 1563 (style de Pâques) : lundi 20 mars 1564
(nouveau style)"; --jour before 1567 names the year each style counts the day in and its dual
year, in the texts and the CSV; from 1567 on, the texts and the CSV are those without --style.
Refusals: an unknown style (with the nearest names), a missing or repeated one, --style with a
subject that reads no typed date: one French line, exit status 2.
Each comparison prints its count of differences.

Usage: year_styles_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import csv
import io
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
import ics_icalendar_check as reference  # noqa: E402

try:
    from dateutil.easter import EASTER_JULIAN, easter
except ImportError:
    sys.exit("Python's dateutil module was not found; it comes with the Debian package "
             "python3-dateutil.")

FIRST_YEAR, LAST_YEAR = 532, 4099
STYLES = ("circoncision", "paques", "paques-samedi", "noel", "annonciation", "pisan")
NAMES = {"circoncision": "style de la Circoncision", "paques": "style de Pâques",
         "paques-samedi": "style de Pâques au Samedi saint", "noel": "style de Noël",
         "annonciation": "style florentin de l'Annonciation", "pisan": "style pisan"}
MONTHS = ("janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
          "octobre", "novembre", "décembre")
WEEKDAYS = ("lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche")

# Worked out by hand from a table of Julian Easters (1563: 11 April; 1564: 2 April; 1565:
# 22 April; 1500: 19 April; 1501: 11 April): the style, the date as written, the real days in
# the Julian calendar's numbers.
HAND_CASES = (
    ("paques", (1563, 3, 20), [(1564, 3, 20)]),
    ("paques", (1563, 4, 11), [(1563, 4, 11)]),
    ("paques", (1563, 4, 10), []),
    ("paques", (1563, 4, 5), []),
    ("paques", (1564, 4, 2), [(1564, 4, 2), (1565, 4, 2)]),
    ("paques", (1564, 4, 10), [(1564, 4, 10), (1565, 4, 10)]),
    ("paques", (1564, 4, 21), [(1564, 4, 21), (1565, 4, 21)]),
    ("paques", (1564, 4, 22), [(1564, 4, 22)]),
    ("paques-samedi", (1563, 4, 10), [(1563, 4, 10)]),
    ("paques-samedi", (1563, 4, 9), []),
    ("noel", (1500, 12, 24), [(1500, 12, 24)]),
    ("noel", (1501, 12, 25), [(1500, 12, 25)]),
    ("noel", (1501, 1, 1), [(1501, 1, 1)]),
    ("annonciation", (1500, 3, 24), [(1501, 3, 24)]),
    ("annonciation", (1500, 3, 25), [(1500, 3, 25)]),
    ("pisan", (1501, 3, 25), [(1500, 3, 25)]),
    ("pisan", (1500, 3, 24), [(1500, 3, 24)]),
    ("circoncision", (1500, 2, 29), [(1500, 2, 29)]),
    ("paques", (1563, 2, 29), [(1564, 2, 29)]),
)


def leap(year):
    return year % 4 == 0


def month_length(year, month):
    if month == 2:
        return 29 if leap(year) else 28
    return 30 if month in (4, 6, 9, 11) else 31


def valid(day):
    year, month, number = day
    return 1 <= month <= 12 and 1 <= number <= month_length(year, month)


def day_before(day):
    year, month, number = day
    if number > 1:
        return (year, month, number - 1)
    if month > 1:
        return (year, month - 1, month_length(year, month - 1))
    return (year - 1, 12, 31)


def julian_easter(year):
    found = easter(year, EASTER_JULIAN)
    return (found.year, found.month, found.day)


def first_day(year, style):
    """The real day, in Julian numbers, on which the year `year` of `style` begins."""
    if style == "circoncision":
        return (year, 1, 1)
    if style == "paques":
        return julian_easter(year)
    if style == "paques-samedi":
        return day_before(julian_easter(year))
    if style == "noel":
        return (year - 1, 12, 25)
    if style == "annonciation":
        return (year, 3, 25)
    return (year - 1, 3, 25)


def real_days(style, written):
    """The real days the day and month of `written` name in the year of `style` it gives."""
    year, month, number = written
    first, next_first = first_day(year, style), first_day(year + 1, style)
    candidates = [(near, month, number) for near in (year - 1, year, year + 1)]
    return [day for day in candidates if valid(day) and first <= day < next_first]


def year_in_style(day, style):
    for year in (day[0] + 1, day[0], day[0] - 1):
        if first_day(year, style) <= day:
            return year
    raise AssertionError(day)


def iso(day):
    return "%04d-%02d-%02d" % day


def report(name, compared, differences):
    print("%s: %d compared, %d differences" % (name, compared, len(differences)))
    for difference in differences[:20]:
        print("  %s" % (difference,))


def run(arguments):
    return reference.run_dorvix(arguments, extra={"LANG": "fr_FR.UTF-8"})


def styled_days(style, written_days):
    """The real days dorvix gives for each date typed in `style`, and the refused ones' lines,
    all typed in one run: each row's date-dans-le-style names the date it was typed as."""
    done = run(["--jour", "--julien", "--csv", "--style", style] + [iso(d) for d in written_days])
    rows = list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline=""),
                               strict=True))
    found = {iso(day): [] for day in written_days}
    # Today's count has no column of its own: its dates are the days.
    column = "date-julienne" if style == "circoncision" else "date-dans-le-style"
    for row in rows:
        found[row[column]].append(row["date-julienne"])
    refused = done.stderr.decode("utf-8").splitlines()
    return found, refused, done.returncode


class Oracle(unittest.TestCase):
    def test_the_hand_cases_are_dateutils(self):
        differences = [(style, written, days, real_days(style, written))
                       for style, written, days in HAND_CASES
                       if real_days(style, written) != days]
        report("the hand cases against dateutil's Easter", len(HAND_CASES), differences)
        self.assertEqual(differences, [])


class Cases(unittest.TestCase):
    def check(self, name, cases):
        """`cases`: (style, written day) pairs; each checked against the oracle."""
        differences = []
        for style in STYLES:
            written = sorted({day for each, day in cases if each == style})
            if not written:
                continue
            found, refused, status = styled_days(style, written)
            for day in written:
                expected = [iso(real) for real in real_days(style, day)
                            if FIRST_YEAR <= real[0] <= LAST_YEAR]
                if found[iso(day)] != expected:
                    differences.append((style, iso(day), found[iso(day)], expected))
                refusals = [line for line in refused if "« %s »" % iso(day) in line]
                if not expected and len(refusals) != 1:
                    differences.append((style, iso(day), "refusal", refusals))
                if not expected and refusals and FIRST_YEAR < day[0] < LAST_YEAR:
                    want = "dorvix : « %s » n'est pas un jour de l'année %d du %s" % (
                        iso(day), day[0], NAMES[style])
                    if refusals[0] != want:
                        differences.append((style, iso(day), refusals[0], want))
            any_refused = any(not real_days(style, day) for day in written)
            if status != (1 if any_refused else 0):
                differences.append((style, "exit status", status))
        report(name, len(cases), differences)
        self.assertEqual(differences, [])

    def test_hand_cases(self):
        self.check("the hand cases", [(style, written) for style, written, _ in HAND_CASES])

    def test_both_edges_of_each_style(self):
        years = [533, 800, 1000, 1285, 1402, 1500, 1563, 1564, 1565, 1566, 1567, 1600, 2000,
                 3000, 4098]
        cases = []
        for style in STYLES:
            for year in years:
                new_year = first_day(year, style)
                eve = day_before(new_year)
                # The day of the new year, typed with its year; the day before, with the last.
                cases.append((style, (year, new_year[1], new_year[2])))
                cases.append((style, (year - 1, eve[1], eve[2])))
        self.check("both edges of each style", cases)

    def test_every_spring_day_in_the_style_de_paques(self):
        cases = []
        for style in ("paques", "paques-samedi"):
            for year in list(range(1555, 1568)) + [1285, 1402, 1483]:
                for month in (3, 4, 5):
                    for number in range(1, month_length(year, month) + 1):
                        cases.append((style, (year, month, number)))
        twice = sum(len(real_days(s, d)) == 2 for s, d in cases)
        never = sum(not real_days(s, d) for s, d in cases)
        print("spring days: %d twice, %d never in their year" % (twice, never))
        self.assertGreater(twice, 0)
        self.assertGreater(never, 0)
        self.check("every spring day in the style de Pâques", cases)


class Texts(unittest.TestCase):
    def test_the_line_before_the_block(self):
        differences = []
        for style, written, days in HAND_CASES:
            if style == "circoncision":
                continue
            done = run(["--jour", "--julien", "--style", style, iso(written)])
            lines = done.stdout.decode("utf-8").splitlines()
            for real in days:
                weekday = WEEKDAYS[(reference_jdn(real)) % 7]
                want = "%d %s %d (%s) : %s %d %s %d (nouveau style)" % (
                    written[2], MONTHS[written[1] - 1], written[0], NAMES[style], weekday,
                    real[2], MONTHS[real[1] - 1], real[0])
                if want not in lines:
                    differences.append((style, written, want))
        report("the line of a date typed in a style", len(HAND_CASES), differences)
        self.assertEqual(differences, [])
        done = run(["--jour", "--julien", "--style", "paques", "1563-03-20"])
        self.assertTrue(done.stdout.decode("utf-8").startswith(
            "20 mars 1563 (style de Pâques) : lundi 20 mars 1564 (nouveau style)\n"))

    def test_the_styles_before_1567(self):
        days = [(1564, 3, 20), (1563, 3, 20), (1402, 11, 11), (1564, 4, 10), (1566, 12, 31), (540, 3, 25)]
        done = run(["--jour", "--julien", "--csv"] + [iso(d) for d in days])
        self.assertEqual(done.returncode, 0)
        rows = list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline="")))
        texts = run(["--jour", "--julien"] + [iso(d) for d in days]).stdout.decode("utf-8")
        differences = []
        for day, row, block in zip(days, rows, texts.split("\n\n")):
            for style in STYLES[1:]:
                year = year_in_style(day, style)
                low, high = min(year, day[0]), max(year, day[0])
                dual = str(year) if low == high else "%d/%s" % (
                    low, "%02d" % (high % 100) if low // 100 == high // 100 else str(high))
                if (row["annee-" + style], row["double-" + style]) != (str(year), dual):
                    differences.append((iso(day), style, row["annee-" + style],
                                        row["double-" + style], year, dual))
                line = "    %s : année %d (%d %s %s)" % (NAMES[style], year, day[2],
                                                        MONTHS[day[1] - 1], dual)
                if line not in block.splitlines():
                    differences.append((iso(day), line))
        report("the styles of a day before 1567", len(days) * (len(STYLES) - 1), differences)
        self.assertEqual(differences, [])
        self.assertIn("20 mars 1563/64", texts)

    def test_from_1567_nothing_changes(self):
        days = ["1567-01-01", "1583-10-15", "1702-04-23", "2027-01-04"]
        for extra in ([], ["--csv"]):
            plain = run(["--jour", "--julien"] + extra + days)
            self.assertNotIn(b"style", plain.stdout)
            self.assertNotIn(b"Styles", plain.stdout)
        done = run(["--jour", "--julien", "--csv", "1566-12-31", "1567-01-01"])
        rows = list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline="")))
        self.assertEqual(rows[0]["annee-paques"], "1566")
        self.assertEqual(rows[1]["annee-paques"], "")


def reference_jdn(day):
    """The Julian day number of a day in Julian numbers, whose remainder by 7 is its weekday
    (0 Monday)."""
    year, month, number = day
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    return number + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083


# The hand-built table of names read with a year of a style, the C++ tests' oracle (its rows
# checked against dateutil's Easters by year_style_oracle_check.py): read here by --lire.
ORACLE_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                             "testsupport", "year_style_oracle.h")
READ_ROW = re.compile(r'\{"(\w+)", YearStyle::(\w+), Calendar::(\w+), "([^"]*)", (\d+), Anchor::\w+, '
                      r'-?\d+, \d+, \d+, \d, (\d), \{(.*)\}\},')
STYLE_WORDS = {"Circoncision": "circoncision", "Paques": "paques", "PaquesSamedi": "paques-samedi",
               "Noel": "noel", "Annonciation": "annonciation", "Pisan": "pisan"}
CALENDAR_OPTIONS = {"Julian": "--julien", "Gregorian": "--gregorien"}


class Names(unittest.TestCase):
    def test_names_with_a_year_of_a_style(self):
        with open(ORACLE_HEADER, encoding="utf-8") as header:
            rows = READ_ROW.findall(header.read())
        self.assertGreaterEqual(len(rows), 30)
        differences = []
        for name, style, calendar, text, year, count, listed in rows:
            word = STYLE_WORDS[style]
            done = run(["--lire", CALENDAR_OPTIONS[calendar], "--csv", "--style", word, text])
            expected = [iso(tuple(int(n) for n in day))
                        for day in re.findall(r"\{(\d+), (\d+), (\d+)\}", listed)]
            self.assertEqual(len(expected), int(count), name)
            found = [row["date"] for row in csv.DictReader(
                io.StringIO(done.stdout.decode("utf-8"), newline=""), strict=True)]
            readings = {row["lecture"] for row in csv.DictReader(
                io.StringIO(done.stdout.decode("utf-8"), newline=""), strict=True)}
            error = done.stderr.decode("utf-8")
            if found != expected:
                differences.append((name, found, expected, error))
            elif expected and (done.returncode != 0 or error):
                differences.append((name, done.returncode, error))
            elif not expected and (done.returncode != 1 or len(error.splitlines()) != 1 or
                                   ("hors des années" not in error and NAMES[word] not in error)):
                differences.append((name, done.returncode, error))
            # The reading says the style beside the year written: "…, 1563 (style de Pâques)".
            said = "%s (%s)" % (year, NAMES[word])
            if word != "circoncision" and any(not r.endswith(said) for r in readings):
                differences.append((name, readings, said))
        report("names read with a year of a style", len(rows), differences)
        self.assertEqual(differences, [])


class Refusals(unittest.TestCase):
    def test_usage_errors(self):
        cases = [
            (["--jour", "--style", "paqes", "1563-03-20"],
             "« paqes » n'est le nom d'aucun style ; les noms les plus proches sont : paques"),
            (["--jour", "--style", "zzzzzzzz", "1563-03-20"],
             "les noms sont : " + ", ".join(STYLES)),
            (["--jour", "--style"], "il manque le nom d'un style après « --style »"),
            (["--jour", "--style", "noel", "--style", "pisan"], "« --style » est donné plus"),
            (["--style", "paques", "1563"], "« --style » choisit le style des dates lues"),
            (["--comput", "--style", "paques", "1563"], "« --style » choisit le style"),
            (["--jour", "--style", "paques"],
             "« --style » choisit le style des dates tapées, et « --jour » n'en a aucune"),
            (["--jour", "--julien", "--csv", "--style", "noel"], "« --jour » n'en a aucune"),
            (["--jour", "-style", "noel"], "« -style » choisit le style des dates tapées"),
            (["--cycle", "--julien", "--style", "noel"], "« --style » choisit le style"),
            (["--fete", "paques", "--style", "noel", "1563"], "« --style » choisit le style"),
        ]
        differences = []
        for arguments, wanted in cases:
            done = run(arguments)
            error = done.stderr.decode("utf-8")
            if done.returncode != 2 or wanted not in error or done.stdout or \
                    len(error.splitlines()) != 1:
                differences.append((arguments, done.returncode, error))
        report("the usage errors of --style", len(cases), differences)
        self.assertEqual(differences, [])

    def test_a_day_outside_the_years(self):
        done = run(["--jour", "--julien", "--style", "noel", "0532-12-25"])
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, b"")
        self.assertIn("hors", done.stderr.decode("utf-8"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
