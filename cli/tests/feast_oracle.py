# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The tests' movable days, written out here once for every Python check and never taken from
the program: each day's word, its names in each era, when it falls, and whether it is a public
holiday of France, as almanacs and the Church's books give them. Easter comes from
python3-dateutil, the Julian calendar's numbers from the Julian day number (Richards'
algorithm); nothing here is computed the program's way.
"""

import datetime

import dateutil.easter

FIRST_YEAR, LAST_YEAR = 1583, 4099
REFORM = 1969  # the last year before the Roman calendar of 1969 took effect

MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY = range(7)


def easter(year, julian):
    """The real day of Easter: for the Julian calendar, the civil day of the Julian Easter."""
    return dateutil.easter.easter(year, dateutil.easter.EASTER_ORTHODOX if julian
                                  else dateutil.easter.EASTER_WESTERN)


def julian_numbers(civil):
    """The Julian calendar's year, month and day of a civil day (Richards' algorithm)."""
    day_number = civil.toordinal() + 1721425
    c = day_number + 32082
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return d - 4800 + (m + 2) // 12, (m + 2) % 12 + 1, e - (153 * m + 2) // 5 + 1


def civil_of_julian(year, month, day):
    """The civil day a Julian date names (the inverse of julian_numbers)."""
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    day_number = day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    return datetime.date.fromordinal(day_number - 1721425)


def dated(year, month, day, julian):
    return civil_of_julian(year, month, day) if julian else datetime.date(year, month, day)


def weekday_on_or_after(weekday, day, month):
    """The first `weekday` on or after that day of the year, in the calendar's own numbers."""
    def rule(year, julian):
        start = dated(year, month, day, julian)
        return start + datetime.timedelta(days=(weekday - start.weekday()) % 7)
    return rule


def from_easter(days):
    return lambda year, julian: easter(year, julian) + datetime.timedelta(days=days)


def fete_des_meres(year, julian):
    """Law 50-577 of 24 May 1950: the last Sunday of May, or the first of June when it is
    Pentecost."""
    last_of_may = datetime.date(year, 5, 31)
    while last_of_may.weekday() != SUNDAY:
        last_of_may -= datetime.timedelta(days=1)
    pentecost = easter(year, julian) + datetime.timedelta(days=49)
    return last_of_may + datetime.timedelta(days=7) if last_of_may == pentecost else last_of_may


class Day:
    """One movable day: `eras` is a list of (first year, last year, line prefix, summary, rule)."""

    def __init__(self, word, eras, weekday, holiday=False, civil=False, held=(0,)):
        self.word, self.eras, self.weekday = word, eras, weekday
        self.holiday, self.civil, self.held = holiday, civil, held

    def era(self, year, julian):
        if self.civil and julian:
            return None
        for era in self.eras:
            if era[0] <= year <= era[1]:
                return era
        return None

    def first_day(self, year, julian):
        """The real day the day begins on that year; None when it is not kept."""
        era = self.era(year, julian)
        return era[4](year, julian) if era else None

    def days(self, year, julian):
        first = self.first_day(year, julian)
        return [first + datetime.timedelta(days=d) for d in self.held] if first else []


def always(prefix, summary, rule):
    return [(FIRST_YEAR, LAST_YEAR, prefix, summary, rule)]


EMBER = (0, 2, 3)
SEPTEMBER_EMBERS = ("  Les Quatre-Temps de septembre ", "Quatre-Temps de septembre")

