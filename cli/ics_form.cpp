#include "ics_form.h"

#include "feasts.h"

#include <libical/ical.h>

#include <QString>
#include <QStringView>

#include <memory>

namespace
{

const QString ProductId = QStringLiteral("-//Dorvix//Dorvix " DORVIX_VERSION "//FR");
const QString CalendarNameProperty = QStringLiteral("X-WR-CALNAME");
const QString CalendarNameGregorian = QStringLiteral("Fêtes mobiles (calendrier grégorien)");
const QString CalendarNameJulian = QStringLiteral("Fêtes mobiles (calendrier julien)");
const QString JulianSummaryEnd = QStringLiteral(" (calendrier julien)");
// "%1" the feast, "%2" its long date.
const QString DescriptionGregorian =
    QStringLiteral("%1, fête mobile du calendrier grégorien : %2.");
// "%1" the feast, "%2" its long civil date, "%3" its long Julian date.
const QString DescriptionJulian =
    QStringLiteral("%1, fête mobile du calendrier julien : %2 dans le calendrier civil "
                   "(grégorien), %3 en date julienne.");
const QString UidCalendarGregorian = QStringLiteral("gregorien");
const QString UidCalendarJulian = QStringLiteral("julien");
// "%1" the year, "%2" the feast, "%3" the calendar.
const QString UidForm = QStringLiteral("%1-%2-%3@dorvix.org");

// A component owns the properties and components added to it, and libical copies every text
// it is given, so only the calendar and the written file are ours to free.
struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct BufferFree {
    void operator()(char *buffer) const { icalmemory_free_buffer(buffer); }
};
using Buffer = std::unique_ptr<char, BufferFree>;

icaltimetype DateValue(QDate day)
{
    icaltimetype value = icaltime_null_date();
    value.year = day.year();
    value.month = day.month();
    value.day = day.day();
    return value;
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

// libical writes a date-time value it is given as a time only up to the year 3000 (after it,
// "00000000T000000"), but any four-digit year it reads from text: the stamp goes through its
// text.
icalproperty *StampProperty(icaltimetype stamp)
{
    return icalproperty_new_from_string(
        (QByteArrayLiteral("DTSTAMP:") + icaltime_as_ical_string(stamp)).constData());
}

icalproperty *CalendarName(const CalendarOption &option)
{
    icalproperty *name = icalproperty_new_x(
        (IsJulian(option) ? CalendarNameJulian : CalendarNameGregorian).toUtf8().constData());
    icalproperty_set_x_name(name, CalendarNameProperty.toUtf8().constData());
    return name;
}

QString Description(const FeastFacts &feast, QDate day, bool julian, const QLocale &regional)
{
    const QString civil = regional.toString(day, QLocale::LongFormat);
    if (!julian)
        return DescriptionGregorian.arg(feast.summary, civil);
    return DescriptionJulian.arg(feast.summary, civil,
                                 regional.toString(day, QLocale::LongFormat, JulianCalendar()));
}

icalcomponent *FeastEvent(const FeastFacts &feast, const FeastDays &days, const QLocale &regional,
                          icaltimetype stamp)
{
    const bool julian = days.calendar == Calendar::Julian;
    const QDate day = days.day(feast.feast);
    const QString uid = UidForm.arg(QString::number(days.year), feast.uidWord,
                                    julian ? UidCalendarJulian : UidCalendarGregorian);
    const QString summary = feast.summary.toString() + (julian ? JulianSummaryEnd : QString());
    // The event ends, exclusively, at the start of the next day: one whole day.
    return icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.toUtf8().constData()), StampProperty(stamp),
        icalproperty_new_dtstart(DateValue(day)), icalproperty_new_dtend(DateValue(day.addDays(1))),
        icalproperty_new_summary(summary.toUtf8().constData()),
        icalproperty_new_description(
            Description(feast, day, julian, regional).toUtf8().constData()),
        // A feast does not make the user busy.
        icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
}

} // namespace

QByteArray IcsForm(const QList<FeastDays> &years, const CalendarOption &option,
                   const QLocale &regional, const QDateTime &writtenAt)
{
    if (years.isEmpty())
        return {};
    const Component calendar(
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid(ProductId.toUtf8().constData()),
                            icalproperty_new_calscale("GREGORIAN"), CalendarName(option), nullptr));
    const icaltimetype stamp = UtcValue(writtenAt);
    for (const FeastDays &days : years) {
        for (const Feast feast : MovableFeasts)
            icalcomponent_add_component(calendar.get(),
                                        FeastEvent(FactsOf(feast), days, regional, stamp));
    }
    const Buffer text(icalcomponent_as_ical_string_r(calendar.get()));
    return QByteArray(text.get());
}
