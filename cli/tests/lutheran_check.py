#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --jour --lutherien, the program run as a user runs it.

Table: every Sunday of the Gregorian years 1583-2100 and of the Julian years 1525-1700 gets, in
the CSV column dimanche, the place the Lutheran church orders give it, computed here from
python3-dateutil's Easter (western, or Julian for the Julian years) and the published rule: the
Introit Sundays at their distance from Easter (Septuagesimae nine weeks before it ... Exaudi six
weeks after it), the Trinité at Easter + 56 days, the Nth Sunday after the Trinité at
Trinité + 7N up to Advent, the Sundays after the Épiphanie numbered from the first after
6 January; python3-convertdate turns the Julian dates into real days.
Texts: the register's "4e dimanche après la Trinité" of 4 July 1680 (Julian), and the same day
without --lutherien unchanged; the Quatre-Temps are left out with --lutherien only.
Cycle: --cycle --lutherien in the CSV, every day of every year 532-4099 (Julian) and
1583-4099 (Gregorian) against the tests' oracle (feast_oracle.py: dateutil's Easter and the
church orders' distances); its texts, table, iCalendar file and the names --fete takes.
Agreement: each Sunday of --cycle --lutherien is the Sunday --jour --lutherien places there, and
every Sunday --jour --lutherien counts in the cycle is one of --cycle's, over a range of years
in both calendars.
Refusals: --lutherien with another subject than --jour, --cycle or --fete, and a day the
Lutheran cycle has not, are refused on standard error, exit status 2, nothing on standard
output.
Each comparison prints its count of differences.

Usage: lutheran_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import csv
import datetime
import io
import sys
import unittest

sys.dont_write_bytecode = True
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

try:
    from dateutil import easter as dateutil_easter
    from convertdate import julian
except ImportError:
    sys.exit("Python's dateutil and convertdate modules were not found; they come with the "
             "Debian packages python3-dateutil and python3-convertdate.")

DATES_A_RUN = 5000
GREGORIAN_YEARS = range(1583, 2101)
JULIAN_YEARS = range(1525, 1701)

# The Sundays named by their Introit, in weeks from Easter, with the Roman name of the same
# Sunday, as the Lutheran church orders and almanacs of Alsace and Württemberg list them.
INTROIT_SUNDAYS = {
    -9: ("dimanche Septuagesimae", "dimanche de la Septuagésime"),
    -8: ("dimanche Sexagesimae", "dimanche de la Sexagésime"),
    -7: ("dimanche Estomihi", "dimanche de la Quinquagésime"),
    -6: ("dimanche Invocavit", "1er dimanche de Carême"),
    -5: ("dimanche Reminiscere", "2e dimanche de Carême"),
    -4: ("dimanche Oculi", "3e dimanche de Carême"),
    -3: ("dimanche Lætare", "4e dimanche de Carême"),
    -2: ("dimanche Judica", "5e dimanche de Carême"),
    -1: ("dimanche Palmarum", "dimanche des Rameaux"),
    0: ("Pâques",),
    1: ("dimanche Quasimodogeniti", "1er dimanche après Pâques"),
    2: ("dimanche Misericordias Domini", "2e dimanche après Pâques"),
    3: ("dimanche Jubilate", "3e dimanche après Pâques"),
    4: ("dimanche Cantate", "4e dimanche après Pâques"),
    5: ("dimanche Rogate", "5e dimanche après Pâques"),
    6: ("dimanche Exaudi", "dimanche après l'Ascension"),
    7: ("Pentecôte",),
    8: ("dimanche de la Trinité",),
}


def ordinal(number):
    return "%d%s" % (number, "er" if number == 1 else "e")


class Numbering:
    """Real days as Julian Day Numbers, in one calendar's day, month and year."""

    def __init__(self, is_julian):
        self.is_julian = is_julian

    def day(self, year, month, day):
        if self.is_julian:
            return int(julian.to_jd(year, month, day) + 0.5)
        return datetime.date(year, month, day).toordinal() + 1721425

    def ymd(self, number):
        if self.is_julian:
            return julian.from_jd(number - 0.5)
        found = datetime.date.fromordinal(number - 1721425)
        return found.year, found.month, found.day

    def easter(self, year):
        if self.is_julian:
            found = dateutil_easter.easter(year, dateutil_easter.EASTER_JULIAN)
            return self.day(found.year, found.month, found.day)
        found = dateutil_easter.easter(year, dateutil_easter.EASTER_WESTERN)
        return self.day(found.year, found.month, found.day)


def is_sunday(number):
    # Julian Day Number 0 was a Monday.
    return number % 7 == 6


def sunday_on_or_after(number):
    while not is_sunday(number):
        number += 1
    return number


