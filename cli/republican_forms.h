// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The concordance of the Republican calendar (--republicain), Gregorian year after year, as the
// tables of the time printed it: the real day of each Republican month's first day and of each
// jour complémentaire in the year, with the first and the last days of each time the calendar
// was used (calc/republican.h). Its years are those the calendar was used in, 1792 to 1805 and
// 1871. A table has no room for it: a year holds the first days of parts of two Republican
// years, and the jours complémentaires.

#include "output_forms.h"
#include "selection.h"

// A block for each year, an empty line between two:
//   Calendrier Républicain - Année :  1795
//     1er pluviôse an III : mardi 20 janvier 1795
//     ...
//     Jours complémentaires de l'an III :
//       1er, jour de la Vertu : jeudi 17 septembre 1795
//       ...
//     1er vendémiaire an IV : mercredi 23 septembre 1795
// the long dates as the selection's regional settings write them; the first and the last day
// of a use end with what they were ("premier jour du calendrier"). Every line keeps within
// 80 columns.
bool WriteRepublicanTexts(const Selection &selection, const OutputSink &sink);

// Comma-separated values, the same in every locale: the header
// "annee,date-gregorienne,date-republicaine,nom-du-jour,usage", then a row for each day: the
// Gregorian year, the day in ISO 8601, its Republican date ("1er pluviôse an III",
// "2e jour complémentaire an II"), its name ("jour de la lauréole"), and "premier-jour" or
// "dernier-jour" for the first and the last day of a use.
bool WriteRepublicanCsv(const Selection &selection, const OutputSink &sink);

// An iCalendar file of the same days, each a whole day whose summary is its Republican date and
// whose description gives its décade's day, its name and its real day; an event's UID depends
// only on its day.
bool WriteRepublicanIcs(const Selection &selection, const OutputSink &sink);

// The refusal line of a year the calendar was not used in, and of a range of such years.
QString RepublicanYearRefusal(const QString &typed);
QString RepublicanRangeRefusal(const QString &first, const QString &last);
