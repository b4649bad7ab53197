// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>

// The command line beyond one calendar's five feasts, in each of its forms: both calendars at
// once, this year when no year is given, and every day of the table of feasts (--toutes).

#include "expected_texts.h"
#include "ical_reading.h"
#include "program_run.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <QCalendar>
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <iterator>
#include <string>
#include <vector>

namespace
{

using Arguments = std::vector<QByteArray>;

const std::string UsageEnd = " ; voir « dorvix --help ».\n";

void ExpectSuccess(const ProgramRun &run, const std::string &output)
{
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(Text(run.standardOutput), output);
    EXPECT_EQ(Text(run.standardError), "");
}

ProgramSetting At(const QByteArray &now)
{
    ProgramSetting setting;
    setting.now = now;
    setting.environment = {{"TZ", "UTC"}};
    return setting;
}

// The UID of a feast's event: stable from one export to the next, unique per year and calendar.
QString EventUid(int year, const Expected::Feast &feast, bool julian)
{
    return QStringLiteral("%1-%2-%3@dorvix.org")
        .arg(year)
        .arg(QLatin1StringView(feast.uidWord), julian ? u"julien" : u"gregorien");
}

// The categories of an event, as libical reads them back.
QStringList Categories(icalcomponent *event)
{
    QStringList categories;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY))
        categories.append(QString::fromUtf8(icalproperty_get_categories(p)));
    return categories;
}

std::vector<icalcomponent *> EventComponents(icalcomponent *calendar)
{
    std::vector<icalcomponent *> events;
    for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        events.push_back(e);
    return events;
}

const std::vector<Expected::Feast> AllDays(std::begin(Expected::Feasts),
                                           std::end(Expected::Feasts));
const std::vector<Expected::Feast> Movable = Expected::MovableFeasts();

// ---- This year when no year is given ----

struct DefaultYearCase {
    const char *meaning;
    Arguments withoutYear;
    Arguments withYear;
};

const DefaultYearCase DefaultYearCases[] = {
    {"Gregorian texts", {"--gregorien"}, {"--gregorien", "2009"}},
    {"Julian texts", {"--julien"}, {"--julien", "2009"}},
    {"both calendars", {"--julien", "--gregorien"}, {"--julien", "--gregorien", "2009"}},
    {"every day", {"--toutes"}, {"--toutes", "2009"}},
    {"the table", {"--tableau"}, {"--tableau", "2009"}},
    {"the Julian table", {"--tableau", "--julien"}, {"--tableau", "--julien", "2009"}},
    {"comma-separated values", {"--csv"}, {"--csv", "2009"}},
    {"a calendar file", {"--ics"}, {"--ics", "2009"}},
    {"a calendar file of every day", {"--ics", "--toutes"}, {"--ics", "--toutes", "2009"}},
    {"the end of options alone", {"--"}, {"2009"}},
};

TEST(CommandLineThisYear, AnOptionWithoutAYearWritesTodaysYear)
{
    for (const DefaultYearCase &row : DefaultYearCases) {
        SCOPED_TRACE(row.meaning);
        const ProgramRun without = RunDorvix(row.withoutYear);
        const ProgramRun with = RunDorvix(row.withYear);
        EXPECT_EQ(without.exitStatus, 0);
        EXPECT_EQ(Text(without.standardError), "");
        EXPECT_FALSE(without.standardOutput.isEmpty());
        EXPECT_EQ(Text(without.standardOutput), Text(with.standardOutput));
    }
    ExpectSuccess(RunDorvix({"--gregorien"}), Expected::Gregorian2009);
    ExpectSuccess(RunDorvix({"--csv"}), Expected::CsvHeader + Expected::CsvGregorian2009);
}