def expected_place(numbering, sunday):
    year, month, day = numbering.ymd(sunday)
    advent = sunday_on_or_after(numbering.day(year, 11, 27))
    christmas = numbering.day(year, 12, 25)
    if sunday >= advent:
        if sunday == christmas:
            return "Noël"
        if sunday > christmas:
            return "dimanche après Noël"
        return "%s dimanche de l'Avent" % ordinal((sunday - advent) // 7 + 1)
    if month == 1 and day == 1:
        return "Nouvel An ; Circoncision"
    if month == 1 and day < 6:
        return "dimanche après le Nouvel An"
    if month == 1 and day == 6:
        return "Épiphanie"
    weeks = (sunday - numbering.easter(year)) // 7
    if weeks in INTROIT_SUNDAYS:
        return " ; ".join(INTROIT_SUNDAYS[weeks])
    if weeks < 0:
        first = sunday_on_or_after(numbering.day(year, 1, 7))
        return "%s dimanche après l'Épiphanie" % ordinal((sunday - first) // 7 + 1)
    trinity = numbering.easter(year) + 56
    return "%s dimanche après la Trinité" % ordinal((sunday - trinity) // 7)


def sundays(numbering, years):
    for year in years:
        number = sunday_on_or_after(numbering.day(year, 1, 1))
        last = numbering.day(year, 12, 31)
        while number <= last:
            yield number
            number += 7


def run(arguments):
    return reference.run_dorvix(arguments, extra={"LANG": "fr_FR.UTF-8"})


def report(name, compared, differences):
    print("%s: %d compared, %d differences" % (name, compared, len(differences)))
    for difference in differences[:20]:
        print("  %s" % (difference,))


class Table(unittest.TestCase):
    def compare(self, is_julian, years):
        numbering = Numbering(is_julian)
        days = list(sundays(numbering, years))
        texts = ["%04d-%02d-%02d" % numbering.ymd(day) for day in days]
        calendar = ["--julien"] if is_julian else []
        rows = []
        for start in range(0, len(texts), DATES_A_RUN):
            done = run(["--jour", "--csv", "--lutherien"] + calendar +
                       texts[start:start + DATES_A_RUN])
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            rows += list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline=""),
                                        strict=True))
        self.assertEqual(len(rows), len(days))
        column = "date-julienne" if is_julian else "date-gregorienne"
        differences = [(text, row["dimanche"], expected_place(numbering, day))
                       for text, row, day in zip(texts, rows, days)
                       if row[column] != text or row["jour-de-la-semaine"] != "dimanche" or
                       row["dimanche"] != expected_place(numbering, day)]
        report("Lutheran Sundays, %s calendar" % ("Julian" if is_julian else "Gregorian"),
               len(days), differences)
        self.assertEqual(differences, [])

    def test_gregorian_sundays(self):
        self.compare(False, GREGORIAN_YEARS)

    def test_julian_sundays(self):
        self.compare(True, JULIAN_YEARS)


PLACE = "  Place du dimanche : "


def place_lines(arguments):
    done = run(arguments)
    if done.returncode != 0 or done.stderr:
        raise AssertionError("dorvix %s failed: %d %r" % (arguments, done.returncode,
                                                          done.stderr))
    return [line for line in done.stdout.decode("utf-8").split("\n") if line.startswith(PLACE)]


class Texts(unittest.TestCase):
    def test_the_register_of_1680(self):
        self.assertEqual(place_lines(["--jour", "--julien", "--lutherien", "04/07/1680"]),
                         [PLACE + "4e dimanche après la Trinité"])
        self.assertEqual(place_lines(["--jour", "--julien", "04/07/1680"]),
                         [PLACE + "5e dimanche après la Pentecôte"])

    def test_a_weekday_after_its_lutheran_sunday(self):
        # Tuesday 2 March 1680 (Julian), after the 1st Sunday of Lent, Invocavit.
        lines = run(["--jour", "--julien", "--lutherien", "02/03/1680"]).stdout.decode("utf-8")
        self.assertIn("  Place du jour : mardi après le dimanche Invocavit\n", lines)
        roman = run(["--jour", "--julien", "02/03/1680"]).stdout.decode("utf-8")
        self.assertIn("  Place du jour : mardi après le 1er dimanche de Carême\n", roman)

    def test_no_quatre_temps(self):
        # The Wednesday after the 1st Sunday of Lent 1680 (Julian Easter 18 April).
        roman = run(["--jour", "--julien", "03/03/1680"]).stdout.decode("utf-8")
        lutheran = run(["--jour", "--julien", "--lutherien", "03/03/1680"]).stdout.decode("utf-8")
        self.assertIn("Quatre-Temps", roman)
        self.assertNotIn("Quatre-Temps", lutheran)


