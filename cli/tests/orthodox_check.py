#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The Orthodox cycle (--orthodoxe) in every form against outside references: every day of every
year 1583-4099 against the tests' oracle (feast_oracle.py: python3-dateutil's Orthodox Easter and
the days' offsets), against ncal's Orthodox Easter (`ncal -o`) plus the offsets, and against
gcal's Orthodox holidays (Debian package gcal) from 1924; before 1924 gcal gives the Julian
dates' numbers as civil dates, which dateutil shows wrong where Dorvix is right. Each comparison
prints its count of differences. Then the texts, the table, the calendar file and the names.

Usage: orthodox_check.py DORVIX LIBFAKETIME NCAL GCAL [unittest arguments]
"""

import csv
import datetime
import io
import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
import cycle_check  # noqa: E402
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

NCAL = GCAL = None
YEARS = range(oracle.FIRST_YEAR, oracle.LAST_YEAR + 1)
# The first year in which gcal's Orthodox Easter is the civil day of the Julian Easter.
GCAL_RIGHT_FROM = 1924
# gcal's name of an Orthodox day, and the day's word.
GCAL_DAYS = {
    "Ash Monday": "lundi-pur",
    "Palm Sunday": "rameaux",
    "Maundy Thursday": "grand-jeudi",
    "Good Friday": "grand-vendredi",
    "Good Saturday/Easter Eve": "grand-samedi",
    "Easter Sunday": "paques",
    "Christ's Ascension Day": "ascension",
    "Whitsunday/Pentecost": "pentecote",
}
MONTHS = {name: number for number, name in enumerate(
    ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"), 1)}
run = cycle_check.run


def whole_range_rows(calendars=("--orthodoxe",)):
    data = run(["--csv"] + list(calendars) + ["--de", str(oracle.FIRST_YEAR), "--a",
                                              str(oracle.LAST_YEAR)])
    return list(csv.DictReader(io.StringIO(data.decode("ascii"), newline=""), strict=True))


def count(name, differences, compared):
    print("\n%s: %d dates compared, %d differences" % (name, compared, len(differences)),
          file=sys.stderr)
    for difference in differences[:20]:
        print("  difference:", difference, file=sys.stderr)


class WholeRange(unittest.TestCase):
    def test_every_day_of_every_year_against_dateutil(self):
        rows = whole_range_rows()
        self.assertEqual(list(rows[0]), ["annee", "calendrier"]
                         + [day.word for day in oracle.ORTHODOX])
        self.assertEqual([int(row["annee"]) for row in rows], list(YEARS))
        differences, compared = [], 0
        for row in rows:
            year = int(row["annee"])
            self.assertEqual(row["calendrier"], "orthodoxe")
            for day in oracle.ORTHODOX:
                expected = day.first_day(year, True).isoformat()
                compared += 1
                if row[day.word] != expected:
                    differences.append((year, day.word, row[day.word], expected))
        count("dateutil (EASTER_ORTHODOX) and the offsets", differences, compared)
        self.assertEqual(differences, [])

    def test_each_day_on_its_weekday(self):
        for row in whole_range_rows():
            for day in oracle.ORTHODOX:
                self.assertEqual(datetime.date.fromisoformat(row[day.word]).weekday(),
                                 day.weekday, (row["annee"], day.word))

    def test_beside_the_latin_cycle_each_row_has_its_own_cycles_days(self):
        rows = whole_range_rows(("--orthodoxe", "--gregorien", "--julien"))
        self.assertEqual(len(rows), 3 * len(YEARS))
        shared = ("paques", "ascension", "pentecote")
        for index, row in enumerate(rows):
            year = oracle.FIRST_YEAR + index // 3
            calendar = ("gregorien", "julien", "orthodoxe")[index % 3]
            self.assertEqual((int(row["annee"]), row["calendrier"]), (year, calendar))
            cycle = oracle.ORTHODOX_BY_WORD if calendar == "orthodoxe" else oracle.BY_WORD
            for word in shared:
                expected = cycle[word].first_day(year, calendar != "gregorien").isoformat()
                self.assertEqual(row[word], expected, (year, calendar, word))
            self.assertEqual(row["mardi-gras"] == "", calendar == "orthodoxe")
            self.assertEqual(row["lundi-pur"] == "", calendar != "orthodoxe")
            julian_easter = "%04d-%02d-%02d" % oracle.julian_numbers(oracle.easter(year, True))
            self.assertEqual(row["paques-julien"], julian_easter if calendar != "gregorien"
                             else "")


def ncal_easter(year):
    """ncal's Orthodox Easter, the civil day it writes as mm/dd/yy in the C locale (it follows
    the locale's format otherwise: 20/04/2025 under fr_FR, 20. 04. 25 under fr_CH)."""
    written = subprocess.run([NCAL, "-o", str(year)], capture_output=True, text=True,
                             env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""),
                             check=True).stdout.strip()
    month, day, _ = written.split("/")
    return datetime.date(year, int(month), int(day))


