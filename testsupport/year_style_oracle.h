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
// clang-format on

} // namespace YearStyleOracle
