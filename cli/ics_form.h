// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The feasts of computed years as an iCalendar file (RFC 5545), the form calendar programs
// (Thunderbird, GNOME Agenda, KOrganizer, a phone) import: one all-day event per feast, year and
// calendar, written by libical, which escapes the texts and folds the long lines.

#include "output_forms.h"
#include "selection.h"

#include <QByteArray>
#include <QDateTime>

// Whether a file can be written at `now` (IcsCanStamp) and whether the selection has any event
// (IcsHasEvents) are declared in output_forms.h, for the table of forms that holds them.

// Writes the file, UTF-8 with the format's CRLF line ends, handing it to `sink` piece by piece,
// each piece whole events, so that the memory it takes does not grow with the number of years;
// false as soon as the sink refuses a piece. For each of the selection's years in its order, one
// event per feast of its feasts kept that year: an all-day event, three days long for the
// Rogations, and for the Quatre-Temps their Wednesday with the Friday and the Saturday as
// further dates of the same event (RDATE). An event's UID depends only on its feast, year
// and calendar, so that importing a newer file updates the events of an older one instead of
// doubling them; the selection's `now` is the moment of writing, stamped in UTC (IcsCanStamp
// must hold). The calendar's name says whether the events are Gregorian, Julian or both; a
// Gregorian public holiday of France is in the category "Jour férié". The dates of the
// descriptions follow the selection's regional settings. No year, no file: a calendar without
// any event is not a valid one, so nothing is then written.
bool WriteIcsForm(const Selection &selection, const OutputSink &sink);

// One whole day of a file of days, not of feasts (the concordance of the Republican calendar).
struct IcsDay {
    QDate day;
    // Its UID before the domain: words that say which day it is, never to change.
    QByteArray uid;
    QString summary;
    QString description;
};

// A file of whole days named `name`, written as WriteIcsForm writes its events (stamped with
// `now`, which IcsCanStamp must hold, each day transparent); nothing when there are no days.
bool WriteIcsDays(const QList<IcsDay> &days, const QString &name, const QDateTime &now,
                  const OutputSink &sink);
