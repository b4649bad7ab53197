// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "reference_easter.h"
#include "sunday_place.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

namespace
{

using Kind = SundayKind;
constexpr Calendar G = Calendar::Gregorian;
constexpr Calendar J = Calendar::Julian;
constexpr Calendar O = Calendar::Orthodox;

// Sundays as the ordos and registers of their year name them: the date in the numbers of the
// calendar it is reckoned in, what the Sunday is, and its names.
struct SundayCase {
    const char *name;
    int year;
    int month;
    int day;
    Calendar calendar;
    Kind kind;
    int number;
    std::vector<std::u16string_view> names;
};

const SundayCase SundayCases[] = {
    // The historian's example: Easter 1702 was 16 April.
    {"Quasimodo1702",
     1702,
     4,
     23,
     G,
     Kind::AfterEaster,
     1,
     {u"dimanche de Quasimodo", u"1er dimanche après Pâques"}},
    // Julian 1702 had the same Easter: its 12 April is the Gregorian 23.
    {"JulianQuasimodo1702",
     1702,
     4,
     12,
     J,
     Kind::AfterEaster,
     1,
     {u"dimanche de Quasimodo", u"1er dimanche après Pâques"}},
    {"JulianPalms1700", 1700, 3, 24, J, Kind::PalmSunday, 0, {u"dimanche des Rameaux"}},
    // Easter on 22 March, Advent on 29 November: the most Sundays after Pentecost.
    {"TwentyEighthAfterPentecost1818",
     1818,
     11,
     22,
     G,
     Kind::AfterPentecost,
     28,
     {u"28e dimanche après la Pentecôte"}},
    {"Trinity1818",
     1818,
     5,
     17,
     G,
     Kind::AfterPentecost,
     1,
     {u"dimanche de la Trinité", u"1er dimanche après la Pentecôte"}},
    // Easter on 25 April: six Sundays after the Épiphanie, then the Septuagésime.
    {"SixthAfterEpiphany1943",
     1943,
     2,
     14,
     G,
     Kind::AfterEpiphany,
     6,
     {u"6e dimanche après l'Épiphanie"}},
    {"Septuagesima1943", 1943, 2, 21, G, Kind::Septuagesima, 0, {u"dimanche de la Septuagésime"}},
    {"Quinquagesima1962", 1962, 3, 4, G, Kind::Quinquagesima, 0, {u"dimanche de la Quinquagésime"}},
    {"FirstOfLent1962", 1962, 3, 11, G, Kind::Lent, 1, {u"1er dimanche de Carême"}},
    {"Laetare1962",
     1962,
     4,
     1,
     G,
     Kind::Lent,
     4,
     {u"4e dimanche de Carême", u"dimanche de Lætare"}},
    {"Passion1962", 1962, 4, 8, G, Kind::Passion, 0, {u"dimanche de la Passion"}},
    {"FifthAfterEaster1962", 1962, 5, 27, G, Kind::AfterEaster, 5, {u"5e dimanche après Pâques"}},
    // The Christmas cycle's edges: the Holy Name from 1913, the Holy Family from 1921.
    {"Circumcision1911", 1911, 1, 1, G, Kind::Circumcision, 0, {u"Circoncision"}},
    {"AfterCircumcision1910",
     1910,
     1,
     2,
     G,
     Kind::AfterCircumcision,
     0,
     {u"dimanche après la Circoncision"}},
    // The Saint Nom de Jésus: the 2nd Sunday after the Épiphanie from 1722 (Innocent XIII, 20
    // December 1721) to 1913, the Sunday between 2 and 5 January from 1914 (Abhinc duos annos,
    // 23 October 1913).
    {"NoHolyNameBefore1722",
     1721,
     1,
     19,
     G,
     Kind::AfterEpiphany,
     2,
     {u"2e dimanche après l'Épiphanie"}},
    {"HolyName1722",
     1722,
     1,
     18,
     G,
     Kind::AfterEpiphany,
     2,
     {u"2e dimanche après l'Épiphanie", u"fête du Saint Nom de Jésus"}},
    {"HolyName1750",
     1750,
     1,
     18,
     G,
     Kind::AfterEpiphany,
     2,
     {u"2e dimanche après l'Épiphanie", u"fête du Saint Nom de Jésus"}},
    {"HolyName1912",
     1912,
     1,
     14,
     G,
     Kind::AfterEpiphany,
     2,
     {u"2e dimanche après l'Épiphanie", u"fête du Saint Nom de Jésus"}},
    {"NoHolyNameAfterTheCircumcision1913",
     1913,
     1,
     5,
     G,
     Kind::AfterCircumcision,
     0,
     {u"dimanche après la Circoncision"}},
    {"HolyNameAfterTheCircumcision1914",
     1914,
     1,
     4,
     G,
     Kind::AfterCircumcision,
     0,
     {u"dimanche après la Circoncision", u"fête du Saint Nom de Jésus"}},
    {"NoHolyNameOnTheSecondAfterEpiphany1914",
     1914,
     1,
     18,
     G,
     Kind::AfterEpiphany,
     2,
     {u"2e dimanche après l'Épiphanie"}},
    {"Epiphany1918", 1918, 1, 6, G, Kind::Epiphany, 0, {u"Épiphanie"}},
    {"FirstAfterEpiphany1920",
     1920,
     1,
     11,
     G,
     Kind::AfterEpiphany,
     1,
     {u"1er dimanche après l'Épiphanie"}},
    {"HolyFamily1921",
     1921,
     1,
     9,
     G,
     Kind::AfterEpiphany,
     1,
     {u"1er dimanche après l'Épiphanie", u"fête de la Sainte Famille"}},
    // The octave of the Ascension until 1955.
    {"AscensionOctave1955",
     1955,
     5,
     22,
     G,
     Kind::AfterAscension,
     0,
     {u"dimanche dans l'octave de l'Ascension"}},
    {"AfterAscension1956",
     1956,
     5,
     13,
     G,
     Kind::AfterAscension,
     0,
     {u"dimanche après l'Ascension"}},
    {"Advent1969", 1969, 11, 30, G, Kind::Advent, 1, {u"1er dimanche de l'Avent"}},
    {"ChristmasOctave1969",
     1969,
     12,
     28,
     G,
     Kind::ChristmasOctave,
     0,
     {u"dimanche dans l'octave de Noël"}},
    // The calendar of France from 1970.
    {"Epiphany1970", 1970, 1, 4, G, Kind::Epiphany, 0, {u"Épiphanie"}},
    {"Baptism1970", 1970, 1, 11, G, Kind::BaptismOfTheLord, 0, {u"Baptême du Seigneur"}},
    {"SecondOrdinary1970",
     1970,
     1,
     18,
     G,
     Kind::OrdinaryTime,
     2,
     {u"2e dimanche du temps ordinaire"}},
    {"ChristTheKing1970",
     1970,
     11,
     22,
     G,
     Kind::ChristTheKing,
     34,
     {u"Christ, Roi de l'Univers", u"34e et dernier dimanche du temps ordinaire"}},
    {"HolyFamily1970", 1970, 12, 27, G, Kind::HolyFamily, 0, {u"Sainte Famille"}},
    {"Christmas2022", 2022, 12, 25, G, Kind::Christmas, 0, {u"Noël"}},
    {"MaryMotherOfGod2023",
     2023,
     1,
     1,
     G,
     Kind::MaryMotherOfGod,
     0,
     {u"Sainte Marie, Mère de Dieu"}},
    // Épiphanie on 8 January: the Baptême is the Monday, the next Sunday the 2nd.
    {"LateEpiphany2023", 2023, 1, 8, G, Kind::Epiphany, 0, {u"Épiphanie"}},
    {"SecondOrdinaryAfterMondayBaptism2023",
     2023,
     1,
     15,
     G,
     Kind::OrdinaryTime,
     2,
     {u"2e dimanche du temps ordinaire"}},
    {"ThirdOrdinary2019",
     2019,
     1,
     27,
     G,
     Kind::OrdinaryTime,
     3,
     {u"3e dimanche du temps ordinaire"}},
    {"WordOfGod2020",
     2020,
     1,
     26,
     G,
     Kind::OrdinaryTime,
     3,
     {u"3e dimanche du temps ordinaire", u"dimanche de la Parole de Dieu"}},
    {"FifthOfLent2024", 2024, 3, 17, G, Kind::Lent, 5, {u"5e dimanche de Carême"}},
    {"Palms2024",
     2024,
     3,
     24,
     G,
     Kind::PalmSunday,
     0,
     {u"dimanche des Rameaux et de la Passion du Seigneur"}},
    {"Easter2024", 2024, 3, 31, G, Kind::Easter, 0, {u"Pâques"}},
    {"SecondOfEaster2000", 2000, 4, 30, G, Kind::EasterTime, 2, {u"2e dimanche de Pâques"}},
    {"DivineMercy2024",
     2024,
     4,
     7,
     G,
     Kind::EasterTime,
     2,
     {u"2e dimanche de Pâques", u"dimanche de la Divine Miséricorde"}},
    {"SeventhOfEaster2024", 2024, 5, 12, G, Kind::EasterTime, 7, {u"7e dimanche de Pâques"}},
    {"Pentecost2024", 2024, 5, 19, G, Kind::Pentecost, 0, {u"Pentecôte"}},
    {"Trinity2024", 2024, 5, 26, G, Kind::Trinity, 0, {u"Sainte Trinité"}},
    {"CorpusChristi2024", 2024, 6, 2, G, Kind::CorpusChristi, 0, {u"Saint-Sacrement"}},
    {"TenthOrdinary2024",
     2024,
     6,
     9,
     G,
     Kind::OrdinaryTime,
     10,
     {u"10e dimanche du temps ordinaire"}},
    {"ThirtyFirstOrdinary2024",
     2024,
     11,
     3,
     G,
     Kind::OrdinaryTime,
     31,
     {u"31e dimanche du temps ordinaire"}},
    // The Orthodox cycle, in Julian dates, as the calendars of the Orthodox Churches in France
    // name its Sundays. Its Easter of 2009 was the Julian 6 April, the civil 19 April: the civil
    // 3 May is its third Sunday.
    {"OrthodoxMyrrhbearers2009",
     2009,
     4,
     20,
     O,
     Kind::EasterTime,
     3,
     {u"3e dimanche de Pâques", u"dimanche des Myrophores"}},
    // The civil 9 February 2025, ten weeks before the Easter of 20 April: the Triodion opens.
    {"OrthodoxPublican2025",
     2025,
     1,
     27,
     O,
     Kind::Triodion,
     1,
     {u"dimanche du Publicain et du Pharisien"}},
    {"OrthodoxAllSaints2025",
     2025,
     6,
     2,
     O,
     Kind::AfterPentecost,
     1,
     {u"1er dimanche après la Pentecôte", u"dimanche de Tous les Saints"}},
    // The first Triumph of Orthodoxy, 11 March 843; the Lent of 842 had its Sunday unnamed.
    {"OrthodoxFirstOrthodoxySunday843",
     843,
     3,
     11,
     O,
     Kind::Lent,
     1,
     {u"1er dimanche du Grand Carême", u"dimanche de l'Orthodoxie"}},
    {"OrthodoxFirstSundayOfLent842",
     842,
     2,
     19,
     O,
     Kind::Lent,
     1,
     {u"1er dimanche du Grand Carême"}},
    // The civil 26 November 2023, 32 weeks after the Orthodox Easter of 16 April.
    {"OrthodoxTwentyFifthAfterPentecost2023",
     2023,
     11,
     13,
     O,
     Kind::AfterPentecost,
     25,
     {u"25e dimanche après la Pentecôte"}},
    {"FourthOfAdventOnChristmasEve2023",
     2023,
     12,
     24,
     G,
     Kind::Advent,
     4,
     {u"4e dimanche de l'Avent"}},
};

class SundayPlaceTest : public testing::TestWithParam<SundayCase>
{
};

TEST_P(SundayPlaceTest, AsTheOrdoNamesIt)
{
    const SundayCase &row = GetParam();
    const QDate day(row.year, row.month, row.day, NumberingOf(row.calendar));
    ASSERT_EQ(day.dayOfWeek(), Qt::Sunday);
    const std::optional<SundayPlace> place = SundayPlaceOf(day, row.calendar);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->kind, row.kind);
    EXPECT_EQ(place->number, row.number);
    QStringList names;
    for (const std::u16string_view name : row.names)
        names.append(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
    EXPECT_EQ(place->names, names);
}

INSTANTIATE_TEST_SUITE_P(Ordos, SundayPlaceTest, testing::ValuesIn(SundayCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SundayPlace, OnlySundays)
{
    for (QDate day(2024, 3, 25); day < QDate(2024, 3, 31); day = day.addDays(1))
        EXPECT_FALSE(SundayPlaceOf(day, Calendar::Gregorian)) << qPrintable(day.toString());
}

// Over every year of both calendars, the Sundays counted: how many of each kind a year has, and
// the numbers of each kind in order. The counts are those of the missals, and the Sundays they
// stand on are found from the reference Easter and the days of the year alone.
struct YearSundays {
    std::map<Kind, std::vector<int>> numbers;
};

YearSundays SundaysOf(int year, Calendar calendar)
{
    const QCalendar numbering = NumberingOf(calendar);
    YearSundays sundays;
    QDate day(year, 1, 1, numbering);
    while (day.dayOfWeek() != Qt::Sunday)
        day = day.addDays(1);
    for (; day.year(numbering) == year; day = day.addDays(7)) {
        const std::optional<SundayPlace> place = SundayPlaceOf(day, calendar);
        if (!place || place->names.isEmpty() || place->names.contains(QString()))
            ADD_FAILURE() << year << " " << qPrintable(day.toString(Qt::ISODate));
        else
            sundays.numbers[place->kind].push_back(place->number);
    }
    return sundays;
}

// The numbers from first to last.
std::vector<int> Numbers(int first, int last)
{
    std::vector<int> run;
    for (int number = first; number <= last; ++number)
        run.push_back(number);
    return run;
}

TEST(SundayPlace, EveryYearCountsItsSundays)
{
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Julian}) {
        const QCalendar numbering = NumberingOf(calendar);
        for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
            SCOPED_TRACE(year);
            const YearSundays sundays = SundaysOf(year, calendar);
            const auto numbers = [&](Kind kind) {
                const auto found = sundays.numbers.find(kind);
                return found == sundays.numbers.end() ? std::vector<int>{} : found->second;
            };
            const QDate easter = ReferenceEaster(year, calendar == Calendar::Julian);
            const QDate christmas(year, 12, 25, numbering);
            const int adventSundays = 4;
            ASSERT_EQ(numbers(Kind::Advent), Numbers(1, adventSundays));
            ASSERT_EQ(numbers(Kind::Easter), std::vector<int>{0});
            ASSERT_EQ(numbers(Kind::Pentecost), std::vector<int>{0});
            ASSERT_EQ(numbers(Kind::PalmSunday), std::vector<int>{0});
            ASSERT_EQ(numbers(Kind::Christmas).size(), christmas.dayOfWeek() == Qt::Sunday);
            // The first Sunday after 25 December, if it is within the year.
            const bool sundayAfterChristmas = christmas.dayOfWeek() != Qt::Sunday;
            // Whole weeks from Easter to the last Sunday before Advent, whose first Sunday is
            // the one from 27 November to 3 December.
            QDate advent(year, 11, 27, numbering);
            while (advent.dayOfWeek() != Qt::Sunday)
                advent = advent.addDays(1);
            const int weeksAfterEaster = static_cast<int>(easter.daysTo(advent) / 7) - 1;
            if (year < 1970) {
                ASSERT_EQ(numbers(Kind::ChristmasOctave).size(), sundayAfterChristmas);
                ASSERT_EQ(numbers(Kind::Lent), Numbers(1, 4));
                ASSERT_EQ(numbers(Kind::Passion), std::vector<int>{0});
                ASSERT_EQ(numbers(Kind::AfterEaster), Numbers(1, 5));
                ASSERT_EQ(numbers(Kind::AfterAscension), std::vector<int>{0});
                // The Sundays after Pentecost fill the weeks up to Advent: 23 to 28.
                const std::vector<int> afterPentecost = numbers(Kind::AfterPentecost);
                ASSERT_EQ(afterPentecost, Numbers(1, weeksAfterEaster - 7));
                ASSERT_GE(afterPentecost.size(), 23u);
                ASSERT_LE(afterPentecost.size(), 28u);
                // The Sundays after the Épiphanie fill the weeks from 7 January to the
                // Septuagésime, nine weeks before Easter: 1 to 6.
                QDate firstAfterEpiphany(year, 1, 7, numbering);
                while (firstAfterEpiphany.dayOfWeek() != Qt::Sunday)
                    firstAfterEpiphany = firstAfterEpiphany.addDays(1);
                const int afterEpiphany =
                    static_cast<int>(firstAfterEpiphany.daysTo(easter.addDays(-63)) / 7);
                ASSERT_EQ(numbers(Kind::AfterEpiphany), Numbers(1, afterEpiphany));
                ASSERT_GE(afterEpiphany, 1);
                ASSERT_LE(afterEpiphany, 6);
                for (const Kind kind : {Kind::Septuagesima, Kind::Sexagesima, Kind::Quinquagesima})
                    ASSERT_EQ(numbers(kind), std::vector<int>{0});
            } else {
                ASSERT_EQ(numbers(Kind::HolyFamily).size(), sundayAfterChristmas);
                ASSERT_EQ(numbers(Kind::Lent), Numbers(1, 5));
                ASSERT_EQ(numbers(Kind::EasterTime), Numbers(2, 7));
                ASSERT_EQ(numbers(Kind::Trinity), std::vector<int>{0});
                ASSERT_EQ(numbers(Kind::CorpusChristi), std::vector<int>{0});
                ASSERT_EQ(numbers(Kind::ChristTheKing), std::vector<int>{34});
                ASSERT_EQ(numbers(Kind::Epiphany), std::vector<int>{0});
                // Ordinary time: from the 2nd up to the Sunday before Lent, then on after the
                // Saint-Sacrement up to the 33rd, a week left out where the year has only 33.
                const std::vector<int> ordinary = numbers(Kind::OrdinaryTime);
                ASSERT_FALSE(ordinary.empty());
                ASSERT_EQ(ordinary.front(), 2);
                ASSERT_EQ(ordinary.back(), 33);
                std::size_t gap = 0;
                for (std::size_t i = 1; i < ordinary.size(); ++i) {
                    if (ordinary[i] != ordinary[i - 1] + 1) {
                        ASSERT_EQ(gap, 0u);
                        gap = i;
                    }
                }
                ASSERT_NE(gap, 0u);
                const int jump = ordinary[gap] - ordinary[gap - 1];
                ASSERT_TRUE(jump == 4 || jump == 5) << jump;
                ASSERT_EQ(static_cast<int>(ordinary.size()) - static_cast<int>(gap),
                          weeksAfterEaster - 10);
            }
        }
    }
}

} // namespace
