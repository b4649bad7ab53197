#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The movable cycle (--cycle, --fete) in every form against the tests' oracle (feast_oracle.py:
python3-dateutil's Easter, the rules and eras as the almanacs and the Church's books give them):
every day of every year 1583-4099 in both calendars in the CSV, with each difference counted;
the days on both sides of every era's edge in the iCalendar file and the texts; the table within
80 columns; the names --fete takes.

Usage: cycle_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import csv
import datetime
import io
import re
import sys
import unittest

sys.dont_write_bytecode = True
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

NOW = "2009-04-15 12:00:00"
TODAY = datetime.date(2009, 4, 15)
CALENDARS = (("gregorien", False), ("julien", True))
WEEKDAYS = ("lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche")
MONTHS = ("janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
          "octobre", "novembre", "décembre")
# Every year on both sides of each era's edge.
EDGES = (1801, 1802, 1856, 1857, 1925, 1926, 1949, 1950, 1955, 1956, 1961, 1962, 1969, 1970)
# The same before 1583, in the Julian calendar only, with its first and last years there.
JULIAN_EDGES = (oracle.JULIAN_FIRST_YEAR, oracle.SEPTUAGESIMA_FROM - 1, oracle.SEPTUAGESIMA_FROM,
                oracle.EMBER_WEEKS_FROM - 1, oracle.EMBER_WEEKS_FROM, oracle.ASHES_FROM - 1,
                oracle.ASHES_FROM, oracle.CORPUS_CHRISTI_FROM - 1, oracle.CORPUS_CHRISTI_FROM,
                oracle.TRINITY_FROM - 1, oracle.TRINITY_FROM, oracle.FIRST_YEAR - 1)


def run(arguments):
    done = reference.run_dorvix(arguments, NOW, {"LANG": "fr_FR.UTF-8"})
    if done.returncode != 0 or done.stderr:
        raise AssertionError("dorvix %s failed: %d %r" % (arguments, done.returncode, done.stderr))
    return done.stdout


def rows_of(data):
    return list(csv.reader(io.StringIO(data.decode("ascii"), newline=""), strict=True))


def first_days(day):
    return day.isoformat() if day else ""


class WholeRange(unittest.TestCase):
    def test_every_day_of_every_year_in_both_calendars(self):
        rows = rows_of(run(["--csv", "--cycle", "--gregorien", "--julien", "--de",
                            str(oracle.FIRST_YEAR), "--a", str(oracle.LAST_YEAR)]))
        movable = [day.word for day in oracle.MOVABLE]
        others = [day.word for day in oracle.CYCLE if day.word not in movable]
        header = ["annee", "calendrier"] + movable + ["paques-julien"] + others
        self.assertEqual(rows[0], header)
        years = oracle.LAST_YEAR - oracle.FIRST_YEAR + 1
        self.assertEqual(len(rows), 1 + 2 * years)
        differences, dates, edges_seen = [], 0, set()
        for index, row in enumerate(rows[1:]):
            year = oracle.FIRST_YEAR + index // 2
            calendar, julian = CALENDARS[index % 2]
            fields = dict(zip(header, row))
            self.assertEqual((fields["annee"], fields["calendrier"]), (str(year), calendar))
            for day in oracle.CYCLE:
                expected = first_days(day.first_day(year, julian))
                dates += bool(expected)
                if fields[day.word] != expected:
                    differences.append((year, calendar, day.word, fields[day.word], expected))
                elif year in EDGES:
                    edges_seen.add(year)
        print("\n%d rows, %d dates, %d differences from the oracle"
              % (2 * years, dates, len(differences)), file=sys.stderr)
        self.assertEqual(differences[:20], [])
        self.assertEqual(edges_seen, set(EDGES))

    def test_every_day_of_every_julian_year_before_1583(self):
        rows = rows_of(run(["--csv", "--cycle", "--julien", "--de",
                            str(oracle.JULIAN_FIRST_YEAR), "--a", str(oracle.FIRST_YEAR - 1)]))
        movable = [day.word for day in oracle.MOVABLE]
        others = [day.word for day in oracle.CYCLE if day.word not in movable]
        header = ["annee", "calendrier"] + movable + ["paques-julien"] + others
        self.assertEqual(rows[0], header)
        years = oracle.FIRST_YEAR - oracle.JULIAN_FIRST_YEAR
        self.assertEqual(len(rows), 1 + years)
        differences, dates, edges_seen = [], 0, set()
        for index, row in enumerate(rows[1:]):
            year = oracle.JULIAN_FIRST_YEAR + index
            fields = dict(zip(header, row))
            self.assertEqual((fields["annee"], fields["calendrier"]), (str(year), "julien"))
            numbers = oracle.dateutil.easter.easter(year, oracle.dateutil.easter.EASTER_JULIAN)
            if fields["paques-julien"] != numbers.isoformat():
                differences.append((year, "paques-julien", fields["paques-julien"], numbers))
            for day in oracle.CYCLE:
                expected = first_days(day.first_day(year, True))
                dates += bool(expected)
                if fields[day.word] != expected:
                    differences.append((year, day.word, fields[day.word], expected))
                elif year in JULIAN_EDGES:
                    edges_seen.add(year)
        print("\n%d Julian rows, %d dates, %d differences from the oracle"
              % (years, dates, len(differences)), file=sys.stderr)
        self.assertEqual(differences[:20], [])
        self.assertEqual(edges_seen, set(JULIAN_EDGES))

    def test_each_day_on_its_weekday(self):
        rows = rows_of(run(["--csv", "--cycle", "--de", "1583", "--a", "4099"]))
        header = rows[0]
        for row in rows[1:]:
            for day in oracle.CYCLE:
                text = row[header.index(day.word)]
                if text and day.weekday is not None:
                    self.assertEqual(datetime.date.fromisoformat(text).weekday(), day.weekday,
                                     (row[0], day.word))


