#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --lire against python3-dateutil: a table of phrases as registers, notarial acts and
charters write them, each with its days computed here from Easter (feast_oracle.py) and the
calendars' published rules, read in the Gregorian and in the Julian calendar over years of every
century, all through standard input (--lire --csv -); then the texts' form within 80 columns,
the refusals on standard error naming the word and the nearest names while the other texts are
answered, and the exit status. Each comparison prints its count of differences.

Usage: reading_check.py DORVIX LIBFAKETIME [unittest arguments]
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

DAY = datetime.timedelta(days=1)
YEARS = [1583, 1600, 1650, 1700, 1702, 1752, 1789, 1800, 1900, 1961, 2000, 2027, 2100, 4099]


def after(day, weekday, nth=1):
    """The nth `weekday` strictly after `day`."""
    found = day
    while nth:
        found += DAY
        if found.weekday() == weekday:
            nth -= 1
    return found


def before(day, weekday):
    found = day - DAY
    while found.weekday() != weekday:
        found -= DAY
    return found


def easter_plus(*offsets):
    return lambda year, julian: [oracle.easter(year, julian) + d * DAY for d in offsets]


def on(month, number):
    return lambda year, julian: [oracle.dated(year, month, number, julian)]


def until_the_reform(days):
    return lambda year, julian: days(year, julian) if year <= oracle.REFORM else []


# The phrases, "{}" the year, and their days.
PHRASES = [
    ("Pâques {}", easter_plus(0)),
    ("le jour de Pâques {}", easter_plus(0)),
    ("PAQUES FLEURIES {}", easter_plus(-7)),
    ("Pâques closes {}", easter_plus(7)),
    ("le jeudi absolu {}", easter_plus(-3)),
    ("le mercredi des Cendres {}", easter_plus(-46)),
    ("le jeudi gras {}", easter_plus(-52)),
    ("le dimanche gras {}", easter_plus(-49)),
    ("le lundi gras {}", easter_plus(-48)),
    ("les Rogations {}", until_the_reform(easter_plus(36, 37, 38))),
    ("le mercredi des Rogations {}", until_the_reform(easter_plus(38))),
    ("le vendredi des Quatre-Temps de septembre {}", until_the_reform(
        lambda year, julian: [after(oracle.dated(year, 9, 14, julian), oracle.WEDNESDAY) + 2 * DAY]
        if year <= 1961 else [after(oracle.dated(year, 9, 17, julian), oracle.WEDNESDAY)
                              + 2 * DAY])),
    ("Invocavit {}", easter_plus(-42)),
    ("Reminiscere {}", easter_plus(-35)),
    ("Oculi {}", easter_plus(-28)),
    ("Lætare {}", easter_plus(-21)),
    ("Judica {}", easter_plus(-14)),
    ("Quasimodo {}", easter_plus(7)),
    ("Misericordia {}", easter_plus(14)),
    ("Jubilate {}", easter_plus(21)),
    ("Cantate {}", easter_plus(28)),
    ("Vocem jucunditatis {}", easter_plus(35)),
    ("Exaudi {}", easter_plus(42)),
    ("le 4e dimanche après la Pentecôte {}", easter_plus(49 + 28)),
    ("le quatrième dimanche de Carême {}", easter_plus(-21)),
    ("le deuxième dimanche après les Rois {}",
     lambda year, julian: [after(oracle.dated(year, 1, 6, julian), oracle.SUNDAY, 2)]),
    ("le 3e dimanche après l'Épiphanie {}",
     lambda year, julian: [after(oracle.dated(year, 1, 6, julian), oracle.SUNDAY, 3)]),
    ("le deuxième dimanche après Pâques {}", easter_plus(14)),
    ("la veille de la Pentecôte {}", easter_plus(48)),
    ("le lendemain de Pâques {}", easter_plus(1)),
    ("le surlendemain de l'Ascension {}", easter_plus(41)),
    ("l'octave de Pâques {}", easter_plus(7)),
    ("le mardi après la Quasimodo {}", easter_plus(9)),
    ("le dimanche après Pâques {}", easter_plus(7)),
    ("le samedi avant Pâques {}", easter_plus(-1)),
    ("le troisième jour après la Pentecôte {}", easter_plus(52)),
    ("le dimanche après le 11 9bre {}",
     lambda year, julian: [after(oracle.dated(year, 11, 11, julian), oracle.SUNDAY)]),
    ("le vendredi avant le 1er mai {}",
     lambda year, julian: [before(oracle.dated(year, 5, 1, julian), oracle.FRIDAY)]),
    # The fixed days, by their dates in the almanacs; "la Saint-Jean" is both, the usual first.
    ("la Saint-Jean {}", lambda year, julian: on(6, 24)(year, julian) + on(12, 27)(year, julian)),
    ("la Saint-Jean d'été {}", on(6, 24)),
    ("le lendemain de la Saint-Martin {}", on(11, 12)),
    ("Notre-Dame de mars {}", on(3, 25)),
    ("la veille de Noël {}", on(12, 24)),
    ("le jour de la Toussaint {}", on(11, 1)),
    ("le mardi après la Saint-Martin {}",
     lambda year, julian: [after(oracle.dated(year, 11, 11, julian), oracle.TUESDAY)]),
    # Advent begins on the fourth Sunday before Noël, the Sunday from 27 November to 3 December.
    ("le mardi après le premier dimanche de l'Avent {}",
     lambda year, julian: [after(oracle.dated(year, 11, 26, julian), oracle.SUNDAY) + 2 * DAY]),
    ("le dimanche après la Toussaint {}",
     lambda year, julian: [after(oracle.dated(year, 11, 1, julian), oracle.SUNDAY)]),
    ("l'octave de l'Épiphanie {}", on(1, 13)),
    ("le vingt-troisième jour d'avril {}", on(4, 23)),
    ("le 11 9bre {}", on(11, 11)),
    ("le 25 Xbre {}", on(12, 25)),
    ("le 8 7bre {}", on(9, 8)),
    ("le 1er 8bre {}", on(10, 1)),
    ("23 avril {}", on(4, 23)),
    ("23/04/{}", on(4, 23)),
    ("l'an {}, le jour de la Pentecôte", easter_plus(49)),
    ("dominica in albis {}", easter_plus(7)),
    ("feria tertia post Pascha {}", easter_plus(2)),
    ("in vigilia Pentecostes {}", easter_plus(48)),
    ("in crastino Paschae {}", easter_plus(1)),
    ("infra octavas Paschae {}", easter_plus(1, 2, 3, 4, 5, 6)),
    ("v idus octobris {}", on(10, 11)),
    ("pridie kalendas februarii {}", on(1, 31)),
    ("idibus martii {}", on(3, 15)),
    ("iii nonas julii {}", on(7, 5)),
]