TEST(CommandLineThisYear, TheYearIsTheClocksFromTheFirstToTheLastDay)
{
    const struct {
        QByteArray now;
        std::string row;
    } cases[] = {
        {"1583-01-01 00:00:00", "1583,gregorien,1583-02-22,"},
        {"1600-06-01 12:00:00", "1600,gregorien,1600-02-15,"},
        {"1950-01-01 00:00:00", "1950,gregorien,1950-02-21,"},
        {"2031-06-01 12:00:00", "2031,gregorien,2031-02-25,"},
        {"2100-12-31 23:59:59", "2100,gregorien,2100-02-09,"},
        {"4099-12-31 23:59:59", "4099,gregorien,4099-03-03,"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.now.constData());
        const ProgramRun run = RunDorvix({"--csv"}, At(row.now));
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(Text(run.standardError), "");
        const QList<QByteArray> lines = run.standardOutput.split('\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(Text(lines[1]).rfind(row.row, 0), 0u) << Text(lines[1]);
    }
}

TEST(CommandLineThisYear, AClockOutsideTheRangeIsRefusedAsThatYear)
{
    const struct {
        QByteArray now;
        std::string refusal;
    } clocks[] = {{"1582-12-31 23:59:59", Expected::RefusedBeforeGregorian("1582")},
                  {"4100-01-01 00:00:00", Expected::RefusedOutsideRange("4100")}};
    for (const auto &clock : clocks) {
        for (const Arguments &arguments :
             {Arguments{"--gregorien"}, Arguments{"--julien", "--gregorien"},
              Arguments{"--tableau"}, Arguments{"--csv", "--toutes"}, Arguments{"--"}}) {
            SCOPED_TRACE(clock.now.constData() + (" " + arguments.front()).toStdString());
            const ProgramRun run = RunDorvix(arguments, At(clock.now));
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(Text(run.standardOutput), "");
            EXPECT_EQ(Text(run.standardError), clock.refusal);
        }
    }
    // A calendar file can be stamped in 4100, not in 1582.
    const ProgramRun later = RunDorvix({"--ics"}, At("4100-01-01 00:00:00"));
    EXPECT_EQ(later.exitStatus, 1);
    EXPECT_EQ(Text(later.standardOutput), "");
    EXPECT_EQ(Text(later.standardError), Expected::RefusedOutsideRange("4100"));
    const ProgramRun earlier = RunDorvix({"--ics"}, At("1582-12-31 23:59:59"));
    EXPECT_EQ(earlier.exitStatus, 1);
    EXPECT_EQ(Text(earlier.standardOutput), "");
    EXPECT_EQ(Text(earlier.standardError),
              Expected::ClockOutsideIcs + Expected::RefusedBeforeGregorian("1582"));
}

TEST(CommandLineThisYear, TheUsageSaysSo)
{
    const ProgramRun run = RunDorvix({"--help"});
    EXPECT_NE(Text(run.standardOutput).find("sans année celles de l'année en cours\n"),
              std::string::npos);
    EXPECT_NE(Text(run.standardOutput).find("Sans aucun argument, la fenêtre s'ouvre."),
              std::string::npos);
}

// The usage gives the command line's years and the window's apart, and says what the CSV is.
TEST(CommandLineUsage, NamesBothRangesAndTheCsvsLineEnds)
{
    const std::string usage = Text(RunDorvix({"--help"}).standardOutput);
    // One sentence of the usage, cut in two lines here only to keep this file narrow.
    const char *const eachCalendarsYears =
        "mais de 532 à 4099 dans les calendriers julien et\northodoxe, de 1583 à 4099 dans le "
        "grégorien ; la fenêtre n'accepte que les\nannées de 1950 à 2100";
    for (const char *said :
         {"de 1583 à 4099 sur la\nligne de commande (de 1950 à 2100 dans la fenêtre)",
          eachCalendarsYears, "les guillemets de la RFC 4180, mais des fins de ligne LF",
          "hors de 1583–4099",
          "Les calendriers julien et orthodoxe\nprennent aussi les années de 532 à 1582"}) {
        EXPECT_NE(usage.find(said), std::string::npos) << said;
    }
}

// ---- Both calendars ----

TEST(CommandLineBothCalendars, TextsGiveTheGregorianBlockThenTheJulianOneWhateverTheOrder)
{
    const std::string both = Expected::Gregorian2009 + "\n" + Expected::Julian2009;
    ExpectSuccess(RunDorvix({"--gregorien", "--julien", "2009"}), both);
    ExpectSuccess(RunDorvix({"--julien", "2009", "--gregorien"}), both);

    const ProgramRun years = RunDorvix({"--julien", "--gregorien", "2010", "2009"});
    EXPECT_EQ(years.exitStatus, 0);
    QStringList headers;
    for (const QByteArray &line : years.standardOutput.split('\n')) {
        if (line.startsWith("Calendrier "))
            headers.append(QString::fromUtf8(line));
    }
    EXPECT_EQ(headers, QStringList({QStringLiteral("Calendrier Grégorien - Année :  2010"),
                                    QStringLiteral("Calendrier Julien - Année :  2010"),
                                    QStringLiteral("Calendrier Grégorien - Année :  2009"),
                                    QStringLiteral("Calendrier Julien - Année :  2009")}));
}

TEST(CommandLineBothCalendars, EachArgumentIsReadOnceForBothCalendars)
{
    for (const QByteArray &form : {QByteArray("--gregorien"), QByteArray("--tableau"),
                                   QByteArray("--csv"), QByteArray("--ics")}) {
        SCOPED_TRACE(form.constData());
        const ProgramRun run =
            RunDorvix({form, "--julien", "--gregorien", "2009", "abc", "2009,4", "1582", "2009"});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(Text(run.standardError),
                  Expected::RefusedNotAYear("abc") + Expected::RefusedBeforeGregorian("1582"));
        const ProgramRun once = RunDorvix({form, "--julien", "--gregorien", "2009"});
        if (form == "--ics") {
            const Parsed calendar = Parse(run.standardOutput);
            ASSERT_TRUE(calendar);
            EXPECT_EQ(Events(calendar.get()).size(), 2 * Movable.size());
        } else {
            EXPECT_EQ(Text(run.standardOutput), Text(once.standardOutput));
        }
    }
    // A refused bound of a range: its line once, no year.
    const ProgramRun bound =
        RunDorvix({"--csv", "--julien", "--gregorien", "--de", "x", "--a", "2000"});
    EXPECT_EQ(bound.exitStatus, 1);
    EXPECT_EQ(Text(bound.standardOutput), "");
    EXPECT_EQ(Text(bound.standardError), Expected::RefusedNotAYear("x"));
}

TEST(CommandLineBothCalendars, TheTableHasASectionPerCalendarEachWithItsTitle)
{
    ExpectSuccess(RunDorvix({"--tableau", "--julien", "--gregorien", "2009"}),
                  Expected::TableGregorian2009 + "\n" + Expected::TableJulian2009);
    ExpectSuccess(RunDorvix({"--tableau", "--toutes", "--gregorien", "--julien", "2009"}),
                  Expected::TableGregorian2009AllDays + "\n" + Expected::TableJulian2009AllDays);
}

TEST(CommandLineBothCalendars, CommaSeparatedValuesHaveARowPerYearAndCalendar)
{
    ExpectSuccess(RunDorvix({"--csv", "--julien", "--gregorien", "2009"}),
                  Expected::CsvHeader + Expected::CsvGregorian2009 + Expected::CsvJulian2009);
    ExpectSuccess(RunDorvix({"--csv", "--julien", "2009"}),
                  Expected::CsvHeader + Expected::CsvJulian2009);
    ExpectSuccess(RunDorvix({"--csv", "--toutes", "--julien", "--gregorien", "2009"}),
                  Expected::CsvHeaderAllDays + Expected::CsvGregorian2009AllDays +
                      Expected::CsvJulian2009AllDays);
    // Nothing accepted, nothing written: not even the header.
    const ProgramRun none = RunDorvix({"--csv", "abc"});
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_EQ(Text(none.standardOutput), "");
}

TEST(CommandLineBothCalendars, OneCalendarFileHoldsBothSetsOfEventsAndSaysSo)
{
    const ProgramRun run = RunDorvix({"--ics", "--julien", "--gregorien", "2009", "2010"});
    ASSERT_EQ(run.exitStatus, 0);
    const Parsed calendar = Parse(run.standardOutput);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(XProperty(calendar.get(), "X-WR-CALNAME"), Expected::IcsCalendarNameBoth);
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), 4 * Movable.size());
    QSet<QString> uids;
    std::size_t index = 0;
    for (const int year : {2009, 2010}) {
        for (const bool julian : {false, true}) {
            for (const Expected::Feast &feast : Movable) {
                const Event &event = events[index++];
                SCOPED_TRACE(event.uid.toStdString());
                uids.insert(event.uid);
                EXPECT_EQ(event.uid, EventUid(year, feast, julian));
                EXPECT_EQ(DateOf(event.start),
                          ReferenceEaster(year, julian).addDays(feast.daysFromEaster));
            }
        }
    }
    EXPECT_EQ(std::size_t(uids.size()), events.size());
    // One calendar alone keeps its own name.
    const Parsed julian = Parse(RunDorvix({"--ics", "--julien", "2009"}).standardOutput);
    EXPECT_EQ(XProperty(julian.get(), "X-WR-CALNAME"),
              QStringLiteral("Fêtes mobiles (calendrier julien)"));
}

