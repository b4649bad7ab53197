// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The tests' fixed days, written by hand from the published calendars and laws, independently
// of FixedDayTable: the Roman calendar of 1570 (Missale Romanum of Pius V) as France kept it,
// the decree Cum nostra hac aetate of 1955, the code of rubrics of 1960, the Calendarium Romanum
// of 1969 and the proper calendar of France, the missal of 2002; France's laws for the days off.
// Each line: the day's word, the years (both included), its day and month then. A day absent
// from a year has no line for it. Saint Mathias's 25 February of a leap year is a rule of its
// own (LeapYearMathias below).

namespace ReferenceFixedDays
{

struct Dated {
    const char *word;
    int first;
    int last;
    int day;
    int month;
};

// The first year of the Julian calendar's days, from which the ancient days are kept; the
// Gregorian's are asked from 1583 only. The days that entered the calendar later have their
// first years: Toussaint 835 (Louis the Pious), Morts 998 (Odilo of Cluny), Saint-Louis 1298,
// Sainte-Anne 1382 (Urban VI), Visitation 1441 (council of Basel), Conception 1477
// (Sixtus IV), Saint-Joseph 1479; Saint-Benoît 673 (Fleury), Saint-Gilles 721, Saint-Remi on
// 1 October 852 (Hincmar's translation); Nativité Notre-Dame 688 (Sergius I, Liber
// pontificalis), Saint-Blaise 865 (Usuard's martyrology), Sainte-Catherine 1033 (her relics at
// Rouen), Madeleine 1050 (Leo IX's bull for Vézelay), Saint-Nicolas 1087 (the translation to
// Bari); Saints-Philippe-et-Jacques 570 (the dedication of their basilica in Rome).
inline constexpr int First = 532;
inline constexpr int Last = 4099;

inline constexpr Dated Dates[] = {
    {"circoncision", First, Last, 1, 1},
    {"sainte-genevieve", First, Last, 3, 1},
    {"epiphanie", First, Last, 6, 1},
    {"saint-hilaire", First, 1969, 14, 1},
    {"saint-hilaire", 1970, Last, 13, 1},
    {"saint-antoine", First, Last, 17, 1},
    {"saint-sebastien", First, Last, 20, 1},
    {"sainte-agnes", First, Last, 21, 1},
    {"saint-vincent", First, Last, 22, 1},
    {"conversion-de-saint-paul", First, Last, 25, 1},
    {"chandeleur", First, Last, 2, 2},
    {"saint-blaise", 865, Last, 3, 2},
    {"sainte-agathe", First, Last, 5, 2},
    {"chaire-de-saint-pierre", First, Last, 22, 2},
    {"saint-mathias", First, 1969, 24, 2},
    {"saint-mathias", 1970, Last, 14, 5},
    {"saint-joseph", 1479, Last, 19, 3},
    {"saint-benoit", 673, 1969, 21, 3},
    {"saint-benoit", 1970, Last, 11, 7},
    {"annonciation", First, Last, 25, 3},
    {"saint-georges", First, Last, 23, 4},
    {"saint-marc", First, Last, 25, 4},
    {"fete-du-travail", 1947, Last, 1, 5},
    {"saints-philippe-et-jacques", 570, 1955, 1, 5},
    {"saints-philippe-et-jacques", 1956, 1969, 11, 5},
    {"saints-philippe-et-jacques", 1970, Last, 3, 5},
    {"sainte-croix-de-mai", First, 1960, 3, 5},
    {"saint-jean-porte-latine", First, 1960, 6, 5},
    {"fete-de-la-victoire", 1953, Last, 8, 5},
    {"sainte-petronille", First, 1969, 31, 5},
    {"saint-barnabe", First, Last, 11, 6},
    {"saint-jean-baptiste", First, Last, 24, 6},
    {"saints-pierre-et-paul", First, Last, 29, 6},
    {"visitation", 1441, 1969, 2, 7},
    {"visitation", 1970, Last, 31, 5},
    {"saint-martin-d-ete", First, Last, 4, 7},
    {"fete-nationale", 1880, Last, 14, 7},
    {"madeleine", 1050, Last, 22, 7},
    {"saint-jacques", First, Last, 25, 7},
    {"sainte-anne", 1382, Last, 26, 7},
    {"saint-pierre-es-liens", First, 1960, 1, 8},
    {"saint-laurent", First, Last, 10, 8},
    {"assomption", First, Last, 15, 8},
    {"saint-barthelemy", First, Last, 24, 8},
    {"saint-louis", 1298, Last, 25, 8},
    {"decollation-de-saint-jean", First, Last, 29, 8},
    {"saint-gilles", 721, 1969, 1, 9},
    {"nativite-notre-dame", 688, Last, 8, 9},
    {"sainte-croix", First, Last, 14, 9},
    {"saint-matthieu", First, Last, 21, 9},
    {"saint-michel", First, Last, 29, 9},
    {"saint-remi", 852, 1969, 1, 10},
    {"saint-remi", 1970, Last, 15, 1},
    {"saint-denis", First, Last, 9, 10},
    {"saint-luc", First, Last, 18, 10},
    {"saints-simon-et-jude", First, Last, 28, 10},
    {"toussaint", 835, Last, 1, 11},
    {"morts", 998, Last, 2, 11},
    {"saint-martin", First, Last, 11, 11},
    {"armistice", 1922, Last, 11, 11},
    {"sainte-catherine", 1033, 1969, 25, 11},
    {"sainte-catherine", 2002, Last, 25, 11},
    {"saint-andre", First, Last, 30, 11},
    {"saint-nicolas", 1087, Last, 6, 12},
    {"conception", 1477, Last, 8, 12},
    {"sainte-luce", First, Last, 13, 12},
    {"saint-thomas", First, 1969, 21, 12},
    {"saint-thomas", 1970, Last, 3, 7},
    {"noel", First, Last, 25, 12},
    {"saint-etienne", First, Last, 26, 12},
    {"saint-jean-l-evangeliste", First, Last, 27, 12},
    {"innocents", First, Last, 28, 12},
    {"saint-sylvestre", First, Last, 31, 12},
};

// The civil days, which only France's civil (Gregorian) calendar keeps.
inline constexpr const char *CivilDays[] = {"fete-du-travail", "fete-de-la-victoire",
                                            "fete-nationale", "armistice"};

// France's days off by law, each from the law that made it so (help/fixes.html cites them).
inline constexpr Dated Holidays[] = {
    // `day` and `month` unused: the years only.
    {"noel", 1802, Last, 0, 0},
    {"assomption", 1802, Last, 0, 0},
    {"toussaint", 1802, Last, 0, 0},
    {"circoncision", 1810, Last, 0, 0},
    {"fete-nationale", 1880, Last, 0, 0},
    {"armistice", 1922, Last, 0, 0},
    {"fete-du-travail", 1947, Last, 0, 0},
    {"fete-de-la-victoire", 1953, 1958, 0, 0},
    {"fete-de-la-victoire", 1982, Last, 0, 0},
};

// In a leap year of the calendar counted in, Saint Mathias falls on 25 February, after the
// doubled 24th, up to and including 1969.
inline constexpr int LastLeapYearMathias = 1969;

} // namespace ReferenceFixedDays
