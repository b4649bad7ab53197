// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "easter_date.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

namespace
{

struct KnownEaster {
    const char *name;
    qint16 year;
    bool julian;
    const char *text;
    int month;
    int day;
};

const KnownEaster KnownEasters[] = {
    {"Gregorian2009", 2009, false, "12 AVRIL 2009", 4, 12},
    {"Julian2009", 2009, true, "6 AVRIL 2009", 4, 6},
    {"Gregorian2008LeapYear", 2008, false, "23 MARS 2008", 3, 23},
    {"Gregorian2024LastMarchDay", 2024, false, "31 MARS 2024", 3, 31},
    {"Gregorian2018FirstAprilDay", 2018, false, "1 AVRIL 2018", 4, 1},
    {"Gregorian2015NoLeadingZero", 2015, false, "5 AVRIL 2015", 4, 5},
    {"Gregorian1981ExceptionTo19April", 1981, false, "19 AVRIL 1981", 4, 19},
    {"Gregorian2076ExceptionTo19April", 2076, false, "19 AVRIL 2076", 4, 19},
    {"Gregorian1954ExceptionTo18April", 1954, false, "18 AVRIL 1954", 4, 18},
    {"Gregorian2049ExceptionTo18April", 2049, false, "18 AVRIL 2049", 4, 18},
    {"Gregorian2100NextCenturyConstants", 2100, false, "28 MARS 2100", 3, 28},
    {"Julian1950FirstYear", 1950, true, "27 MARS 1950", 3, 27},
    {"Gregorian1950FirstYear", 1950, false, "9 AVRIL 1950", 4, 9},
    {"Julian2100LastYear", 2100, true, "18 AVRIL 2100", 4, 18},
    {"Julian2010EarliestOfRange", 2010, true, "22 MARS 2010", 3, 22},
};

class KnownEasterTest : public testing::TestWithParam<KnownEaster>
{
};

TEST_P(KnownEasterTest, TextAndDayMatch)
{
    const KnownEaster &row = GetParam();
    const EasterResult result =
        ComputeEasterDate(row.year, row.julian ? Calendar::Julian : Calendar::Gregorian);

    EXPECT_EQ(result.EasterText, QString::fromUtf8(row.text));
    const QCalendar numbering = row.julian ? JulianCalendar() : QCalendar();
    EXPECT_EQ(result.EasterDay, QDate(row.year, row.month, row.day, numbering));
}

INSTANTIATE_TEST_SUITE_P(Table, KnownEasterTest, testing::ValuesIn(KnownEasters),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EasterSweep, GregorianMatchesReferenceAndStaysInItsWindow)
{
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        SCOPED_TRACE(year);
        const EasterResult result = ComputeEasterDate(qint16(year), Calendar::Gregorian);
        EXPECT_EQ(result.EasterDay, ReferenceEaster(year, false));
        EXPECT_EQ(result.EasterDay.dayOfWeek(), Qt::Sunday);
        EXPECT_GE(result.EasterDay, QDate(year, 3, 22));
        EXPECT_LE(result.EasterDay, QDate(year, 4, 25));
    }
}

TEST(EasterSweep, JulianMatchesReferenceAndStaysInItsWindow)
{
    const QCalendar julian = JulianCalendar();
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        SCOPED_TRACE(year);
        const EasterResult result = ComputeEasterDate(qint16(year), Calendar::Julian);
        EXPECT_EQ(result.EasterDay, ReferenceEaster(year, true));
        EXPECT_EQ(result.EasterDay.dayOfWeek(), Qt::Sunday);
        EXPECT_GE(result.EasterDay, QDate(year, 3, 22, julian));
        EXPECT_LE(result.EasterDay, QDate(year, 4, 25, julian));
    }
}

// Before 1583 too, from the first year of the Dionysiac tables: Meeus's Julian algorithm, which
// holds for every year, and dateutil through the command line's checks (csv_check.py).
TEST(EasterSweep, JulianBefore1583MatchesReferenceAndStaysInItsWindow)
{
    const QCalendar julian = JulianCalendar();
    for (int year = JulianYears.first; year < GregorianYears.first; ++year) {
        SCOPED_TRACE(year);
        const EasterResult result = ComputeEasterDate(qint16(year), Calendar::Julian);
        EXPECT_EQ(result.EasterDay, ReferenceEaster(year, true));
        EXPECT_EQ(result.EasterDay.dayOfWeek(), Qt::Sunday);
        EXPECT_GE(result.EasterDay, QDate(year, 3, 22, julian));
        EXPECT_LE(result.EasterDay, QDate(year, 4, 25, julian));
    }
}

// The text gives the reference's day and month in the calendar's own numbering: "12 AVRIL 2009".
TEST(EasterSweep, TextNamesTheReferenceDayInItsOwnCalendar)
{
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        for (const bool julian : {false, true}) {
            SCOPED_TRACE(year);
            const QCalendar numbering = julian ? JulianCalendar() : QCalendar();
            const QDate reference = ReferenceEaster(year, julian);
            const int referenceMonth = reference.month(numbering);
            ASSERT_TRUE(referenceMonth == 3 || referenceMonth == 4);
            const char *const month = referenceMonth == 3 ? "MARS" : "AVRIL";
            const QString expected = QStringLiteral("%1 %2 %3")
                                         .arg(reference.day(numbering))
                                         .arg(QLatin1StringView(month))
                                         .arg(year);
            const EasterResult result =
                ComputeEasterDate(qint16(year), julian ? Calendar::Julian : Calendar::Gregorian);
            EXPECT_EQ(result.EasterText, expected);
        }
    }
}

} // namespace