# Julian years before the Gregorian calendar, from the first of the Dionysiac tables: the first
# and last, the turn of centuries (a Julian leap year each), the charters' centuries.
JULIAN_YEARS = [532, 533, 600, 800, 1000, 1100, 1300, 1402, 1500, 1564, 1582]

# Phrases of charters before 1583, read in the Julian calendar, with days from Easter
# (python3-dateutil's Julian Easter) or from the fixed days' dates of the almanacs.
EARLY_PHRASES = [
    ("Pâques {}", easter_plus(0)),
    ("le lendemain de Pâques {}", easter_plus(1)),
    ("le mardi après la Quasimodo {}", easter_plus(9)),
    ("la veille de la Pentecôte {}", easter_plus(48)),
    ("le mardi après la Saint-Martin d'hiver {}",
     lambda year, julian: [after(oracle.dated(year, 11, 11, julian), oracle.TUESDAY)]),
    ("le dimanche après la Saint-Martin {}",
     lambda year, julian: [after(oracle.dated(year, 11, 11, julian), oracle.SUNDAY)]),
    ("la veille de Noël {}", on(12, 24)),
    ("le lendemain de la Saint-Michel {}", on(9, 30)),
    ("la Saint-Jean-Baptiste {}", on(6, 24)),
    ("le 11 9bre {}", on(11, 11)),
    ("11/11/{}", on(11, 11)),
    ("v idus octobris {}", on(10, 11)),
]

# Years in words, as notaries write them.
IN_WORDS = [
    ("le vingt-troisième jour d'avril mil sept cent deux", on(4, 23), 1702),
    ("le premier mai mil six cent quatre-vingt-dix-neuf", on(5, 1), 1699),
    ("le 15 février 1701/02", on(2, 15), 1702),
    ("le 15 février 1699/1700", on(2, 15), 1700),
    ("l'an mil sept cent quatre-vingt-neuf, le lendemain de Pâques", easter_plus(1), 1789),
]


# Republican dates, their days from python3-convertdate (the Romme rule it follows agrees with
# the decrees over the years the calendar was used in).
def republican(year, month, day):
    import convertdate.french_republican
    return lambda _year, _julian: [datetime.date(*convertdate.french_republican.to_gregorian(
        year, month, day))]


