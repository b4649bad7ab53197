#include "calculation_run.h"
#include "ics_form.h"
#include "reference_easter.h"
#include "year_range.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QByteArrayList>
#include <QSet>
#include <QTimeZone>

#include <array>
#include <memory>
#include <ostream>
#include <vector>

namespace
{

const QLocale French(QLocale::French, QLocale::France);
// A stamp away from UTC, so that a stamp left in local time shows.
const QDateTime WrittenAt(QDate(2026, 12, 22), QTime(17, 30, 5), QTimeZone(2 * 3600));
const QDateTime WrittenLater(QDate(2027, 3, 1), QTime(8, 0), QTimeZone::utc());

// Days from Easter of Mardi-Gras, the Jour des Cendres, Easter, the Ascension and Pentecost.
constexpr std::array<int, 5> FeastOffsets{-47, -46, 0, 39, 49};
const std::array<QString, 5> FeastNames{
    QStringLiteral("Mardi-Gras"), QStringLiteral("Jour des Cendres"), QStringLiteral("Pâques"),
    QStringLiteral("Ascension"), QStringLiteral("Pentecôte")};

QList<FeastTexts> Years(int first, int last, const CalendarOption &option)
{
    QList<FeastTexts> years;
    for (int year = first; year <= last; ++year)
        years.append(std::get<FeastTexts>(RunCalculation(
            QString::number(year), option, QDateTime(QDate(2009, 4, 15), QTime(10, 30)), French)));
    return years;
}

QByteArray Write(int first, int last, const CalendarOption &option,
                 const QDateTime &stamp = WrittenAt)
{
    return IcsForm(Years(first, last, option), option, French, stamp);
}

// The real day of Easter by the independent reference.
QDate ReferenceEaster(int year, const CalendarOption &option)
{
    if (IsJulian(option)) {
        const MonthDay easter = ReferenceJulianEaster(year);
        return QDate(year, easter.month, easter.day, JulianCalendar());
    }
    const MonthDay easter = ReferenceGregorianEaster(year);
    return QDate(year, easter.month, easter.day);
}

struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Parsed = std::unique_ptr<icalcomponent, ComponentFree>;

Parsed Parse(const QByteArray &file)
{
    return Parsed(icalparser_parse_string(file.constData()));
}

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QDate DateOf(icaltimetype value)
{
    return QDate(value.year, value.month, value.day);
}

QString XProperty(icalcomponent *component, const char *name)
{
    for (icalproperty *p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        if (qstrcmp(icalproperty_get_x_name(p), name) == 0)
            return Text(icalproperty_get_x(p));
    }
    return {};
}

// One event as read back by libical.
struct Event {
    QString uid;
    QString summary;
    QString description;
    icaltimetype start;
    icaltimetype end;
    icaltimetype stamp;
    icalproperty_transp transp;
};

std::vector<Event> Events(icalcomponent *calendar)
{
    std::vector<Event> events;
    for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        icalproperty *transp = icalcomponent_get_first_property(e, ICAL_TRANSP_PROPERTY);
        events.push_back({Text(icalcomponent_get_uid(e)), Text(icalcomponent_get_summary(e)),
                          Text(icalcomponent_get_description(e)), icalcomponent_get_dtstart(e),
                          icalcomponent_get_dtend(e), icalcomponent_get_dtstamp(e),
                          transp ? icalproperty_get_transp(transp) : ICAL_TRANSP_NONE});
    }
    return events;
}