class Ncal(unittest.TestCase):
    def test_every_day_is_ncals_orthodox_easter_plus_its_offset(self):
        differences, compared = [], 0
        for row in whole_range_rows():
            year = int(row["annee"])
            easter = ncal_easter(year)
            for day in oracle.ORTHODOX:
                offset = day.first_day(year, True) - oracle.easter(year, True)
                expected = (easter + offset).isoformat()
                compared += 1
                if row[day.word] != expected:
                    differences.append((year, day.word, row[day.word], expected))
        count("ncal -o and the offsets", differences, compared)
        self.assertEqual(differences, [])


def gcal_days(year):
    """gcal's Orthodox days of the old calendar in one year: {word: (day as gcal writes it,
    its weekday as gcal names it)}."""
    listing = subprocess.run(
        [GCAL, "--gregorian-reform=1582", "-n", "-u", "-H", "no", "--orthodox-old-holidays",
         "--exclude-holiday-list-title", str(year)],
        env=dict(os.environ, LC_ALL="C", LANGUAGE=""), capture_output=True, text=True,
        check=True).stdout
    found = {}
    for line in listing.splitlines():
        name, _, date = line.partition(" (OxO) ")
        if name.strip() not in GCAL_DAYS:
            continue
        # "- Sun,  May  2nd 2027"
        fields = date.replace(",", " ").split()
        found[GCAL_DAYS[name.strip()]] = (
            datetime.date(year, MONTHS[fields[2]], int(fields[3].rstrip("stndrh"))), fields[1])
    return found


class Gcal(unittest.TestCase):
    def test_from_1924_every_day_is_gcals(self):
        differences, compared = [], 0
        for row in whole_range_rows():
            year = int(row["annee"])
            if year < GCAL_RIGHT_FROM:
                continue
            for word, (day, _) in gcal_days(year).items():
                compared += 1
                if row[word] != day.isoformat():
                    differences.append((year, word, row[word], day.isoformat()))
        count("gcal --orthodox-old-holidays, 1924-4099", differences, compared)
        self.assertEqual(compared, 8 * (oracle.LAST_YEAR - GCAL_RIGHT_FROM + 1))
        self.assertEqual(differences, [])

    def test_before_1924_gcal_is_wrong_and_dorvix_is_dateutils(self):
        """gcal writes the Julian Easter's numbers as a civil date before 1924, 10 to 13 days
        early: its Easter is then never dateutil's, nor even a Sunday, where Dorvix's is
        dateutil's every year."""
        gcal_wrong = gcal_sundays = dorvix_wrong = years = 0
        for row in whole_range_rows():
            year = int(row["annee"])
            if year >= GCAL_RIGHT_FROM:
                continue
            years += 1
            day, weekday = gcal_days(year)["paques"]
            expected = oracle.easter(year, True)
            gcal_wrong += day != expected
            gcal_sundays += weekday == "Sun"
            dorvix_wrong += row["paques"] != expected.isoformat()
            # gcal's day is the Julian Easter's numbers read as a civil date, a day later in the
            # century years whose Julian 29 February the civil calendar lacks (1700, 1800, 1900).
            _, month, number = oracle.julian_numbers(expected)
            self.assertIn((day - datetime.date(year, month, number)).days, (0, 1), year)
        print("\n1583-1923: gcal's Orthodox Easter differs from dateutil's in %d of %d years "
              "(a Sunday in %d); Dorvix's in %d" % (gcal_wrong, years, gcal_sundays,
                                                   dorvix_wrong), file=sys.stderr)
        self.assertEqual((gcal_wrong, gcal_sundays, dorvix_wrong), (years, 0, 0))


