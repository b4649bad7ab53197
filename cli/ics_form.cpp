// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "ics_form.h"

#include "calendar_option.h"
#include "feasts.h"

#include <libical/ical.h>

#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

namespace
{

const QString ProductId = QStringLiteral("-//Dorvix//Dorvix " DORVIX_VERSION "//FR");
const QString CalendarNameProperty = QStringLiteral("X-WR-CALNAME");
// The name of a file of both calendars' events; a file of one calendar has its calendar's name.
const QString CalendarNameBoth = QStringLiteral("Fêtes mobiles (calendriers grégorien et julien)");
// The category of the public holidays of France, given to the events of the calendars that
// carry them (the Gregorian): the French days off follow the civil calendar.
const QString PublicHolidayCategory = QStringLiteral("Jour férié");
// After "YEAR-feast-calendar".
const QByteArray UidDomain = QByteArrayLiteral("@dorvix.org");
// The last line of the file, after its events.
const QByteArray CalendarEnd = QByteArrayLiteral("END:VCALENDAR\r\n");
// The file goes out in pieces of about this many bytes, each event made whole by libical.
constexpr qsizetype HandedOver = qsizetype(64) * 1024;

// A component owns the properties and components added to it, and libical copies every text
// it is given, so only the calendar and the written file are ours to free.
struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct PropertyFree {
    void operator()(icalproperty *property) const { icalproperty_free(property); }
};
using Property = std::unique_ptr<icalproperty, PropertyFree>;

struct BufferFree {
    void operator()(char *buffer) const { icalmemory_free_buffer(buffer); }
};
using Buffer = std::unique_ptr<char, BufferFree>;

// A component as libical writes it: its lines folded and ended by CRLF.
QByteArray Text(icalcomponent *component)
{
    const Buffer text(icalcomponent_as_ical_string_r(component));
    return QByteArray(text.get());
}

icaltimetype UtcValue(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    icaltimetype value = icaltime_null_time();
    value.year = utc.date().year();
    value.month = utc.date().month();
    value.day = utc.date().day();
    value.hour = utc.time().hour();
    value.minute = utc.time().minute();
    value.second = utc.time().second();
    value.zone = icaltimezone_get_utc_timezone();
    return value;
}

// libical writes a date or date-time value it is given as a time only up to the year 3000 (after
// it, "00000000T000000"), but any four-digit year it reads from text: the stamp and the days go
// through their text.
icalproperty *StampProperty(icaltimetype stamp)
{
    return icalproperty_new_from_string(
        (QByteArrayLiteral("DTSTAMP:") + icaltime_as_ical_string(stamp)).constData());
}

// A whole day's property, DTSTART or DTEND.
icalproperty *DayProperty(const QByteArray &name, QDate day)
{
    return icalproperty_new_from_string(
        (name + QByteArrayLiteral(";VALUE=DATE:") + day.toString(u"yyyyMMdd").toLatin1())
            .constData());
}

// The calendar's name says which calendars its events come from.
icalproperty *CalendarName(const QList<Calendar> &calendars)
{
    const QString text = calendars.size() == 1
                             ? FactsOf(calendars.first()).icsCalendarName.toString()
                             : CalendarNameBoth;
    icalproperty *name = icalproperty_new_x(text.toUtf8().constData());
    icalproperty_set_x_name(name, CalendarNameProperty.toUtf8().constData());
    return name;
}

QString Description(const FeastFacts &feast, QDate day, Calendar calendar, const QLocale &regional)
{
    const QString description = FactsOf(calendar).icsDescription.toString();
    const QString civil = regional.toString(day, QLocale::LongFormat);
    if (!IsNumberedApart(calendar))
        return description.arg(feast.summary, civil);
    return description.arg(feast.summary, civil,
                           regional.toString(day, QLocale::LongFormat, NumberingOf(calendar)));
}

// What every event of one feast in one calendar shares, in the bytes libical is given.
struct FeastWords {
    QByteArray summary;
    // "-feast-calendar", between the year and the domain of the UID.
    QByteArray uidMiddle;
    bool publicHoliday = false;
};

FeastWords WordsOf(const FeastFacts &feast, Calendar calendar)
{
    const CalendarFacts &facts = FactsOf(calendar);
    return {(feast.summary.toString() + facts.icsSummaryEnd.toString()).toUtf8(),
            '-' + feast.uidWord.toUtf8() + '-' + facts.fileWord.toUtf8(),
            feast.publicHoliday && facts.frenchHolidays};
}

icalcomponent *FeastEvent(const FeastFacts &feast, const FeastWords &words, const FeastDays &days,
                          const QLocale &regional, icalproperty *stamp)
{
    const QDate day = days.day(feast.feast);
    const QByteArray uid = QByteArray::number(days.year) + words.uidMiddle + UidDomain;
    // The event ends, exclusively, at the start of the next day: one whole day.
    icalcomponent *event = icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()), icalproperty_new_clone(stamp),
        DayProperty("DTSTART", day), DayProperty("DTEND", day.addDays(1)),
        icalproperty_new_summary(words.summary.constData()),
        icalproperty_new_description(
            Description(feast, day, days.calendar, regional).toUtf8().constData()),
        // A feast does not make the user busy.
        icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
    if (words.publicHoliday)
        icalcomponent_add_property(
            event, icalproperty_new_categories(PublicHolidayCategory.toUtf8().constData()));
    return event;
}

} // namespace

bool IcsCanStamp(const QDateTime &now)
{
    const int year = now.toUTC().date().year();
    return year >= 1970 && year <= 9999;
}

bool WriteIcsForm(const Selection &selection, const IcsSink &sink)
{
    Q_ASSERT(IcsCanStamp(selection.now));
    const std::span<const Feast> feasts = selection.feasts;
    if (selection.years.isEmpty())
        return true;
    const Component calendar(icalcomponent_vanew(
        ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
        icalproperty_new_prodid(ProductId.toUtf8().constData()),
        icalproperty_new_calscale("GREGORIAN"), CalendarName(selection.calendars), nullptr));
    // The calendar without its events, cut where its end would follow them.
    const QByteArray shell = Text(calendar.get());
    const qsizetype end = shell.lastIndexOf(CalendarEnd);
    Q_ASSERT(end > 0);

    // Read from its text once, then copied into every event.
    const Property stamp(StampProperty(UtcValue(selection.now)));
    std::array<std::vector<FeastWords>, CalendarTable.size()> words;
    for (const CalendarFacts &calendarFacts : CalendarTable) {
        for (const Feast feast : feasts)
            words[std::size_t(calendarFacts.calendar)].push_back(
                WordsOf(FactsOf(feast), calendarFacts.calendar));
    }

    QByteArray pending = shell.first(end);
    pending.reserve(HandedOver * 2);
    for (const FeastDays &days : selection.years) {
        for (std::size_t i = 0; i < feasts.size(); ++i) {
            const Component event(FeastEvent(FactsOf(feasts[i]),
                                             words[std::size_t(days.calendar)][i], days,
                                             selection.regional, stamp.get()));
            pending += Text(event.get());
        }
        if (pending.size() >= HandedOver) {
            if (!sink(pending))
                return false;
            pending.clear();
        }
    }
    pending += shell.sliced(end);
    return sink(pending);
}
