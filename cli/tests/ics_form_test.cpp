// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "expected_texts.h"
#include "feasts.h"
#include "ical_reading.h"
#include "ics_form.h"
#include "reference_easter.h"

#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QSet>
#include <QTimeZone>

#include <ostream>
#include <vector>

namespace
{

const QLocale French(QLocale::French, QLocale::France);
// Two moments of writing: a file's events keep their UIDs from one to the other.
const QDateTime WrittenAt(QDate(2026, 12, 22), QTime(17, 30, 5), QTimeZone(2 * 3600));
const QDateTime WrittenLater(QDate(2027, 3, 1), QTime(8, 0), QTimeZone::utc());

// The events of a year, one per movable feast.
const std::vector<Expected::Feast> Feasts = Expected::MovableFeasts();

QList<FeastDays> Years(int first, int last, const CalendarOption &option)
{
    QList<FeastDays> years;
    for (int year = first; year <= last; ++year)
        years.append(YearFeastDays(qint16(year), option.Calendar));
    return years;
}

// The file of `years`, all of one calendar, written at `stamp`, its pieces put together.
QByteArray WriteYears(const QList<FeastDays> &years, Calendar calendar,
                      const QDateTime &stamp = WrittenAt)
{
    QByteArray file;
    WriteIcsForm(Selection{{calendar},
                           {MovableFeasts.begin(), MovableFeasts.end()},
                           false,
                           French,
                           stamp,
                           years,
                           {},
                           {},
                           false,
                           {},
                           {}},
                 [&file](const QByteArray &piece) {
                     file += piece;
                     return true;
                 });
    return file;
}

QByteArray Write(int first, int last, const CalendarOption &option,
                 const QDateTime &stamp = WrittenAt)
{
    return WriteYears(Years(first, last, option), option.Calendar, stamp);
}

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct CalendarCase {
    const char *name;
    CalendarOption option;
    const char16_t *calendarName;
    const char16_t *summaryEnd;
    QString uidCalendar;
};

// Names the row in the test's name instead of its bytes.
void PrintTo(const CalendarCase &row, std::ostream *out)
{
    *out << row.name;
}

class IcsCalendarTest : public testing::TestWithParam<CalendarCase>
{
};

TEST_P(IcsCalendarTest, EveryYearOfTheRangeMatchesTheReference)
{
    const CalendarCase &row = GetParam();
    const Parsed calendar = Parse(Write(WindowYears.first, WindowYears.last, row.option));
    ASSERT_TRUE(calendar);
    ASSERT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), std::size_t(WindowYears.last - WindowYears.first + 1) * Feasts.size());

    std::size_t index = 0;
    for (int year = WindowYears.first; year <= WindowYears.last; ++year) {
        const QDate easter = ReferenceEaster(year, IsJulian(row.option));
        for (const Expected::Feast &feast : Feasts) {
            const Event &event = events[index++];
            const QDate day = easter.addDays(feast.daysFromEaster);
            SCOPED_TRACE(event.uid.toStdString());
            EXPECT_EQ(event.summary,
                      QString::fromUtf16(feast.summary) + QString::fromUtf16(row.summaryEnd));
            EXPECT_TRUE(event.start.is_date);
            EXPECT_TRUE(event.end.is_date);
            EXPECT_EQ(DateOf(event.start), day);
            EXPECT_EQ(DateOf(event.end), day.addDays(1));
            EXPECT_EQ(event.transp, ICAL_TRANSP_TRANSPARENT);
            EXPECT_EQ(event.uid, QStringLiteral("%1-%2-%3@dorvix.org")
                                     .arg(year)
                                     .arg(QLatin1StringView(feast.uidWord), row.uidCalendar));
        }
    }
}

