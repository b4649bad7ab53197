// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "easter_date.h"
#include "expected_texts.h"
#include "feast_lines.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

namespace
{

const QLocale French(QLocale::French, QLocale::France);

FeastTexts LinesFor(qint16 year, const CalendarOption &option, QDate today,
                    const QLocale &regional = French)
{
    return FeastLines(YearFeastDays(year, option.Calendar), today, regional);
}

// The title and the five feast lines, as the window shows them.
QStringList ResultLines(const FeastTexts &texts)
{
    return QStringList{texts.header} +
           QStringList(texts.feastLines.begin(), texts.feastLines.end());
}

TEST(FeastLines, Gregorian2009ReadsWordForWord)
{
    const FeastTexts texts = LinesFor(2009, GregorianOption(), QDate(2009, 4, 15));
    EXPECT_EQ(ResultLines(texts), Expected::ResultLines(Expected::Gregorian2009));
    EXPECT_FALSE(texts.status.has_value());
}

TEST(FeastLines, Julian2009NamesTheRealDays)
{
    const FeastTexts texts = LinesFor(2009, JulianOption(), QDate(2009, 4, 15));
    EXPECT_EQ(ResultLines(texts), Expected::ResultLines(Expected::Julian2009));
    EXPECT_EQ(texts.status, Expected::StatusAfterJulian);
}

TEST(FeastLines, Julian2100IsFourteenDaysBehind)
{
    const FeastTexts texts = LinesFor(2100, JulianOption(), QDate(2026, 12, 22));
    ASSERT_TRUE(texts.status.has_value());
    EXPECT_TRUE(texts.status->endsWith(QStringLiteral("soit 14 jours plus tard.")));
}

// One line of a year, written out, with today on 22 December 2026.
struct KnownLine {
    const char *name;
    qint16 year;
    bool julian;
    Feast feast;
    const char16_t *line;
};

const KnownLine KnownLines[] = {
    {"Julian2100MardiGras", 2100, true, Feast::MardiGras,
     u"  Le Mardi-Gras sera le mardi 2 mars 2100  (16/03/2100)"},
    {"Julian2100EasterFourteenDaysLater", 2100, true, Feast::Paques,
     u"  Pâques sera le dimanche 18 avril 2100  (02/05/2100)"},
    {"Julian2010EarliestMardiGras", 2010, true, Feast::MardiGras,
     u"  Le Mardi-Gras était le mardi 3 février 2010  (16/02/2010)"},
    {"Gregorian2008MardiGrasCountsNoLeapDay", 2008, false, Feast::MardiGras,
     u"  Le Mardi-Gras était le mardi 5 février 2008"},
    {"Gregorian2028MardiGrasOnTheLeapDay", 2028, false, Feast::MardiGras,
     u"  Le Mardi-Gras sera le mardi 29 février 2028"},
    {"Gregorian1981PentecostFollowsTheExceptionalEaster", 1981, false, Feast::Pentecote,
     u"  La Pentecôte était le dimanche 7 juin 1981"},
};

class KnownLineTest : public testing::TestWithParam<KnownLine>
{
};

TEST_P(KnownLineTest, ReadsWordForWord)
{
    const KnownLine &row = GetParam();
    const FeastTexts texts =
        LinesFor(row.year, row.julian ? JulianOption() : GregorianOption(), QDate(2026, 12, 22));
    EXPECT_EQ(texts.feastLines[LineOf(row.feast)], QString::fromUtf16(row.line));
}

INSTANTIATE_TEST_SUITE_P(Table, KnownLineTest, testing::ValuesIn(KnownLines),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FeastVerb, OnTheDayTheDayAfterAndTheDayBefore)
{
    const QDate day(2009, 4, 12);
    EXPECT_EQ(FeastVerb(day, day), QStringLiteral("est le "));
    EXPECT_EQ(FeastVerb(day, day.addDays(1)), QStringLiteral("était le "));
    EXPECT_EQ(FeastVerb(day, day.addDays(-1)), QStringLiteral("sera le "));
}

TEST(FeastLines, EachFeastReadsEstLeOnItsOwnDay)
{
    for (const CalendarOption &option : {GregorianOption(), JulianOption()}) {
        const FeastDays days = YearFeastDays(2009, option.Calendar);
        for (const Expected::Feast &feast : Expected::MovableFeasts()) {
            const QDate today = days.easter.addDays(feast.daysFromEaster);
            const FeastTexts texts = FeastLines(days, today, French);
            const auto onToday = std::count_if(
                texts.feastLines.begin(), texts.feastLines.end(),
                [](const QString &line) { return line.contains(QStringLiteral(" est le ")); });
            EXPECT_EQ(onToday, 1) << option.CalendarName.toStdString() << " " << feast.name;
        }
    }
}

// Every line of every year, in both calendars: the day at its offset from the reference Easter,
// on its weekday, worded against a today after all of them until 2026 and before all of them
// from 2027, over the whole range of the command line.
TEST(FeastSweep, FeastsSitAtTheirOffsets)
{
    const QDate today(2026, 12, 22);
    const std::vector<Expected::Feast> feasts = Expected::MovableFeasts();
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        for (const CalendarOption &option : {GregorianOption(), JulianOption()}) {
            const bool julian = IsJulian(option);
            const FeastTexts texts =
                FeastLines(YearFeastDays(qint16(year), option.Calendar), today, French);
            const QCalendar numbering = julian ? JulianCalendar() : QCalendar();
            const QDate referenceEaster = ReferenceEaster(year, julian);
            EXPECT_EQ(texts.days.year, year);
            EXPECT_EQ(texts.days.easter, referenceEaster) << year;
            for (std::size_t i = 0; i < feasts.size(); ++i) {
                const QDate day = referenceEaster.addDays(feasts[i].daysFromEaster);
                QString expected = QString::fromUtf16(feasts[i].linePrefix) +
                                   Expected::Verb(day, today) + French.dayName(feasts[i].weekday) +
                                   u' ' +
                                   French.toString(day, QStringLiteral("d MMMM yyyy"), numbering);
                if (julian)
                    expected +=
                        QStringLiteral("  (") + day.toString(QStringLiteral("dd/MM/yyyy")) + u')';
                EXPECT_EQ(texts.feastLines[i], expected) << year;
            }
        }
    }
}