def cycle_rows(arguments):
    done = run(["--csv", "--cycle", "--lutherien"] + arguments)
    if done.returncode != 0 or done.stderr:
        raise AssertionError("dorvix %s failed: %d %r" % (arguments, done.returncode,
                                                          done.stderr))
    return list(csv.reader(io.StringIO(done.stdout.decode("ascii"), newline=""), strict=True))


WORDS = [day.word for day in oracle.LUTHERAN]
# The Latin days the Lutheran cycle has not.
LATIN_ONLY = ("quatre-temps-de-careme", "quatre-temps-de-pentecote", "quatre-temps-de-septembre",
              "quatre-temps-de-decembre", "rogations", "fete-dieu", "sacre-coeur", "christ-roi",
              "fete-des-meres", "mardi-gras", "jour-des-cendres", "1er-dimanche-apres-la-pentecote",
              "2e-dimanche-du-temps-ordinaire")


class Cycle(unittest.TestCase):
    def compare(self, arguments, calendars, first, last):
        rows = cycle_rows(arguments + ["--de", str(first), "--a", str(last)])
        self.assertEqual(rows[0], ["annee", "calendrier"] + WORDS)
        self.assertEqual(len(rows), 1 + len(calendars) * (last - first + 1))
        differences, dates = [], 0
        for index, row in enumerate(rows[1:]):
            year = first + index // len(calendars)
            calendar, julian = calendars[index % len(calendars)]
            self.assertEqual(row[:2], [str(year), calendar])
            for day, field in zip(oracle.LUTHERAN, row[2:]):
                expected = day.first_day(year, julian)
                expected = expected.isoformat() if expected else ""
                dates += bool(expected)
                if field != expected:
                    differences.append((year, calendar, day.word, field, expected))
        report("Lutheran cycle %s %d-%d" % ("/".join(c for c, _ in calendars), first, last),
               dates, differences)
        self.assertEqual(differences, [])

    def test_every_day_of_every_year_in_both_calendars(self):
        self.compare(["--gregorien", "--julien"], (("gregorien", False), ("julien", True)),
                     oracle.FIRST_YEAR, oracle.LAST_YEAR)

    def test_every_julian_year_before_1583(self):
        self.compare(["--julien"], (("julien", True),), oracle.JULIAN_FIRST_YEAR,
                     oracle.FIRST_YEAR - 1)

    def test_no_latin_only_day(self):
        header = cycle_rows(["2027"])[0]
        for word in LATIN_ONLY:
            self.assertNotIn(word, header)

    def test_the_texts_of_the_register_year(self):
        done = run(["--cycle", "--lutherien", "--julien", "1680"])
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        lines = done.stdout.decode("utf-8").split("\n")
        self.assertIn("  Le 4e dimanche après la Trinité était le dimanche 4 juillet 1680  "
                      "(14/07/1680)", lines)
        self.assertIn("  Le Dimanche Estomihi était le dimanche 22 février 1680  (03/03/1680)",
                      lines)
        self.assertFalse([line for line in lines if "Quatre-Temps" in line or
                          "Rogations" in line or "Fête-Dieu" in line])
        # Every day of the year once, by its line's name, in the oracle's order.
        prefixes = [day.era(1680, True)[2] for day in oracle.LUTHERAN
                    if day.first_day(1680, True)]
        found = [prefix for prefix in prefixes
                 for line in lines if line.startswith(prefix)]
        self.assertEqual(found, prefixes)

    def test_the_table_within_80_columns(self):
        done = run(["--cycle", "--lutherien", "--tableau", "--julien", "--gregorien", "1680",
                    "2027"])
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        text = done.stdout.decode("utf-8")
        self.assertTrue(all(len(line) <= 80 for line in text.split("\n")))
        self.assertIn("4e dimanche après la Trinité", text)
        self.assertIn("14/07/1680", text)

    def test_the_calendar_file(self):
        for year, option, julian in ((2027, "--gregorien", False), (1680, "--julien", True)):
            done = run(["--ics", "--cycle", "--lutherien", option, str(year)])
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            found = {str(event["UID"]): event
                     for event in reference.events(reference.strictly_parsed(done.stdout))}
            expected = 0
            for day in oracle.LUTHERAN:
                first = day.first_day(year, julian)
                uid = "%d-%s-%s@dorvix.org" % (year, day.word, option[2:])
                if not first:
                    self.assertNotIn(uid, found)
                    continue
                expected += 1
                event = found[uid]
                self.assertEqual(event.decoded("DTSTART"), first)
                self.assertEqual(str(event["SUMMARY"]),
                                 day.era(year, julian)[3] + (" (calendrier julien)"
                                                             if julian else ""))
                holiday = day.holiday_in(year) and not julian
                self.assertEqual(reference.categories(event), ["Jour férié"] if holiday else [])
            self.assertEqual(len(found), expected)

    def test_the_names_fete_takes(self):
        # Each name, as a register or --jour --lutherien writes it, and the day it stands for.
        for name, word in (("Quinquagésime", "estomihi"), ("Esto mihi", "estomihi"),
                           ("dimanche Invocavit", "invocavit"),
                           ("1er dimanche de Carême", "invocavit"),
                           ("le quatrième dimanche après la Trinité",
                            "4e-dimanche-apres-la-trinite"),
                           ("dimanche de la Trinité", "trinite"),
                           ("dimanche après l'Ascension", "exaudi"),
                           ("Misericordias Domini", "misericordias-domini"),
                           ("3e dimanche de l'Avent", "3e-dimanche-de-l-avent")):
            with self.subTest(name=name):
                done = run(["--csv", "--fete", name, "--lutherien", "--julien", "1680"])
                self.assertEqual((done.returncode, done.stderr), (0, b""))
                rows = list(csv.reader(io.StringIO(done.stdout.decode("ascii"))))
                self.assertEqual(rows[0], ["annee", "calendrier", word])
                expected = oracle.LUTHERAN_BY_WORD[word].first_day(1680, True)
                self.assertEqual(rows[1], ["1680", "julien", expected.isoformat()])


