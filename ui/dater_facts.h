// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the window "Dater un acte" writes about one day, from calc's facts of the day (DayFacts):
// the day in both calendars, its Republican date where it has one, the movable and fixed days
// that fall on it, a Sunday's place in its year.

#include "calendars.h"
#include "feasts.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// One fact: its label and its value, written "label : value".
struct DayFact {
    QString label;
    QString value;
};

// The facts of `day` read in `calendar` (Gregorian or Julian), the day in that calendar first;
// the long dates as `dates` writes them. Its year, in `calendar`'s numbering, must lie in
// ActYears (the reading checks it).
QList<DayFact> ShownFactsOf(QDate day, Calendar calendar, const QLocale &dates);

// The facts as lines of text, "label : value".
QStringList FactLines(const QList<DayFact> &facts);

// The names of the movable days `falling`, a day of a feast of several with its rank:
// "Rogations (2e jour)".
QStringList MovableDayNames(const QList<FeastOnDay> &falling);

// The fixed days `day` is, or is the eve, the morrow or the octave of, in `calendar`:
// "la Saint-Jean-Baptiste", "veille de la Saint-Jean-Baptiste".
QStringList FixedDayNames(QDate day, Calendar calendar);
