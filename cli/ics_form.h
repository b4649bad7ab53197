// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The feasts of computed years as an iCalendar file (RFC 5545), the form calendar programs
// (Thunderbird, GNOME Agenda, KOrganizer, a phone) import: one all-day event per feast, year and
// calendar, written by libical, which escapes the texts and folds the long lines.

#include "calendar_option.h"
#include "feasts.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>

#include <span>

// The whole file, UTF-8 with the format's CRLF line ends: for each of `years` in its order, one
// event per feast of `feasts`. An event's UID depends only on its feast, year and calendar, so
// that importing a newer file updates the events of an older one instead of doubling them;
// `writtenAt` is the moment of writing, stamped in UTC. The calendar's name says whether the
// events are Gregorian, Julian or both; a Gregorian public holiday of France is in the category
// "Jour férié". The dates of the descriptions follow `regional`. No year, no file: a calendar
// without any event is not a valid one, so the result is then empty.
QByteArray IcsForm(const QList<FeastDays> &years, std::span<const Feast> feasts,
                   const QLocale &regional, const QDateTime &writtenAt);
