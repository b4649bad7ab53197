// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The place of each of the selection's dates in its year (--jour), in their order, each in every
// calendar it was read in: the day in the other calendar, its Republican date on the days that
// calendar was used (calc/republican.h), the movable days of its calendar's
// cycle that fall on it (each day of the Rogations and the Quatre-Temps), those of the other
// cycles of the selection (the Orthodox, with --orthodoxe), and for a Sunday its place in the
// year as the registers write it (calc/sunday_place.h). A table has no room for the few facts of
// a date, of a number that varies and with names of up to 50 characters: the place of a date is
// written as texts or comma-separated values, and a date is no event of a calendar file.

#include "day_facts.h"
#include "output_forms.h"
#include "selection.h"

// A block for each date, an empty line between two:
//   Calendrier Grégorien - Jour :  dimanche 23 avril 1702
//     Dans le calendrier julien : dimanche 12 avril 1702
//     Fête mobile : Quasimodo
//     Fête orthodoxe : Dimanche de Thomas
//     Place du dimanche : dimanche de Quasimodo
//                         1er dimanche après Pâques
// and on a day of the Republican calendar, after the other calendar's line:
//     Calendrier républicain : 12 pluviôse an III (duodi de la 2e décade),
//                              jour du brocoli
// (a jour complémentaire: "2e jour complémentaire an II," then "jour du Génie");
// the long dates as the selection's regional settings write them; a day of a feast of several
// days is followed by its rank ("Rogations (2e jour)"). Every line keeps within 80 columns.
// The pieces of both forms, for the forms that write a day's place after their own words
// (--lire): the cycles named besides each day's own, a day's block of texts, the CSV's header
// and a day's row, each ended by a line feed.
QList<Calendar> OtherCyclesOf(const Selection &selection);
QString DayTextBlock(const DayFacts &facts, const QLocale &regional);
// The CSV's columns after the Sunday's, the same for every row of a run: the style a date was
// typed in (--style), and the years of the styles when a date of the run lies before 1567.
struct DayCsvExtras {
    bool typedStyle = false;
    bool oldStyles = false;
};
QString DayCsvHeader(const QList<Calendar> &otherCycles, DayCsvExtras extras = {});
QString DayCsvRow(const DayFacts &facts, DayCsvExtras extras = {});

bool WriteDayTexts(const Selection &selection, const OutputSink &sink);

// Comma-separated values, the same in every locale: the header
// "date,calendrier,jour-de-la-semaine,date-gregorienne,date-julienne,date-republicaine,
// fetes-mobiles" (then "fetes-mobiles-orthodoxe" with --orthodoxe) and "dimanche", then a row for
// each date and calendar: the date as read, in ISO 8601 in its calendar's numbers, that
// calendar's word, the weekday, the same day in Gregorian and in Julian numbers, its Republican
// date ("12 pluviôse an III", "2e jour complémentaire an II"; empty on the days that calendar
// was not used), the words of the movable days that
// fall on it separated by blanks, and a Sunday's names separated by " ; ", quoted as RFC 4180
// wants it where they hold a comma.
bool WriteDayCsv(const Selection &selection, const OutputSink &sink);