def long_date(day, julian):
    year, month, number = oracle.julian_numbers(day) if julian else (day.year, day.month,
                                                                     day.day)
    return "%s %d %s %d" % (WEEKDAYS[day.weekday()], number, MONTHS[month - 1], year)


def dated(day, julian):
    return long_date(day, julian) + ("  (%02d/%02d/%04d)" % (day.day, day.month, day.year)
                                     if julian else "")


def expected_line(day, year, julian):
    """The line of the day, or for a day of several its lines: the verb on the first, then the
    first and last day of a span, or each of the Ember days, indented; a line that would pass
    80 columns has its date on the next line, indented."""
    days = day.days(year, julian)
    prefix = day.era(year, julian)[2]
    if len(days) == 1:
        verb = "est le " if days[0] == TODAY else (
            "était le " if days[0] < TODAY else "sera le ")
        line = prefix + verb + dated(days[0], julian)
        if len(line) <= 80:
            return [line]
        return [prefix + verb.rstrip(), "    " + dated(days[0], julian)]
    verb = "étaient" if days[-1] < TODAY else ("seront" if days[0] > TODAY else "sont")
    if day.held == (0, 1, 2):
        named = ["du " + dated(days[0], julian), "au " + dated(days[-1], julian)]
    else:
        named = ["le " + dated(days[0], julian) + ",", "le " + dated(days[1], julian),
                 "et le " + dated(days[2], julian)]
    return [prefix + verb] + ["    " + text for text in named]


