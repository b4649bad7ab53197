// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "comput.h"

#include <QDate>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

// Lines of published almanacs, as printed.
struct AlmanacLine {
    const char *name;
    qint16 year;
    Calendar calendar;
    int goldenNumber;
    int epact;
    const char *letters;
    int solarCycle;
    int indiction;
};

const AlmanacLine AlmanacLines[] = {
    // Almanach des PTT 2009, as the Club d'astronomie de Lyon quotes it: "Cycle solaire 2,
    // indiction romaine 2, lettre dominicale D, nombre d'or 15, épacte 3".
    {"AlmanachDesPtt2009", 2009, Calendar::Gregorian, 15, 3, "D", 2, 2},
    // Almanach des Postes 2015, as France Catholique quotes it ("Sacré temps"): "Épacte 10,
    // Lettre dominicale D, Cycle solaire 8, Nombre d'or 2, Indiction romaine 8".
    {"AlmanachDesPostes2015", 2015, Calendar::Gregorian, 2, 10, "D", 8, 8},
};

class AlmanacLineTest : public testing::TestWithParam<AlmanacLine>
{
};

TEST_P(AlmanacLineTest, ComputAsPrinted)
{
    const AlmanacLine &line = GetParam();
    const Comput comput = ComputOf(line.year, line.calendar);
    EXPECT_EQ(comput.goldenNumber, line.goldenNumber);
    EXPECT_EQ(comput.epact, line.epact);
    EXPECT_EQ(comput.dominicalLetters.text(), QString::fromLatin1(line.letters));
    EXPECT_EQ(comput.solarCycle, line.solarCycle);
    EXPECT_EQ(comput.indiction, line.indiction);
}

INSTANTIATE_TEST_SUITE_P(Published, AlmanacLineTest, testing::ValuesIn(AlmanacLines),
                         [](const auto &info) { return std::string(info.param.name); });

// Worked examples of the calculation of the epacts (R. Delclos, "Le calcul de l'épacte"): the
// Julian epact of 2006 is 9, and its Gregorian one, after the equations, 9 − 7 − 3 + 1 = 0.
TEST(Epact, WorkedExample2006)
{
    EXPECT_EQ(ComputOf(2006, Calendar::Julian).epact, 9);
    EXPECT_EQ(ComputOf(2006, Calendar::Gregorian).epact, 0);
}

// Each cycle counted year by year from the year it starts in, with its length: Meton's 19
// years from 1 BC (year 0), the solar cycle's 28 from 9 BC, the indiction's 15 from 3 BC.
struct Cycle {
    const char *name;
    int firstYear;
    int length;
    int Comput::*field;
};

const Cycle Cycles[] = {
    {"GoldenNumber", 0, 19, &Comput::goldenNumber},
    {"SolarCycle", -8, 28, &Comput::solarCycle},
    {"Indiction", -2, 15, &Comput::indiction},
};

class CycleTest : public testing::TestWithParam<Cycle>
{
};

TEST_P(CycleTest, CountedFromItsStart)
{
    const Cycle &cycle = GetParam();
    int place = 1;
    for (int year = cycle.firstYear; year <= CommandLineYears.last; ++year) {
        if (year >= CommandLineYears.first) {
            for (const Calendar calendar : {Calendar::Gregorian, Calendar::Julian}) {
                ASSERT_EQ(ComputOf(static_cast<qint16>(year), calendar).*cycle.field, place)
                    << year;
            }
        }
        place = place == cycle.length ? 1 : place + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cycles, CycleTest, testing::ValuesIn(Cycles),
                         [](const auto &info) { return std::string(info.param.name); });

// Scaliger's period is the one year count with the three cycles in it: its year 1 has each at
// its first, so a year's place in the period is the one from 1 to 7980 with the year's three
// places. The count goes on past 7980 (AD 3267), as the Julian days do.
TEST(JulianPeriod, HoldsTheThreeCycles)
{
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        const Comput comput = ComputOf(static_cast<qint16>(year), Calendar::Gregorian);
        std::vector<int> matching;
        for (int periodYear = 1; periodYear <= 28 * 19 * 15; ++periodYear) {
            if ((periodYear - 1) % 28 + 1 == comput.solarCycle &&
                (periodYear - 1) % 19 + 1 == comput.goldenNumber &&
                (periodYear - 1) % 15 + 1 == comput.indiction)
                matching.push_back(periodYear);
        }
        ASSERT_EQ(matching, std::vector<int>{(comput.julianPeriodYear - 1) % 7980 + 1}) << year;
    }
    // 4713 BC is its year 1, so 1 BC is 4713 and AD 1 4714.
    EXPECT_EQ(ComputOf(2009, Calendar::Julian).julianPeriodYear, 6722);
    EXPECT_EQ(ComputOf(3268, Calendar::Gregorian).julianPeriodYear, 7981);
}