// A calendar whose cycle has none of the days named is left out of every form, as if it had not
// been asked for: no title without rows, no row without dates.
TEST(CommandLineBothCalendars, ACalendarWithoutAnyOfTheDaysNamedIsLeftOutOfEveryForm)
{
    for (const QByteArray &form : {QByteArray(), QByteArray("--tableau"), QByteArray("--csv")}) {
        SCOPED_TRACE(form.toStdString());
        const auto with = [&](std::vector<QByteArray> arguments) {
            if (!form.isEmpty())
                arguments.push_back(form);
            return arguments;
        };
        const ProgramRun alone = RunDorvix(with({"--fete", "thomas", "--orthodoxe", "2027"}));
        const ProgramRun asked =
            RunDorvix(with({"--fete", "thomas", "--orthodoxe", "--gregorien", "2027"}));
        EXPECT_EQ(asked.exitStatus, 0);
        EXPECT_EQ(Text(asked.standardOutput), Text(alone.standardOutput));
        EXPECT_EQ(Text(asked.standardOutput).find("Calendrier Grégorien"), std::string::npos);
        EXPECT_EQ(Text(asked.standardOutput).find("gregorien"), std::string::npos);
    }
    const Parsed calendar =
        Parse(RunDorvix({"--ics", "--fete", "thomas", "--orthodoxe", "--gregorien", "2027"})
                  .standardOutput);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(
        XProperty(calendar.get(), "X-WR-CALNAME"),
        XProperty(
            Parse(RunDorvix({"--ics", "--fete", "thomas", "--orthodoxe", "2027"}).standardOutput)
                .get(),
            "X-WR-CALNAME"));
}

