# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The tests' movable days, written out here once for every Python check and never taken from
the program: each day's word, its names in each era, when it falls, and whether it is a public
holiday of France, as almanacs and the Church's books give them, for the Latin cycle and the
Orthodox one; and the comput of a year from the definitions of its numbers. Easter comes from
python3-dateutil, the Julian calendar's numbers from the Julian day number (Richards'
algorithm); nothing here is computed the program's way.
"""

import datetime

import dateutil.easter

FIRST_YEAR, LAST_YEAR = 1583, 4099
# The Julian and Orthodox calendars' first year, the first of the Dionysiac Easter tables.
JULIAN_FIRST_YEAR = 532
REFORM = 1969  # the last year before the Roman calendar of 1969 took effect
# The first years of the days that entered the Roman calendar after 532: the Sundays of the
# Septuagésime in the sacramentary and stations of Gregory the Great (pope from 590); the four
# Quatre-Temps fixed to their weeks by Gregory VII (council of Rome, 1078); the ashes for every
# believer on the Wednesday Lent begins with, council of Benevento (1091); the Fête-Dieu of
# Transiturus (1264) kept everywhere from the Clementines (1317); the Trinity for the whole
# Church under John XXII (1334).
SEPTUAGESIMA_FROM, EMBER_WEEKS_FROM, ASHES_FROM = 590, 1078, 1091
CORPUS_CHRISTI_FROM, TRINITY_FROM = 1317, 1334

MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY = range(7)


def easter(year, julian):
    """The real day of Easter: for the Julian calendar, the civil day of the Julian Easter.
    dateutil's Orthodox Easter, a civil day, holds from 1583; before it, its Julian Easter in
    Julian numbers is made a civil day here."""
    if julian and year < FIRST_YEAR:
        numbers = dateutil.easter.easter(year, dateutil.easter.EASTER_JULIAN)
        return civil_of_julian(numbers.year, numbers.month, numbers.day)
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


# The years France's law made the movable days off: the arrêté of 29 germinal an X (19 April
# 1802) kept the Ascension among the four feasts of the indult of 9 April 1802; the law of
# 8 March 1886 added the Mondays of Easter and Pentecost. Before 1802 the days off were each
# diocese's feasts of obligation, which no law of France listed.
CONCORDAT = 1802
EASTER_MONDAYS_LAW = 1886


class Day:
    """One movable day: `eras` is a list of (first year, last year, line prefix, summary, rule)."""

    def __init__(self, word, eras, weekday, holiday_since=None, civil=False, held=(0,),
                 counted=False):
        self.word, self.eras, self.weekday = word, eras, weekday
        self.holiday_since, self.civil, self.held = holiday_since, civil, held
        # A Sunday counted in its season, which a date's place names as its Sunday's place.
        self.counted = counted

    @property
    def holiday(self):
        """Whether the day is a public holiday of France in some year."""
        return self.holiday_since is not None

    def holiday_in(self, year):
        """Whether France's law made the day off in `year`."""
        return self.holiday_since is not None and year >= self.holiday_since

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


def always(prefix, summary, rule, first=JULIAN_FIRST_YEAR):
    return [(first, LAST_YEAR, prefix, summary, rule)]


# ---- The Sundays counted in their seasons, as the missals number them ----

WEEK = datetime.timedelta(days=7)


def advent(year, julian):
    """The 1st Sunday of Advent: the fourth Sunday before Christmas."""
    return weekday_on_or_after(SUNDAY, 27, 11)(year, julian)


def after_epiphany(number):
    """The Tridentine missal: the Sundays after the Épiphanie (6 January) up to the
    Septuagésime, nine weeks before Easter; before the Septuagésime was kept, up to the first
    Sunday of Lent, six weeks before."""
    def rule(year, julian):
        sunday = weekday_on_or_after(SUNDAY, 7, 1)(year, julian) + (number - 1) * WEEK
        end = easter(year, julian) - (9 if year >= SEPTUAGESIMA_FROM else 6) * WEEK
        return sunday if sunday < end else None
    return rule