REPUBLICAN = [
    ("12 pluviôse an III", republican(3, 5, 12), 0),
    ("le 1er vendémiaire de l'an II", republican(2, 1, 1), 0),
    ("30 fructidor an XIII", republican(13, 12, 30), 0),
    ("le 5e jour complémentaire de l'an IV", republican(4, 13, 5), 0),
]


def read(texts, options):
    """Each text's rows of --lire --csv - given the texts on standard input: {text: [rows]}."""
    environment = {"LC_ALL": "C.UTF-8", "PATH": os.environ.get("PATH", "")}
    done = subprocess.run([reference.PROGRAM, "--lire", "--csv"] + options + ["-"],
                          input="\n".join(texts).encode() + b"\n", env=environment,
                          capture_output=True, check=False)
    rows = {}
    for row in csv.DictReader(io.StringIO(done.stdout.decode(), newline=""), strict=True):
        rows.setdefault(row["texte"], []).append(row)
    return done, rows


class Table(unittest.TestCase):
    def compare(self, cases, julian):
        options = ["--julien"] if julian else []
        texts = [text for text, _, _ in cases]
        done, rows = read(texts, options)
        compared = differences = 0
        for text, days, year in cases:
            expected = [day.isoformat() for day in days(year, julian)]
            got = [row["date-gregorienne"] for row in rows.get(text, [])]
            compared += 1
            if got != expected:
                differences += 1
                print("%s (%s): %s instead of %s" % (text, "julien" if julian else "grégorien",
                                                      got, expected))
        print("%s: %d phrases compared, %d differences"
              % ("julien" if julian else "grégorien", compared, differences))
        self.assertEqual(differences, 0)
        return done

    def cases(self):
        cases = [(text.format(year), days, year) for text, days in PHRASES for year in YEARS]
        return cases + IN_WORDS + REPUBLICAN

    def test_gregorian(self):
        done = self.compare(self.cases(), False)
        # Every text read: the phrases of years after the reform name no Quatre-Temps.
        self.assertIn(done.returncode, (0, 1))

    def test_julian(self):
        self.compare(self.cases(), True)

    def test_julian_before_the_gregorian(self):
        cases = [(text.format(year), days, year) for text, days in EARLY_PHRASES
                 for year in JULIAN_YEARS]
        done = self.compare(cases, True)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        # The Gregorian calendar reads none of them: each refused with where each calendar
        # begins.
        done, rows = read([text for text, _, _ in cases], [])
        self.assertEqual(rows, {})
        self.assertEqual(done.returncode, 1)
        refusals = done.stderr.decode().splitlines()
        self.assertEqual(len(refusals), len(cases))
        for line in refusals:
            self.assertIn("est hors des années lues (1583 à 4099) : le calendrier grégorien "
                          "commence en 1583, le julien en 532, l'orthodoxe en 532", line)

    def test_csv_columns_from_every_day(self):
        # The styles' columns come with a day before 1567, here the last text read: the rows
        # before it have them too, empty, and the texts keep their order, the arguments' and
        # the lines' of standard input alike.
        environment = {"LC_ALL": "C.UTF-8", "PATH": os.environ.get("PATH", "")}
        texts = ["Pâques 1702", "-", "la veille de Noël 1500"]
        done = subprocess.run([reference.PROGRAM, "--lire", "--csv", "--julien"] + texts,
                              input="le 11 9bre 1702\n\nv idus octobris 1600\n".encode(),
                              env=environment, capture_output=True, check=False)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        table = list(csv.reader(io.StringIO(done.stdout.decode(), newline="")))
        self.assertIn("annee-paques", table[0])
        self.assertEqual({len(row) for row in table}, {len(table[0])})
        self.assertEqual([row[0] for row in table[1:]],
                         ["Pâques 1702", "le 11 9bre 1702", "v idus octobris 1600",
                          "la veille de Noël 1500"])
        self.assertEqual([row[4] for row in table[1:]],
                         [oracle.easter(1702, True).isoformat(),
                          oracle.dated(1702, 11, 11, True).isoformat(),
                          oracle.dated(1600, 10, 11, True).isoformat(),
                          oracle.dated(1500, 12, 24, True).isoformat()])
        style = table[0].index("annee-paques")
        self.assertEqual([row[style] for row in table[1:]], ["", "", "", "1500"])

    def test_csv_columns(self):
        done, rows = read(["Pâques 1702"], [])
        self.assertEqual(done.returncode, 0)
        header = done.stdout.decode().splitlines()[0]
        self.assertTrue(header.startswith("texte,date,calendrier,jour-de-la-semaine,"
                                          "date-gregorienne,date-julienne,lecture,"))
        self.assertTrue(header.endswith(",dimanche"))
        row = rows["Pâques 1702"][0]
        self.assertEqual(row["jour-de-la-semaine"], "dimanche")
        self.assertEqual(row["date-julienne"], "%04d-%02d-%02d" % oracle.julian_numbers(
            oracle.easter(1702, False)))


