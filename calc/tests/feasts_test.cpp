// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "expected_texts.h"
#include "feasts.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace
{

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

} // namespace
