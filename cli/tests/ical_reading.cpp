// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "ical_reading.h"

namespace
{

// A null pointer becomes an empty string, so a text that libical does not find in an event reads
// as empty.
QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The returned pointer owns the whole tree; components and properties taken from it end with it.
Parsed Parse(const QByteArray &file)
{
    return Parsed(icalparser_parse_string(file.constData()));
}

QDate DateOf(icaltimetype value)
{
    return QDate(value.year, value.month, value.day);
}

QString XProperty(icalcomponent *component, const char *name)
{
    for (icalproperty *p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        // Non-standard properties share one kind in libical, so the name tells them apart; the
        // first match wins.
        if (qstrcmp(icalproperty_get_x_name(p), name) == 0)
            return Text(icalproperty_get_x(p));
    }
    return {};
}

std::vector<Event> Events(icalcomponent *calendar)
{
    std::vector<Event> events;
    for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        // An event without TRANSP is reported as ICAL_TRANSP_NONE, which keeps a missing property
        // distinct from a written value.
        icalproperty *transp = icalcomponent_get_first_property(e, ICAL_TRANSP_PROPERTY);
        events.push_back({Text(icalcomponent_get_uid(e)), Text(icalcomponent_get_summary(e)),
                          Text(icalcomponent_get_description(e)), icalcomponent_get_dtstart(e),
                          icalcomponent_get_dtend(e), icalcomponent_get_dtstamp(e),
                          transp ? icalproperty_get_transp(transp) : ICAL_TRANSP_NONE});
    }
    return events;
}