# Phrases of the table read without their year: each refused with the rule that gives its day in
# any year, checked against the days of the table over a solar cycle.
WITHOUT_A_YEAR = ["le mardi après le premier dimanche de l'Avent {}",
                  "le mardi après la Saint-Martin {}", "le mardi après la Quasimodo {}",
                  "le lendemain de la Saint-Martin {}", "le dimanche après le 11 9bre {}",
                  "le vendredi avant le 1er mai {}", "le dimanche après la Toussaint {}",
                  "le deuxième dimanche après les Rois {}", "la veille de la Pentecôte {}"]
WEEKDAYS = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"]
MONTH_NAMES = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
               "septembre", "octobre", "novembre", "décembre"]


def rule_of(days, julian):
    """The rule the days of years 2000 to 2027 follow, in the reader's words: a constant distance
    from Easter, a date, or a weekday within the same seven days."""
    years = range(2000, 2028)
    from_easter = {(days(year, julian)[0] - oracle.easter(year, julian)).days for year in years}
    if len(from_easter) == 1:
        offset = from_easter.pop()
        return "Pâques + %d jour%s" % (offset, "s" if offset > 1 else "")

    def numbers(year):
        day = days(year, julian)[0]
        y, month, number = oracle.julian_numbers(day) if julian else (day.year, day.month,
                                                                       day.day)
        return y - year, month, number, day.weekday()

    places = [numbers(year) for year in years]

    def said(number, month=None):
        return ("1er" if number == 1 else str(number)) + (" " + MONTH_NAMES[month - 1]
                                                           if month else "")
    if len({place[1:3] for place in places}) == 1:
        return said(places[0][2], places[0][1])
    first, last = min(places), max(places)
    weekday = WEEKDAYS[places[0][3]]
    return "%s du %s au %s" % (weekday, said(first[2], first[1] if first[1] != last[1]
                                             else None), said(last[2], last[1]))


