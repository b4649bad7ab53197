// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the compiler checks of the rows of the movable days: each in its place, sound in every
// era, one word one day's in each tradition; a broken row is named by its place.

#include "feast_table.h"
#include "table_checks.h"

#include <algorithm>
#include <array>
#include <cstddef>

// What the compiler checks of the table and its lists, below: each check is the place of the
// first row that breaks its rule, NoBadRow when none does (table_checks.h).
namespace FeastOrder
{

// The first of `feasts`, a list of days dated from Easter, not after the one before it.
template <std::size_t Count>
constexpr int FirstOutOfEasterOrder(const std::array<Feast, Count> &feasts)
{
    for (std::size_t i = 0; i < Count; ++i) {
        const DayRule after = FactsOf(feasts[i]).eras[0].rule;
        if (after.kind != RuleKind::FromEaster)
            return int(i);
        if (i > 0 && FactsOf(feasts[i - 1]).eras[0].rule.days >= after.days)
            return int(i);
    }
    return NoBadRow;
}

constexpr int FirstRowOutOfItsPlace()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        if (FeastTable[i].feast != static_cast<Feast>(i))
            return int(i);
    }
    return NoBadRow;
}

constexpr int FirstRowWithoutItsEras()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        if (FeastTable[i].eraCount < 1 || FeastTable[i].eraCount > MostEras)
            return int(i);
    }
    return NoBadRow;
}

// Each era within the years of every calendar, from its first year to its last, each after
// the one before it without a gap.
constexpr int FirstRowWithEraOutOfItsYears()
{
    for (std::size_t row = 0; row < FeastTable.size(); ++row) {
        const FeastFacts &facts = FeastTable[row];
        for (std::size_t i = 0; i < facts.eraCount && i < MostEras; ++i) {
            const Era &era = facts.eras[i];
            if (era.first > era.last || era.first < EveryCalendarYears.first ||
                era.last > EveryCalendarYears.last ||
                (i > 0 && era.first != facts.eras[i - 1].last + 1))
                return int(row);
        }
    }
    return NoBadRow;
}

// A table of dates has five columns and the year's in 80.
constexpr int FirstRowWithLongHeading()
{
    for (std::size_t row = 0; row < FeastTable.size(); ++row) {
        const FeastFacts &facts = FeastTable[row];
        for (std::size_t i = 0; i < facts.eraCount && i < MostEras; ++i) {
            if (facts.eras[i].names.heading.size() > 13)
                return int(row);
        }
    }
    return NoBadRow;
}

// The days dated from Easter come in the order of their dates within each tradition, in every
// era (two names of one day, the Quinquagésime and the Dimanche gras, in the table's order).
constexpr int FirstRowOutOfEasterOrder()
{
    // The last offset from Easter met in each tradition's rows.
    std::array<int, EveryTradition.size()> lastEasterDays{};
    lastEasterDays.fill(-1000);
    for (std::size_t row = 0; row < FeastTable.size(); ++row) {
        const FeastFacts &facts = FeastTable[row];
        int &lastOfTradition = lastEasterDays[static_cast<std::size_t>(facts.tradition)];
        const std::size_t eras = std::min(facts.eraCount, MostEras);
        for (std::size_t i = 0; i < eras; ++i) {
            const DayRule &rule = facts.eras[i].rule;
            if (rule.kind == RuleKind::FromEaster && rule.days < lastOfTradition)
                return int(row);
        }
        if (eras > 0 && facts.eras[eras - 1].rule.kind == RuleKind::FromEaster)
            lastOfTradition = facts.eras[eras - 1].rule.days;
    }
    return NoBadRow;
}

constexpr bool PlainWord(QStringView word)
{
    if (word.isEmpty())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word.utf16()[i];
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'))
            return false;
    }
    return true;
}

constexpr int FirstRowWithUnplainWord()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        if (!PlainWord(FeastTable[i].word))
            return int(i);
    }
    return NoBadRow;
}

constexpr int FirstRowWithWrongHolidays()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        const FeastFacts &facts = FeastTable[i];
        const bool years = facts.holidays.first <= facts.holidays.last;
        if (years != (facts.standing == Standing::PublicHoliday) ||
            (years && (facts.holidays.first < CommandLineYears.first ||
                       facts.holidays.last > CommandLineYears.last)))
            return int(i);
    }
    return NoBadRow;
}