class Texts(unittest.TestCase):
    def test_the_lines_of_the_years_at_each_edge(self):
        for option, julian in (("--gregorien", False), ("--julien", True)):
            for year in EDGES + (1583, 1700, 2009, 2600, 4099):
                with self.subTest(year=year, calendar=option):
                    lines = run([option, "--cycle", str(year)]).decode().splitlines()
                    kept = [day for day in oracle.CYCLE if day.first_day(year, julian)]
                    # In the order of their dates, the table's between two on one day.
                    kept.sort(key=lambda day: day.first_day(year, julian))
                    expected = [line for day in kept for line in expected_line(day, year, julian)]
                    self.assertEqual(lines[1:1 + len(expected)], expected)
                    self.assertEqual(len(lines), 1 + len(expected) + julian)

    def test_the_lines_of_the_julian_years_at_each_edge_before_1583(self):
        for year in JULIAN_EDGES + (800, 1402, 1500):
            with self.subTest(year=year):
                lines = run(["--julien", "--cycle", str(year)]).decode().splitlines()
                kept = [day for day in oracle.CYCLE if day.first_day(year, True)]
                kept.sort(key=lambda day: day.first_day(year, True))
                expected = [line for day in kept for line in expected_line(day, year, True)]
                self.assertEqual(lines[0], "Calendrier Julien - Année :  %d" % year)
                self.assertEqual(lines[1:1 + len(expected)], expected)
                self.assertEqual(len(lines), 2 + len(expected))

    def test_every_line_but_the_status_within_80_columns(self):
        text = run(["--cycle", "--gregorien", "--julien", "--de", "1583", "--a", "4099"]).decode()
        widest = max(len(line) for line in text.splitlines() if not line.startswith(" Pour "))
        self.assertLessEqual(widest, 80)

    def test_a_day_outside_its_era_says_why(self):
        text = run(["--fete", "septuagesime,fete-des-meres,christ-roi", "1970", "1925"]).decode()
        self.assertEqual(text, "Calendrier Grégorien - Année :  1970\n"
                               "  La Fête des Mères était le dimanche 31 mai 1970\n"
                               "  Le Christ-Roi était le dimanche 22 novembre 1970\n"
                               "  La Septuagésime n'est plus au calendrier depuis 1970\n"
                               "\n"
                               "Calendrier Grégorien - Année :  1925\n"
                               "  La Septuagésime était le dimanche 8 février 1925\n"
                               "  La Fête des Mères n'est au calendrier que depuis 1950\n"
                               "  Le Christ-Roi n'est au calendrier que depuis 1926\n")

    def test_a_year_without_a_counted_sunday_says_so(self):
        # 1913: Easter on 23 March, the Septuagésime on 19 January, one Sunday after the
        # Épiphanie; 1950: Easter on 9 April, four.
        text = run(["--fete", "2e-dimanche-apres-l-epiphanie", "1913", "1950"]).decode()
        self.assertEqual(text, "Calendrier Grégorien - Année :  1913\n"
                               "  L'année 1913 n'a pas de 2e dimanche après l'Épiphanie\n"
                               "\n"
                               "Calendrier Grégorien - Année :  1950\n"
                               "  Le 2e dimanche après l'Épiphanie était le dimanche 15 janvier "
                               "1950\n")
        rows = rows_of(run(["--csv", "--fete", "2e-dimanche-apres-l-epiphanie", "1913", "1950"]))
        self.assertEqual(rows, [["annee", "calendrier", "2e-dimanche-apres-l-epiphanie"],
                                ["1913", "gregorien", ""], ["1950", "gregorien", "1950-01-15"]])

    def test_each_day_named_has_its_line_or_why_not_on_both_sides_of_each_edge(self):
        for option, julian in (("--gregorien", False), ("--julien", True)):
            for day in oracle.CYCLE:
                for year in EDGES:
                    with self.subTest(day=day.word, year=year, calendar=option):
                        lines = run([option, "--fete", day.word, str(year)]).decode().splitlines()
                        if day.first_day(year, julian):
                            expected = expected_line(day, year, julian)
                        else:
                            expected = [absence_line(day, year, julian)]
                        self.assertEqual(lines[1:1 + len(expected)], expected)
                        table = run(["--tableau", option, "--fete", day.word, "--de",
                                     str(year), "--a", str(year)]).decode().splitlines()
                        self.assertEqual(table[3:], [] if day.first_day(year, julian)
                                         else [absence_line(day, year, julian)])


def absence_line(day, year, julian):
    """Why a day has no date: its era not begun, or ended, or a civil day in the Julian
    calendar, in the words of the day's first or last era; or for a counted Sunday in its era,
    that the year has none."""
    plural = len(day.held) > 1
    first, last = day.eras[0], day.eras[-1]
    if day.civil and julian and first[0] <= year <= last[1]:
        return ("  %s n'est donnée que dans le calendrier grégorien, celui des jours civils"
                % day.era(year, False)[2].strip())
    if day.era(year, julian):
        # A counted Sunday that its season is too short for that year.
        return "  L'année %d n'a pas de %s" % (year, day.era(year, julian)[3])
    if year < first[0]:
        verb = "ne sont" if plural else "n'est"
        return "  %s %s au calendrier que depuis %d" % (first[2].strip(), verb, first[0])
    verb = "ne sont plus" if plural else "n'est plus"
    return "  %s %s au calendrier depuis %d" % (last[2].strip(), verb, last[1] + 1)