class Texts(unittest.TestCase):
    def test_rules_without_a_year(self):
        table = dict(PHRASES)
        compared = differences = 0
        for julian in (False, True):
            texts = [phrase.format("").strip() for phrase in WITHOUT_A_YEAR]
            done = self.run_texts(texts, ["--julien"] if julian else [])
            self.assertEqual(done.returncode, 1)
            self.assertEqual(done.stdout, b"")
            lines = done.stderr.decode().splitlines()
            self.assertEqual(len(lines), len(texts))
            for phrase, line in zip(WITHOUT_A_YEAR, lines):
                rule = rule_of(table[phrase], julian)
                compared += 1
                if ", soit « %s », mais sans année" % rule not in line:
                    differences += 1
                    print("%s: « %s » expected in %s" % (phrase, rule, line))
        print("rules without a year: %d compared, %d differences" % (compared, differences))
        self.assertEqual(differences, 0)

    def run_texts(self, texts, options=()):
        environment = {"LC_ALL": "fr_FR.UTF-8", "PATH": os.environ.get("PATH", "")}
        return subprocess.run([reference.PROGRAM, "--lire"] + list(options) + texts,
                              env=environment, capture_output=True, check=False)

    def test_texts_form(self):
        done = self.run_texts(["le mardi après la Quasimodo 1702", "x" * 300 + " 1702"])
        lines = done.stdout.decode().splitlines()
        self.assertEqual(lines[0], "« le mardi après la Quasimodo 1702 » : mardi 25 avril 1702")
        self.assertTrue(lines[1].startswith("  Lu : "))
        self.assertTrue(lines[2].startswith("Calendrier Grégorien - Jour :  mardi 25 avril 1702"))
        for line in lines:
            self.assertLessEqual(len(line), 80, line)
        self.assertEqual(done.returncode, 1)

    def test_a_charter_of_1402(self):
        # ncal -J 11 1402: Saint Martin's day, 11 November 1402, a Saturday; the Tuesday after
        # it the 14th, the civil 23 November.
        done = self.run_texts(["le mardi après la Saint-Martin d'hiver 1402"], ["--julien"])
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        lines = done.stdout.decode().splitlines()
        self.assertEqual(lines[0], "« le mardi après la Saint-Martin d'hiver 1… » : "
                                   "mardi 14 novembre 1402")
        self.assertEqual(lines[2], "Calendrier Julien - Jour :  mardi 14 novembre 1402")
        self.assertEqual(lines[3], "  Dans le calendrier grégorien : mardi 23 novembre 1402")
        done = self.run_texts(["le mardi après la Saint-Martin d'hiver 1402"])
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, b"")
        self.assertIn("l'année 1402 est hors des années lues (1583 à 4099) : le calendrier "
                      "grégorien commence en 1583, le julien en 532", done.stderr.decode())

    def test_refusals(self):
        done = self.run_texts(["la Quasimodp 1702", "Pâques 1702", "le lendemain de Pâques",
                               "", "\x1b[2J 1702", "31 pluviôse an III"])
        error = done.stderr.decode()
        self.assertEqual(done.returncode, 1)
        self.assertIn("« Quasimodp »", error)
        self.assertIn("noms proches : Quasimodo", error)
        self.assertIn("Pâques + 1 jour", error)
        self.assertIn("année", error)
        self.assertNotIn("\x1b", error)
        self.assertIn("« 31 pluviôse an III » n'est pas lu : ", error)
        self.assertIn("« Pâques 1702 » : dimanche 16 avril 1702", done.stdout.decode())

    def test_days_beyond_the_years(self):
        # A relation that leads out of the years read names a day of no year Dorvix knows: the
        # text is refused in every form, as --jour refuses such a date, and nothing is written.
        texts = ["le dimanche après le 31 décembre 4099", "la veille du 1er janvier 1583"]
        for form in ([], ["--csv"], ["--ics"], ["--gedcom"]):
            done = self.run_texts(texts, form)
            self.assertEqual(done.returncode, 1, form)
            self.assertEqual(done.stdout, b"", form)
            self.assertEqual(done.stderr.decode().splitlines(), [
                "dorvix : « %s » n'est pas lu : l'année %d est hors des années lues (1583 à 4099)"
                % (text, year) for text, year in zip(texts, (4100, 1582))], form)

    def test_no_text(self):
        done = self.run_texts([])
        self.assertEqual(done.returncode, 2)
        self.assertEqual(done.stdout, b"")

    def test_broken_input(self):
        environment = {"LC_ALL": "C.UTF-8", "PATH": os.environ.get("PATH", "")}
        lines = b"\xff\xfePaques 1702\n" + b"a" * (1 << 20) + b"\n\n\r\nQuasimodo 1702\r\n"
        done = subprocess.run([reference.PROGRAM, "--lire", "--csv", "-"], input=lines,
                              env=environment, capture_output=True, check=False)
        self.assertEqual(done.returncode, 1)
        rows = list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))
        self.assertEqual([row["date-gregorienne"] for row in rows],
                         [oracle.easter(1702, False).isoformat(),
                          (oracle.easter(1702, False) + 7 * DAY).isoformat()])
        self.assertEqual(len(done.stderr.decode().splitlines()), 1)

    def test_ics(self):
        done = self.run_texts(["les Rogations 1702"], ["--ics"])
        self.assertEqual(done.returncode, 0)
        import icalendar
        calendar = icalendar.Calendar.from_ical(done.stdout)
        events = [c for c in calendar.walk() if c.name == "VEVENT"]
        self.assertEqual([e.decoded("dtstart") for e in events],
                         easter_plus(36, 37, 38)(1702, False))
        self.assertEqual({str(e["description"]) for e in events}, {"les Rogations 1702"})

    def test_ics_years_before_1000(self):
        # RFC 5545 writes a date's year with four digits; the days are the civil ones.
        from convertdate import julian
        done = self.run_texts(["Noël 800", "le 15 mars 999"], ["--julien", "--ics"])
        self.assertEqual(done.returncode, 0, done.stderr)
        import icalendar
        calendar = icalendar.Calendar.from_ical(done.stdout)
        events = [c for c in calendar.walk() if c.name == "VEVENT"]
        self.assertEqual([e.decoded("dtstart") for e in events],
                         [datetime.date(*julian.to_gregorian(800, 12, 25)),
                          datetime.date(*julian.to_gregorian(999, 3, 15))])
        self.assertIn(b"DTSTART;VALUE=DATE:08001229\r\n", done.stdout)


if __name__ == "__main__":
    reference.PROGRAM = sys.argv[1]
    reference.FAKETIME_LIBRARY = sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
