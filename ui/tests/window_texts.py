# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The window's texts that the Python checks of the real window (AT-SPI, Orca) expect.

The C++ tests have theirs in testsupport/expected_texts.h; these are the same texts, for the
checks that run the built program from Python.
"""

import datetime

CAPTION = "Calcul du Jour de Pâques - Calendrier Grégorien & Julien."
YEAR_PROMPT = "Indiquez l'Année recherchée (Entre 1950 et 2100)"
STATUS_AFTER_GREGORIAN = "Choisissez une Option de Calcul ..."
STATUS_AFTER_REFRESH = "Choisissez une Année et une Option de Calcul ..."

# Gregorian 2009, the feasts as the window writes them: prefix, the real day (which the verb
# compares with today), then the long date, in the order of the lines.
GREGORIAN_2009 = [
    ("  Le Mardi-Gras ", datetime.date(2009, 2, 24), "mardi 24 février 2009"),
    ("  Le Jour des Cendres ", datetime.date(2009, 2, 25), "mercredi 25 février 2009"),
    ("  Pâques ", datetime.date(2009, 4, 12), "dimanche 12 avril 2009"),
    ("  L'Ascension ", datetime.date(2009, 5, 21), "jeudi 21 mai 2009"),
    ("  La Pentecôte ", datetime.date(2009, 5, 31), "dimanche 31 mai 2009"),
]


def verb(day):
    """The verb of a feast's line: the feast's day compared with today's."""
    today = datetime.date.today()
    return "est le " if day == today else ("était le " if day < today else "sera le ")
