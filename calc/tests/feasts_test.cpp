// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendar_option.h"
#include "expected_texts.h"
#include "feast_lines.h"
#include "feasts.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstddef>
#include <set>
#include <string>

namespace
{

constexpr std::size_t DayCount = std::size(Expected::Feasts);

QString Utf16(const char16_t *text)
{
    return QString::fromUtf16(text);
}

class FeastTableRow : public testing::TestWithParam<std::size_t>
{
};

TEST_P(FeastTableRow, SaysWhatTheProgramWritesOfTheDay)
{
    const Expected::Feast &expected = Expected::Feasts[GetParam()];
    const Feast feast = AllFeasts[GetParam()];
    const FeastFacts &facts = FactsOf(feast);
    EXPECT_EQ(facts.feast, feast);
    EXPECT_EQ(facts.daysFromEaster, expected.daysFromEaster);
    EXPECT_EQ(facts.linePrefix, Utf16(expected.linePrefix));
    EXPECT_EQ(facts.heading, Utf16(expected.heading));
    EXPECT_EQ(facts.summary, Utf16(expected.summary));
    EXPECT_EQ(facts.uidWord, QLatin1StringView(expected.uidWord));
    EXPECT_EQ(facts.publicHoliday, expected.publicHoliday);
}

INSTANTIATE_TEST_SUITE_P(EveryDay, FeastTableRow, testing::Range(std::size_t(0), DayCount),
                         [](const testing::TestParamInfo<std::size_t> &info) {
                             return std::string(Expected::Feasts[info.param].name);
                         });

TEST(FeastTable, EveryDayOnceInDateOrder)
{
    ASSERT_EQ(AllFeasts.size(), DayCount);
    ASSERT_EQ(FeastTable.size(), DayCount);
    std::set<Feast> seen;
    for (std::size_t i = 0; i < AllFeasts.size(); ++i) {
        seen.insert(AllFeasts[i]);
        EXPECT_EQ(FeastTable[i].feast, AllFeasts[i]);
        if (i > 0) {
            EXPECT_LT(FactsOf(AllFeasts[i - 1]).daysFromEaster,
                      FactsOf(AllFeasts[i]).daysFromEaster);
        }
    }
    EXPECT_EQ(std::size_t(seen.size()), DayCount);
}

TEST(FeastTable, TheFiveMovableFeastsInDateOrder)
{
    const std::vector<Expected::Feast> expected = Expected::MovableFeasts();
    ASSERT_EQ(MovableFeasts.size(), expected.size());
    for (std::size_t i = 0; i < MovableFeasts.size(); ++i) {
        EXPECT_EQ(FactsOf(MovableFeasts[i]).linePrefix, Utf16(expected[i].linePrefix)) << i;
        EXPECT_EQ(LineOf(MovableFeasts[i]), i);
    }
    // A day without a line of the window stands after the last line.
    EXPECT_EQ(LineOf(Feast::LundiDePaques), MovableFeasts.size());
}

TEST(FeastTable, PublicHolidaysAreTheMondaysAndTheAscension)
{
    QList<Feast> holidays;
    for (const FeastFacts &facts : FeastTable) {
        if (facts.publicHoliday)
            holidays.append(facts.feast);
    }
    EXPECT_EQ(holidays,
              (QList<Feast>{Feast::LundiDePaques, Feast::Ascension, Feast::LundiDePentecote}));
}

TEST(FeastTable, NineDistinctPlainUidWords)
{
    QSet<QString> words;
    for (const FeastFacts &facts : FeastTable) {
        const QString word = facts.uidWord.toString();
        words.insert(word);
        EXPECT_FALSE(word.isEmpty());
        for (const QChar c : word)
            EXPECT_TRUE((c >= u'a' && c <= u'z') || c == u'-') << word.toStdString();
    }
    EXPECT_EQ(words.size(), 9);
}

// The real day of Easter by the independent reference.
QDate ReferenceEaster(int year, Calendar calendar)
{
    if (calendar == Calendar::Julian) {
        const MonthDay easter = ReferenceJulianEaster(year);
        return QDate(year, easter.month, easter.day, JulianCalendar());
    }
    const MonthDay easter = ReferenceGregorianEaster(year);
    return QDate(year, easter.month, easter.day);
}

// Every day of every year, in both calendars, at its offset from the reference Easter and on
// its weekday.
TEST(YearFeastDaysSweep, EveryDayAtItsOffsetFromTheReferenceEaster)
{
    for (const CalendarOption &option : {GregorianOption(), JulianOption()}) {
        for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
            SCOPED_TRACE(option.CalendarName.toStdString() + " " + std::to_string(year));
            const FeastDays days = YearFeastDays(qint16(year), option.calendar);
            const QDate easter = ReferenceEaster(year, option.calendar);
            EXPECT_EQ(days.year, year);
            EXPECT_EQ(days.calendar, option.calendar);
            EXPECT_EQ(days.easter, easter);
            EXPECT_EQ(days.easter.dayOfWeek(), Qt::Sunday);
            for (std::size_t i = 0; i < DayCount; ++i) {
                const Expected::Feast &expected = Expected::Feasts[i];
                const QDate day = days.day(AllFeasts[i]);
                EXPECT_EQ(day, easter.addDays(expected.daysFromEaster)) << expected.name;
                EXPECT_EQ(day.dayOfWeek(), expected.weekday) << expected.name;
            }
        }
    }
}

} // namespace
