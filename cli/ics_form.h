#pragma once

// The movable feasts of computed years as an iCalendar file (RFC 5545), the form calendar
// programs (Thunderbird, GNOME Agenda, KOrganizer, a phone) import: one all-day event per movable
// feast and year, written by libical, which escapes the texts and folds the long lines.

#include "calendar_option.h"
#include "feasts.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>

// The whole file, UTF-8 with the format's CRLF line ends. An event's UID depends only on its
// feast, year and calendar, so that importing a newer file updates the events of an older one
// instead of doubling them; `writtenAt` is the moment of writing, stamped in UTC. The dates of
// the descriptions follow `regional`. No year, no file: a calendar without any event is not a
// valid one, so the result is then empty.
QByteArray IcsForm(const QList<FeastDays> &years, const CalendarOption &option,
                   const QLocale &regional, const QDateTime &writtenAt);
