// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the window "Dater un acte" writes about one day, from calc's facts: the day in both
// calendars, the movable days that fall on it, a Sunday's place in its year.

#include "calendars.h"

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
QList<DayFact> DayFactsOf(QDate day, Calendar calendar, const QLocale &dates);

// The facts as lines of text, "label : value".
QStringList FactLines(const QList<DayFact> &facts);

// The calendar beside `calendar`: the Julian for the Gregorian, the Gregorian for the Julian.
Calendar OtherLatinCalendar(Calendar calendar);

// The names of the movable days of `calendar`'s cycle that fall on `day`, a day of a feast of
// several with its rank: "Rogations (2e jour)".
QStringList MovableDayNames(QDate day, Calendar calendar);