def after_pentecost(number):
    """The Tridentine missal: the Sundays after Pentecost (seven weeks after Easter) up to
    Advent; the extra ones of a long year (the 25th to the 28th) keep their numbers, with the
    Masses of the Sundays left over after the Épiphanie."""
    def rule(year, julian):
        sunday = easter(year, julian) + (7 + number) * WEEK
        return sunday if sunday < advent(year, julian) else None
    return rule


def ordinary_time_sundays(year, julian):
    """The Sundays of ordinary time by the universal norms of 1969 (nos 43-44) and France's
    calendar: the Épiphanie on the Sunday from 2 to 8 January, the Baptême du Seigneur on the
    Sunday after it, or on the Monday after it when the Épiphanie falls on 7 or 8 January;
    ordinary time begins the day after the Baptême and runs to the eve of the Cendres, then
    resumes after Pentecost so that its last week, that of the Christ-Roi before Advent, is the
    34th; the Trinité and the Saint-Sacrement (in France on the Sunday) take their Sundays. Each
    Sunday of the year, walked through in order, with its number."""
    epiphany = weekday_on_or_after(SUNDAY, 2, 1)(year, julian)
    baptism = epiphany + (datetime.timedelta(days=1) if julian_day_of_month(epiphany, julian) >= 7
                          else WEEK)
    ashes = easter(year, julian) - datetime.timedelta(days=46)
    pentecost = easter(year, julian) + 7 * WEEK
    numbers = {}
    sunday, number = baptism + datetime.timedelta(days=(SUNDAY - baptism.weekday()) % 7 or 7), 2
    while sunday < ashes:
        numbers[number] = sunday
        sunday, number = sunday + WEEK, number + 1
    sunday, number = advent(year, julian) - WEEK, 34
    while sunday > pentecost + 2 * WEEK:
        if number != 34:
            numbers[number] = sunday
        sunday, number = sunday - WEEK, number - 1
    return numbers


def julian_day_of_month(day, julian):
    return julian_numbers(day)[2] if julian else day.day


def ordinary_time(number):
    return lambda year, julian: ordinary_time_sundays(year, julian).get(number)


def ordinal(number):
    return "%d%s" % (number, "er" if number == 1 else "e")


def counted(number, word, rule, eras):
    """A counted Sunday, named after its ordinal in each era of `eras`, (first year, last year,
    name) with `name` a pattern of the ordinal."""
    return Day(ordinal(number) + word,
               [(first, last, "  Le %s " % (pattern % ordinal(number + shift)),
                 pattern % ordinal(number + shift), rule)
                for first, last, pattern, shift in eras], SUNDAY, counted=True)


SUNDAYS_AFTER_EPIPHANY = (
    [counted(n, "-dimanche-apres-l-epiphanie", after_epiphany(n),
             [(JULIAN_FIRST_YEAR, REFORM, "%s dimanche après l'Épiphanie", 0)])
     for n in range(1, 7)]
    + [counted(n, "-dimanche-apres-l-epiphanie", after_epiphany(n),
               [(JULIAN_FIRST_YEAR, SEPTUAGESIMA_FROM - 1, "%s dimanche après l'Épiphanie", 0)])
       for n in range(7, 10)])
# The 2nd to the 5th Sundays after Pâques, since 1970 the 3rd to the 6th "de Pâques" (Pâques
# itself the 1st).
SUNDAYS_AFTER_EASTER = [
    counted(n, "-dimanche-apres-paques", from_easter(7 * n),
            [(JULIAN_FIRST_YEAR, REFORM, "%s dimanche après Pâques", 0),
             (REFORM + 1, LAST_YEAR, "%s dimanche de Pâques", 1)]) for n in range(2, 6)]
SUNDAYS_AFTER_PENTECOST = [
    counted(n, "-dimanche-apres-la-pentecote", after_pentecost(n),
            [(JULIAN_FIRST_YEAR, REFORM, "%s dimanche après la Pentecôte", 0)])
    for n in range(1, 29)]
SUNDAYS_OF_ORDINARY_TIME = [
    counted(n, "-dimanche-du-temps-ordinaire", ordinary_time(n),
            [(REFORM + 1, LAST_YEAR, "%s dimanche du temps ordinaire", 0)]) for n in range(2, 34)]

