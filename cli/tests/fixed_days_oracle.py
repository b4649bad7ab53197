# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The tests' fixed days, written out here once for the Python checks and never taken from the
program: each day's word, its date in each era, from the Roman calendar of 1570 (Missale
Romanum of Pius V) as France kept it, the decree Cum nostra hac aetate (1955), the code of
rubrics of 1960, the Calendarium Romanum of 1969 with France's proper calendar, the missal of
2002; the years France's laws made a day off. The Annonciation's celebration follows from
Easter, which python3-dateutil gives (feast_oracle.easter).
"""

import datetime

import feast_oracle as oracle

FIRST, LAST = oracle.FIRST_YEAR, oracle.LAST_YEAR
# The Julian calendar's first year, from which the ancient days are kept. The others from the
# year they entered the calendar France kept: Benedict's relics at Fleury (c. 673), Giles dead
# about 720, Remi's translation at Reims on 1 October 852, the Toussaint of Louis the Pious
# (835), the Morts of Odilo of Cluny (998), Louis IX's first feast (1298), Anne by Urban VI
# (1382), the Visitation from the council of Basel (1441), the Conception of Sixtus IV (1477),
# Joseph in his breviary (1479); the Nativity of Mary of pope Sergius I (Liber pontificalis: 688),
# its octave of Innocent IV (1243); Blaise in Usuard's martyrology (about 865); Catherine's
# relics at Rouen (1033); the Madeleine of Vézelay, Leo IX's bull of 1050; Nicholas translated
# to Bari (1087); Philip and James from the dedication of their basilica in Rome (1 May 570).
ANCIENT = oracle.JULIAN_FIRST_YEAR

# word: [(first year, last year, day, month)], in the table's order.
DATES = {
    "circoncision": [(ANCIENT, LAST, 1, 1)],
    "sainte-genevieve": [(ANCIENT, LAST, 3, 1)],
    "epiphanie": [(ANCIENT, LAST, 6, 1)],
    "saint-hilaire": [(ANCIENT, 1969, 14, 1), (1970, LAST, 13, 1)],
    "saint-antoine": [(ANCIENT, LAST, 17, 1)],
    "saint-sebastien": [(ANCIENT, LAST, 20, 1)],
    "sainte-agnes": [(ANCIENT, LAST, 21, 1)],
    "saint-vincent": [(ANCIENT, LAST, 22, 1)],
    "conversion-de-saint-paul": [(ANCIENT, LAST, 25, 1)],
    "chandeleur": [(ANCIENT, LAST, 2, 2)],
    "saint-blaise": [(865, LAST, 3, 2)],
    "sainte-agathe": [(ANCIENT, LAST, 5, 2)],
    "chaire-de-saint-pierre": [(ANCIENT, LAST, 22, 2)],
    "saint-mathias": [(ANCIENT, 1969, 24, 2), (1970, LAST, 14, 5)],
    "saint-joseph": [(1479, LAST, 19, 3)],
    "saint-benoit": [(673, 1969, 21, 3), (1970, LAST, 11, 7)],
    "annonciation": [(ANCIENT, LAST, 25, 3)],
    "saint-georges": [(ANCIENT, LAST, 23, 4)],
    "saint-marc": [(ANCIENT, LAST, 25, 4)],
    "fete-du-travail": [(1947, LAST, 1, 5)],
    "saints-philippe-et-jacques": [(570, 1955, 1, 5), (1956, 1969, 11, 5), (1970, LAST, 3, 5)],
    "sainte-croix-de-mai": [(ANCIENT, 1960, 3, 5)],
    "saint-jean-porte-latine": [(ANCIENT, 1960, 6, 5)],
    "fete-de-la-victoire": [(1953, LAST, 8, 5)],
    "sainte-petronille": [(ANCIENT, 1969, 31, 5)],
    "saint-barnabe": [(ANCIENT, LAST, 11, 6)],
    "saint-jean-baptiste": [(ANCIENT, LAST, 24, 6)],
    "saints-pierre-et-paul": [(ANCIENT, LAST, 29, 6)],
    "visitation": [(1441, 1969, 2, 7), (1970, LAST, 31, 5)],
    "saint-martin-d-ete": [(ANCIENT, LAST, 4, 7)],
    "fete-nationale": [(1880, LAST, 14, 7)],
    "madeleine": [(1050, LAST, 22, 7)],
    "saint-jacques": [(ANCIENT, LAST, 25, 7)],
    "sainte-anne": [(1382, LAST, 26, 7)],
    "saint-pierre-es-liens": [(ANCIENT, 1960, 1, 8)],
    "saint-laurent": [(ANCIENT, LAST, 10, 8)],
    "assomption": [(ANCIENT, LAST, 15, 8)],
    "saint-barthelemy": [(ANCIENT, LAST, 24, 8)],
    "saint-louis": [(1298, LAST, 25, 8)],
    "decollation-de-saint-jean": [(ANCIENT, LAST, 29, 8)],
    "saint-gilles": [(721, 1969, 1, 9)],
    "nativite-notre-dame": [(688, LAST, 8, 9)],
    "sainte-croix": [(ANCIENT, LAST, 14, 9)],
    "saint-matthieu": [(ANCIENT, LAST, 21, 9)],
    "saint-michel": [(ANCIENT, LAST, 29, 9)],
    "saint-remi": [(852, 1969, 1, 10), (1970, LAST, 15, 1)],
    "saint-denis": [(ANCIENT, LAST, 9, 10)],
    "saint-luc": [(ANCIENT, LAST, 18, 10)],
    "saints-simon-et-jude": [(ANCIENT, LAST, 28, 10)],
    "toussaint": [(835, LAST, 1, 11)],
    "morts": [(998, LAST, 2, 11)],
    "saint-martin": [(ANCIENT, LAST, 11, 11)],
    "armistice": [(1922, LAST, 11, 11)],
    "sainte-catherine": [(1033, 1969, 25, 11), (2002, LAST, 25, 11)],
    "saint-andre": [(ANCIENT, LAST, 30, 11)],
    "saint-nicolas": [(1087, LAST, 6, 12)],
    "conception": [(1477, LAST, 8, 12)],
    "sainte-luce": [(ANCIENT, LAST, 13, 12)],
    "saint-thomas": [(ANCIENT, 1969, 21, 12), (1970, LAST, 3, 7)],
    "noel": [(ANCIENT, LAST, 25, 12)],
    "saint-etienne": [(ANCIENT, LAST, 26, 12)],
    "saint-jean-l-evangeliste": [(ANCIENT, LAST, 27, 12)],
    "innocents": [(ANCIENT, LAST, 28, 12)],
    "saint-sylvestre": [(ANCIENT, LAST, 31, 12)],
}
WORDS = list(DATES)

# The civil days of France, which a Julian register never names.
CIVIL = {"fete-du-travail", "fete-de-la-victoire", "fete-nationale", "armistice"}

# The years each was a day off by law: the arrêté of 29 germinal an X (1802); the avis of the
# Conseil d'État of 13 March 1810; the laws of 6 July 1880, 24 October 1922, 30 April 1947,
# 20 March 1953 (to the decree of 11 April 1959) and 23 September 1981.
HOLIDAYS = {
    "noel": [(1802, LAST)], "assomption": [(1802, LAST)], "toussaint": [(1802, LAST)],
    "circoncision": [(1810, LAST)], "fete-nationale": [(1880, LAST)],
    "armistice": [(1922, LAST)], "fete-du-travail": [(1947, LAST)],
    "fete-de-la-victoire": [(1953, 1958), (1982, LAST)],
}


def is_leap(year, julian):
    return year % 4 == 0 if julian else (year % 4 == 0 and (year % 100 != 0 or year % 400 == 0))


def day_of(word, year, julian):
    """The real day of the fixed day in `year` of its calendar; None when it is not kept."""
    if julian and word in CIVIL:
        return None
    for first, last, day, month in DATES[word]:
        if first <= year <= last:
            # Saint Mathias after the doubled 24 February of a leap year, until 1969.
            if word == "saint-mathias" and month == 2 and is_leap(year, julian):
                day = 25
            if julian:
                return oracle.civil_of_julian(year, month, day)
            return datetime.date(year, month, day)
    return None


def holiday(word, year, julian):
    return not julian and any(first <= year <= last for first, last in HOLIDAYS.get(word, []))


def annonciation_celebrated(year, julian):
    """The day the Annonciation was celebrated when not on 25 March: after the Quasimodo when in
    Holy Week or Easter week, on the Monday when on a Sunday of Lent; None otherwise."""
    day = day_of("annonciation", year, julian)
    easter = oracle.easter(year, julian)
    if -7 <= (day - easter).days <= 7:
        return easter + datetime.timedelta(days=8)
    if day.weekday() == oracle.SUNDAY:
        return day + datetime.timedelta(days=1)
    return None
