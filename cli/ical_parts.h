// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The pieces of libical that every iCalendar form uses: components owned, a whole day's
// property, and a component written as text.

#include <libical/ical.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

// Every iCalendar file's product, its events' UID ending, its last line, and the size of the
// pieces it goes out in (each event made whole by libical).
extern const QString ProductId;
extern const QByteArray UidDomain;
extern const QByteArray CalendarEnd;
constexpr qsizetype HandedOver = qsizetype(64) * 1024;

// A component owns the properties and components added to it, and libical copies every text
// it is given, so only the calendar and the written text are ours to free.
struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct PropertyFree {
    void operator()(icalproperty *property) const { icalproperty_free(property); }
};
using Property = std::unique_ptr<icalproperty, PropertyFree>;

// A whole day's property, DTSTART, DTEND or RDATE: its value read from its text, which libical
// writes back right for every four-digit year, the years before 1000 with their leading zeros.
icalproperty *DayProperty(icalproperty_kind kind, QDate day);

// The DTSTAMP property of a file written at `now`, in UTC.
icalproperty *StampProperty(const QDateTime &now);

// libical does not check every allocation it makes (a failed realloc while it writes a
// component is a crash): before it is handed any work, this makes sure that the process has
// room for far more than one event needs, and throws std::bad_alloc, which the command line
// turns into its French line, when it has not.
void EnsureRoomForLibical();

// A component as libical writes it: its lines folded and ended by CRLF. Throws std::bad_alloc
// when there is no room for it.
QByteArray IcalText(icalcomponent *component);