constexpr bool SameWord(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.utf16()[i] != b.utf16()[i])
            return false;
    }
    return true;
}

// The Latin rows come first, then the Orthodox ones, then the Lutheran ones.
constexpr int FirstLatinRowAfterAnOrthodoxOne()
{
    for (std::size_t i = 1; i < FeastTable.size(); ++i) {
        if (FeastTable[i - 1].tradition > FeastTable[i].tradition)
            return int(i);
    }
    return NoBadRow;
}

// A word names one day at most of each tradition: the row that takes an earlier row's word.
constexpr int FirstRowWithAWordTaken()
{
    for (std::size_t j = 1; j < FeastTable.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (FeastTable[i].tradition == FeastTable[j].tradition &&
                SameWord(FeastTable[i].word, FeastTable[j].word))
                return int(j);
        }
    }
    return NoBadRow;
}

// A counted Sunday's row is a Latin or Lutheran day of one day, counted in one season at one rank
// in every era; no other row counts a Sunday in any era.
constexpr int FirstRowWithAWrongCountedSunday()
{
    for (std::size_t row = 0; row < FeastTable.size(); ++row) {
        const FeastFacts &facts = FeastTable[row];
        const DayRule first = facts.eras[0].rule;
        for (std::size_t i = 0; i < facts.eraCount && i < MostEras; ++i) {
            const DayRule rule = facts.eras[i].rule;
            if ((rule.kind == RuleKind::CountedSunday) != IsCountedSunday(facts))
                return int(row);
            if (IsCountedSunday(facts) && (rule.season != first.season || rule.days != first.days))
                return int(row);
        }
        if (IsCountedSunday(facts) && (facts.tradition == Tradition::Orthodox ||
                                       facts.held != Held::OneDay || first.days < 1))
            return int(row);
    }
    return NoBadRow;
}

template <Tradition Of> constexpr std::size_t CountOf()
{
    return std::size_t(
        std::count_if(FeastTable.begin(), FeastTable.end(),
                      [](const FeastFacts &facts) { return facts.tradition == Of; }));
}

template <Tradition Of> constexpr std::array<Feast, CountOf<Of>()> EveryFeastOf()
{
    std::array<Feast, CountOf<Of>()> feasts{};
    std::size_t at = 0;
    for (const FeastFacts &facts : FeastTable) {
        if (facts.tradition == Of)
            feasts[at++] = facts.feast;
    }
    return feasts;
}

} // namespace FeastOrder

static_assert(FeastOrder::FirstRowOutOfItsPlace() == NoBadRow,
              "FeastTable: this row is not in the place of its day in the enumeration Feast");
static_assert(FeastOrder::FirstRowWithoutItsEras() == NoBadRow,
              "FeastTable: this row has not one to MostEras eras");
static_assert(FeastOrder::FirstRowWithEraOutOfItsYears() == NoBadRow,
              "FeastTable: an era of this row is out of EveryCalendarYears, ends before it "
              "begins, or does not begin the year after the era before it");
static_assert(FeastOrder::FirstRowWithLongHeading() == NoBadRow,
              "FeastTable: a heading of this row is longer than 13 characters");
static_assert(FeastOrder::FirstRowOutOfEasterOrder() == NoBadRow,
              "FeastTable: this row's days from Easter come before those of a row above it of "
              "its tradition");
static_assert(FeastOrder::FirstRowWithUnplainWord() == NoBadRow,
              "FeastTable: this row's word is not lower-case ASCII, digits and hyphens");
static_assert(
    FeastOrder::FirstRowWithWrongHolidays() == NoBadRow,
    "FeastTable: a row of Standing::PublicHoliday has its years of holiday (HolidayIn), within "
    "CommandLineYears, no other row has: this row breaks it");
static_assert(FeastOrder::FirstLatinRowAfterAnOrthodoxOne() == NoBadRow,
              "FeastTable: this row comes after one of a later tradition (Latin, Orthodox, "
              "Lutheran)");
static_assert(FeastOrder::FirstRowWithAWordTaken() == NoBadRow,
              "FeastTable: this row's word is a row's above it, of the same tradition");
static_assert(FeastOrder::FirstRowWithAWrongCountedSunday() == NoBadRow,
              "FeastTable: this row counts a Sunday in one era and not in another, in two "
              "seasons or ranks, or is not a Latin or Lutheran day of one day");