struct RegionalCase {
    const char *name;
    QLocale locale;
    const char *easterLine;
};

class RegionalFeastLines : public testing::TestWithParam<RegionalCase>
{
};

TEST_P(RegionalFeastLines, DateFormsComeFromTheRegionalSettings)
{
    const FeastTexts texts = LinesFor(2009, JulianOption(), QDate(2009, 4, 15), GetParam().locale);
    EXPECT_EQ(texts.feastLines[2], QString::fromUtf8(GetParam().easterLine));
}

INSTANTIATE_TEST_SUITE_P(
    French, RegionalFeastLines,
    testing::Values(RegionalCase{"Canada", QLocale(QLocale::French, QLocale::Canada),
                                 "  Pâques sera le dimanche 6 avril 2009  (2009-04-19)"},
                    RegionalCase{"Belgium", QLocale(QLocale::French, QLocale::Belgium),
                                 "  Pâques sera le dimanche 6 avril 2009  (19/04/2009)"},
                    RegionalCase{"Switzerland", QLocale(QLocale::French, QLocale::Switzerland),
                                 "  Pâques sera le dimanche, 6 avril 2009  (19.04.2009)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FeastLine, TheOtherDaysAreWordedAsTheWindowsLines)
{
    const QDate today(2009, 4, 15);
    const FeastDays gregorian = YearFeastDays(2009, Calendar::Gregorian);
    const FeastDays julian = YearFeastDays(2009, Calendar::Julian);
    EXPECT_EQ(FeastLine(Feast::LundiDePaques, gregorian, today, French),
              QStringLiteral("  Le Lundi de Pâques était le lundi 13 avril 2009"));
    EXPECT_EQ(FeastLine(Feast::LundiDePentecote, gregorian, today, French),
              QStringLiteral("  Le Lundi de Pentecôte sera le lundi 1 juin 2009"));
    EXPECT_EQ(FeastLine(Feast::VendrediSaint, julian, today, French),
              QStringLiteral("  Le Vendredi saint sera le vendredi 4 avril 2009  (17/04/2009)"));
    EXPECT_EQ(
        FeastLine(Feast::DimancheDesRameaux, julian, QDate(2009, 4, 12), French),
        QStringLiteral("  Le Dimanche des Rameaux est le dimanche 30 mars 2009  (12/04/2009)"));
    // The window's own lines are the same function's.
    const FeastTexts texts = LinesFor(2009, JulianOption(), today);
    EXPECT_EQ(FeastLine(Feast::Paques, julian, today, French),
              texts.feastLines[LineOf(Feast::Paques)]);
}

} // namespace