struct CalendarCase {
    const char *name;
    CalendarOption option;
    const char16_t *calendarName;
    const char16_t *summaryEnd;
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
    const Parsed calendar = Parse(Write(FirstYear, LastYear, row.option));
    ASSERT_TRUE(calendar);
    ASSERT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), std::size_t(LastYear - FirstYear + 1) * FeastOffsets.size());

    std::size_t index = 0;
    for (int year = FirstYear; year <= LastYear; ++year) {
        const QDate easter = ReferenceEaster(year, row.option);
        for (std::size_t feast = 0; feast < FeastOffsets.size(); ++feast, ++index) {
            const Event &event = events[index];
            const QDate day = easter.addDays(FeastOffsets[feast]);
            SCOPED_TRACE(event.uid.toStdString());
            EXPECT_EQ(event.summary, FeastNames[feast] + QString::fromUtf16(row.summaryEnd));
            EXPECT_TRUE(event.start.is_date);
            EXPECT_TRUE(event.end.is_date);
            EXPECT_EQ(DateOf(event.start), day);
            EXPECT_EQ(DateOf(event.end), day.addDays(1));
            EXPECT_EQ(event.transp, ICAL_TRANSP_TRANSPARENT);
            EXPECT_TRUE(event.uid.startsWith(QString::number(year) + u'-'));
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
    const Parsed first = Parse(Write(FirstYear, LastYear, row.option, WrittenAt));
    const Parsed second = Parse(Write(FirstYear, LastYear, row.option, WrittenLater));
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
    const Parsed calendar = Parse(Write(FirstYear, LastYear, row.option));
    ASSERT_TRUE(calendar);
    // The parser turns whatever it could not read into X-LIC-ERROR properties.
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    // The checks of RFC 5546 for a published calendar (METHOD:PUBLISH) need a METHOD; the
    // component's own rules are checked without one.
    EXPECT_TRUE(icalrestriction_check(calendar.get()));
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Calendars, IcsCalendarTest,
    testing::Values(CalendarCase{"Gregorian", GregorianOption(),
                                 u"Fêtes mobiles (calendrier grégorien)", u""},
                    CalendarCase{"Julian", JulianOption(), u"Fêtes mobiles (calendrier julien)",
                                 u" (calendrier julien)"}),
    [](const testing::TestParamInfo<CalendarCase> &info) { return info.param.name; });

struct PinnedEvent {
    const char *name;
    CalendarOption option;
    int year;
    int feast;
    const char *uid;
    const char16_t *summary;
    const char16_t *description;
};

const PinnedEvent PinnedEvents[] = {
    {"GregorianEaster2009", GregorianOption(), 2009, 2, "2009-paques-gregorien@dorvix.org",
     u"Pâques", u"Pâques, fête mobile du calendrier grégorien : dimanche 12 avril 2009."},
    {"JulianEaster2009", JulianOption(), 2009, 2, "2009-paques-julien@dorvix.org",
     u"Pâques (calendrier julien)",
     u"Pâques, fête mobile du calendrier julien : dimanche 19 avril 2009 dans le calendrier "
     u"civil (grégorien), dimanche 6 avril 2009 en date julienne."},
    {"JulianMardiGrasCrossesAMonth2025", JulianOption(), 2025, 0,
     "2025-mardi-gras-julien@dorvix.org", u"Mardi-Gras (calendrier julien)",
     u"Mardi-Gras, fête mobile du calendrier julien : mardi 4 mars 2025 dans le calendrier "
     u"civil (grégorien), mardi 19 février 2025 en date julienne."},
    {"GregorianPentecostLastYear", GregorianOption(), 2100, 4,
     "2100-pentecote-gregorien@dorvix.org", u"Pentecôte",
     u"Pentecôte, fête mobile du calendrier grégorien : dimanche 16 mai 2100."},
    {"JulianAshWednesdayFirstYear", JulianOption(), 1950, 1,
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
    ASSERT_EQ(events.size(), FeastOffsets.size());
    const Event &event = events[row.feast];
    EXPECT_EQ(event.uid, QString::fromLatin1(row.uid));
    EXPECT_EQ(event.summary, QString::fromUtf16(row.summary));
    EXPECT_EQ(event.description, QString::fromUtf16(row.description));
}

INSTANTIATE_TEST_SUITE_P(Events, IcsPinnedEventTest, testing::ValuesIn(PinnedEvents),
                         [](const testing::TestParamInfo<PinnedEvent> &info) {
                             return info.param.name;
                         });

TEST(IcsFile, StampIsTheMomentOfWritingInUtc)
{
    const QByteArray file = Write(2009, 2009, GregorianOption());
    const Parsed calendar = Parse(file);
    for (const Event &event : Events(calendar.get())) {
        EXPECT_TRUE(icaltime_is_utc(event.stamp));
        EXPECT_EQ(QDateTime(DateOf(event.stamp),
                            QTime(event.stamp.hour, event.stamp.minute, event.stamp.second),
                            QTimeZone::utc()),
                  WrittenAt);
    }
    EXPECT_EQ(file.count("\r\nDTSTAMP:20261222T153005Z\r\n"), 5);
}

TEST(IcsFile, LinesEndInCrlfAndAreFoldedWithinTheLimit)
{
    const QByteArray file = Write(FirstYear, LastYear, JulianOption());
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
    EXPECT_TRUE(IcsForm({}, GregorianOption(), French, WrittenAt).isEmpty());
}

TEST(IcsFile, TypedYearsKeepTheirOrder)
{
    QList<FeastTexts> years = Years(2100, 2100, GregorianOption());
    years += Years(1950, 1950, GregorianOption());
    const Parsed calendar = Parse(IcsForm(years, GregorianOption(), French, WrittenAt));
    const std::vector<Event> events = Events(calendar.get());
    ASSERT_EQ(events.size(), 2 * FeastOffsets.size());
    EXPECT_EQ(events.front().start.year, 2100);
    EXPECT_EQ(events.back().start.year, 1950);
}

} // namespace