EMBER = (0, 2, 3)
SEPTEMBER_EMBERS = ("  Les Quatre-Temps de septembre ", "Quatre-Temps de septembre")

# Every day of the Latin cycle, in the almanac's order.
CYCLE = [
    Day("septuagesime", [(SEPTUAGESIMA_FROM, REFORM, "  La Septuagésime ", "Septuagésime",
                          from_easter(-63))], SUNDAY),
    Day("sexagesime", [(SEPTUAGESIMA_FROM, REFORM, "  La Sexagésime ", "Sexagésime", from_easter(-56))],
        SUNDAY),
    # The days gras before Lent: the Thursday before the Quinquagesima Sunday, that Sunday
    # (its popular name, in every era) and the Monday after it.
    Day("jeudi-gras", always("  Le Jeudi gras ", "Jeudi gras", from_easter(-52), ASHES_FROM),
        THURSDAY),
    Day("quinquagesime", [(SEPTUAGESIMA_FROM, REFORM, "  La Quinquagésime ", "Quinquagésime",
                           from_easter(-49))], SUNDAY),
    Day("dimanche-gras", always("  Le Dimanche gras ", "Dimanche gras", from_easter(-49),
                                ASHES_FROM), SUNDAY),
    Day("lundi-gras", always("  Le Lundi gras ", "Lundi gras", from_easter(-48), ASHES_FROM),
        MONDAY),
    Day("mardi-gras", always("  Le Mardi-Gras ", "Mardi-Gras", from_easter(-47), ASHES_FROM),
        TUESDAY),
    Day("jour-des-cendres", always("  Le Jour des Cendres ", "Jour des Cendres",
                                   from_easter(-46), ASHES_FROM), WEDNESDAY),
    Day("1er-dimanche-de-careme", always("  Le 1er dimanche de Carême ", "1er dimanche de Carême",
                                         from_easter(-42)), SUNDAY),
    Day("quatre-temps-de-careme", [(EMBER_WEEKS_FROM, REFORM, "  Les Quatre-Temps de Carême ",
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
        [(JULIAN_FIRST_YEAR, REFORM, "  Le Dimanche de la Passion ", "Dimanche de la Passion",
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
        MONDAY, holiday_since=EASTER_MONDAYS_LAW),
    Day("quasimodo", always("  La Quasimodo ", "Quasimodo", from_easter(7)), SUNDAY),
    # Like the Quatre-Temps, left to the conferences of bishops by the norms of 1969.
    Day("rogations", [(JULIAN_FIRST_YEAR, REFORM, "  Les Rogations ", "Rogations",
                       from_easter(36))], MONDAY, held=(0, 1, 2)),
    Day("ascension", always("  L'Ascension ", "Ascension", from_easter(39)), THURSDAY,
        holiday_since=CONCORDAT),
    # The Saturday before Pentecost.
    Day("vigile-de-la-pentecote", always("  La Vigile de la Pentecôte ", "Vigile de la Pentecôte",
                                         from_easter(48)), SATURDAY),
    Day("pentecote", always("  La Pentecôte ", "Pentecôte", from_easter(49)), SUNDAY),
    Day("lundi-de-pentecote", always("  Le Lundi de Pentecôte ", "Lundi de Pentecôte",
                                     from_easter(50)), MONDAY,
        holiday_since=EASTER_MONDAYS_LAW),
    Day("quatre-temps-de-pentecote", [(EMBER_WEEKS_FROM, REFORM, "  Les Quatre-Temps de Pentecôte ",
                                       "Quatre-Temps de Pentecôte", from_easter(52))], WEDNESDAY,
        held=EMBER),
    Day("trinite", always("  La Trinité ", "Trinité", from_easter(56), TRINITY_FROM), SUNDAY),
    # Thursday after the Trinity, moved in France to the next Sunday by the indult of 1802.
    Day("fete-dieu", [(CORPUS_CHRISTI_FROM, 1801, "  La Fête-Dieu ", "Fête-Dieu", from_easter(60)),
                      (1802, LAST_YEAR, "  La Fête-Dieu ", "Fête-Dieu", from_easter(63))], None),
    # The eighth day of Corpus Christi, the Thursday a week after its Thursday, until the decree
    # Cum nostra hac aetate (23 March 1955) kept only the octaves of Christmas, Easter and
    # Pentecost from 1956.
    Day("octave-de-la-fete-dieu", [(CORPUS_CHRISTI_FROM, 1955, "  L'Octave de la Fête-Dieu ",
                                    "Octave de la Fête-Dieu", from_easter(67))], THURSDAY),
    Day("sacre-coeur", [(1857, LAST_YEAR, "  Le Sacré-Cœur ", "Sacré-Cœur", from_easter(68))],
        FRIDAY),
    Day("fete-des-meres", [(1950, LAST_YEAR, "  La Fête des Mères ", "Fête des Mères",
                            fete_des_meres)], SUNDAY, civil=True),
    # After 14 September; the books of 1962 put them after the third Sunday of September.
    Day("quatre-temps-de-septembre",
        [(EMBER_WEEKS_FROM, 1961) + SEPTEMBER_EMBERS + (weekday_on_or_after(WEDNESDAY, 15, 9),),
         (1962, REFORM) + SEPTEMBER_EMBERS + (weekday_on_or_after(WEDNESDAY, 18, 9),)],
        WEDNESDAY, held=EMBER),
    Day("christ-roi", [(1926, REFORM, "  Le Christ-Roi ", "Christ-Roi",
                        weekday_on_or_after(SUNDAY, 25, 10)),
                       (REFORM + 1, LAST_YEAR, "  Le Christ-Roi ", "Christ-Roi",
                        weekday_on_or_after(SUNDAY, 20, 11))], SUNDAY),
    Day("avent", always("  Le 1er dimanche de l'Avent ", "1er dimanche de l'Avent",
                        weekday_on_or_after(SUNDAY, 27, 11)), SUNDAY),
    Day("quatre-temps-de-decembre", [(EMBER_WEEKS_FROM, REFORM, "  Les Quatre-Temps de décembre ",
                                      "Quatre-Temps de décembre",
                                      weekday_on_or_after(WEDNESDAY, 14, 12))], WEDNESDAY,
        held=EMBER),
]
# Then the Sundays counted in their seasons.
CYCLE += SUNDAYS_AFTER_EPIPHANY + SUNDAYS_AFTER_EASTER + [
    # In the octave of the Ascension until the decree of 23 March 1955 kept only the octaves of
    # Christmas, Easter and Pentecost; the 7th Sunday "de Pâques" since 1970.
    Day("dimanche-apres-l-ascension",
        [(JULIAN_FIRST_YEAR, 1955, "  Le Dimanche dans l'octave de l'Ascension ",
          "Dimanche dans l'octave de l'Ascension", from_easter(42)),
         (1956, REFORM, "  Le Dimanche après l'Ascension ", "Dimanche après l'Ascension",
          from_easter(42)),
         (REFORM + 1, LAST_YEAR, "  Le 7e dimanche de Pâques ", "7e dimanche de Pâques",
          from_easter(42))], SUNDAY, counted=True),
] + SUNDAYS_AFTER_PENTECOST + SUNDAYS_OF_ORDINARY_TIME
BY_WORD = {day.word: day for day in CYCLE}


# The Orthodox days that entered the Byzantine calendar after 532: the Triumph of Orthodoxy,
# first kept on the first Sunday of Lent, 11 March 843; Gregory Palamas, canonised in 1368.
ORTHODOXY_FROM, PALAMAS_FROM = 843, 1368


def orthodox(word, prefix, summary, days, weekday, first=JULIAN_FIRST_YEAR):
    """A day of the Orthodox cycle: every year from `first`, `days` from the Julian Easter."""
    return Day(word, always(prefix, summary, lambda year, _: easter(year, True)
                            + datetime.timedelta(days=days), first), weekday)


# Every day of the Orthodox cycle, in the order of its dates, P the Julian (Orthodox) Easter: the
# Triodion from the Publican and the Pharisee, then the Pentecostarion to All Saints.
ORTHODOX = [
    orthodox("publicain-et-pharisien", "  Le Dimanche du Publicain et du Pharisien ",
             "Dimanche du Publicain et du Pharisien", -70, SUNDAY),
    orthodox("fils-prodigue", "  Le Dimanche du Fils prodigue ", "Dimanche du Fils prodigue",
             -63, SUNDAY),
    orthodox("samedi-des-defunts", "  Le Samedi des défunts ", "Samedi des défunts", -57,
             SATURDAY),
    orthodox("jugement-dernier", "  Le Dimanche du Jugement dernier ",
             "Dimanche du Jugement dernier", -56, SUNDAY),
    orthodox("pardon", "  Le Dimanche du Pardon ", "Dimanche du Pardon", -49, SUNDAY),
    orthodox("lundi-pur", "  Le Lundi pur ", "Lundi pur", -48, MONDAY),
    orthodox("orthodoxie", "  Le Dimanche de l'Orthodoxie ", "Dimanche de l'Orthodoxie", -42,
             SUNDAY, ORTHODOXY_FROM),
    orthodox("gregoire-palamas", "  Le Dimanche de saint Grégoire Palamas ",
             "Dimanche de saint Grégoire Palamas", -35, SUNDAY, PALAMAS_FROM),
    orthodox("veneration-de-la-croix", "  Le Dimanche de la Vénération de la Croix ",
             "Dimanche de la Vénération de la Croix", -28, SUNDAY),
    orthodox("jean-climaque", "  Le Dimanche de saint Jean Climaque ",
             "Dimanche de saint Jean Climaque", -21, SUNDAY),
    # The Thursday of the Great Canon of Andrew of Crete, and the Saturday of the Akathist.
    orthodox("jeudi-du-grand-canon", "  Le Jeudi du Grand Canon ", "Jeudi du Grand Canon", -17,
             THURSDAY),
    orthodox("samedi-de-l-acathiste", "  Le Samedi de l'Acathiste ", "Samedi de l'Acathiste", -15,
             SATURDAY),
    orthodox("marie-l-egyptienne", "  Le Dimanche de sainte Marie l'Égyptienne ",
             "Dimanche de sainte Marie l'Égyptienne", -14, SUNDAY),
    orthodox("samedi-de-lazare", "  Le Samedi de Lazare ", "Samedi de Lazare", -8, SATURDAY),
    orthodox("rameaux", "  Le Dimanche des Rameaux ", "Dimanche des Rameaux", -7, SUNDAY),
    orthodox("grand-jeudi", "  Le Grand Jeudi ", "Grand Jeudi", -3, THURSDAY),
    orthodox("grand-vendredi", "  Le Grand Vendredi ", "Grand Vendredi", -2, FRIDAY),
    orthodox("grand-samedi", "  Le Grand Samedi ", "Grand Samedi", -1, SATURDAY),
    orthodox("paques", "  Pâques ", "Pâques", 0, SUNDAY),
    orthodox("lundi-du-renouveau", "  Le Lundi du Renouveau ", "Lundi du Renouveau", 1, MONDAY),
    orthodox("thomas", "  Le Dimanche de Thomas ", "Dimanche de Thomas", 7, SUNDAY),
    orthodox("myrophores", "  Le Dimanche des Myrophores ", "Dimanche des Myrophores", 14,
             SUNDAY),
    orthodox("paralytique", "  Le Dimanche du Paralytique ", "Dimanche du Paralytique", 21,
             SUNDAY),
    orthodox("mi-pentecote", "  Le Mercredi de la Mi-Pentecôte ", "Mercredi de la Mi-Pentecôte",
             24, WEDNESDAY),
    orthodox("samaritaine", "  Le Dimanche de la Samaritaine ", "Dimanche de la Samaritaine", 28,
             SUNDAY),
    orthodox("aveugle-ne", "  Le Dimanche de l'Aveugle-né ", "Dimanche de l'Aveugle-né", 35,
             SUNDAY),
    orthodox("ascension", "  L'Ascension ", "Ascension", 39, THURSDAY),
    orthodox("peres-du-premier-concile", "  Le Dimanche des Pères du Ier Concile œcuménique ",
             "Dimanche des Pères du Ier Concile œcuménique", 42, SUNDAY),
    # The second Saturday of the dead, the eve of Pentecost.
    orthodox("samedi-des-defunts-de-la-pentecote", "  Le Samedi des défunts de la Pentecôte ",
             "Samedi des défunts de la Pentecôte", 48, SATURDAY),
    orthodox("pentecote", "  La Pentecôte ", "Pentecôte", 49, SUNDAY),
    orthodox("lundi-du-saint-esprit", "  Le Lundi du Saint-Esprit ", "Lundi du Saint-Esprit", 50,
             MONDAY),
    orthodox("tous-les-saints", "  Le Dimanche de Tous les Saints ", "Dimanche de Tous les Saints",
             56, SUNDAY),
]
ORTHODOX_BY_WORD = {day.word: day for day in ORTHODOX}

# The places of the Orthodox Sundays as the calendars of the Orthodox Churches in France write
# them (orthodoxie.com, the Forum orthodoxe francophone): by weeks from Pascha, the Sunday's
# number in its season if it has one, the day kept on it, and that day's other names. The
# Sundays before the Triodion, and those after Tous les Saints, are numbered after Pentecost.
ORTHODOX_SUNDAYS = {
    -10: (None, "publicain-et-pharisien", ()),
    -9: (None, "fils-prodigue", ()),
    -8: (None, "jugement-dernier", ("dimanche de Carnaval", "dimanche de l'Apocréo")),
    -7: (None, "pardon", ("dimanche de la Tyrophagie",)),
    -6: ("1er dimanche du Grand Carême", "orthodoxie", ()),
    -5: ("2e dimanche du Grand Carême", "gregoire-palamas", ()),
    -4: ("3e dimanche du Grand Carême", "veneration-de-la-croix", ()),
    -3: ("4e dimanche du Grand Carême", "jean-climaque", ()),
    -2: ("5e dimanche du Grand Carême", "marie-l-egyptienne", ()),
    -1: (None, "rameaux", ()),
    0: (None, "paques", ()),
    1: ("2e dimanche de Pâques", "thomas", ("dimanche de l'Antipâque",)),
    2: ("3e dimanche de Pâques", "myrophores", ()),
    3: ("4e dimanche de Pâques", "paralytique", ()),
    4: ("5e dimanche de Pâques", "samaritaine", ()),
    5: ("6e dimanche de Pâques", "aveugle-ne", ()),
    6: ("7e dimanche de Pâques", "peres-du-premier-concile", ("dimanche des Pères de Nicée",)),
    7: (None, "pentecote", ()),
    8: ("1er dimanche après la Pentecôte", "tous-les-saints", ()),
}


def orthodox_sunday_place(sunday):
    """The names of a Sunday's place in the Orthodox cycle, the usual one first."""
    year = julian_numbers(sunday)[0]
    weeks = (sunday - orthodox_easter(year)).days // 7
    if weeks < -10:
        weeks = (sunday - orthodox_easter(year - 1)).days // 7
    number, word, others = ORTHODOX_SUNDAYS.get(weeks, (None, None, ()))
    if word is None:
        count = weeks - 7
        number = "%d%s dimanche après la Pentecôte" % (count, "er" if count == 1 else "e")
    names = [number] if number else []
    day = ORTHODOX_BY_WORD.get(word)
    if day and day.first_day(year, True) == sunday:
        summary = day.era(year, True)[3]
        names.append(summary[0].lower() + summary[1:] if summary.startswith("Dimanche")
                     else summary)
        names += others
    return names


FRENCH_WEEKDAYS = ("lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche")


def orthodox_weekday_place(day):
    """A weekday's place in the Orthodox cycle, as a register writes it: after the nearest day
    before it that has a name, a Sunday by its place (Pâques and Pentecôte by their names), a
    weekday of the cycle by its name with its article."""
    for back in range(1, 7):
        before = day - datetime.timedelta(days=back)
        year = julian_numbers(before)[0]
        kept = [other for other in ORTHODOX if other.first_day(year, True) == before]
        if before.weekday() == SUNDAY and not any(other.word in ("paques", "pentecote")
                                                  for other in kept):
            named = "le " + orthodox_sunday_place(before)[0]
        elif kept:
            prefix = kept[0].era(year, True)[2].strip()
            named = prefix[0].lower() + prefix[1:] if prefix.split(" ")[0] in (
                "Le", "La", "Les") or prefix.startswith("L'") else prefix
        else:
            continue
        return "%s après %s" % (FRENCH_WEEKDAYS[day.weekday()], named)
    return None


def orthodox_easter(year):
    """The civil day of the Julian Easter, also of the year before the first of the range."""
    numbers = dateutil.easter.easter(year, dateutil.easter.EASTER_JULIAN)
    return civil_of_julian(numbers.year, numbers.month, numbers.day)

# The five movable feasts the window shows, and with them the days of --toutes.
MOVABLE = [BY_WORD[w] for w in ("mardi-gras", "jour-des-cendres", "paques", "ascension",
                                "pentecote")]
TOUTES = [BY_WORD[w] for w in ("mardi-gras", "jour-des-cendres", "rameaux", "vendredi-saint",
                               "paques", "lundi-de-paques", "ascension", "pentecote",
                               "lundi-de-pentecote")]


# ---- The Lutheran cycle, as the church orders kept it ----
# The Kirchenordnung of Strasbourg (1598), the Württemberg order (1553) and the Montbéliard
# agenda (1560), with the Lutheran almanacs of Alsace: the Sundays from the Septuagesimae to the
# Exaudi named by the first words of their Introit, at their distance from Easter; the Trinité a
# week after Pentecost and the Sundays counted after it up to Advent; the Sundays after the
# Épiphanie up to the Septuagesimae, kept in every year; the four Sundays of Advent; Jeudi and
# Vendredi saint, Pâques, the Ascension and the Pentecôte. No Quatre-Temps, no Rogations (their
# Sunday is Rogate), none of the feasts Rome added later.


def lutheran_after_epiphany(number):
    def rule(year, julian):
        sunday = weekday_on_or_after(SUNDAY, 7, 1)(year, julian) + (number - 1) * WEEK
        return sunday if sunday < easter(year, julian) - 9 * WEEK else None
    return rule


def after_trinity(number):
    def rule(year, julian):
        sunday = easter(year, julian) + (8 + number) * WEEK
        return sunday if sunday < advent(year, julian) else None
    return rule


def of_advent(number):
    return lambda year, julian: advent(year, julian) + (number - 1) * WEEK


def introit(word, introit_name, days):
    name = "Dimanche " + introit_name
    return Day(word, always("  Le %s " % name, name, from_easter(days)), SUNDAY)


# (word, the Introit's first words, days from Easter)
INTROITS = (
    ("septuagesimae", "Septuagesimae", -63), ("sexagesimae", "Sexagesimae", -56),
    ("estomihi", "Estomihi", -49), ("invocavit", "Invocavit", -42),
    ("reminiscere", "Reminiscere", -35), ("oculi", "Oculi", -28), ("laetare", "Lætare", -21),
    ("judica", "Judica", -14), ("palmarum", "Palmarum", -7))
EASTER_INTROITS = (
    ("quasimodogeniti", "Quasimodogeniti", 7), ("misericordias-domini", "Misericordias Domini", 14),
    ("jubilate", "Jubilate", 21), ("cantate", "Cantate", 28), ("rogate", "Rogate", 35))

LUTHERAN = (
    [Day(ordinal(n) + "-dimanche-apres-l-epiphanie",
         always("  Le %s dimanche après l'Épiphanie " % ordinal(n),
                "%s dimanche après l'Épiphanie" % ordinal(n), lutheran_after_epiphany(n)),
         SUNDAY, counted=True) for n in range(1, 7)]
    + [introit(*row) for row in INTROITS]
    + [Day("jeudi-saint", always("  Le Jeudi saint ", "Jeudi saint", from_easter(-3)), THURSDAY),
       Day("vendredi-saint", always("  Le Vendredi saint ", "Vendredi saint", from_easter(-2)),
           FRIDAY),
       Day("paques", always("  Pâques ", "Pâques", from_easter(0)), SUNDAY)]
    + [introit(*row) for row in EASTER_INTROITS]
    + [Day("ascension", always("  L'Ascension ", "Ascension", from_easter(39)), THURSDAY,
           holiday_since=CONCORDAT),
       introit("exaudi", "Exaudi", 42),
       Day("pentecote", always("  La Pentecôte ", "Pentecôte", from_easter(49)), SUNDAY),
       Day("trinite", always("  Le Dimanche de la Trinité ", "Dimanche de la Trinité",
                             from_easter(56)), SUNDAY)]
    + [Day(ordinal(n) + "-dimanche-apres-la-trinite",
           always("  Le %s dimanche après la Trinité " % ordinal(n),
                  "%s dimanche après la Trinité" % ordinal(n), after_trinity(n)),
           SUNDAY, counted=True) for n in range(1, 28)]
    + [Day("avent" if n == 1 else ordinal(n) + "-dimanche-de-l-avent",
           always("  Le %s dimanche de l'Avent " % ordinal(n),
                  "%s dimanche de l'Avent" % ordinal(n), of_advent(n)), SUNDAY)
       for n in range(1, 5)])
LUTHERAN_BY_WORD = {day.word: day for day in LUTHERAN}


# ---- The comput, each number from its definition ----

LETTERS = "ABCDEFG"


def golden_number(year):
    """The year's place in Meton's cycle of 19 years, 1 BC (year 0) its first."""
    return year % 19 + 1


def solar_cycle(year):
    """The year's place in the 28 years of the Julian weekdays, 9 BC its first."""
    return (year + 8) % 28 + 1


def indiction(year):
    """The year's place in the Roman indiction of 15 years, 3 BC its first."""
    return (year + 2) % 15 + 1


def julian_period(year):
    """The year counted from 4713 BC, year 1 of Scaliger's period, on past 7980."""
    return year + 4713


def dominical_letters(year, julian):
    """The letter of the first Sunday of January (A on the 1st... G on the 7th), and in a leap
    year the letter of the first Sunday from March, each day lettered as in a common year."""
    def sunday_from(month, day):
        first = dated(year, month, day, julian)
        return (SUNDAY - first.weekday()) % 7
    january = LETTERS[sunday_from(1, 1)]
    march = LETTERS[(31 + 28 + sunday_from(3, 1)) % 7]
    return january if january == march else january + march


def _epacts(first_year, first_epact, gregorian):
    """The epact of every year, counted year by year from a published one, as the tables do:
    11 days more each year (the lunar year is 11 days short), 12 after the 19th year of the
    cycle (the saut de la lune); in the Gregorian calendar one day less in each century year
    without a leap day (the solar equation) and one more in 1800, 2100... 3900, eight centuries
    in 25 (the lunar equation)."""
    def correction(year):
        if not gregorian or year % 100:
            return 0
        solar = -1 if year % 400 else 0
        lunar = 1 if year in range(1800, 4000, 300) else 0
        return solar + lunar

    epacts = {first_year: first_epact}
    for year in range(first_year + 1, LAST_YEAR + 1):
        step = 12 if golden_number(year - 1) == 19 else 11
        epacts[year] = (epacts[year - 1] + step + correction(year)) % 30
    for year in range(first_year - 1, JULIAN_FIRST_YEAR - 1, -1):
        step = 12 if golden_number(year) == 19 else 11
        epacts[year] = (epacts[year + 1] - step - correction(year + 1)) % 30
    return epacts


# From published epacts: the Gregorian one of 2009 is 3 (Almanach des PTT 2009), the Julian one
# of 2006 is 9 (R. Delclos, "Le calcul de l'épacte").
GREGORIAN_EPACTS = _epacts(2009, 3, True)
JULIAN_EPACTS = _epacts(2006, 9, False)


def comput(year, julian):
    """The comput of the year: the CSV's fields of dorvix --comput, as the definitions give
    them; the Julian one also the Orthodox calendar's."""
    return {"nombre-d-or": str(golden_number(year)),
            "epacte": str((JULIAN_EPACTS if julian else GREGORIAN_EPACTS)[year]),
            "lettres-dominicales": dominical_letters(year, julian),
            "cycle-solaire": str(solar_cycle(year)),
            "indiction": str(indiction(year)),
            "periode-julienne": str(julian_period(year))}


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
