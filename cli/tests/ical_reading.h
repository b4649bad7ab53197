// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// An iCalendar file read back by libical, the parser of GNOME's and Evolution's calendars, as the
// tests of the form and of the command line look at it.

#include <libical/ical.h>

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>
#include <vector>

struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Parsed = std::unique_ptr<icalcomponent, ComponentFree>;

// The file's calendar, or nothing when libical cannot read one.
Parsed Parse(const QByteArray &file);

// The day of a date value, in the numbers the file writes.
QDate DateOf(icaltimetype value);

// The value of a calendar's non-standard property ("X-WR-CALNAME"), or an empty text.
QString XProperty(icalcomponent *component, const char *name);

// One event as read back.
struct Event {
    QString uid;
    QString summary;
    QString description;
    icaltimetype start;
    icaltimetype end;
    icaltimetype stamp;
    icalproperty_transp transp;
};

// The calendar's events, in the order of the file.
std::vector<Event> Events(icalcomponent *calendar);