TEST_P(IcsCalendarTest, CalendarPropertiesNameProgramAndCalendar)
{
    const CalendarCase &row = GetParam();
    const Parsed calendar = Parse(Write(2009, 2009, row.option));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(Text(icalproperty_get_version(
                  icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY))),
              QStringLiteral("2.0"));
    EXPECT_EQ(Text(icalproperty_get_prodid(
                  icalcomponent_get_first_property(calendar.get(), ICAL_PRODID_PROPERTY))),
              QStringLiteral("-//Dorvix//Dorvix " DORVIX_VERSION "//FR"));
    EXPECT_EQ(Text(icalproperty_get_calscale(
                  icalcomponent_get_first_property(calendar.get(), ICAL_CALSCALE_PROPERTY))),
              QStringLiteral("GREGORIAN"));
    EXPECT_EQ(XProperty(calendar.get(), "X-WR-CALNAME"), QString::fromUtf16(row.calendarName));
}

TEST_P(IcsCalendarTest, UidsAreUniqueAndStableAcrossWrites)
{
    const CalendarCase &row = GetParam();
    const Parsed first = Parse(Write(WindowYears.first, WindowYears.last, row.option, WrittenAt));
    const Parsed second =
        Parse(Write(WindowYears.first, WindowYears.last, row.option, WrittenLater));
    const std::vector<Event> firstEvents = Events(first.get());
    const std::vector<Event> secondEvents = Events(second.get());
    ASSERT_EQ(firstEvents.size(), secondEvents.size());

    QSet<QString> uids;
    for (std::size_t i = 0; i < firstEvents.size(); ++i) {
        uids.insert(firstEvents[i].uid);
        EXPECT_EQ(firstEvents[i].uid, secondEvents[i].uid);
        EXPECT_NE(icaltime_compare(firstEvents[i].stamp, secondEvents[i].stamp), 0);
    }
    EXPECT_EQ(std::size_t(uids.size()), firstEvents.size());
}

TEST_P(IcsCalendarTest, LibicalFindsNoError)
{
    const CalendarCase &row = GetParam();
    const Parsed calendar = Parse(Write(WindowYears.first, WindowYears.last, row.option));
    ASSERT_TRUE(calendar);
    // The parser turns whatever it could not read into X-LIC-ERROR properties.
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    // The checks of RFC 5546 for a published calendar (METHOD:PUBLISH) need a METHOD; the
    // component's own rules are checked without one.
    EXPECT_TRUE(icalrestriction_check(calendar.get()));
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
}

TEST(IcsUids, TheTwoCalendarsNeverShareOne)
{
    QSet<QString> uids;
    qsizetype events = 0;
    for (const CalendarOption &option : {GregorianOption(), JulianOption()}) {
        const Parsed calendar = Parse(Write(WindowYears.first, WindowYears.last, option));
        for (const Event &event : Events(calendar.get())) {
            uids.insert(event.uid);
            ++events;
        }
    }
    EXPECT_EQ(events,
              qsizetype(2) * (WindowYears.last - WindowYears.first + 1) * qsizetype(Feasts.size()));
    EXPECT_EQ(uids.size(), events);
}

INSTANTIATE_TEST_SUITE_P(
    Calendars, IcsCalendarTest,
    testing::Values(CalendarCase{"Gregorian", GregorianOption(),
                                 u"Fêtes mobiles (calendrier grégorien)", u"",
                                 QStringLiteral("gregorien")},
                    CalendarCase{"Julian", JulianOption(), u"Fêtes mobiles (calendrier julien)",
                                 u" (calendrier julien)", QStringLiteral("julien")}),
    [](const testing::TestParamInfo<CalendarCase> &info) { return info.param.name; });

struct PinnedEvent {
    const char *name;
    CalendarOption option;
    int year;
    Feast feast;
    const char *uid;
    const char16_t *summary;
    const char16_t *description;
};

