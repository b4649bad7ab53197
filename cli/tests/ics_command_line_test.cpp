// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// dorvix --ics as a user runs it: the file read back by libical, the parser of GNOME's and
// Evolution's calendars, every year of the range in both calendars against the independent
// Easter references, and the command line's rules for refused years and usage errors.

#include "expected_texts.h"
#include "ical_reading.h"
#include "program_run.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <QCalendar>
#include <QDate>
#include <QString>

#include <ostream>
#include <string>
#include <vector>

namespace
{

using Arguments = std::vector<QByteArray>;

constexpr int First = 1950;
constexpr int Last = 2100;
// The events of a year, one per movable feast.
const std::vector<Expected::Feast> Feasts = Expected::MovableFeasts();

// The whole range, as a calendar program would be given it.
ProgramRun RangeFile(const QByteArray &calendar, const ProgramSetting &setting = {})
{
    return RunDorvix({"--ics", calendar, "--de", "1950", "--a", "2100"}, setting);
}

struct CalendarCase {
    const char *name;
    QByteArray option;
    bool julian;
};

// Names the row in the test's name instead of its bytes.
void PrintTo(const CalendarCase &row, std::ostream *out)
{
    *out << row.name;
}

class IcsRangeTest : public testing::TestWithParam<CalendarCase>
{
};

TEST_P(IcsRangeTest, EveryYearMatchesTheReference)
{
    const CalendarCase &row = GetParam();
    const ProgramRun run = RangeFile(row.option);
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(Text(run.standardError), "");
    const Parsed calendar = Parse(run.standardOutput);
    ASSERT_TRUE(calendar);
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), std::size_t(Last - First + 1) * Feasts.size());
    // One event per feast, year after year.
    auto next = events.begin();
    for (int year = First; year <= Last; ++year) {
        const QDate easterDay = ReferenceEaster(year, row.julian);
        for (const Expected::Feast &feast : Feasts) {
            const Event &event = *next++;
            SCOPED_TRACE(event.uid.toStdString());
            EXPECT_EQ(DateOf(event.start), easterDay.addDays(feast.daysFromEaster));
            EXPECT_EQ(DateOf(event.end), DateOf(event.start).addDays(1));
            EXPECT_EQ(event.summary.endsWith(QStringLiteral(" (calendrier julien)")), row.julian);
        }
    }
}

