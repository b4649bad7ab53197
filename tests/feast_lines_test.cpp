/*
 * Checks the header, feast lines and status text that FeastLines builds from a computed Easter, a
 * given today and regional settings. Single years are compared word for word, chosen for leap
 * days, the wider gap of 2100 and an exceptional Easter. A sweep then rebuilds the end of each
 * line from Qt's own date functions for both calendars over the whole range. Today is always
 * passed in, so the verbs do not change with the day the tests run.
 */
#include "calendar_option.h"
#include "easter_date.h"
#include "feast_lines.h"
#include "year_range.h"

#include <gtest/gtest.h>

namespace
{

// Named outright, so the expected texts do not depend on the machine's locale.
const QLocale French(QLocale::French, QLocale::France);

// Takes Easter from ComputeEasterDate, so a wrong Easter also shows up in the tests that use this.
FeastTexts LinesFor(qint16 year, const CalendarOption &option, QDate today,
                    const QLocale &regional = French)
{
    return FeastLines(option, year, ComputeEasterDate(year, option), today, regional);
}

TEST(FeastLines, Gregorian2009ReadsWordForWord)
{
    // Today lies three days after Easter, so one block shows both tenses: the first three feasts
    // are past, the last two to come.
    const FeastTexts texts = LinesFor(2009, GregorianOption(), QDate(2009, 4, 15));
    EXPECT_EQ(texts.header, QStringLiteral("Calendrier Grégorien - Année :  2009"));
    const std::array<QString, 5> expected{
        QStringLiteral("  Le Mardi-Gras était le mardi 24 février 2009"),
        QStringLiteral("  Le Jour des Cendres était le mercredi 25 février 2009"),
        QStringLiteral("  Pâques était le dimanche 12 avril 2009"),
        QStringLiteral("  L'Ascension sera le jeudi 21 mai 2009"),
        QStringLiteral("  La Pentecôte sera le dimanche 31 mai 2009"),
    };
    EXPECT_EQ(texts.feastLines, expected);
    EXPECT_FALSE(texts.status.has_value());
}

TEST(FeastLines, Julian2009NamesTheRealDays)
{
    // The verb follows the real day, not the Julian number: on 15 April, Easter on "6 avril" is
    // still to come because it falls on 19 April.
    const FeastTexts texts = LinesFor(2009, JulianOption(), QDate(2009, 4, 15));
    EXPECT_EQ(texts.header, QStringLiteral("Calendrier Julien - Année :  2009"));
    const std::array<QString, 5> expected{
        QStringLiteral("  Le Mardi-Gras était le mardi 18 février 2009  (03/03/2009)"),
        QStringLiteral("  Le Jour des Cendres était le mercredi 19 février 2009  (04/03/2009)"),
        QStringLiteral("  Pâques sera le dimanche 6 avril 2009  (19/04/2009)"),
        QStringLiteral("  L'Ascension sera le jeudi 15 mai 2009  (28/05/2009)"),
        QStringLiteral("  La Pentecôte sera le dimanche 25 mai 2009  (07/06/2009)"),
    };
    EXPECT_EQ(texts.feastLines, expected);
    EXPECT_EQ(texts.status,
              QStringLiteral(" Pour les calculs dans le Calendrier Julien, la correspondance avec "
                             "le Grégorien est indiquée entre parenthèses, soit 13 jours plus "
                             "tard."));
}

TEST(FeastLines, Julian2100IsFourteenDaysBehind)
{
    // Julian 2 March is Gregorian 16 March, so even the earliest of the five feasts already has
    // the gap of 14 days.
    const FeastTexts texts = LinesFor(2100, JulianOption(), QDate(2026, 12, 22));
    EXPECT_EQ(texts.feastLines[0],
              QStringLiteral("  Le Mardi-Gras sera le mardi 2 mars 2100  (16/03/2100)"));
    EXPECT_EQ(texts.feastLines[2],
              QStringLiteral("  Pâques sera le dimanche 18 avril 2100  (02/05/2100)"));
    ASSERT_TRUE(texts.status.has_value());
    EXPECT_TRUE(texts.status->endsWith(QStringLiteral("soit 14 jours plus tard.")));
}

TEST(FeastLines, Julian2010EarliestMardiGras)
{
    // Easter is 4 April, or 22 March in Julian numbering; 47 days earlier is 16 February, Julian 3
    // February.
    const FeastTexts texts = LinesFor(2010, JulianOption(), QDate(2026, 12, 22));
    EXPECT_EQ(texts.feastLines[0],
              QStringLiteral("  Le Mardi-Gras était le mardi 3 février 2010  (16/02/2010)"));
}

TEST(FeastLines, MardiGrasCountsLeapDays)
{
    // From Easter on 23 March 2008, 23 days back reach 29 February and 24 more reach the 5th; a
    // count without the leap day would give the 4th. In 2028 the feast is the leap day itself.
    EXPECT_EQ(LinesFor(2008, GregorianOption(), QDate(2026, 12, 22)).feastLines[0],
              QStringLiteral("  Le Mardi-Gras était le mardi 5 février 2008"));
    EXPECT_EQ(LinesFor(2028, GregorianOption(), QDate(2026, 12, 22)).feastLines[0],
              QStringLiteral("  Le Mardi-Gras sera le mardi 29 février 2028"));
}

TEST(FeastLines, Gregorian1981PentecostFollowsTheExceptionalEaster)
{
    // Easter 1981 is 19 April, where the plain computation gives 26 April; 49 days later is 7 June
    // instead of 14 June.
    EXPECT_EQ(LinesFor(1981, GregorianOption(), QDate(2026, 12, 22)).feastLines[4],
              QStringLiteral("  La Pentecôte était le dimanche 7 juin 1981"));
}

TEST(FeastVerb, OnTheDayTheDayAfterAndTheDayBefore)
{
    // The feast day comes first and today second; swapping them would exchange past and future.
    const QDate day(2009, 4, 12);
    EXPECT_EQ(FeastVerb(day, day), QStringLiteral("est le "));
    EXPECT_EQ(FeastVerb(day, day.addDays(1)), QStringLiteral("était le "));
    EXPECT_EQ(FeastVerb(day, day.addDays(-1)), QStringLiteral("sera le "));
}

TEST(FeastLines, EachFeastReadsEstLeOnItsOwnDay)
{
    for (const CalendarOption &option : {GregorianOption(), JulianOption()}) {
        const EasterResult easter = ComputeEasterDate(2009, option);
        // Days from Easter to each feast, in line order. They all differ, so exactly one line may
        // say "est le" on each of these days.
        for (const int offset : {-47, -46, 0, 39, 49}) {
            const QDate today = easter.EasterDay.addDays(offset);
            const FeastTexts texts = FeastLines(option, 2009, easter, today, French);
            const auto onToday = std::count_if(
                texts.feastLines.begin(), texts.feastLines.end(),
                [](const QString &line) { return line.contains(QStringLiteral(" est le ")); });
            EXPECT_EQ(onToday, 1) << option.CalendarName.toStdString() << " " << offset;
        }
    }
}

// Every line of every year: the feasts sit at their offsets from Easter, Mardi-Gras is a
// Tuesday, the Ascension a Thursday, Pentecost a Sunday, in both calendars.
TEST(FeastSweep, FeastsSitAtTheirOffsets)
{
    // Lies inside the range, so the sweep meets both past and future feasts.
    const QDate today(2026, 12, 22);
    // Runs parallel to the offsets below and to the feast lines; the three must keep the same
    // order.
    const char *const weekdays[] = {"mardi ", "mercredi ", "dimanche ", "jeudi ", "dimanche "};
    const int offsets[] = {-47, -46, 0, 39, 49};
    for (int year = FirstYear; year <= LastYear; ++year) {
        for (const CalendarOption &option : {GregorianOption(), JulianOption()}) {
            const EasterResult easter = ComputeEasterDate(qint16(year), option);
            const FeastTexts texts = FeastLines(option, qint16(year), easter, today, French);
            const QCalendar numbering = IsJulian(option) ? JulianCalendar() : QCalendar();
            EXPECT_EQ(texts.year, year);
            for (int i = 0; i < 5; ++i) {
                const QDate day = easter.EasterDay.addDays(offsets[i]);
                EXPECT_EQ(texts.feastDays[i], day) << year;
                // Built with Qt's format strings and not with the program's date texts, so that a
                // fault there cannot hide on both sides.
                QString expected = FeastVerb(day, today) + QString::fromUtf8(weekdays[i]) +
                                   French.toString(day, QStringLiteral("d MMMM yyyy"), numbering);
                if (IsJulian(option))
                    expected +=
                        QStringLiteral("  (") + day.toString(QStringLiteral("dd/MM/yyyy")) + u')';
                // Only the end is compared, since the feast names at the start are covered by the
                // word-for-word tests.
                EXPECT_TRUE(texts.feastLines[i].endsWith(expected))
                    << year << ": " << texts.feastLines[i].toStdString();
            }
        }
    }
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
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
    // A Julian line shows both forms at once: the long date and, in parentheses, the short one.
    const FeastTexts texts = LinesFor(2009, JulianOption(), QDate(2009, 4, 15), GetParam().locale);
    EXPECT_EQ(texts.feastLines[2], QString::fromUtf8(GetParam().easterLine));
}

// Canada puts the year first in the short form; Switzerland adds a comma after the weekday and
// separates with periods, its year still in four digits.
INSTANTIATE_TEST_SUITE_P(
    French, RegionalFeastLines,
    testing::Values(RegionalCase{"Canada", QLocale(QLocale::French, QLocale::Canada),
                                 "  Pâques sera le dimanche 6 avril 2009  (2009-04-19)"},
                    RegionalCase{"Belgium", QLocale(QLocale::French, QLocale::Belgium),
                                 "  Pâques sera le dimanche 6 avril 2009  (19/04/2009)"},
                    RegionalCase{"Switzerland", QLocale(QLocale::French, QLocale::Switzerland),
                                 "  Pâques sera le dimanche, 6 avril 2009  (19.04.2009)"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
