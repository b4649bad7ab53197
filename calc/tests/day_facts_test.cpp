// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "day_facts.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Days counted from the reference Easter of their year, in the calendar they are read in: what
// falls on them in their own cycle and, read with the Orthodox cycle beside, in that one.
struct DayCase {
    const char *name;
    int year;
    Calendar calendar;
    // The day, in days after the reference Easter of `calendar`'s numbering.
    int fromEaster;
    std::vector<Feast> movable;
    int heldDay;
    bool sunday;
};

const DayCase DayCases[] = {
    {"EasterGregorian1702", 1702, Calendar::Gregorian, 0, {Feast::Paques}, 0, true},
    {"QuasimodoJulian1702", 1702, Calendar::Julian, 7, {Feast::Quasimodo}, 0, true},
    // The Tuesday of the Rogations, the second of its three days.
    {"RogationsTuesday1950", 1950, Calendar::Gregorian, 37, {Feast::Rogations}, 1, false},
    {"NoMovableDay2009", 2009, Calendar::Gregorian, 3, {}, 0, false},
};

class DayFactsCase : public testing::TestWithParam<DayCase>
{
};

TEST_P(DayFactsCase, GathersTheDaysFactsOnce)
{
    const DayCase &row = GetParam();
    const bool julian = row.calendar == Calendar::Julian;
    const QDate day = ReferenceEaster(row.year, julian).addDays(row.fromEaster);
    const DayFacts facts = DayFactsOf(day, row.calendar, {Calendar::Orthodox});

    EXPECT_EQ(facts.day, day);
    EXPECT_EQ(facts.calendar, row.calendar);
    EXPECT_EQ(facts.otherCalendar, julian ? Calendar::Gregorian : Calendar::Julian);
    std::vector<Feast> movable;
    for (const FeastOnDay &on : facts.movableDays) {
        movable.push_back(on.feast);
        EXPECT_EQ(on.heldDay, row.heldDay);
    }
    EXPECT_EQ(movable, row.movable);
    EXPECT_EQ(facts.sunday.has_value(), row.sunday);

    // The Orthodox cycle beside: its Easter is the Julian reference Easter of the same year.
    ASSERT_EQ(facts.otherCycles.size(), 1);
    EXPECT_EQ(facts.otherCycles[0].cycle, Calendar::Orthodox);
    const qint64 fromOrthodoxEaster = ReferenceEaster(row.year, true).daysTo(day);
    const bool orthodoxEaster = fromOrthodoxEaster == 0;
    bool namesOrthodoxEaster = false;
    for (const FeastOnDay &on : facts.otherCycles[0].feasts)
        namesOrthodoxEaster = namesOrthodoxEaster || on.feast == Feast::PaquesOrthodoxes;
    EXPECT_EQ(namesOrthodoxEaster, orthodoxEaster);
}

INSTANTIATE_TEST_SUITE_P(Days, DayFactsCase, testing::ValuesIn(DayCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DayFacts, WithoutOtherCyclesNamesNone)
{
    const DayFacts facts = DayFactsOf(ReferenceEaster(2027, false), Calendar::Gregorian, {});
    EXPECT_TRUE(facts.otherCycles.isEmpty());
}

} // namespace
