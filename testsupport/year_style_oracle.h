// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The styles of the year worked by hand from a table of Easters, as a historian converts a date
// with a printed one. year_style_oracle_check.py checks every row against python3-dateutil's
// Easters. The Julian Easters used: 11 April 1563, 2 April 1564, 22 April 1565, 14 April 1566;
// the Gregorian ones: 2 April 1600, 22 April 1601.
//
// Every date is written in its calendar's own numbers (Julian ones for the Julian calendar).

#include "calendars.h"
#include "year_styles.h"

#include <array>

namespace YearStyleOracle
{

struct Numbers {
    int year;
    int month;
    int day;
};

// A day and month written with a year in a style, and the real days they name, earliest first.
struct WrittenCase {
    const char *name;
    YearStyle style;
    Calendar calendar;
    int day;
    int month;
    int writtenYear;
    int count;
    std::array<Numbers, 2> days;
};

// clang-format off
inline constexpr WrittenCase WrittenCases[] = {
    // 1 January: the day before and the day of the new year; 29 February only in a leap year.
    {"CirconcisionLastDay", YearStyle::Circoncision, Calendar::Julian, 31, 12, 1563, 1, {{{1563, 12, 31}}}},
    {"CirconcisionFirstDay", YearStyle::Circoncision, Calendar::Julian, 1, 1, 1564, 1, {{{1564, 1, 1}}}},
    {"CirconcisionNoLeapDay", YearStyle::Circoncision, Calendar::Julian, 29, 2, 1563, 0, {}},
    {"CirconcisionLeapDay", YearStyle::Circoncision, Calendar::Julian, 29, 2, 1564, 1, {{{1564, 2, 29}}}},
    {"CirconcisionJulianLeapCentury", YearStyle::Circoncision, Calendar::Julian, 29, 2, 1500, 1, {{{1500, 2, 29}}}},
    {"CirconcisionGregorianNoLeapCentury", YearStyle::Circoncision, Calendar::Gregorian, 29, 2, 1700, 0, {}},
    // Noël: the year 1564 runs from 25 December 1563 to 24 December 1564.
    {"NoelLastDay", YearStyle::Noel, Calendar::Julian, 24, 12, 1563, 1, {{{1563, 12, 24}}}},
    {"NoelFirstDay", YearStyle::Noel, Calendar::Julian, 25, 12, 1564, 1, {{{1563, 12, 25}}}},
    {"NoelDaysBeforeJanuary", YearStyle::Noel, Calendar::Julian, 31, 12, 1564, 1, {{{1563, 12, 31}}}},
    {"NoelFirstJanuary", YearStyle::Noel, Calendar::Julian, 1, 1, 1564, 1, {{{1564, 1, 1}}}},
    {"NoelChristmasOfYearBefore", YearStyle::Noel, Calendar::Julian, 25, 12, 1563, 1, {{{1562, 12, 25}}}},
    // Annonciation (Florentine): the year 1563 runs from 25 March 1563 to 24 March 1564.
    {"AnnonciationLastDay", YearStyle::Annonciation, Calendar::Julian, 24, 3, 1563, 1, {{{1564, 3, 24}}}},
    {"AnnonciationFirstDay", YearStyle::Annonciation, Calendar::Julian, 25, 3, 1563, 1, {{{1563, 3, 25}}}},
    {"AnnonciationJanuary", YearStyle::Annonciation, Calendar::Julian, 1, 1, 1563, 1, {{{1564, 1, 1}}}},
    {"AnnonciationDecember", YearStyle::Annonciation, Calendar::Julian, 31, 12, 1563, 1, {{{1563, 12, 31}}}},
    {"AnnonciationLeapDayOfNextYear", YearStyle::Annonciation, Calendar::Julian, 29, 2, 1563, 1, {{{1564, 2, 29}}}},
    {"AnnonciationNoLeapDay", YearStyle::Annonciation, Calendar::Julian, 29, 2, 1564, 0, {}},
    // Pisan: the year 1564 runs from 25 March 1563 to 24 March 1564.
    {"PisanLastDay", YearStyle::Pisan, Calendar::Julian, 24, 3, 1564, 1, {{{1564, 3, 24}}}},
    {"PisanFirstDay", YearStyle::Pisan, Calendar::Julian, 25, 3, 1564, 1, {{{1563, 3, 25}}}},
    {"PisanDecember", YearStyle::Pisan, Calendar::Julian, 31, 12, 1564, 1, {{{1563, 12, 31}}}},
    {"PisanJanuary", YearStyle::Pisan, Calendar::Julian, 1, 1, 1564, 1, {{{1564, 1, 1}}}},
    // Pâques: 1563 runs from 11 April 1563 to 1 April 1564; 1564 from 2 April 1564 to
    // 21 April 1565, so 2 to 21 April come twice; 1565 from 22 April 1565 to 13 April 1566, so
    // 14 to 21 April never come.
    {"PaquesFirstDay", YearStyle::Paques, Calendar::Julian, 11, 4, 1563, 1, {{{1563, 4, 11}}}},
    {"PaquesDayBeforeEaster", YearStyle::Paques, Calendar::Julian, 10, 4, 1563, 0, {}},
    {"PaquesLastDay", YearStyle::Paques, Calendar::Julian, 1, 4, 1563, 1, {{{1564, 4, 1}}}},
    {"PaquesAfterLastDay", YearStyle::Paques, Calendar::Julian, 2, 4, 1563, 0, {}},
    {"PaquesMarchOfNextYear", YearStyle::Paques, Calendar::Julian, 20, 3, 1563, 1, {{{1564, 3, 20}}}},
    {"PaquesJanuaryOfNextYear", YearStyle::Paques, Calendar::Julian, 1, 1, 1563, 1, {{{1564, 1, 1}}}},
    {"PaquesDecember", YearStyle::Paques, Calendar::Julian, 31, 12, 1563, 1, {{{1563, 12, 31}}}},
    {"PaquesTwiceFirst", YearStyle::Paques, Calendar::Julian, 2, 4, 1564, 2, {{{1564, 4, 2}, {1565, 4, 2}}}},
    {"PaquesTwiceLast", YearStyle::Paques, Calendar::Julian, 21, 4, 1564, 2, {{{1564, 4, 21}, {1565, 4, 21}}}},
    {"PaquesOnceBeforeTwice", YearStyle::Paques, Calendar::Julian, 1, 4, 1564, 1, {{{1565, 4, 1}}}},
    {"PaquesOnceAfterTwice", YearStyle::Paques, Calendar::Julian, 22, 4, 1564, 1, {{{1564, 4, 22}}}},
    {"PaquesNeverFirst", YearStyle::Paques, Calendar::Julian, 14, 4, 1565, 0, {}},
    {"PaquesNeverLast", YearStyle::Paques, Calendar::Julian, 21, 4, 1565, 0, {}},
    {"PaquesAfterNever", YearStyle::Paques, Calendar::Julian, 22, 4, 1565, 1, {{{1565, 4, 22}}}},
    {"PaquesBeforeNever", YearStyle::Paques, Calendar::Julian, 13, 4, 1565, 1, {{{1566, 4, 13}}}},
    {"PaquesLeapDay", YearStyle::Paques, Calendar::Julian, 29, 2, 1563, 1, {{{1564, 2, 29}}}},
    {"PaquesGregorianTwice", YearStyle::Paques, Calendar::Gregorian, 2, 4, 1600, 2, {{{1600, 4, 2}, {1601, 4, 2}}}},
    {"PaquesGregorianLastDay", YearStyle::Paques, Calendar::Gregorian, 21, 4, 1600, 2, {{{1600, 4, 21}, {1601, 4, 21}}}},
    {"PaquesGregorianOnce", YearStyle::Paques, Calendar::Gregorian, 22, 4, 1600, 1, {{{1600, 4, 22}}}},
    // Pâques au Samedi saint: 1563 runs from 10 April 1563 to 31 March 1564.
    {"SamediFirstDay", YearStyle::PaquesSamedi, Calendar::Julian, 10, 4, 1563, 1, {{{1563, 4, 10}}}},
    {"SamediDayBefore", YearStyle::PaquesSamedi, Calendar::Julian, 9, 4, 1563, 0, {}},
    {"SamediLastDay", YearStyle::PaquesSamedi, Calendar::Julian, 31, 3, 1563, 1, {{{1564, 3, 31}}}},
    {"SamediAfterLastDay", YearStyle::PaquesSamedi, Calendar::Julian, 1, 4, 1563, 0, {}},
    {"SamediTwice", YearStyle::PaquesSamedi, Calendar::Julian, 1, 4, 1564, 2, {{{1564, 4, 1}, {1565, 4, 1}}}},
    {"SamediEasterOfNextYearOnce", YearStyle::PaquesSamedi, Calendar::Julian, 21, 4, 1564, 1, {{{1564, 4, 21}}}},
    // Numbers naming no day.
    {"NoThirtiethFebruary", YearStyle::Paques, Calendar::Julian, 30, 2, 1563, 0, {}},
    {"NoThirteenthMonth", YearStyle::Noel, Calendar::Julian, 1, 13, 1563, 0, {}},
};

// A real day, the year a style counts it in, and the date as a register writes it.
struct CountedCase {
    const char *name;
    YearStyle style;
    Calendar calendar;
    Numbers day;
    int styleYear;
    const char *registerText;
};

inline constexpr CountedCase CountedCases[] = {
    {"PaquesMarch", YearStyle::Paques, Calendar::Julian, {1564, 3, 20}, 1563, "20 mars 1563/64"},
    {"SamediMarch", YearStyle::PaquesSamedi, Calendar::Julian, {1564, 3, 20}, 1563, "20 mars 1563/64"},
    {"CirconcisionMarch", YearStyle::Circoncision, Calendar::Julian, {1564, 3, 20}, 1564, "20 mars 1564"},
    {"NoelMarch", YearStyle::Noel, Calendar::Julian, {1564, 3, 20}, 1564, "20 mars 1564"},
    {"AnnonciationMarch", YearStyle::Annonciation, Calendar::Julian, {1564, 3, 20}, 1563, "20 mars 1563/64"},
    {"PisanMarch", YearStyle::Pisan, Calendar::Julian, {1564, 3, 20}, 1564, "20 mars 1564"},
    {"PaquesHolySaturday", YearStyle::Paques, Calendar::Julian, {1564, 4, 1}, 1563, "1 avril 1563/64"},
    {"SamediHolySaturday", YearStyle::PaquesSamedi, Calendar::Julian, {1564, 4, 1}, 1564, "1 avril 1564"},
    {"PaquesEasterDay", YearStyle::Paques, Calendar::Julian, {1564, 4, 2}, 1564, "2 avril 1564"},
    {"PaquesDayTwiceSecond", YearStyle::Paques, Calendar::Julian, {1565, 4, 2}, 1564, "2 avril 1564/65"},
    {"NoelChristmas", YearStyle::Noel, Calendar::Julian, {1563, 12, 25}, 1564, "25 décembre 1563/64"},
    {"NoelChristmasEve", YearStyle::Noel, Calendar::Julian, {1563, 12, 24}, 1563, "24 décembre 1563"},
    {"PisanAnnunciation", YearStyle::Pisan, Calendar::Julian, {1563, 3, 25}, 1564, "25 mars 1563/64"},
    {"PisanEve", YearStyle::Pisan, Calendar::Julian, {1563, 3, 24}, 1563, "24 mars 1563"},
    {"AnnonciationAnnunciation", YearStyle::Annonciation, Calendar::Julian, {1563, 3, 25}, 1563, "25 mars 1563"},
    {"AnnonciationEve", YearStyle::Annonciation, Calendar::Julian, {1563, 3, 24}, 1562, "24 mars 1562/63"},
    {"CenturyChange", YearStyle::Annonciation, Calendar::Julian, {1600, 2, 10}, 1599, "10 février 1599/1600"},
    {"NextCenturyZero", YearStyle::Paques, Calendar::Julian, {1501, 1, 6}, 1500, "6 janvier 1500/01"},
    {"GregorianPaques", YearStyle::Paques, Calendar::Gregorian, {1601, 4, 21}, 1600, "21 avril 1600/01"},
    {"GregorianPaquesEaster", YearStyle::Paques, Calendar::Gregorian, {1601, 4, 22}, 1601, "22 avril 1601"},
    {"FirstJulianYear", YearStyle::Paques, Calendar::Julian, {533, 1, 1}, 532, "1 janvier 532/33"},
};
// How the hand found a day that a name gives, in one real year: Easter moved by `offset` days,
// or the day and month of a fixed day; then, for a relation ("le mardi après"), the first
// `weekdayAfter` (1 Monday to 7 Sunday) strictly after it, 0 for none.
enum class Anchor { Easter, Date };

// A text naming a day with a year of a style, read as the style counts it: the real days, in the
// calendar's numbers, whose own year in the style is the one written (those of the real year
// before, the same or the next), earliest first; none when the style's year has no such day or
// it lies outside the calendar's years (532 to 4099 in the Julian calendar).
struct ReadCase {
    const char *name;
    YearStyle style;
    Calendar calendar;
    const char *text;
    int writtenYear;
    Anchor anchor;
    int offset;
    int month;
    int day;
    int weekdayAfter;
    int count;
    std::array<Numbers, 2> days;
};

// The Julian Easters used beyond those above: 6 April 1382, 22 March 1383, 3 April 1401,
// 26 March 1402, 9 April 1447, 24 March 1448, 13 April 1449, 5 April 1450, 25 April 1451,
// 9 April 1452, 29 March 1562, 27 March 533, 27 March 4100; the Gregorian ones: 2 April 1600,
// 22 April 1601. 11 November 1401 was a Friday, 11 November 1402 a Saturday.
inline constexpr ReadCase ReadCases[] = {
    // Mardi-Gras 1563 of the style de Pâques is that of 1564: the year 1563 runs from Easter
    // 1563 to the eve of Easter 1564, and a movable day before Easter belongs to the year before.
    {"PaquesMardiGras", YearStyle::Paques, Calendar::Julian, "mardi gras 1563", 1563, Anchor::Easter, -47, 0, 0, 0, 1, {{{1564, 2, 15}}}},
    {"CirconcisionMardiGras", YearStyle::Circoncision, Calendar::Julian, "mardi gras 1563", 1563, Anchor::Easter, -47, 0, 0, 0, 1, {{{1563, 2, 23}}}},
    {"NoelMardiGras", YearStyle::Noel, Calendar::Julian, "mardi gras 1563", 1563, Anchor::Easter, -47, 0, 0, 0, 1, {{{1563, 2, 23}}}},
    {"PaquesAshWednesday", YearStyle::Paques, Calendar::Julian, "les Cendres 1563", 1563, Anchor::Easter, -46, 0, 0, 0, 1, {{{1564, 2, 16}}}},
    // Easter itself is the first day of its year; Holy Saturday the last of the year before.
    {"PaquesEasterFirstDay", YearStyle::Paques, Calendar::Julian, "Pâques 1563", 1563, Anchor::Easter, 0, 0, 0, 0, 1, {{{1563, 4, 11}}}},
    {"PaquesHolySaturdayLastDay", YearStyle::Paques, Calendar::Julian, "samedi saint 1563", 1563, Anchor::Easter, -1, 0, 0, 0, 1, {{{1564, 4, 1}}}},
    {"PaquesSaturdayBeforeEaster", YearStyle::Paques, Calendar::Julian, "le samedi avant Pâques 1563", 1563, Anchor::Easter, -1, 0, 0, 0, 1, {{{1564, 4, 1}}}},
    {"SamediHolySaturdayFirstDay", YearStyle::PaquesSamedi, Calendar::Julian, "samedi saint 1563", 1563, Anchor::Easter, -1, 0, 0, 0, 1, {{{1563, 4, 10}}}},
    {"PaquesPentecost", YearStyle::Paques, Calendar::Julian, "la Pentecôte 1563", 1563, Anchor::Easter, 49, 0, 0, 0, 1, {{{1563, 5, 30}}}},
    {"PaquesKalendsOfApril", YearStyle::Paques, Calendar::Julian, "kalendis aprilis 1563", 1563, Anchor::Date, 0, 4, 1, 0, 1, {{{1564, 4, 1}}}},
    {"PaquesGregorianMardiGras", YearStyle::Paques, Calendar::Gregorian, "mardi gras 1600", 1600, Anchor::Easter, -47, 0, 0, 0, 1, {{{1601, 3, 6}}}},
    // The Pisan year 1563 began on 25 March 1562: its Easter is that of 1562.
    {"PisanEaster", YearStyle::Pisan, Calendar::Julian, "Pâques 1563", 1563, Anchor::Easter, 0, 0, 0, 0, 1, {{{1562, 3, 29}}}},
    // The Florentine year 1382 runs from 25 March 1382 to 24 March 1383: two Easters.
    {"AnnonciationTwoEasters", YearStyle::Annonciation, Calendar::Julian, "Pâques 1382", 1382, Anchor::Easter, 0, 0, 0, 0, 2, {{{1382, 4, 6}, {1383, 3, 22}}}},
    // Fixed days: Noël is the first day of the style de Noël's year, its eve the last.
    {"NoelChristmasFirstDay", YearStyle::Noel, Calendar::Julian, "Noël 1563", 1563, Anchor::Date, 0, 12, 25, 0, 1, {{{1562, 12, 25}}}},
    {"NoelChristmasEveLastDay", YearStyle::Noel, Calendar::Julian, "la veille de Noël 1563", 1563, Anchor::Date, 0, 12, 24, 0, 1, {{{1563, 12, 24}}}},
    {"CirconcisionChristmas", YearStyle::Circoncision, Calendar::Julian, "Noël 1563", 1563, Anchor::Date, 0, 12, 25, 0, 1, {{{1563, 12, 25}}}},
    {"AnnonciationEpiphany", YearStyle::Annonciation, Calendar::Julian, "l'Épiphanie 1563", 1563, Anchor::Date, 0, 1, 6, 0, 1, {{{1564, 1, 6}}}},
    {"AnnonciationFirstDay", YearStyle::Annonciation, Calendar::Julian, "Notre-Dame de mars 1563", 1563, Anchor::Date, 0, 3, 25, 0, 1, {{{1563, 3, 25}}}},
    {"PisanFirstDay", YearStyle::Pisan, Calendar::Julian, "Notre-Dame de mars 1564", 1564, Anchor::Date, 0, 3, 25, 0, 1, {{{1563, 3, 25}}}},
    {"PaquesEpiphany", YearStyle::Paques, Calendar::Julian, "l'Épiphanie 1563", 1563, Anchor::Date, 0, 1, 6, 0, 1, {{{1564, 1, 6}}}},
    // A fixed day the style de Pâques's year holds twice, and one it never holds.
    {"PaquesSaintGeorgesTwice", YearStyle::Paques, Calendar::Julian, "la Saint-Georges 1450", 1450, Anchor::Date, 0, 4, 23, 0, 2, {{{1450, 4, 23}, {1451, 4, 23}}}},
    {"PaquesSaintGeorgesNever", YearStyle::Paques, Calendar::Julian, "la Saint-Georges 1451", 1451, Anchor::Date, 0, 4, 23, 0, 0, {}},
    {"PaquesAnnunciationTwice", YearStyle::Paques, Calendar::Julian, "Notre-Dame de mars 1448", 1448, Anchor::Date, 0, 3, 25, 0, 2, {{{1448, 3, 25}, {1449, 3, 25}}}},
    {"PaquesAnnunciationNever", YearStyle::Paques, Calendar::Julian, "l'Annonciation 1447", 1447, Anchor::Date, 0, 3, 25, 0, 0, {}},
    // A relation counts from the day the style's year holds.
    {"PaquesTuesdayAfterMartin", YearStyle::Paques, Calendar::Julian, "le mardi après la Saint-Martin 1402", 1402, Anchor::Date, 0, 11, 11, 2, 1, {{{1402, 11, 14}}}},
    {"PisanTuesdayAfterMartin", YearStyle::Pisan, Calendar::Julian, "le mardi après la Saint-Martin 1402", 1402, Anchor::Date, 0, 11, 11, 2, 1, {{{1401, 11, 15}}}},
    {"AnnonciationTuesdayAfterMartin", YearStyle::Annonciation, Calendar::Julian, "le mardi après la Saint-Martin 1402", 1402, Anchor::Date, 0, 11, 11, 2, 1, {{{1402, 11, 14}}}},
    // The calendar's edges: Noël 532 of the style de Noël was in 531, Mardi-Gras 4099 of the
    // style de Pâques in 4100, both outside the Julian years.
    {"NoelFirstJulianYear", YearStyle::Noel, Calendar::Julian, "Noël 532", 532, Anchor::Date, 0, 12, 25, 0, 0, {}},
    {"NoelSecondJulianYear", YearStyle::Noel, Calendar::Julian, "Noël 533", 533, Anchor::Date, 0, 12, 25, 0, 1, {{{532, 12, 25}}}},
    {"PaquesLastJulianYear", YearStyle::Paques, Calendar::Julian, "mardi gras 4099", 4099, Anchor::Easter, -47, 0, 0, 0, 0, {}},
};
// clang-format on

} // namespace YearStyleOracle
