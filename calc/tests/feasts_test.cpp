// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "expected_texts.h"
#include "feasts.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace
{

// Sweeps YearFeastDays over the command line's years in both calendars, comparing its Easter with
// the reference one and each day with the offset and weekday in Expected::Feasts. This count
// bounds the inner loop, which walks the program's list and the expected table side by side.
constexpr std::size_t DayCount = std::size(Expected::Feasts);

// Every day of every year, in both calendars, at its offset from the reference Easter and on
// its weekday.
TEST(YearFeastDaysSweep, EveryDayAtItsOffsetFromTheReferenceEaster)
{
    ASSERT_EQ(FeastsAndHolidays.size(), DayCount);
    for (const CalendarOption &option : {GregorianOption(), JulianOption()}) {
        for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
            SCOPED_TRACE(option.CalendarName.toStdString() + " " + std::to_string(year));
            const FeastDays days = YearFeastDays(qint16(year), option.Calendar);
            const QDate easter = ReferenceEaster(year, IsJulian(option));
            EXPECT_EQ(days.year, year);
            EXPECT_EQ(days.calendar, option.Calendar);
            EXPECT_EQ(days.easter, easter);
            EXPECT_EQ(days.easter.dayOfWeek(), Qt::Sunday);
            for (std::size_t i = 0; i < DayCount; ++i) {
                const Expected::Feast &expected = Expected::Feasts[i];
                const QDate day = *days.day(FeastsAndHolidays[i]);
                EXPECT_EQ(day, easter.addDays(expected.daysFromEaster)) << expected.name;
                EXPECT_EQ(day.dayOfWeek(), expected.weekday) << expected.name;
            }
        }
    }
}

// Every Orthodox day of every year at its offset from the reference Julian Easter, on its
// weekday, and none of them in a calendar of the Latin cycle, nor a Latin day in the Orthodox one.
TEST(YearFeastDaysSweep, EveryOrthodoxDayAtItsOffsetFromTheJulianEaster)
{
    ASSERT_EQ(OrthodoxCycle.size(), std::size(Expected::OrthodoxDays));
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        SCOPED_TRACE(year);
        const FeastDays orthodox = YearFeastDays(qint16(year), Calendar::Orthodox);
        const FeastDays julian = YearFeastDays(qint16(year), Calendar::Julian);
        const QDate easter = ReferenceEaster(year, true);
        for (std::size_t i = 0; i < OrthodoxCycle.size(); ++i) {
            const Expected::OrthodoxDay &expected = Expected::OrthodoxDays[i];
            ASSERT_EQ(FactsOf(OrthodoxCycle[i]).word, QLatin1StringView(expected.word));
            const std::optional<QDate> day = orthodox.day(OrthodoxCycle[i]);
            ASSERT_EQ(day, easter.addDays(expected.daysFromEaster)) << expected.word;
            EXPECT_EQ(day->dayOfWeek(), expected.weekday) << expected.word;
            EXPECT_FALSE(julian.day(OrthodoxCycle[i])) << expected.word;
        }
        for (const Feast feast : LatinCycle)
            EXPECT_FALSE(orthodox.day(feast)) << FactsOf(feast).word.toString().toStdString();
    }
}

} // namespace
