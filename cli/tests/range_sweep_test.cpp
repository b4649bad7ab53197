// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Every year of the range in both calendars, as the command line writes it, against the
// independent Easter references of the calculation's tests; dates are written here with
// QLocale's own French forms.

#include "expected_texts.h"
#include "program_run.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <iterator>
#include <vector>

namespace
{

constexpr int First = 1950;
constexpr int Last = 2100;
constexpr int Years = Last - First + 1;
const QDate Today(2009, 4, 15);

// The lines and columns of a year, one per movable feast.
const std::vector<Expected::Feast> Feasts = Expected::MovableFeasts();

QStringList Lines(std::vector<QByteArray> arguments)
{
    for (const QByteArray range : {"--de", "1950", "--a", "2100"})
        arguments.push_back(range);
    const ProgramRun run = RunDorvix(arguments);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.standardError.isEmpty());
    return QString::fromUtf8(run.standardOutput).split(u'\n');
}

const QLocale French(QLocale::French, QLocale::France);
const QString LongForm = QStringLiteral("dddd d MMMM yyyy");
const QString ShortForm = QStringLiteral("dd/MM/yyyy");

TEST(CommandLineRangeSweep, GregorianTextsOfEveryYear)
{
    const QStringList lines = Lines({"--gregorien"});
    ASSERT_EQ(lines.size(), Years * 7);
    for (int year = First; year <= Last; ++year) {
        SCOPED_TRACE(year);
        const qsizetype at = qsizetype(year - First) * 7;
        EXPECT_EQ(lines[at], QStringLiteral("Calendrier Grégorien - Année :  %1").arg(year));
        qsizetype line = at + 1;
        for (const Expected::Feast &feast : Feasts) {
            const QDate day = ReferenceEaster(year, false).addDays(feast.daysFromEaster);
            EXPECT_EQ(lines[line++], QString::fromUtf16(feast.linePrefix) +
                                         Expected::Verb(day, Today) +
                                         French.toString(day, LongForm));
        }
        EXPECT_EQ(lines[at + 6], QString());
    }
}

TEST(CommandLineRangeSweep, JulianTextsOfEveryYear)
{
    const QStringList lines = Lines({"--julien"});
    ASSERT_EQ(lines.size(), Years * 8);
    const QCalendar julian(QCalendar::System::Julian);
    for (int year = First; year <= Last; ++year) {
        SCOPED_TRACE(year);
        const qsizetype at = qsizetype(year - First) * 8;
        EXPECT_EQ(lines[at], QStringLiteral("Calendrier Julien - Année :  %1").arg(year));
        qsizetype line = at + 1;
        for (const Expected::Feast &feast : Feasts) {
            const QDate day = ReferenceEaster(year, true).addDays(feast.daysFromEaster);
            EXPECT_EQ(lines[line++], QString::fromUtf16(feast.linePrefix) +
                                         Expected::Verb(day, Today) +
                                         French.toString(day, LongForm, julian) +
                                         QStringLiteral("  (%1)").arg(day.toString(ShortForm)));
        }
        const int gap = year < 2100 ? 13 : 14;
        EXPECT_TRUE(lines[at + 6].endsWith(QStringLiteral("soit %1 jours plus tard.").arg(gap)))
            << lines[at + 6].toStdString();
        EXPECT_EQ(lines[at + 7], QString());
    }
}

void CheckTable(const char *calendar, bool julian)
{
    const QStringList lines = Lines({"--tableau", calendar});
    ASSERT_EQ(lines.size(), 2 + Years + 1);
    for (int year = First; year <= Last; ++year) {
        SCOPED_TRACE(year);
        QStringList cells{QString::number(year)};
        for (const Expected::Feast &feast : Feasts)
            cells.append(
                ReferenceEaster(year, julian).addDays(feast.daysFromEaster).toString(ShortForm));
        EXPECT_EQ(lines[2 + year - First].split(u' ', Qt::SkipEmptyParts), cells);
    }
}

TEST(CommandLineRangeSweep, GregorianTableOfEveryYear)
{
    CheckTable("--gregorien", false);
}

TEST(CommandLineRangeSweep, JulianTableGivesTheCivilDateOfEveryYear)
{
    CheckTable("--julien", true);
}

// With every day of the table of feasts and both calendars: for each year the Gregorian block,
// then the Julian one, one line per day in date order.
TEST(CommandLineRangeSweep, EveryDayOfEveryYearInBothCalendars)
{
    const QStringList lines = Lines({"--toutes", "--gregorien", "--julien"});
    const std::vector<Expected::Feast> days(std::begin(Expected::Feasts),
                                            std::end(Expected::Feasts));
    const qsizetype gregorianBlock = 1 + qsizetype(days.size()) + 1;
    const qsizetype julianBlock = gregorianBlock + 1;
    ASSERT_EQ(lines.size(), Years * (gregorianBlock + julianBlock));
    const QCalendar julian(QCalendar::System::Julian);
    for (int year = First; year <= Last; ++year) {
        SCOPED_TRACE(year);
        const qsizetype at = (year - First) * (gregorianBlock + julianBlock);
        EXPECT_EQ(lines[at], QStringLiteral("Calendrier Grégorien - Année :  %1").arg(year));
        EXPECT_EQ(lines[at + gregorianBlock],
                  QStringLiteral("Calendrier Julien - Année :  %1").arg(year));
        qsizetype line = at + 1;
        for (const Expected::Feast &feast : days) {
            const QString prefix = QString::fromUtf16(feast.linePrefix);
            const QDate gregorian = ReferenceEaster(year, false).addDays(feast.daysFromEaster);
            EXPECT_EQ(lines[line], prefix + Expected::Verb(gregorian, Today) +
                                       French.toString(gregorian, LongForm));
            const QDate day = ReferenceEaster(year, true).addDays(feast.daysFromEaster);
            EXPECT_EQ(lines[gregorianBlock + line++],
                      prefix + Expected::Verb(day, Today) + French.toString(day, LongForm, julian) +
                          QStringLiteral("  (%1)").arg(day.toString(ShortForm)));
        }
    }
}

// Each year's two lines: the year and the first five days, then the other four.
void CheckEveryDayTable(const char *calendar, bool julian)
{
    const QStringList lines = Lines({"--tableau", "--toutes", calendar});
    ASSERT_EQ(lines.size(), 3 + 2 * Years + 1);
    for (int year = First; year <= Last; ++year) {
        SCOPED_TRACE(year);
        QStringList first{QString::number(year)};
        QStringList second;
        for (const Expected::Feast &feast : Expected::Feasts) {
            QStringList &line = first.size() < 6 ? first : second;
            line.append(
                ReferenceEaster(year, julian).addDays(feast.daysFromEaster).toString(ShortForm));
        }
        const qsizetype at = 3 + 2 * (year - First);
        EXPECT_EQ(lines[at].split(u' ', Qt::SkipEmptyParts), first);
        EXPECT_EQ(lines[at + 1].split(u' ', Qt::SkipEmptyParts), second);
    }
}

TEST(CommandLineRangeSweep, GregorianTableOfEveryDay)
{
    CheckEveryDayTable("--gregorien", false);
}

TEST(CommandLineRangeSweep, JulianTableOfEveryDayGivesTheCivilDates)
{
    CheckEveryDayTable("--julien", true);
}

} // namespace