# Where --jour --lutherien places a Sunday outside the cycle's counted days.
OUTSIDE_THE_CYCLE = ("Noël", "dimanche après Noël", "Nouvel An", "dimanche après le Nouvel An",
                     "Épiphanie")


class Agreement(unittest.TestCase):
    def agree(self, option, julian, first, last):
        rows = cycle_rows([option, "--de", str(first), "--a", str(last)])
        header = rows[0]
        named = {}
        for row in rows[1:]:
            for word, field in zip(header[2:], row[2:]):
                if field and oracle.LUTHERAN_BY_WORD[word].weekday == oracle.SUNDAY:
                    named[datetime.date.fromisoformat(field)] = word
        numbering = Numbering(julian)
        days = list(sundays(numbering, range(first, last + 1)))
        texts = ["%04d-%02d-%02d" % numbering.ymd(day) for day in days]
        places = []
        for start in range(0, len(texts), DATES_A_RUN):
            done = run(["--jour", "--csv", "--lutherien", option] +
                       texts[start:start + DATES_A_RUN])
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            places += [row["dimanche"] for row in
                       csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline=""))]
        self.assertEqual(len(places), len(days))
        differences, compared = [], 0
        for number, text, place in zip(days, texts, places):
            civil = datetime.date.fromordinal(number - 1721425)
            first_name = place.split(" ; ")[0]
            word = named.pop(civil, None)
            if word is None:
                if first_name not in OUTSIDE_THE_CYCLE:
                    differences.append((text, place, "no day of --cycle"))
                continue
            compared += 1
            summary = oracle.LUTHERAN_BY_WORD[word].eras[0][3]
            if summary.startswith("Dimanche "):
                summary = "d" + summary[1:]
            if first_name != summary:
                differences.append((text, place, word))
        differences += [(day, word, "no Sunday of --jour") for day, word in named.items()]
        report("--jour and --cycle --lutherien, %s %d-%d" % (option, first, last), compared,
               differences)
        self.assertEqual(differences, [])

    def test_gregorian_years(self):
        self.agree("--gregorien", False, 1583, 2100)

    def test_julian_years(self):
        self.agree("--julien", True, 1525, 1700)


class Refusals(unittest.TestCase):
    def test_other_subjects(self):
        for arguments in (["--comput"], ["--tableau"], ["--toutes"], ["--lire", "1 mai 1680"],
                          ["--fixes"], ["--cycle", "--fixes"]):
            with self.subTest(arguments=arguments):
                done = run(["--lutherien"] + arguments)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, b"")
                self.assertIn("« --lutherien » donne la place luthérienne d'un dimanche et ne "
                              "va qu'avec « --jour », ou les jours du cycle luthérien avec "
                              "« --cycle » ou « --fete »", done.stderr.decode("utf-8"))

    def test_a_day_the_lutheran_cycle_has_not(self):
        for name in ("fete-dieu", "quatre-temps-de-careme", "rogations", "sacre-coeur"):
            with self.subTest(name=name):
                done = run(["--fete", name, "--lutherien", "2027"])
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, b"")
                self.assertIn("« %s » est une fête d'un autre calendrier (sans « --lutherien »)"
                              % name, done.stderr.decode("utf-8"))
        # And the other way: a Lutheran day without the option.
        done = run(["--fete", "3e-dimanche-apres-la-trinite", "2027"])
        self.assertEqual(done.returncode, 2)
        self.assertIn("(« --lutherien »)", done.stderr.decode("utf-8"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
