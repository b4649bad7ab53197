#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --jour and the Republican calendar, the program run as a user runs it.

Convertdate: every day from September 1792 to January 1806 and from April to June 1871 gets, in
the CSV column date-republicaine, python3-convertdate's Republican date (its equinox method)
on the days the calendar was used and nothing on the others; every such day, typed as a
Republican date in the ways registers and users write it, is read back to convertdate's real
day.
Emacs (with Emacs's path as the third argument; CI runs it in .ci/references): the same days
against Emacs's calendar (calendar-french-date-string, calendar-french-to-absolute), both ways,
with the décade's day and the day's name of the texts; Emacs's spellings of names the program
spells as the decree does (republican_oracle.KEPT_SPELLINGS) are counted apart.
Texts: every day's name is the decree's (republican_oracle), every line within 80 columns, the
days outside the calendar's use have no Republican line.
Refusals: typed dates the calendar never had are refused on standard error with the reason,
nothing on standard output, exit status 1.
Concordance: dorvix --republicain over 1792-1805 and 1871, in its three forms, lists exactly
convertdate's first days of the Republican months, its jours complémentaires and the first and
the last days of each use; other years, a range without any, another calendar and the table
are refused.
HelpPage: the names of help/republicain.html are the decree's, in their order.
Each comparison prints its count of differences.

Usage: republican_day_check.py DORVIX LIBFAKETIME [EMACS] [unittest arguments]
"""

import csv
import datetime
import io
import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
import ics_icalendar_check as reference  # noqa: E402
import republican_oracle as oracle  # noqa: E402

try:
    from convertdate import french_republican
except ImportError:
    sys.exit("Python's convertdate module was not found; it comes with the Debian package "
             "python3-convertdate.")

EMACS = None
DATES_A_RUN = 5000
# The real days compared: those the calendar was used on, and a month around each use.
COMPARED = ((datetime.date(1792, 8, 22), datetime.date(1806, 1, 31)),
            (datetime.date(1871, 4, 6), datetime.date(1871, 6, 24)))
LABEL = "  Calendrier républicain : "


def days_between(first, last):
    day = first
    while day <= last:
        yield day
        day += datetime.timedelta(days=1)


def compared_days():
    return [day for first, last in COMPARED for day in days_between(first, last)]


def run(arguments, expect_success=True):
    done = reference.run_dorvix(arguments, extra={"LANG": "fr_FR.UTF-8"})
    if expect_success and (done.returncode != 0 or done.stderr):
        raise AssertionError("dorvix %s failed: %d %r" % (arguments[:4], done.returncode,
                                                           done.stderr))
    return done


def csv_rows(texts):
    rows = []
    for start in range(0, len(texts), DATES_A_RUN):
        data = run(["--jour", "--csv"] + texts[start:start + DATES_A_RUN]).stdout
        rows += list(csv.DictReader(io.StringIO(data.decode("utf-8"), newline=""), strict=True))
    return rows


def blocks(texts):
    """dorvix --jour's blocks of the dates, each as its lines."""
    found = []
    for start in range(0, len(texts), DATES_A_RUN):
        data = run(["--jour"] + texts[start:start + DATES_A_RUN]).stdout.decode("utf-8")
        found += [block.split("\n") for block in data.rstrip("\n").split("\n\n")]
    return found


def republican_lines(block):
    """The date and place line and the name line of a block, or None."""
    for i, line in enumerate(block):
        if line.startswith(LABEL):
            return line[len(LABEL):], block[i + 1].strip()
    return None


def convertdate_of(day):
    return tuple(french_republican.from_gregorian(day.year, day.month, day.day))


def typed_forms(year, month, day):
    """The ways a register or a user writes the date, one chosen by the day's rank so that every
    form is met on every kind of day."""
    plain_year = str(year)
    written_year = oracle.year_text(year)
    if month == 13:
        name = oracle.DECREE_NAMES[360 + day - 1]
        ordinals = ("premier", "deuxième", "troisième", "quatrième", "cinquième", "sixième")
        return ["le %de jour complémentaire de l'an %s" % (day, written_year)
                if day > 1 else "le 1er jour complémentaire de l'an %s" % written_year,
                "%s jour complementaire an %s" % (ordinals[day - 1], plain_year),
                "jour %s an %s" % (name, written_year),
                "La fête %s de l'An %s" % (name, plain_year.upper())]
    month_name = oracle.MONTHS[month - 1]
    unaccented = (month_name.replace("é", "e").replace("ô", "o"))
    decade_day = oracle.DECADE_DAYS[(day - 1) % 10]
    first = "1er" if day == 1 else str(day)
    return ["%s %s an %s" % (first, month_name, written_year),
            "%d %s an %s" % (day, unaccented, plain_year),
            "le %s %s de l’an %s" % (first, month_name.upper(), written_year.lower()),
            "%s %d %s an %s de la République française" % (decade_day, day, month_name,
                                                           written_year)]


def report(name, compared, differences):
    print("%s: %d compared, %d differences" % (name, compared, len(differences)))
    for difference in differences[:20]:
        print("  %s" % (difference,))


class Convertdate(unittest.TestCase):
    def test_every_day_to_its_republican_date(self):
        days = compared_days()
        rows = csv_rows([day.isoformat() for day in days])
        self.assertEqual(len(rows), len(days))
        differences = []
        for day, row in zip(days, rows):
            expected = oracle.date_text(*convertdate_of(day)) if oracle.used(day) else ""
            if (row["date"], row["date-republicaine"]) != (day.isoformat(), expected):
                differences.append((day, row["date-republicaine"], expected))
        report("convertdate, real days to Republican dates", len(days), differences)
        self.assertEqual(differences, [])

    def test_every_republican_date_to_its_day(self):
        texts, expected = [], []
        for day in oracle.every_used_day():
            forms = typed_forms(*convertdate_of(day))
            texts.append(forms[day.toordinal() % len(forms)])
            expected.append(day)
        rows = csv_rows(texts)
        self.assertEqual(len(rows), len(texts))
        differences = [(text, row["date"], day.isoformat())
                       for text, row, day in zip(texts, rows, expected)
                       if row["date"] != day.isoformat()]
        report("convertdate, Republican dates to real days", len(texts), differences)
        self.assertEqual(differences, [])


def emacs_listing(program):
    done = subprocess.run([EMACS, "--batch", "-Q", "--eval", program], capture_output=True,
                          env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""), text=True,
                          check=True)
    return done.stdout.splitlines()