// ---- Every day of the table of feasts (--toutes) ----

TEST(CommandLineEveryDay, TextsHaveALinePerDayInDateOrderWordedAsTheWindow)
{
    ExpectSuccess(RunDorvix({"--toutes", "2009"}), Expected::Gregorian2009AllDays);
    ExpectSuccess(RunDorvix({"--julien", "--toutes", "2009"}), Expected::Julian2009AllDays);
    ExpectSuccess(RunDorvix({"--toutes", "--gregorien", "--julien", "2009"}),
                  Expected::Gregorian2009AllDays + "\n" + Expected::Julian2009AllDays);
    // Without --toutes, the window's five lines only.
    ExpectSuccess(RunDorvix({"2009"}), Expected::Gregorian2009);
}

TEST(CommandLineEveryDay, EachNewDayReadsEstLeOnItsOwnDay)
{
    const struct {
        QByteArray today;
        std::string line;
    } cases[] = {
        {"2009-04-05 08:00:00", "  Le Dimanche des Rameaux est le dimanche 5 avril 2009\n"},
        {"2009-04-10 23:00:00", "  Le Vendredi saint est le vendredi 10 avril 2009\n"},
        {"2009-04-13 00:30:00", "  Le Lundi de Pâques est le lundi 13 avril 2009\n"},
        {"2009-06-01 12:00:00", "  Le Lundi de Pentecôte est le lundi 1 juin 2009\n"},
        {"2009-06-02 12:00:00", "  Le Lundi de Pentecôte était le lundi 1 juin 2009\n"},
        {"2009-04-04 12:00:00", "  Le Dimanche des Rameaux sera le dimanche 5 avril 2009\n"},
        // The Julian Good Friday of 2009 falls on the civil 17 April.
        {"2009-04-17 12:00:00", "  Le Vendredi saint est le vendredi 4 avril 2009  (17/04/2009)\n"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.line);
        const bool julian = row.line.find('(') != std::string::npos;
        const ProgramRun run = RunDorvix(julian ? Arguments{"--toutes", "--julien", "2009"}
                                                : Arguments{"--toutes", "2009"},
                                         At(row.today));
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_NE(Text(run.standardOutput).find(row.line), std::string::npos)
            << Text(run.standardOutput);
    }
}