TEST_P(IcsRangeTest, LibicalReadsTheWholeRangeWithoutAWarning)
{
    const ProgramRun run = RangeFile(GetParam().option);
    const Parsed calendar = Parse(run.standardOutput);
    ASSERT_TRUE(calendar);
    // What the parser cannot read becomes X-LIC-ERROR properties; the restriction check adds
    // them for a property given more often than allowed.
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    EXPECT_TRUE(icalrestriction_check(calendar.get()));
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    // Without a METHOD the restriction check asks for nothing: the properties that RFC 5545
    // requires, once each, and those of an all-day event, are counted here.
    for (const icalproperty_kind kind :
         {ICAL_VERSION_PROPERTY, ICAL_PRODID_PROPERTY, ICAL_CALSCALE_PROPERTY})
        EXPECT_EQ(icalcomponent_count_properties(calendar.get(), kind), 1);
    for (icalcomponent *e =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         e; e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        for (const icalproperty_kind kind :
             {ICAL_UID_PROPERTY, ICAL_DTSTAMP_PROPERTY, ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY,
              ICAL_SUMMARY_PROPERTY, ICAL_DESCRIPTION_PROPERTY, ICAL_TRANSP_PROPERTY})
            EXPECT_EQ(icalcomponent_count_properties(e, kind), 1)
                << icalproperty_kind_to_string(kind);
        EXPECT_EQ(icalcomponent_count_components(e, ICAL_ANY_COMPONENT), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Calendars, IcsRangeTest,
                         testing::Values(CalendarCase{"Gregorian", "--gregorien", false},
                                         CalendarCase{"Julian", "--julien", true}),
                         [](const testing::TestParamInfo<CalendarCase> &info) {
                             return info.param.name;
                         });

TEST(CommandLineIcs, TheStampIsTheMomentOfWritingInUtc)
{
    // Paris is two hours ahead of UTC in summer.
    const ProgramRun run =
        RunDorvix({"--ics", "2009"}, {"2009-07-01 12:34:56", {{"TZ", "Europe/Paris"}}, {}});
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput.count("\r\nDTSTAMP:20090701T103456Z\r\n"), 5)
        << Text(run.standardOutput);
    const Parsed calendar = Parse(run.standardOutput);
    ASSERT_TRUE(calendar);
    for (const Event &event : Events(calendar.get())) {
        EXPECT_TRUE(icaltime_is_utc(event.stamp));
        EXPECT_EQ(DateOf(event.stamp), QDate(2009, 7, 1));
        EXPECT_EQ(QTime(event.stamp.hour, event.stamp.minute, event.stamp.second),
                  QTime(10, 34, 56));
    }
}

TEST(CommandLineIcs, EveryLineEndsInCrlf)
{
    const ProgramRun run = RunDorvix({"--ics", "--julien", "2025"});
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_TRUE(run.standardOutput.startsWith("BEGIN:VCALENDAR\r\n"));
    ASSERT_TRUE(run.standardOutput.endsWith("END:VCALENDAR\r\n"));
    EXPECT_EQ(run.standardOutput.count('\n'), run.standardOutput.count("\r\n"));
}

TEST(CommandLineIcs, AccentsAreUtf8WhateverTheProcessLocale)
{
    const ProgramRun french =
        RunDorvix({"--ics", "2009"}, {"2009-04-15 12:00:00", {{"LANG", "fr_FR.UTF-8"}}, {}});
    ASSERT_EQ(french.exitStatus, 0);
    EXPECT_TRUE(french.standardOutput.contains(
        "\r\nX-WR-CALNAME:F\xc3\xaates mobiles (calendrier gr\xc3\xa9gorien)\r\n"));
    EXPECT_TRUE(french.standardOutput.contains("\r\nSUMMARY:P\xc3\xa2ques\r\n"));
    EXPECT_TRUE(french.standardOutput.contains("\r\nSUMMARY:Pentec\xc3\xb4te\r\n"));
    for (const QByteArray variable : {"LANG", "LC_ALL"}) {
        SCOPED_TRACE(variable.constData());
        const ProgramRun plain =
            RunDorvix({"--ics", "2009"}, {"2009-04-15 12:00:00", {{variable, "C"}}, {}});
        EXPECT_EQ(plain.exitStatus, 0);
        EXPECT_EQ(Text(plain.standardOutput), Text(french.standardOutput));
    }
}

TEST(CommandLineIcs, ARefusedYearGoesToStandardErrorAndTheOthersAreWritten)
{
    const ProgramRun run = RunDorvix({"--ics", "2009", "abc", "2010,5", "1582"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(Text(run.standardError),
              Expected::RefusedNotAYear("abc") + Expected::RefusedBeforeGregorian("1582"));
    const Parsed calendar = Parse(run.standardOutput);
    ASSERT_TRUE(calendar);
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), 2 * Feasts.size());
    EXPECT_EQ(events.front().uid, QStringLiteral("2009-mardi-gras-gregorien@dorvix.org"));
    EXPECT_EQ(events.back().uid, QStringLiteral("2010-pentecote-gregorien@dorvix.org"));
}

TEST(CommandLineIcs, NoAcceptedYearWritesNoFile)
{
    const struct {
        Arguments arguments;
        std::string refusal;
    } cases[] = {
        {{"--ics", "abc"}, Expected::RefusedNotAYear("abc")},
        {{"--ics", "--de", "1582", "--a", "2000"}, Expected::RefusedBeforeGregorian("1582")},
    };
    for (const auto &row : cases) {
        const ProgramRun run = RunDorvix(row.arguments);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(Text(run.standardOutput), "");
        EXPECT_EQ(Text(run.standardError), row.refusal);
    }
}

TEST(CommandLineIcs, UsageErrorsAreOneLineAndExitStatus2)
{
    const struct {
        const char *meaning;
        Arguments arguments;
        std::string named;
    } cases[] = {
        {"a table and a file at once",
         {"--ics", "--tableau", "2009"},
         "« --tableau » et « --ics »"},
        {"a value for the option", {"--ics=oui", "2009"}, "« --ics »"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.meaning);
        const ProgramRun run = RunDorvix(row.arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(Text(run.standardOutput), "");
        EXPECT_NE(Text(run.standardError).find(row.named), std::string::npos)
            << Text(run.standardError);
        EXPECT_EQ(run.standardError.count('\n'), 1);
    }
}

TEST(CommandLineIcs, AFullDeviceGivesAFrenchMessageAndStatus1)
{
    const ProgramRun run = RunDorvix({"--ics", "--de", "1950", "--a", "2100"},
                                     {"2009-04-15 12:00:00", {}, "/dev/full"});
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(Text(run.standardError), "dorvix : impossible d'écrire sur la sortie standard.\n");
}

TEST(CommandLineIcs, TheUsageNamesTheOption)
{
    const ProgramRun run = RunDorvix({"--help"});
    EXPECT_NE(Text(run.standardOutput).find("\n  --ics  "), std::string::npos);
}

TEST(CommandLineIcs, ARepeatedYearIsOneSetOfEventsWithUniqueUids)
{
    const ProgramRun run = RunDorvix({"--ics", "2009", "2010", "2009", "2009,4", "abc", "2010"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(Text(run.standardError), Expected::RefusedNotAYear("abc"));
    const Parsed calendar = Parse(run.standardOutput);
    ASSERT_TRUE(calendar);
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), 2 * Feasts.size());
    QSet<QString> uids;
    for (const Event &event : events)
        uids.insert(event.uid);
    EXPECT_EQ(std::size_t(uids.size()), events.size());
    EXPECT_EQ(events.front().uid, QStringLiteral("2009-mardi-gras-gregorien@dorvix.org"));
    EXPECT_EQ(events.back().uid, QStringLiteral("2010-pentecote-gregorien@dorvix.org"));
}

TEST(CommandLineIcs, TheDescriptionsFollowTheDateLocaleInOneLanguage)
{
    const struct {
        const char *meaning;
        QList<QPair<QByteArray, QByteArray>> variables;
        const char *easter;
    } cases[] = {
        {"English LANG, French messages",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
         "Pâques, fête mobile du calendrier grégorien : dimanche 12 avril 2009."},
        {"English LANG, Swiss time",
         {{"LANG", "en_US.UTF-8"}, {"LC_TIME", "fr_CH.UTF-8"}},
         "Pâques, fête mobile du calendrier grégorien : dimanche, 12 avril 2009."},
        {"Swiss LANG, German LC_ALL",
         {{"LANG", "fr_CH.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}},
         "Pâques, fête mobile du calendrier grégorien : dimanche 12 avril 2009."},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.meaning);
        const ProgramRun run =
            RunDorvix({"--ics", "2009"}, {"2009-04-15 12:00:00", row.variables, {}});
        ASSERT_EQ(run.exitStatus, 0);
        const Parsed calendar = Parse(run.standardOutput);
        ASSERT_TRUE(calendar);
        icalcomponent *event =
            icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
        for (int i = 0; i < 2 && event; ++i)
            event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT);
        ASSERT_TRUE(event);
        EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(event)),
                  QString::fromUtf8(row.easter));
        for (const char *foreign : {"Sunday", "April", "Sonntag"})
            EXPECT_FALSE(run.standardOutput.contains(foreign)) << foreign;
    }
}

