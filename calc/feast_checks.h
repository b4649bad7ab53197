// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the compiler checks of the rows of the movable days: each in its place, sound in every
// era, one word one day's in each tradition.

#include "feast_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

// What the compiler checks of the table and its lists, below.
namespace FeastOrder
{

template <std::size_t Count> constexpr bool InEasterOrder(const std::array<Feast, Count> &feasts)
{
    for (std::size_t i = 1; i < Count; ++i) {
        const DayRule before = FactsOf(feasts[i - 1]).eras[0].rule;
        const DayRule after = FactsOf(feasts[i]).eras[0].rule;
        if (before.kind != RuleKind::FromEaster || after.kind != RuleKind::FromEaster ||
            before.days >= after.days)
            return false;
    }
    return true;
}

constexpr bool TableFollowsTheEnumeration()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        if (FeastTable[i].feast != static_cast<Feast>(i))
            return false;
    }
    return true;
}

// The days dated from Easter come in the order of their dates within each tradition, in every
// era (two names of one day, the Quinquagésime and the Dimanche gras, in the table's order); each
// row's eras follow each other without a gap, within the years of every calendar; every
// heading fits its column; every name is a plain word.
constexpr bool RowsAreSound()
{
    // The last offset from Easter met in each tradition's rows.
    std::array<int, EveryTradition.size()> lastEasterDays{-1000, -1000};
    for (const FeastFacts &facts : FeastTable) {
        int &lastOfTradition = lastEasterDays[static_cast<std::size_t>(facts.tradition)];
        if (facts.eraCount < 1 || facts.eraCount > MostEras)
            return false;
        for (std::size_t i = 0; i < facts.eraCount; ++i) {
            const Era &era = facts.eras[i];
            if (era.first > era.last || era.first < EveryCalendarYears.first ||
                era.last > EveryCalendarYears.last || era.names.heading.size() > 13)
                return false;
            if (i > 0 && era.first != facts.eras[i - 1].last + 1)
                return false;
            if (era.rule.kind == RuleKind::FromEaster && era.rule.days < lastOfTradition)
                return false;
        }
        const DayRule last = facts.eras[facts.eraCount - 1].rule;
        if (last.kind == RuleKind::FromEaster)
            lastOfTradition = last.days;
        for (qsizetype i = 0; i < facts.word.size(); ++i) {
            const char16_t c = facts.word.utf16()[i];
            if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'))
                return false;
        }
    }
    return true;
}

constexpr bool HolidaysHaveTheirYears()
{
    return std::ranges::all_of(FeastTable, [](const FeastFacts &facts) {
        const bool years = facts.holidays.first <= facts.holidays.last;
        return years == (facts.standing == Standing::PublicHoliday) &&
               (!years || (facts.holidays.first >= CommandLineYears.first &&
                           facts.holidays.last <= CommandLineYears.last));
    });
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

// A word names one day at most of each tradition, and the Latin rows come first.
constexpr bool WordsAreOneDaysInEachTradition()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        if (i > 0 && FeastTable[i - 1].tradition == Tradition::Orthodox &&
            FeastTable[i].tradition == Tradition::Latin)
            return false;
        for (std::size_t j = i + 1; j < FeastTable.size(); ++j) {
            if (FeastTable[i].tradition == FeastTable[j].tradition &&
                SameWord(FeastTable[i].word, FeastTable[j].word))
                return false;
        }
    }
    return true;
}

// A counted Sunday's row is a Latin day of one day, counted in one season at one rank in every
// era; no other row counts a Sunday in any era.
constexpr bool CountedSundaysAreSound()
{
    for (const FeastFacts &facts : FeastTable) {
        const DayRule first = facts.eras[0].rule;
        for (std::size_t i = 0; i < facts.eraCount; ++i) {
            const DayRule rule = facts.eras[i].rule;
            if ((rule.kind == RuleKind::CountedSunday) != IsCountedSunday(facts))
                return false;
            if (IsCountedSunday(facts) && (rule.season != first.season || rule.days != first.days))
                return false;
        }
        if (IsCountedSunday(facts) &&
            (facts.tradition != Tradition::Latin || facts.held != Held::OneDay || first.days < 1))
            return false;
    }
    return true;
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

static_assert(FeastOrder::TableFollowsTheEnumeration());
static_assert(
    FeastOrder::HolidaysHaveTheirYears(),
    "a row of Standing::PublicHoliday has its years of holiday (HolidayIn), no other row");
static_assert(FeastOrder::RowsAreSound());
static_assert(FeastOrder::WordsAreOneDaysInEachTradition());
static_assert(FeastOrder::CountedSundaysAreSound());