TEST(CommandLineEveryDay, TheTableTakesASecondLinePerYearWithin80Columns)
{
    ExpectSuccess(RunDorvix({"--tableau", "--toutes", "2009"}),
                  Expected::TableGregorian2009AllDays);
    ExpectSuccess(RunDorvix({"--tableau", "--toutes", "--julien", "2009"}),
                  Expected::TableJulian2009AllDays);
    for (const QByteArray language : {"fr_FR.UTF-8", "fr_CA.UTF-8", "fr_CH.UTF-8", "fr_BE.UTF-8"}) {
        SCOPED_TRACE(language.constData());
        ProgramSetting setting;
        setting.environment = {{"LANG", language}};
        const ProgramRun run = RunDorvix(
            {"--tableau", "--toutes", "--julien", "--gregorien", "--de", "1950", "--a", "2100"},
            setting);
        EXPECT_EQ(run.exitStatus, 0);
        const QList<QByteArray> lines = run.standardOutput.split('\n');
        // Per calendar a title, two heading lines and two lines per year; an empty line between.
        EXPECT_EQ(lines.size(), 2 * (3 + 2 * 151) + 1 + 1);
        for (const QByteArray &line : lines) {
            EXPECT_LE(QString::fromUtf8(line).size(), 80) << line.constData();
            EXPECT_FALSE(line.endsWith(' ')) << line.constData();
        }
    }
}

TEST(CommandLineEveryDay, TheCalendarFileHasAnEventPerDayAndTheFrenchHolidaysSayIt)
{
    const ProgramRun run =
        RunDorvix({"--ics", "--toutes", "--gregorien", "--julien", "--de", "1950", "--a", "2100"});
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(Text(run.standardError), "");
    const Parsed calendar = Parse(run.standardOutput);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    EXPECT_TRUE(icalrestriction_check(calendar.get()));
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    const std::vector<icalcomponent *> components = EventComponents(calendar.get());
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), std::size_t(151 * 2) * AllDays.size());
    std::size_t index = 0;
    for (int year = 1950; year <= 2100; ++year) {
        for (const bool julian : {false, true}) {
            for (const Expected::Feast &feast : AllDays) {
                icalcomponent *component = components[index];
                const Event &event = events[index++];
                SCOPED_TRACE(event.uid.toStdString());
                EXPECT_EQ(event.uid, EventUid(year, feast, julian));
                EXPECT_EQ(DateOf(event.start),
                          ReferenceEaster(year, julian).addDays(feast.daysFromEaster));
                EXPECT_EQ(DateOf(event.start).dayOfWeek(), feast.weekday);
                EXPECT_EQ(DateOf(event.end), DateOf(event.start).addDays(1));
                EXPECT_EQ(event.summary,
                          QString::fromUtf16(feast.summary) +
                              (julian ? QStringLiteral(" (calendrier julien)") : QString()));
                // Only the Gregorian days off of France are holidays.
                EXPECT_EQ(Categories(component), feast.publicHoliday && !julian
                                                     ? QStringList{Expected::PublicHolidayCategory}
                                                     : QStringList{});
            }
        }
    }
}

TEST(CommandLineEveryDay, TheGregorianAscensionIsAHolidayWithoutToutesToo)
{
    const Parsed calendar =
        Parse(RunDorvix({"--ics", "--gregorien", "--julien", "2009"}).standardOutput);
    ASSERT_TRUE(calendar);
    const std::vector<icalcomponent *> components = EventComponents(calendar.get());
    ASSERT_EQ(components.size(), 2 * Movable.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Expected::Feast &feast = Movable[i % Movable.size()];
        const bool julian = i >= Movable.size();
        SCOPED_TRACE(feast.name);
        EXPECT_EQ(Categories(components[i]), feast.publicHoliday && !julian
                                                 ? QStringList{Expected::PublicHolidayCategory}
                                                 : QStringList{});
    }
    EXPECT_TRUE(RunDorvix({"--ics", "2009"})
                    .standardOutput.contains("\r\nCATEGORIES:Jour f\xc3\xa9ri\xc3\xa9\r\n"));
}

TEST(CommandLineEveryDay, TheUsageNamesTheNewOptions)
{
    const std::string usage = Text(RunDorvix({"--help"}).standardOutput);
    for (const char *option : {"\n  --toutes  ", "\n  --csv  ", "\n  --gregorien  "})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
