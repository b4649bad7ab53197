// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "year_style_oracle.h"
#include "year_styles.h"

#include <gtest/gtest.h>

namespace
{

using namespace YearStyleOracle;

QDate RealDay(Numbers numbers, Calendar calendar)
{
    return QDate(numbers.year, numbers.month, numbers.day, NumberingOf(calendar));
}

class WrittenDayTest : public testing::TestWithParam<WrittenCase>
{
};

TEST_P(WrittenDayTest, NamesTheTableDaysInOrder)
{
    const WrittenCase &row = GetParam();
    QList<QDate> expected;
    for (int i = 0; i < row.count; ++i)
        expected.append(RealDay(row.days[static_cast<std::size_t>(i)], row.calendar));
    EXPECT_EQ(DaysInStyle(row.day, row.month, row.writtenYear, row.style, row.calendar), expected);
}

INSTANTIATE_TEST_SUITE_P(Oracle, WrittenDayTest, testing::ValuesIn(WrittenCases),
                         [](const auto &info) { return std::string(info.param.name); });

class CountedDayTest : public testing::TestWithParam<CountedCase>
{
};

TEST_P(CountedDayTest, CountsTheTableYearAndWritesItAsRegistersDo)
{
    const CountedCase &row = GetParam();
    const QDate day = RealDay(row.day, row.calendar);
    EXPECT_EQ(YearInStyle(day, row.style, row.calendar), row.styleYear);
    EXPECT_EQ(DualYearText(day, row.style, row.calendar), QString::fromUtf8(row.registerText));
}

INSTANTIATE_TEST_SUITE_P(Oracle, CountedDayTest, testing::ValuesIn(CountedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every style's years follow each other without a gap or an overlap, each real day of the
// Julian years counted in one year that names it again, over every year the Julian calendar
// accepts before 1583 and the century after.
TEST(YearStyleSweep, EveryDayBelongsToTheYearThatNamesIt)
{
    const Calendar calendar = Calendar::Julian;
    const QCalendar numbering = NumberingOf(calendar);
    for (const YearStyleFacts &facts : YearStyleTable) {
        SCOPED_TRACE(facts.word.toString().toStdString());
        for (int year = 532; year < 1683; ++year) {
            const StyleYearSpan span = SpanOfStyleYear(year, facts.style, calendar);
            ASSERT_EQ(span.last.addDays(1), SpanOfStyleYear(year + 1, facts.style, calendar).first)
                << year;
            for (const QDate day : {span.first, span.last}) {
                ASSERT_EQ(YearInStyle(day, facts.style, calendar), year) << year;
                EXPECT_TRUE(DaysInStyle(day.day(numbering), day.month(numbering), year, facts.style,
                                        calendar)
                                .contains(day))
                    << year;
            }
        }
    }
}

TEST(YearStyleWords, EachWordNamesItsStyleAndNoOtherWordDoes)
{
    for (const YearStyleFacts &facts : YearStyleTable)
        EXPECT_EQ(YearStyleNamed(facts.word), facts.style);
    for (const char16_t *word : {u"", u"Paques", u"pâques", u"paques ", u"florentin", u"noël"})
        EXPECT_EQ(YearStyleNamed(QStringView(word)), std::nullopt);
}

// A style's name is written between parentheses after a date ("20 mars 1563 (style de
// Pâques)") and before a colon ("style de Pâques : année 1563"): it holds neither.
TEST(YearStyleNames, ReadWellBetweenParenthesesAndBeforeAColon)
{
    for (const YearStyleFacts &facts : YearStyleTable) {
        EXPECT_TRUE(facts.name.startsWith(u"style ")) << facts.name.toString().toStdString();
        for (const QChar mark : {u'(', u')', u':', u';', u','})
            EXPECT_FALSE(facts.name.contains(mark)) << facts.name.toString().toStdString();
    }
    EXPECT_EQ(FactsOf(YearStyle::Annonciation).name, u"style florentin de l'Annonciation");
}

TEST(DualYears, AbbreviateWithinACenturyOnly)
{
    EXPECT_EQ(DualYearNumbers(1563, 1564), QStringLiteral("1563/64"));
    EXPECT_EQ(DualYearNumbers(1599, 1600), QStringLiteral("1599/1600"));
    EXPECT_EQ(DualYearNumbers(1600, 1601), QStringLiteral("1600/01"));
    EXPECT_EQ(DualYearNumbers(999, 1000), QStringLiteral("999/1000"));
}

} // namespace
