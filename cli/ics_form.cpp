#include "ics_form.h"

#include "date_texts.h"

#include <libical/ical.h>

#include <QString>
#include <QStringView>

#include <array>
#include <memory>

namespace
{

// How a feast is named in a calendar program, and in the UIDs (ASCII only, for the programs
// that compare UIDs byte by byte after their own normalisation).
struct IcsFeast {
    QStringView summary;
    QStringView uidName;
};

// In the order of FeastTexts::feastDays.
constexpr std::array<IcsFeast, FeastTexts::FeastCount> IcsFeasts{{
    {u"Mardi-Gras", u"mardi-gras"},
    {u"Jour des Cendres", u"jour-des-cendres"},
    {u"Pâques", u"paques"},
    {u"Ascension", u"ascension"},
    {u"Pentecôte", u"pentecote"},
}};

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

struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct BufferFree {
    void operator()(char *buffer) const { icalmemory_free_buffer(buffer); }
};
using Buffer = std::unique_ptr<char, BufferFree>;

// libical copies every text it is given, so the bytes need only live through the call.
QByteArray Utf8(const QString &text)
{
    return text.toUtf8();
}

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
    return icaltime_from_timet_with_zone(static_cast<time_t>(moment.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

icalproperty *CalendarName(const CalendarOption &option)
{
    icalproperty *name = icalproperty_new_x(
        Utf8(IsJulian(option) ? CalendarNameJulian : CalendarNameGregorian).constData());
    icalproperty_set_x_name(name, Utf8(CalendarNameProperty).constData());
    return name;
}

QString Description(const IcsFeast &feast, QDate day, const CalendarOption &option,
                    const QLocale &regional)
{
    const QString civil = LongDateText(day, regional);
    if (!IsJulian(option))
        return DescriptionGregorian.arg(feast.summary, civil);
    return DescriptionJulian.arg(feast.summary, civil,
                                 LongDateText(day, regional, JulianCalendar()));
}

icalcomponent *FeastEvent(const IcsFeast &feast, qint16 year, QDate day,
                          const CalendarOption &option, const QLocale &regional, icaltimetype stamp)
{
    const bool julian = IsJulian(option);
    const QString uid =
        UidForm.arg(year).arg(feast.uidName).arg(julian ? UidCalendarJulian : UidCalendarGregorian);
    const QString summary = feast.summary.toString() + (julian ? JulianSummaryEnd : QString());
    // The event ends, exclusively, at the start of the next day: one whole day.
    return icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, icalproperty_new_uid(Utf8(uid).constData()),
        icalproperty_new_dtstamp(stamp), icalproperty_new_dtstart(DateValue(day)),
        icalproperty_new_dtend(DateValue(day.addDays(1))),
        icalproperty_new_summary(Utf8(summary).constData()),
        icalproperty_new_description(Utf8(Description(feast, day, option, regional)).constData()),
        // A feast does not make the user busy.
        icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
}

} // namespace

QByteArray IcsForm(const QList<FeastTexts> &years, const CalendarOption &option,
                   const QLocale &regional, const QDateTime &writtenAt)
{
    if (years.isEmpty())
        return {};
    const Component calendar(
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid(Utf8(ProductId).constData()),
                            icalproperty_new_calscale("GREGORIAN"), CalendarName(option), nullptr));
    const icaltimetype stamp = UtcValue(writtenAt);
    for (const FeastTexts &texts : years) {
        for (std::size_t i = 0; i < IcsFeasts.size(); ++i)
            icalcomponent_add_component(
                calendar.get(),
                FeastEvent(IcsFeasts[i], texts.year, texts.feastDays[i], option, regional, stamp));
    }
    const Buffer text(icalcomponent_as_ical_string_r(calendar.get()));
    return QByteArray(text.get());
}