// The letters from the days themselves: the letter of the first Sunday of January, then that of
// the first Sunday from 1 March, each day lettered A to G from 1 January as in a common year.
TEST(DominicalLetters, NameTheSundays)
{
    const auto letterOf = [](int dayOfCommonYear) {
        return QChar(u'A' + (dayOfCommonYear - 1) % 7);
    };
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Julian}) {
        const QCalendar numbering = NumberingOf(calendar);
        for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
            QDate january(year, 1, 1, numbering);
            while (january.dayOfWeek() != Qt::Sunday)
                january = january.addDays(1);
            QDate march(year, 3, 1, numbering);
            while (march.dayOfWeek() != Qt::Sunday)
                march = march.addDays(1);
            const DominicalLetters expected{letterOf(january.day(numbering)),
                                            letterOf(31 + 28 + march.day(numbering))};
            const DominicalLetters letters =
                ComputOf(static_cast<qint16>(year), calendar).dominicalLetters;
            ASSERT_EQ(letters, expected) << year;
            ASSERT_EQ(letters.isDouble(), numbering.isLeapYear(year)) << year;
        }
    }
    EXPECT_EQ(ComputOf(2024, Calendar::Gregorian).dominicalLetters.text(), QStringLiteral("GF"));
    // 1700 is a leap year in the Julian calendar only.
    EXPECT_EQ(ComputOf(1700, Calendar::Gregorian).dominicalLetters.text(), QStringLiteral("C"));
    EXPECT_EQ(ComputOf(1700, Calendar::Julian).dominicalLetters.text(), QStringLiteral("GF"));
}

// The old calendar's 19 epacts, golden numbers 1 to 19, as the Gregorian reform's tables and
// French almanacs give them (the "alexandrine" series: 8 for golden number 1, the new moon of 23
// January).
constexpr std::array<int, 19> JulianEpacts{8,  19, 0,  11, 22, 3,  14, 25, 6, 17,
                                           28, 9,  20, 1,  12, 23, 4,  15, 26};

TEST(Epact, JulianFollowsTheGoldenNumber)
{
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        const Comput comput = ComputOf(static_cast<qint16>(year), Calendar::Julian);
        ASSERT_EQ(comput.epact, JulianEpacts[static_cast<std::size_t>(comput.goldenNumber - 1)])
            << year;
    }
}

// The extended table of epacts of the Calendarium Gregorianum (Clavius), as the Encyclopædia
// Britannica prints it (11th edition, "Calendar", Table III): each period of years uses one line
// of 19 epacts, given here by its epact for golden number 1; the others follow 11 apart, modulo
// 30. The lines change with the solar equation (a century year without leap day, one less) and
// the lunar one (1800, 2100... 3900, one more).
struct EpactLine {
    int firstYear;
    char index;
    int epactOfGoldenNumberOne;
};

constexpr std::array<EpactLine, 15> EpactLines{{
    {1583, 'D', 1},
    {1700, 'C', 0},
    {1900, 'B', 29},
    {2200, 'A', 28},
    {2300, 'u', 27},
    {2400, 'A', 28},
    {2500, 'u', 27},
    {2600, 't', 26},
    {2900, 's', 25},
    {3100, 'r', 24},
    {3400, 'q', 23},
    {3500, 'p', 22},
    {3600, 'q', 23},
    {3700, 'p', 22},
    {3800, 'n', 21},
}};

TEST(Epact, GregorianFollowsTheExtendedTable)
{
    std::size_t line = 0;
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        if (line + 1 < EpactLines.size() && year == EpactLines[line + 1].firstYear)
            ++line;
        const Comput comput = ComputOf(static_cast<qint16>(year), Calendar::Gregorian);
        const int expected =
            (EpactLines[line].epactOfGoldenNumberOne + 11 * (comput.goldenNumber - 1)) % 30;
        ASSERT_EQ(comput.epact, expected) << year << " line " << EpactLines[line].index;
    }
}

} // namespace