def julian_text(day):
    """The day as a Julian date typed the French way: "JJ/MM/AAAA"."""
    year, month, number = oracle.julian_numbers(day)
    return "%02d/%02d/%04d" % (number, month, year)


def sundays(first, last):
    """Every Sunday from the day `first` to the day `last`."""
    day = first + datetime.timedelta(days=(oracle.SUNDAY - first.weekday()) % 7)
    while day <= last:
        yield day
        day += datetime.timedelta(weeks=1)


# Dates given to one run of --jour: well within the system's limit on a command line's length.
DATES_A_RUN = 10000
# The days of the Julian numbering from its first year, those of the Gregorian from its own.
JULIAN_DAYS = (oracle.civil_of_julian(oracle.JULIAN_FIRST_YEAR, 1, 1),
               oracle.civil_of_julian(oracle.LAST_YEAR, 12, 31))
GREGORIAN_DAYS = (datetime.date(oracle.FIRST_YEAR, 1, 1), datetime.date(oracle.LAST_YEAR, 12, 31))


def orthodox_sunday_column(calendar, days, typed):
    """{day: the names of --jour --csv's column dimanche-orthodoxe} for the days typed as
    `typed` gives them, in `calendar`'s numbering."""
    places = {}
    for start in range(0, len(days), DATES_A_RUN):
        part = days[start:start + DATES_A_RUN]
        data = run(["--jour", "--csv", "--orthodoxe", calendar] + [typed(day) for day in part])
        rows = list(csv.DictReader(io.StringIO(data.decode("utf-8"), newline=""), strict=True))
        for row in rows:
            places[datetime.date.fromisoformat(row["date-gregorienne"])] = (
                row["dimanche-orthodoxe"].split(" ; ") if row["dimanche-orthodoxe"] else [])
    return places