class Table(unittest.TestCase):
    def test_within_80_columns_over_the_whole_range(self):
        for arguments in (["--cycle"], ["--fete", "septuagesime,quasimodo,fete-dieu,avent"],
                          ["--toutes"]):
            text = run(["--tableau", "--gregorien", "--julien", "--de", "1583", "--a", "4099"]
                       + arguments).decode()
            with self.subTest(arguments=arguments):
                self.assertLessEqual(max(len(line) for line in text.splitlines()), 80)
        text = run(["--tableau", "--cycle", "--julien", "--de", str(oracle.JULIAN_FIRST_YEAR),
                    "--a", "1582"]).decode()
        self.assertLessEqual(max(len(line) for line in text.splitlines()), 80)

    def test_the_cycle_gives_a_line_to_each_day_kept(self):
        text = run(["--tableau", "--cycle", "1969", "1970"]).decode().splitlines()
        self.assertEqual(text[0], "Calendrier Grégorien")
        dates = re.findall(r"(\d\d/\d\d/\d{4})$", "\n".join(text), re.M)
        expected = []
        for year in (1969, 1970):
            days = sorted(day.first_day(year, False) for day in oracle.CYCLE
                          if day.first_day(year, False))
            expected += ["%02d/%02d/%04d" % (d.day, d.month, d.year) for d in days]
        self.assertEqual(dates, expected)
        self.assertIn("1969   1er dimanche après l'Épiphanie", "\n".join(text))
        self.assertIn("       Septuagésime", "\n".join(text))
        self.assertIn("1970   2e dimanche du temps ordinaire", "\n".join(text))
        self.assertIn("Dimanche de la Passion", "\n".join(text))
        self.assertIn("5e dimanche de Carême", "\n".join(text))


def events(data):
    return reference.events(reference.strictly_parsed(data))


class Calendar(unittest.TestCase):
    def test_each_day_one_event_with_its_days_on_both_sides_of_each_edge(self):
        for first, last in ((1801, 1802), (1856, 1857), (1885, 1886), (1925, 1926), (1949, 1950),
                            (1955, 1956), (1961, 1962), (1969, 1970), (4098, 4099)):
            data = run(["--ics", "--cycle", "--gregorien", "--julien", "--de", str(first),
                        "--a", str(last)])
            found = {str(event["UID"]): event for event in events(data)}
            expected = 0
            for year in range(first, last + 1):
                for calendar, julian in CALENDARS:
                    for day in oracle.CYCLE:
                        days = day.days(year, julian)
                        uid = "%d-%s-%s@dorvix.org" % (year, day.word, calendar)
                        if not days:
                            self.assertNotIn(uid, found)
                            continue
                        expected += 1
                        event = found[uid]
                        with self.subTest(uid=uid):
                            self.check_event(event, day, days, year, julian)
            self.assertEqual(len(found), expected)

    def test_the_julian_days_on_both_sides_of_each_edge_before_1583(self):
        for year in JULIAN_EDGES:
            data = run(["--ics", "--cycle", "--julien", str(year)])
            found = {str(event["UID"]): event for event in events(data)}
            expected = 0
            for day in oracle.CYCLE:
                days = day.days(year, True)
                uid = "%d-%s-julien@dorvix.org" % (year, day.word)
                if not days:
                    self.assertNotIn(uid, found)
                    continue
                expected += 1
                with self.subTest(uid=uid):
                    self.check_event(found[uid], day, days, year, True)
            self.assertEqual(len(found), expected)

    def check_event(self, event, day, days, year, julian):
        self.assertEqual(event.decoded("DTSTART"), days[0])
        in_a_row = len(days) if day.held == (0, 1, 2) else 1
        self.assertEqual(event.decoded("DTEND"), days[0] + datetime.timedelta(days=in_a_row))
        further = event.get("RDATE")
        further = further if isinstance(further, list) else ([further] if further else [])
        self.assertEqual([d.dt for value in further for d in value.dts], days[in_a_row:])
        self.assertEqual(str(event["SUMMARY"]),
                         day.era(year, julian)[3] + (" (calendrier julien)" if julian else ""))
        holiday = day.holiday_in(year) and not julian
        self.assertEqual(reference.categories(event), ["Jour férié"] if holiday else [])

    def test_the_mondays_are_days_off_from_the_law_of_1886_the_ascension_from_1802(self):
        for word, year, holiday in (("lundi-de-paques", 1850, False),
                                    ("lundi-de-paques", 1885, False),
                                    ("lundi-de-paques", 1886, True),
                                    ("lundi-de-pentecote", 1885, False),
                                    ("lundi-de-pentecote", 1886, True),
                                    ("ascension", 1801, False), ("ascension", 1802, True)):
            with self.subTest(word=word, year=year):
                found = events(run(["--ics", "--fete", word, str(year)]))
                self.assertEqual(len(found), 1)
                self.assertEqual(reference.categories(found[0]),
                                 ["Jour férié"] if holiday else [])

    def test_the_uids_of_the_nine_days_do_not_change(self):
        data = run(["--ics", "--cycle", "2009"])
        uids = {str(event["UID"]) for event in events(data)}
        for day in oracle.TOUTES:
            self.assertIn("2009-%s-gregorien@dorvix.org" % day.word, uids)

    def test_no_event_no_file_and_a_line_that_says_so(self):
        done = reference.run_dorvix(["--ics", "--fete", "septuagesime", "--de", "1970", "--a",
                                     "1980"])
        self.assertEqual((done.returncode, done.stdout), (3, b""))
        self.assertEqual(done.stderr.decode(), "dorvix : aucun des jours demandés n'a lieu dans "
                         "ces années ; il n'y a pas de fichier iCalendar à écrire.\n")


