// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "day_facts.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <random>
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

void ExpectSamePlace(const std::optional<SundayPlace> &kept,
                     const std::optional<SundayPlace> &alone)
{
    ASSERT_EQ(kept.has_value(), alone.has_value());
    if (kept) {
        EXPECT_EQ(kept->kind, alone->kind);
        EXPECT_EQ(kept->number, alone->number);
        EXPECT_EQ(kept->names, alone->names);
    }
}

// Every fact of two days' facts, field by field.
void ExpectSameFacts(const DayFacts &kept, const DayFacts &alone)
{
    EXPECT_EQ(kept.day, alone.day);
    EXPECT_EQ(kept.calendar, alone.calendar);
    EXPECT_EQ(kept.otherCalendar, alone.otherCalendar);
    EXPECT_EQ(kept.movableDays, alone.movableDays);
    ASSERT_EQ(kept.otherCycles.size(), alone.otherCycles.size());
    for (qsizetype i = 0; i < kept.otherCycles.size(); ++i) {
        EXPECT_EQ(kept.otherCycles[i].cycle, alone.otherCycles[i].cycle);
        EXPECT_EQ(kept.otherCycles[i].feasts, alone.otherCycles[i].feasts);
        ExpectSamePlace(kept.otherCycles[i].sunday, alone.otherCycles[i].sunday);
        EXPECT_EQ(kept.otherCycles[i].weekdayPlace, alone.otherCycles[i].weekdayPlace);
    }
    ExpectSamePlace(kept.sunday, alone.sunday);
    EXPECT_EQ(kept.republican, alone.republican);
    EXPECT_EQ(kept.fixedDays, alone.fixedDays);
    EXPECT_EQ(kept.weekdayPlace, alone.weekdayPlace);
    EXPECT_EQ(kept.typedStyle, alone.typedStyle);
    EXPECT_EQ(kept.typedStyleYear, alone.typedStyleYear);
    ASSERT_EQ(kept.styleYears.size(), alone.styleYears.size());
    for (qsizetype i = 0; i < kept.styleYears.size(); ++i) {
        EXPECT_EQ(kept.styleYears[i].style, alone.styleYears[i].style);
        EXPECT_EQ(kept.styleYears[i].year, alone.styleYears[i].year);
        EXPECT_EQ(kept.styleYears[i].dualText, alone.styleYears[i].dualText);
    }
}

// The years a form keeps for a run of dates (YearDaysCache) change no date's facts, whatever
// came before: each date of a run in order over the turns of the years (a weekday of early
// January looks back into December, the Orthodox cycle's year is the Julian one), then dates
// drawn over more years than the cache keeps, in both reckonings and both calendars, with the
// Orthodox cycle beside.
TEST(DayFacts, AYearsDaysKeptForTheNextDatesChangeNoFacts)
{
    struct Run {
        Calendar calendar;
        SundayReckoning reckoning;
        // The first of the three years walked through in order; in the Julian calendar, years
        // with the old styles of the year.
        int firstYear;
    };
    const Run runs[] = {{Calendar::Gregorian, SundayReckoning::Roman, 1700},
                        {Calendar::Julian, SundayReckoning::Roman, 1564},
                        {Calendar::Gregorian, SundayReckoning::Lutheran, 1968}};
    const QList<Calendar> orthodox{Calendar::Orthodox};
    std::mt19937 draw(1702);
    std::uniform_int_distribution<qint64> anyDay(QDate(1583, 1, 1).toJulianDay(),
                                                 QDate(4099, 12, 1).toJulianDay());
    for (const Run &run : runs) {
        SCOPED_TRACE(static_cast<int>(run.calendar) * 10 + static_cast<int>(run.reckoning));
        YearDaysCache years;
        const QCalendar numbering = NumberingOf(run.calendar);
        for (QDate day(run.firstYear - 1, 12, 20, numbering);
             day <= QDate(run.firstYear + 3, 1, 20, numbering); day = day.addDays(1)) {
            if (day.month(numbering) != 1 && day.month(numbering) != 12 && day.day(numbering) != 1)
                continue;
            ExpectSameFacts(DayFactsOf(day, run.calendar, orthodox, run.reckoning,
                                       YearStyle::Circoncision, years),
                            DayFactsOf(day, run.calendar, orthodox, run.reckoning));
        }
        for (int i = 0; i < 400; ++i) {
            const QDate day = QDate::fromJulianDay(anyDay(draw));
            ExpectSameFacts(DayFactsOf(day, run.calendar, orthodox, run.reckoning,
                                       YearStyle::Circoncision, years),
                            DayFactsOf(day, run.calendar, orthodox, run.reckoning));
        }
    }
}

} // namespace