class OrthodoxSundays(unittest.TestCase):
    """The place of every Sunday in the Orthodox cycle, counted from the Orthodox Easter, in
    both numberings: the Julian one from 532, the Gregorian from 1583."""

    def compare(self, name, places, expected_of):
        differences = [(str(day), names, expected_of(day)) for day, names in places.items()
                       if names != expected_of(day)]
        count(name, differences, len(places))
        self.assertEqual(differences, [])

    def test_every_sunday_against_dateutil_in_both_numberings(self):
        for calendar, (first, last), typed in (
                ("--julien", JULIAN_DAYS, julian_text),
                ("--gregorien", GREGORIAN_DAYS, datetime.date.isoformat)):
            with self.subTest(calendar=calendar):
                days = list(sundays(first, last))
                places = orthodox_sunday_column(calendar, days, typed)
                self.assertEqual(sorted(places), days)
                self.compare("Orthodox Sundays' places %s, dateutil (EASTER_JULIAN) and the "
                             "published offsets" % calendar, places, oracle.orthodox_sunday_place)

    def test_every_sunday_against_ncals_orthodox_easter(self):
        # ncal -o writes the Julian Easter of 1582 in Julian numbers: from 1584, whose Sundays
        # before the Triodion count from the Easter of 1583.
        easters = {year: ncal_easter(year) for year in YEARS}
        days = list(sundays(datetime.date(oracle.FIRST_YEAR + 1, 1, 1), GREGORIAN_DAYS[1]))
        places = orthodox_sunday_column("--gregorien", days, datetime.date.isoformat)

        def expected(day):
            year = oracle.julian_numbers(day)[0]
            weeks = (day - easters[year]).days // 7
            # The oracle's names from ncal's Easter: its weeks from it give the same place.
            self.assertEqual(weeks, (day - oracle.orthodox_easter(year)).days // 7, str(day))
            return oracle.orthodox_sunday_place(day)
        self.compare("Orthodox Sundays' places, ncal -o", places, expected)

    def test_every_weekday_of_years_of_each_era_after_its_named_day(self):
        # The first year, the years on either side of the Orthodoxy's and Palamas's first
        # Sundays, a year of the Gregorian range and the last: every day but the Sundays.
        label = "  Place du jour orthodoxe : "
        days = []
        for year in (532, 842, 843, 1367, 1368, 2009, 4099):
            first = oracle.civil_of_julian(year, 1, 1)
            days += [first + datetime.timedelta(days=n)
                     for n in range((oracle.civil_of_julian(year + 1, 1, 1) - first).days)
                     if (first + datetime.timedelta(days=n)).weekday() != oracle.SUNDAY]
        # Before the first Sunday of 532 the named day would lie before the range: no place.
        first_sunday = next(sundays(*JULIAN_DAYS))
        self.assertEqual(days[0], JULIAN_DAYS[0])
        for day in days[:(first_sunday - days[0]).days]:
            self.assertNotIn(label, run(["--jour", "--orthodoxe", "--julien",
                                        julian_text(day)]).decode())
        days = [day for day in days if day > first_sunday]
        differences = []
        for start in range(0, len(days), DATES_A_RUN):
            part = days[start:start + DATES_A_RUN]
            text = run(["--jour", "--orthodoxe", "--julien"]
                       + [julian_text(day) for day in part]).decode()
            blocks = text.split("\n\n")
            self.assertEqual(len(blocks), len(part))
            for day, block in zip(part, blocks):
                self.assertLessEqual(max(len(line) for line in block.splitlines()), 80, block)
                # A place too long for its line is on the next, indented by four blanks.
                place = block.split(label, 1)[1].split("\n")
                written = place[1].strip() if place[0] == "" else place[0]
                if written != oracle.orthodox_weekday_place(day):
                    differences.append((str(day), written, oracle.orthodox_weekday_place(day)))
        count("Orthodox weekdays' places, dateutil (EASTER_JULIAN) and the published offsets",
              differences, len(days))
        self.assertEqual(differences, [])

    def test_the_edges_of_the_eras_and_of_the_range(self):
        for typed, names in (
                # Julian 11 March 843, the first Triumph of Orthodoxy (Easter 22 April); the
                # first Sunday of Lent of 842, 19 February, had none.
                ("11/03/0843", ["1er dimanche du Grand Carême", "dimanche de l'Orthodoxie"]),
                ("19/02/0842", ["1er dimanche du Grand Carême"]),
                # Easter 1368 was on 9 April (Julian), 1367 on 18 April.
                ("05/03/1368", ["2e dimanche du Grand Carême",
                                "dimanche de saint Grégoire Palamas"]),
                ("14/03/1367", ["2e dimanche du Grand Carême"]),
                # Easter 531 on 20 April, 532 on 11 April: the first Sunday of 532.
                ("04/01/0532", ["30e dimanche après la Pentecôte"])):
            with self.subTest(typed=typed):
                data = run(["--jour", "--csv", "--orthodoxe", "--julien", typed]).decode()
                row = next(csv.DictReader(io.StringIO(data, newline="")))
                self.assertEqual(row["dimanche-orthodoxe"].split(" ; "), names)
                self.assertEqual(names, oracle.orthodox_sunday_place(
                    datetime.date.fromisoformat(row["date-gregorienne"])))


class Eras(unittest.TestCase):
    """The days that entered the Byzantine calendar after 532: absent before their first year,
    in every form, the texts saying why; the oracle's dates from it."""

    def test_each_first_year_and_the_year_before(self):
        for word, first, name in (("orthodoxie", oracle.ORTHODOXY_FROM, "Le Dimanche de "
                                   "l'Orthodoxie"),
                                  ("gregoire-palamas", oracle.PALAMAS_FROM, "Le Dimanche de saint "
                                   "Grégoire Palamas")):
            with self.subTest(word=word):
                day = oracle.ORTHODOX_BY_WORD[word]
                self.assertIsNone(day.first_day(first - 1, True))
                data = run(["--csv", "--orthodoxe", "--fete", word, "--de", str(first - 1),
                            "--a", str(first)]).decode("ascii")
                rows = list(csv.DictReader(io.StringIO(data, newline="")))
                self.assertEqual([row[word] for row in rows],
                                 ["", day.first_day(first, True).isoformat()])
                text = run(["--orthodoxe", "--fete", word, str(first - 1)]).decode()
                self.assertIn("  %s n'est au calendrier que depuis %d\n" % (name, first), text)
                done = reference.run_dorvix(["--ics", "--orthodoxe", "--fete", word,
                                             str(first - 1)])
                self.assertEqual((done.returncode, done.stdout), (3, b""))
        # 11 March 843, Julian: the first Triumph of Orthodoxy, on the first Sunday of Lent.
        self.assertEqual(oracle.julian_numbers(oracle.ORTHODOX_BY_WORD["orthodoxie"]
                                               .first_day(843, True)), (843, 3, 11))


class Texts(unittest.TestCase):
    def test_the_lines_of_years_across_the_range(self):
        for year in (1583, 1700, 1701, 1900, 2009, 2027, 2100, 2600, 4099):
            with self.subTest(year=year):
                lines = run(["--orthodoxe", str(year)]).decode().splitlines()
                self.assertEqual(lines[0], "Calendrier Orthodoxe - Année :  %d" % year)
                expected = [line for day in oracle.ORTHODOX
                            for line in cycle_check.expected_line(day, year, True)]
                self.assertEqual(lines[1:-1], expected)
                self.assertTrue(lines[-1].startswith(" Pour les calculs dans le Calendrier "
                                                     "Julien"), lines[-1])

    def test_every_line_but_the_status_within_80_columns(self):
        for locale in ("fr_FR.UTF-8", "fr_CH.UTF-8"):
            text = reference.run_dorvix(["--orthodoxe", "--gregorien", "--cycle", "--de", "1583",
                                         "--a", "4099"], extra={"LANG": locale}).stdout.decode()
            widest = max(len(line) for line in text.splitlines()
                         if not line.startswith(" Pour "))
            self.assertLessEqual(widest, 80, locale)

    def test_beside_the_latin_cycle_the_orthodox_block_follows(self):
        text = run(["--orthodoxe", "--gregorien", "--fete", "paques", "2027"]).decode()
        self.assertEqual(text, "Calendrier Grégorien - Année :  2027\n"
                               "  Pâques sera le dimanche 28 mars 2027\n"
                               "\n"
                               "Calendrier Orthodoxe - Année :  2027\n"
                               "  Pâques sera le dimanche 19 avril 2027  (02/05/2027)\n"
                               " Pour les calculs dans le Calendrier Julien, la correspondance "
                               "avec le Grégorien est indiquée entre parenthèses, soit 13 jours "
                               "plus tard.\n")


class Table(unittest.TestCase):
    def test_a_line_per_day_within_80_columns(self):
        text = run(["--tableau", "--orthodoxe", "--gregorien", "--de", "1583", "--a",
                    "4099"]).decode()
        self.assertLessEqual(max(len(line) for line in text.splitlines()), 80)
        sections = text.split("\n\n")
        self.assertEqual(sections[0].splitlines()[0], "Calendrier Grégorien")
        orthodox = sections[1].splitlines()
        self.assertEqual(orthodox[0], "Calendrier Orthodoxe - dates civiles (grégoriennes) des "
                                      "fêtes orthodoxes")
        self.assertEqual(len(orthodox), 2 + len(YEARS) * len(oracle.ORTHODOX))
        self.assertTrue(orthodox[2].startswith("1583   Dimanche du Publicain et du Pharisien"))

    def test_a_few_days_named_stand_in_columns(self):
        text = run(["--tableau", "--orthodoxe", "--fete", "lundi-pur,paques,tous-les-saints",
                    "2027"]).decode()
        self.assertEqual(text, "Calendrier Orthodoxe - dates civiles (grégoriennes) des fêtes "
                               "orthodoxes\n"
                               "Année  Lundi pur   Pâques      Tous saints\n"
                               "2027   15/03/2027  02/05/2027  27/06/2027\n")


class Calendar(unittest.TestCase):
    def test_each_day_one_event_of_its_own(self):
        data = run(["--ics", "--orthodoxe", "--gregorien", "--de", "2026", "--a", "2027"])
        calendar = reference.strictly_parsed(data)
        self.assertEqual(str(calendar["X-WR-CALNAME"]),
                         "Fêtes mobiles (calendriers grégorien et orthodoxe)")
        found = {str(event["UID"]): event for event in reference.events(calendar)}
        for year in (2026, 2027):
            for day in oracle.ORTHODOX:
                event = found["%d-%s-orthodoxe@dorvix.org" % (year, day.word)]
                first = day.first_day(year, True)
                self.assertEqual(event.decoded("DTSTART"), first)
                self.assertEqual(event.decoded("DTEND"), first + datetime.timedelta(days=1))
                self.assertEqual(str(event["SUMMARY"]), day.eras[0][3] + " (calendrier orthodoxe)")
                self.assertEqual(reference.categories(event), [])
            # The Latin Easter keeps its own event and UID.
            self.assertEqual(found["%d-paques-gregorien@dorvix.org" % year].decoded("DTSTART"),
                             oracle.easter(year, False))
        self.assertEqual(len(found), 2 * (len(oracle.ORTHODOX) + len(oracle.MOVABLE)))
        alone = reference.strictly_parsed(run(["--ics", "--orthodoxe", "2027"]))
        self.assertEqual(str(alone["X-WR-CALNAME"]), "Fêtes mobiles (calendrier orthodoxe)")


class Names(unittest.TestCase):
    def test_a_shared_word_names_each_cycles_day(self):
        rows = list(csv.reader(io.StringIO(run(
            ["--csv", "--orthodoxe", "--gregorien", "--fete", "Pâques,lundi-pur", "2027"]
        ).decode("ascii"), newline="")))
        self.assertEqual(rows, [["annee", "calendrier", "paques", "lundi-pur"],
                                ["2027", "gregorien", "2027-03-28", ""],
                                ["2027", "orthodoxe", "2027-05-02", "2027-03-15"]])

    def test_a_name_of_the_other_cycle_alone_says_which_calendars_keep_it(self):
        cases = {("--fete", "lundi-pur"): "« lundi-pur » est une fête d'un autre calendrier "
                                         "(« --orthodoxe ») ; les noms sont : septuagesime,",
                 ("--orthodoxe", "--fete", "quasimodo"):
                     "« quasimodo » est une fête d'un autre calendrier (« --gregorien », "
                     "« --julien ») ; les noms sont : publicain-et-pharisien,",
                 ("--orthodoxe", "--fete", "carnaval"):
                     "« carnaval » n'est le nom d'aucune fête ; les noms sont : "
                     "publicain-et-pharisien,"}
        for arguments, start in cases.items():
            with self.subTest(arguments=arguments):
                done = reference.run_dorvix(list(arguments))
                self.assertEqual((done.returncode, done.stdout), (2, b""))
                self.assertTrue(done.stderr.decode().startswith("dorvix : " + start),
                                done.stderr.decode())
        both = reference.run_dorvix(["--orthodoxe", "--julien", "--fete", "?"]).stderr.decode()
        listed = both.split("les noms sont : ")[1].split(" ; voir")[0].split(", ")
        self.assertEqual(listed, [day.word for day in oracle.CYCLE] + [
            day.word for day in oracle.ORTHODOX if day.word not in oracle.BY_WORD])


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY, NCAL, GCAL = sys.argv[1:5]
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