# Every day of the Latin cycle, in the almanac's order.
CYCLE = [
    Day("septuagesime", [(FIRST_YEAR, REFORM, "  La Septuagésime ", "Septuagésime",
                          from_easter(-63))], SUNDAY),
    Day("sexagesime", [(FIRST_YEAR, REFORM, "  La Sexagésime ", "Sexagésime", from_easter(-56))],
        SUNDAY),
    Day("quinquagesime", [(FIRST_YEAR, REFORM, "  La Quinquagésime ", "Quinquagésime",
                           from_easter(-49))], SUNDAY),
    Day("mardi-gras", always("  Le Mardi-Gras ", "Mardi-Gras", from_easter(-47)), TUESDAY),
    Day("jour-des-cendres", always("  Le Jour des Cendres ", "Jour des Cendres",
                                   from_easter(-46)), WEDNESDAY),
    Day("1er-dimanche-de-careme", always("  Le 1er dimanche de Carême ", "1er dimanche de Carême",
                                         from_easter(-42)), SUNDAY),
    Day("quatre-temps-de-careme", [(FIRST_YEAR, REFORM, "  Les Quatre-Temps de Carême ",
                                    "Quatre-Temps de Carême", from_easter(-39))], WEDNESDAY,
        held=EMBER),
    Day("2e-dimanche-de-careme", always("  Le 2e dimanche de Carême ", "2e dimanche de Carême",
                                        from_easter(-35)), SUNDAY),
    Day("3e-dimanche-de-careme", always("  Le 3e dimanche de Carême ", "3e dimanche de Carême",
                                        from_easter(-28)), SUNDAY),
    Day("mi-careme", always("  La Mi-Carême ", "Mi-Carême", from_easter(-24)), THURSDAY),
    Day("laetare", always("  Le Dimanche de Lætare ", "Dimanche de Lætare", from_easter(-21)),
        SUNDAY),
    Day("5e-dimanche-de-careme",
        [(FIRST_YEAR, REFORM, "  Le Dimanche de la Passion ", "Dimanche de la Passion",
          from_easter(-14)),
         (REFORM + 1, LAST_YEAR, "  Le 5e dimanche de Carême ", "5e dimanche de Carême",
          from_easter(-14))], SUNDAY),
    Day("rameaux", always("  Le Dimanche des Rameaux ", "Dimanche des Rameaux", from_easter(-7)),
        SUNDAY),
    Day("jeudi-saint", always("  Le Jeudi saint ", "Jeudi saint", from_easter(-3)), THURSDAY),
    Day("vendredi-saint", always("  Le Vendredi saint ", "Vendredi saint", from_easter(-2)),
        FRIDAY),
    Day("samedi-saint", always("  Le Samedi saint ", "Samedi saint", from_easter(-1)), SATURDAY),
    Day("paques", always("  Pâques ", "Pâques", from_easter(0)), SUNDAY),
    Day("lundi-de-paques", always("  Le Lundi de Pâques ", "Lundi de Pâques", from_easter(1)),
        MONDAY, holiday=True),
    Day("quasimodo", always("  La Quasimodo ", "Quasimodo", from_easter(7)), SUNDAY),
    Day("rogations", always("  Les Rogations ", "Rogations", from_easter(36)), MONDAY,
        held=(0, 1, 2)),
    Day("ascension", always("  L'Ascension ", "Ascension", from_easter(39)), THURSDAY,
        holiday=True),
    Day("pentecote", always("  La Pentecôte ", "Pentecôte", from_easter(49)), SUNDAY),
    Day("lundi-de-pentecote", always("  Le Lundi de Pentecôte ", "Lundi de Pentecôte",
                                     from_easter(50)), MONDAY, holiday=True),
    Day("quatre-temps-de-pentecote", [(FIRST_YEAR, REFORM, "  Les Quatre-Temps de Pentecôte ",
                                       "Quatre-Temps de Pentecôte", from_easter(52))], WEDNESDAY,
        held=EMBER),
    Day("trinite", always("  La Trinité ", "Trinité", from_easter(56)), SUNDAY),
    # Thursday after the Trinity, moved in France to the next Sunday by the indult of 1802.
    Day("fete-dieu", [(FIRST_YEAR, 1801, "  La Fête-Dieu ", "Fête-Dieu", from_easter(60)),
                      (1802, LAST_YEAR, "  La Fête-Dieu ", "Fête-Dieu", from_easter(63))], None),
    Day("sacre-coeur", [(1856, LAST_YEAR, "  Le Sacré-Cœur ", "Sacré-Cœur", from_easter(68))],
        FRIDAY),
    Day("fete-des-meres", [(1950, LAST_YEAR, "  La Fête des Mères ", "Fête des Mères",
                            fete_des_meres)], SUNDAY, civil=True),
    # After 14 September; the books of 1962 put them after the third Sunday of September.
    Day("quatre-temps-de-septembre",
        [(FIRST_YEAR, 1961) + SEPTEMBER_EMBERS + (weekday_on_or_after(WEDNESDAY, 15, 9),),
         (1962, REFORM) + SEPTEMBER_EMBERS + (weekday_on_or_after(WEDNESDAY, 18, 9),)],
        WEDNESDAY, held=EMBER),
    Day("christ-roi", [(1926, REFORM, "  Le Christ-Roi ", "Christ-Roi",
                        weekday_on_or_after(SUNDAY, 25, 10)),
                       (REFORM + 1, LAST_YEAR, "  Le Christ-Roi ", "Christ-Roi",
                        weekday_on_or_after(SUNDAY, 20, 11))], SUNDAY),
    Day("avent", always("  Le 1er dimanche de l'Avent ", "1er dimanche de l'Avent",
                        weekday_on_or_after(SUNDAY, 27, 11)), SUNDAY),
    Day("quatre-temps-de-decembre", [(FIRST_YEAR, REFORM, "  Les Quatre-Temps de décembre ",
                                      "Quatre-Temps de décembre",
                                      weekday_on_or_after(WEDNESDAY, 14, 12))], WEDNESDAY,
        held=EMBER),
]
BY_WORD = {day.word: day for day in CYCLE}

# The five movable feasts the window shows, and with them the days of --toutes.
MOVABLE = [BY_WORD[w] for w in ("mardi-gras", "jour-des-cendres", "paques", "ascension",
                                "pentecote")]
TOUTES = [BY_WORD[w] for w in ("mardi-gras", "jour-des-cendres", "rameaux", "vendredi-saint",
                               "paques", "lundi-de-paques", "ascension", "pentecote",
                               "lundi-de-pentecote")]


def compare_with_reference(reference, rows, theirs, words):
    """Compares the first days of dorvix's CSV rows (csv.DictReader rows of --csv --cycle) with
    a reference's: `theirs` maps (year, calendar, word) to an ISO date, `words(year, calendar)`
    gives the words the reference is compared on that year. Prints the differences and their
    count; returns the exit status of the check."""
    compared, differences, missing = 0, [], []
    for row in rows:
        year, calendar = int(row["annee"]), row["calendrier"]
        for word in words(year, calendar):
            key = (year, calendar, word)
            if key not in theirs:
                missing.append(key)
            elif row[word] != theirs[key]:
                differences.append(key + (row[word], theirs[key]))
            compared += key in theirs
    for difference in differences[:20]:
        print("difference (year, calendar, day, dorvix, %s):" % reference, difference)
    for absent in missing[:20]:
        print("%s gives no" % reference, absent)
    print("%d dates compared with %s, %d differences, %d not given by it"
          % (compared, reference, len(differences), len(missing)))
    return 1 if differences or missing or not compared else 0