TEST(CommandLineIcs, AClockTheFileCannotStampWritesNothing)
{
    // libfaketime takes an absolute moment, or an offset from the real clock: three million days
    // on is after 9999 from any real today.
    for (const QByteArray now : {"1969-12-31 23:59:59", "1950-06-01 12:00:00", "+3000000d"}) {
        SCOPED_TRACE(now.constData());
        const ProgramRun run = RunDorvix({"--ics", "2009"}, {now, {{"TZ", "UTC"}}, {}});
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(Text(run.standardOutput), "");
        EXPECT_EQ(Text(run.standardError), Expected::ClockOutsideIcs);

        const ProgramRun refused = RunDorvix({"--ics", "2009", "abc"}, {now, {{"TZ", "UTC"}}, {}});
        EXPECT_EQ(refused.exitStatus, 1);
        EXPECT_EQ(Text(refused.standardOutput), "");
        EXPECT_EQ(Text(refused.standardError),
                  Expected::ClockOutsideIcs + Expected::RefusedNotAYear("abc"));

        // The other forms need no stamp.
        const ProgramRun texts = RunDorvix({"--tableau", "2009"}, {now, {{"TZ", "UTC"}}, {}});
        EXPECT_EQ(texts.exitStatus, 0);
        EXPECT_EQ(Text(texts.standardError), "");
    }
    for (const auto &[now, stamp] :
         {std::pair<QByteArray, QByteArray>{"1970-01-01 00:00:00", "19700101T000000Z"},
          std::pair<QByteArray, QByteArray>{"9999-12-31 23:59:59", "99991231T235959Z"}}) {
        SCOPED_TRACE(now.constData());
        const ProgramRun run = RunDorvix({"--ics", "2009"}, {now, {{"TZ", "UTC"}}, {}});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(Text(run.standardError), "");
        EXPECT_EQ(run.standardOutput.count("\r\nDTSTAMP:" + stamp + "\r\n"), 5)
            << Text(run.standardOutput.left(400));
    }
}

} // namespace

// A day is called by its kind: the Fête des Mères, a civil day of France (the law of 24 May
// 1950), is no "fête mobile" of the cycle. In 2009 Pentecost was 31 May, so that it fell on the
// first Sunday of June, the Trinity.
TEST(CommandLineIcs, ACivilDayIsDescribedAsOne)
{
    const ProgramRun run = RunDorvix({"--ics", "--fete", "trinite,fete-des-meres", "2009"});
    ASSERT_EQ(run.exitStatus, 0);
    const Parsed calendar = Parse(run.standardOutput);
    ASSERT_TRUE(calendar);
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(
        events[0].description,
        QStringLiteral("Trinité, fête mobile du calendrier grégorien : dimanche 7 juin 2009."));
    EXPECT_EQ(events[1].description,
              QStringLiteral("Fête des Mères, jour civil du calendrier grégorien : dimanche 7 juin "
                             "2009."));
}
