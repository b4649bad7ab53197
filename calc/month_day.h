// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// A day of a month that every year has, as a rule of the tables names it ("the first Sunday on
// or after 27 November"): the month by its name, so that the two numbers cannot be swapped, and
// checked when the table is built, so that 31 April or 29 February does not compile.

#include <cstdint>

enum class Month : std::uint8_t {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December,
};

namespace MonthDayCheck
{
// Never defined: a MonthDay built of a day that some year lacks calls it, which the compiler
// refuses, naming it.
void NoSuchDayInEveryYear();

// The days of the month in every year: 28 for February.
constexpr int DaysInEveryYear(Month month)
{
    switch (month) {
    case Month::February:
        return 28;
    case Month::April:
    case Month::June:
    case Month::September:
    case Month::November:
        return 30;
    default:
        return 31;
    }
}
} // namespace MonthDayCheck

struct MonthDay {
    consteval MonthDay(int dayOfMonth, Month ofMonth)
        : day(std::uint8_t(dayOfMonth)), month(ofMonth)
    {
        if (dayOfMonth < 1 || dayOfMonth > MonthDayCheck::DaysInEveryYear(ofMonth))
            MonthDayCheck::NoSuchDayInEveryYear();
    }

    std::uint8_t day;
    Month month;

    constexpr int monthNumber() const { return static_cast<int>(month); }
};