class Names(unittest.TestCase):
    def test_names_as_typed(self):
        cases = {"Fête-Dieu": "fete-dieu", "QUASIMODO": "quasimodo", "Sacré-Cœur": "sacre-coeur",
                 "Lætare": "laetare", "1er dimanche de l'Avent": "avent",
                 "Dimanche de la Passion": "5e-dimanche-de-careme", "fête des mères":
                 "fete-des-meres", "  Trinité ": "trinite",
                 # Names the program writes elsewhere, the help's, the registers' old names.
                 "dimanche de Quasimodo": "quasimodo", "dimanche de la Trinité": "trinite",
                 "Saint-Sacrement": "fete-dieu", "Quatre-Temps de la Pentecôte":
                 "quatre-temps-de-pentecote", "mercredi des Cendres": "jour-des-cendres",
                 "Quatre-Temps de l'Avent": "quatre-temps-de-decembre",
                 "troisième dimanche de Carême": "3e-dimanche-de-careme",
                 "Pâques fleuries": "rameaux", "Pâques closes": "quasimodo",
                 "jeudi absolu": "jeudi-saint", "Reminiscere": "2e-dimanche-de-careme",
                 "sacré\u00adcœur": "sacre-coeur", "sacré\u200bcœur": "sacre-coeur",
                 # The counted Sundays, in figures, spelled, with an article, in either era.
                 "2e-dimanche-apres-l-epiphanie": "2e-dimanche-apres-l-epiphanie",
                 "quatrième dimanche après la Pentecôte": "4e-dimanche-apres-la-pentecote",
                 "le 4e dimanche après la Pentecôte": "4e-dimanche-apres-la-pentecote",
                 "Vingt-huitième dimanche après la Pentecôte": "28e-dimanche-apres-la-pentecote",
                 "le vingt et unième dimanche du temps ordinaire":
                     "21e-dimanche-du-temps-ordinaire",
                 "4ème dimanche après Pâques": "4e-dimanche-apres-paques",
                 "3e dimanche de Pâques": "2e-dimanche-apres-paques",
                 "7e dimanche de Pâques": "dimanche-apres-l-ascension",
                 "dimanche dans l'octave de l'Ascension": "dimanche-apres-l-ascension",
                 "dimanche de la Parole de Dieu": "3e-dimanche-du-temps-ordinaire",
                 "34e et dernier dimanche du temps ordinaire": "christ-roi"}
        for typed, word in cases.items():
            with self.subTest(typed=typed):
                rows = rows_of(run(["--csv", "--fete", typed, "2009"]))
                self.assertEqual(rows[0], ["annee", "calendrier", word])

    def test_repeated_and_comma_separated_names_in_the_tables_order(self):
        rows = rows_of(run(["--csv", "--fete", "avent,quasimodo", "--fete", "septuagesime",
                            "--fete", "quasimodo", "1700"]))
        self.assertEqual(rows[0], ["annee", "calendrier", "septuagesime", "quasimodo", "avent"])

    def test_an_unknown_name_is_a_wrong_command_line_that_lists_the_names(self):
        for arguments in (["--fete", "carnaval"], ["--fete", "trinite,"], ["--fete", ""],
                          ["--fete"], ["--fete", "--csv"], ["--toutes", "--fete", "trinite"],
                          ["--cycle", "--toutes"]):
            with self.subTest(arguments=arguments):
                done = reference.run_dorvix(arguments)
                self.assertEqual((done.returncode, done.stdout), (2, b""))
                line = done.stderr.decode()
                self.assertTrue(line.startswith("dorvix : ") and line.count("\n") == 1, line)
        words = reference.run_dorvix(["--fete", "carnaval"]).stderr.decode()
        listed = words.split("les noms sont : ")[1].split(" ; voir")[0].split(", ")
        self.assertEqual(listed, [day.word for day in oracle.CYCLE])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    reference.PROGRAM, reference.FAKETIME_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