class Emacs(unittest.TestCase):
    def setUp(self):
        if EMACS is None:
            self.skipTest("no Emacs given")

    def test_every_day_as_emacs_writes_it(self):
        days = list(oracle.every_used_day())
        program = """
(progn
 (require 'cal-french)
 (dolist (date '(%s))
   (princ (format "%%s\\n" (calendar-french-date-string date)))))
""" % " ".join("(%d %d %d)" % (day.month, day.day, day.year) for day in days)
        theirs = emacs_listing(program)
        self.assertEqual(len(theirs), len(days))
        found = blocks([day.isoformat() for day in days])
        differences, kept = [], []
        month_names = [name.lower() for name in oracle.MONTHS] + ["jour complémentaire"]
        for day, their, block in zip(days, theirs, found):
            decade_day, rest = their.split(" ", 1)
            date_part, _, name = rest.partition(" de la Révolution, jour ")
            number, _, month_and_year = date_part.partition(" ")
            month_name, _, year = month_and_year.rpartition(" an ")
            month = month_names.index(month_name.lower()) + 1
            expected_date = oracle.date_text(int(year), month, int(number))
            ours = republican_lines(block)
            if ours is None:
                differences.append((day, None, their))
                continue
            date_and_place, our_name = ours
            if month != 13:
                expected_date += " (%s de la %s décade)," % (
                    decade_day.lower(), "1re" if int(number) <= 10 else
                    "%de" % ((int(number) - 1) // 10 + 1))
            else:
                expected_date += ","
            if date_and_place != expected_date:
                differences.append((day, date_and_place, expected_date))
            expected_name = "jour " + (name if month == 13 else name.lower())
            if our_name != expected_name:
                spelling = oracle.KEPT_SPELLINGS.get((month, int(number)))
                if spelling and spelling[1] and name == spelling[1]:
                    kept.append((day, our_name, expected_name))
                else:
                    differences.append((day, our_name, expected_name))
        report("Emacs, real days to Republican dates and names", len(days), differences)
        print("  names spelled as the decree spells them where Emacs does not: %d days, %d "
              "names" % (len(kept), len({(row[1], row[2]) for row in kept})))
        self.assertEqual(differences, [])

    def test_every_republican_date_to_its_day(self):
        dates = [convertdate_of(day) for day in oracle.every_used_day()]
        program = """
(progn
 (require 'cal-french)
 (dolist (date '(%s))
   (let ((real (calendar-gregorian-from-absolute (calendar-french-to-absolute date))))
     (princ (format "%%04d-%%02d-%%02d\\n" (nth 2 real) (nth 0 real) (nth 1 real))))))
""" % " ".join("(%d %d %d)" % (month, day, year) for year, month, day in dates)
        theirs = emacs_listing(program)
        texts = [typed_forms(*date)[i % 4] for i, date in enumerate(dates)]
        rows = csv_rows(texts)
        self.assertEqual(len(rows), len(texts))
        differences = [(text, row["date"], their) for text, row, their in zip(texts, rows, theirs)
                       if row["date"] != their]
        report("Emacs, Republican dates to real days", len(texts), differences)
        self.assertEqual(differences, [])


class Texts(unittest.TestCase):
    def test_names_lines_and_days_without(self):
        days = compared_days()
        found = blocks([day.isoformat() for day in days])
        self.assertEqual(len(found), len(days))
        differences, long_lines = [], []
        for day, block in zip(days, found):
            long_lines += [line for line in block if len(line) > 80]
            ours = republican_lines(block)
            if not oracle.used(day):
                if ours is not None or any("républicain" in line for line in block):
                    differences.append((day, ours, None))
                continue
            year, month, number = convertdate_of(day)
            name = oracle.name_of(month, number)
            expected = "jour " + (name if month == 13 else name.lower())
            if ours is None or ours[1] != expected:
                differences.append((day, ours, expected))
        report("the decree's names, days without a Republican date", len(days), differences)
        self.assertEqual(differences, [])
        self.assertEqual(long_lines, [])

    def test_the_block_of_a_day(self):
        self.assertEqual(
            run(["--jour", "--julien", "12 pluviôse an III"]).stdout.decode("utf-8"),
            "Calendrier Julien - Jour :  samedi 20 janvier 1795\n"
            "  Dans le calendrier grégorien : samedi 31 janvier 1795\n"
            "  Calendrier républicain : 12 pluviôse an III (duodi de la 2e décade),\n"
            "                           jour du brocoli\n"
            "  Fête fixe : la Saint-Sébastien\n"
            "  Place du jour : samedi après la Saint-Antoine\n")
        self.assertEqual(
            run(["--jour", "le 2e jour complémentaire de l'an II"]).stdout.decode("utf-8"),
            "Calendrier Grégorien - Jour :  jeudi 18 septembre 1794\n"
            "  Dans le calendrier julien : jeudi 7 septembre 1794\n"
            "  Calendrier républicain : 2e jour complémentaire an II,\n"
            "                           jour du Génie\n"
            "  Place du jour : jeudi après les Quatre-Temps de septembre\n")


# Typed dates that name no day of the calendar as it was used, and the reason each gets.
REFUSALS = (
    ("11 nivôse an XIV", "l'an XIV s'est terminé le 10 nivôse (31 décembre 1805)"),
    ("1er vendémiaire an XV", "il n'était pas en usage en l'an XV"),
    ("15 floréal an 79", "que du 16 floréal au 4 prairial an 79 (du 6 au 24 mai 1871)"),
    ("5 prairial an 79", "que du 16 floréal au 4 prairial an 79 (du 6 au 24 mai 1871)"),
    ("6e jour complémentaire an II", "l'an II n'était pas sextile"),
    ("jour de la Révolution an XII", "l'an XII n'était pas sextile"),
    ("31 pluviôse an III", "un mois républicain n'a que trente jours"),
    ("12 pluviôse an 0", "il n'y a pas d'an 0"),
    ("deuxième jour complémentaire", "l'année manque"),
    ("primidi 12 pluviôse an III", "le 12 pluviôse an III est un duodi, non un primidi"),
    ("12 pluviôse an IIII", "« IIII » n'est pas un nombre romain bien formé"),
)


class Refusals(unittest.TestCase):
    def test_each_refusal_says_why(self):
        for typed, reason in REFUSALS:
            with self.subTest(typed=typed):
                done = run(["--jour", typed], expect_success=False)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stdout, b"")
                message = done.stderr.decode("utf-8")
                self.assertTrue(message.startswith(
                    "dorvix : « %s » n'est pas un jour du calendrier républicain : " % typed),
                    message)
                self.assertIn(reason, message)
                self.assertTrue(message.endswith("\n") and message.count("\n") == 1, message)


CONCORDANCE_YEARS = list(range(1792, 1806)) + [1871]


def concordance_of(year):
    """[(real day, its Republican date, its mark)] of the Gregorian year, from convertdate."""
    ends = {first: "premier-jour" for first, _ in oracle.USES}
    ends.update({last: "dernier-jour" for _, last in oracle.USES})
    listed = []
    for day in days_between(datetime.date(year, 1, 1), datetime.date(year, 12, 31)):
        if not oracle.used(day):
            continue
        date = convertdate_of(day)
        if date[2] == 1 or date[1] == 13 or day in ends:
            listed.append((day, oracle.date_text(*date), ends.get(day, "")))
    return listed


class Concordance(unittest.TestCase):
    def test_every_year_in_every_form(self):
        data = run(["--republicain", "--csv"] + [str(year) for year in CONCORDANCE_YEARS]).stdout
        rows = list(csv.DictReader(io.StringIO(data.decode("utf-8"), newline=""), strict=True))
        expected = [(str(year), day.isoformat(), date, mark) for year in CONCORDANCE_YEARS
                    for day, date, mark in concordance_of(year)]
        got = [(row["annee"], row["date-gregorienne"], row["date-republicaine"], row["usage"])
               for row in rows]
        differences = [pair for pair in zip(got, expected) if pair[0] != pair[1]]
        differences += [("missing or extra", len(got), len(expected))] * (len(got) != len(expected))
        report("convertdate, the concordance of the years", len(expected), differences)
        self.assertEqual(differences, [])
        for row in rows:
            year, month, number = convertdate_of(datetime.date.fromisoformat(
                row["date-gregorienne"]))
            name = oracle.name_of(month, number)
            self.assertEqual(row["nom-du-jour"], "jour " + (name if month == 13 else name.lower()))

        texts = run(["--republicain"] + [str(year) for year in CONCORDANCE_YEARS]).stdout
        lines = texts.decode("utf-8").split("\n")
        self.assertEqual([line for line in lines if len(line) > 80], [])
        self.assertEqual(sum(line.startswith("Calendrier Républicain - Année :  ")
                             for line in lines), len(CONCORDANCE_YEARS))
        self.assertEqual(sum(line.startswith("  1er ") for line in lines),
                         sum(1 for row in expected if row[2].startswith("1er ")
                             and "complémentaire" not in row[2]))

        calendar = reference.strictly_parsed(
            run(["--republicain", "--ics"] + [str(year) for year in CONCORDANCE_YEARS]).stdout)
        events = [(component.get("DTSTART").dt.isoformat(), str(component.get("SUMMARY")))
                  for component in calendar.walk("VEVENT")]
        self.assertEqual(events, [(row[1], row[2]) for row in expected])

    def test_refusals(self):
        for arguments, status, message in (
                (["1806"], 1, "« 1806 » : le calendrier républicain n'était pas en usage"),
                (["1791", "1795"], 1, "« 1791 » : le calendrier républicain n'était pas en usage"),
                (["--de", "1806", "--a", "1870"], 1, "« 1806–1870 » : le calendrier républicain "
                 "n'était en usage en aucune de ces années"),
                (["--julien", "1795"], 2, "« --republicain » et « --julien » ne vont pas"),
                (["--tableau", "1795"], 2, "« --republicain » et « --tableau » ne vont pas")):
            with self.subTest(arguments=arguments):
                done = run(["--republicain"] + arguments, expect_success=False)
                self.assertEqual(done.returncode, status)
                self.assertIn(message, done.stderr.decode("utf-8"))
                self.assertEqual(done.stdout != b"", arguments == ["1791", "1795"])


HELP_PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "help",
                         "republicain.html")


class HelpPage(unittest.TestCase):
    def test_the_days_names_are_the_decrees(self):
        with open(HELP_PAGE, encoding="utf-8") as page:
            text = page.read()
        table = text[text.index("<h2>Les noms des jours</h2>"):]
        table = table[:table.index("</table>")]
        names = [cell[len("<td>"):] for cell in table.split("</td>") if "<td>" in cell]
        names = [cell[cell.index("<td>") + 4:] if "<td>" in cell else cell for cell in names]
        expected = [name.split(" ", 1)[1] if name.startswith(("du ", "des ")) else
                    name[len("de la "):] if name.startswith("de la ") else name[len("de l'"):]
                    for name in oracle.DECREE_NAMES]
        differences = [(i, got, want) for i, (got, want) in enumerate(zip(names, expected))
                       if got != want]
        report("the help page's days' names", len(expected), differences)
        self.assertEqual(len(names), len(expected))
        self.assertEqual(differences, [])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1:3]
    rest = sys.argv[3:]
    if rest and os.path.isabs(rest[0]):
        EMACS = rest.pop(0)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
