// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The years a request names: each typed text read under the window's rules, a range's years
// from their numbers once its bounds are read, or this year when it names none; or the dates it
// names (--jour), each read in its calendars, or today when it names none.

#include "arguments.h"
#include "calendars.h"
#include "date_reader.h"
#include "feasts.h"
#include "regional_settings.h"
#include "sunday_place.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <variant>

// A typed date as accepted: the real day, and the calendar it was read in.
struct ChosenDate {
    QDate day;
    Calendar calendar;
    // Typed as a date of the Republican calendar ("12 pluviôse an III").
    bool republican = false;
};

// A day a written date names, with the text as given.
struct WrittenDay {
    QString text;
    DateReading reading;
};

// What every output form is written from: the days of the accepted years in order, or the
// accepted dates, with the run's calendars, days to write, regional settings for dates and
// current time, and the lines of the refused texts.
struct Selection {
    // The calendars, in the order of their table, the Gregorian first.
    QList<Calendar> calendars;
    // The days written for each year, in the order of the table of feasts.
    QList<Feast> feasts;
    // Whether they were named one by one (--fete).
    bool namedDays = false;
    QLocale regional;
    QDateTime now;
    // Year after year, each in every calendar of `calendars`, in their order.
    QList<FeastDays> years;
    // The dates, each in every calendar it is read in (DateCalendars), in their order.
    QList<ChosenDate> dates;
    // The lines of the refused texts, in their order, without line ends.
    QStringList rejections;
    // Whether the Julian comput stands for the Orthodox one too (YearRequest).
    bool orthodoxComputInJulian = false;
    // The fixed days written for each year, in the order of their table.
    QList<FixedDay> fixedDays;
    // The days the written dates name (--lire), in their order, each reading of each text in
    // every calendar it is read in.
    QList<WrittenDay> written;
    // How a date's Sunday is placed and named (--lutherien).
    SundayReckoning sundays = SundayReckoning::Roman;
    // The year style the dates were typed in (--style); today's count by default.
    YearStyle style = YearStyle::Circoncision;

    // The days of `feasts` that `calendar` keeps: those of its cycle.
    QList<Feast> feastsOf(Calendar calendar) const;
};

// Reads each typed year, or both bounds of the range, at `now`; without either, takes the year
// of `now`, today's local date, refused as a typed year would be when it lies outside the
// range. A refused bound leaves no year; a range whose first year comes after its last is a
// usage error. Each text is read once whatever the number of calendars: its refusal line is
// given once, a repeated year dropped once.
std::variant<Selection, UsageError> SelectYears(const YearRequest &request, const QDateTime &now,
                                                const RegionalSettings &regional);

// The calendars a typed date is read in: those of the Latin cycle among `calendars`, the default
// one when there are none. The others (the Orthodox) are the cycles whose days are named on the
// date besides its own: the Orthodox days are written in Julian dates, but a date typed with
// --orthodoxe is read as a civil one, unless --julien says otherwise.
QList<Calendar> DateCalendars(const QList<Calendar> &calendars);