const PinnedEvent PinnedEvents[] = {
    {"GregorianEaster2009", GregorianOption(), 2009, Feast::Paques,
     "2009-paques-gregorien@dorvix.org", u"Pâques",
     u"Pâques, fête mobile du calendrier grégorien : dimanche 12 avril 2009."},
    {"JulianEaster2009", JulianOption(), 2009, Feast::Paques, "2009-paques-julien@dorvix.org",
     u"Pâques (calendrier julien)",
     u"Pâques, fête mobile du calendrier julien : dimanche 19 avril 2009 dans le calendrier "
     u"civil (grégorien), dimanche 6 avril 2009 en date julienne."},
    {"JulianMardiGrasCrossesAMonth2025", JulianOption(), 2025, Feast::MardiGras,
     "2025-mardi-gras-julien@dorvix.org", u"Mardi-Gras (calendrier julien)",
     u"Mardi-Gras, fête mobile du calendrier julien : mardi 4 mars 2025 dans le calendrier "
     u"civil (grégorien), mardi 19 février 2025 en date julienne."},
    {"GregorianPentecostLastYear", GregorianOption(), 2100, Feast::Pentecote,
     "2100-pentecote-gregorien@dorvix.org", u"Pentecôte",
     u"Pentecôte, fête mobile du calendrier grégorien : dimanche 16 mai 2100."},
    {"JulianAshWednesdayFirstYear", JulianOption(), 1950, Feast::JourDesCendres,
     "1950-jour-des-cendres-julien@dorvix.org", u"Jour des Cendres (calendrier julien)",
     u"Jour des Cendres, fête mobile du calendrier julien : mercredi 22 février 1950 dans le "
     u"calendrier civil (grégorien), mercredi 9 février 1950 en date julienne."},
};

void PrintTo(const PinnedEvent &row, std::ostream *out)
{
    *out << row.name;
}

class IcsPinnedEventTest : public testing::TestWithParam<PinnedEvent>
{
};

TEST_P(IcsPinnedEventTest, TextsReadBackIntact)
{
    const PinnedEvent &row = GetParam();
    const Parsed calendar = Parse(Write(row.year, row.year, row.option));
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), Feasts.size());
    const Event &event = events[PositionOf(row.feast, MovableFeasts)];
    EXPECT_EQ(event.uid, QString::fromLatin1(row.uid));
    EXPECT_EQ(event.summary, QString::fromUtf16(row.summary));
    EXPECT_EQ(event.description, QString::fromUtf16(row.description));
}

INSTANTIATE_TEST_SUITE_P(Events, IcsPinnedEventTest, testing::ValuesIn(PinnedEvents),
                         [](const testing::TestParamInfo<PinnedEvent> &info) {
                             return info.param.name;
                         });

TEST(IcsFile, LinesEndInCrlfAndAreFoldedWithinTheLimit)
{
    const QByteArray file = Write(WindowYears.first, WindowYears.last, JulianOption());
    ASSERT_TRUE(file.endsWith("\r\n"));
    const QByteArrayList lines = file.chopped(2).split('\n');
    for (const QByteArray &line : lines) {
        SCOPED_TRACE(line.toStdString());
        ASSERT_TRUE(line.endsWith('\r') || &line == &lines.back());
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        EXPECT_FALSE(content.contains('\r'));
        // 75 octets at most, without the line break.
        EXPECT_LE(content.size(), 75);
        // A fold never splits a character: every physical line is whole UTF-8.
        EXPECT_TRUE(QString::fromUtf8(content).toUtf8() == content);
    }
    // The Julian descriptions are long enough to be folded.
    EXPECT_TRUE(file.contains("\r\n "));
}

TEST(IcsFile, NoYearNoFile)
{
    EXPECT_TRUE(WriteYears({}, Calendar::Gregorian).isEmpty());
}

TEST(IcsFile, TypedYearsKeepTheirOrder)
{
    QList<FeastDays> years = Years(2100, 2100, GregorianOption());
    years += Years(1950, 1950, GregorianOption());
    const Parsed calendar = Parse(WriteYears(years, Calendar::Gregorian));
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), 2 * Feasts.size());
    EXPECT_EQ(events.front().start.year, 2100);
    EXPECT_EQ(events.back().start.year, 1950);
}

} // namespace
