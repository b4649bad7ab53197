// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Everything the program writes about one day, gathered in one call: the day in the calendar it
// was read in and in the other Latin one, the movable days of its calendar's cycle that fall on
// it, those of the other cycles asked for, and for a Sunday its place in the year. The forms of
// a date's place (--jour) only write these facts: a form never goes back to the tables for
// more, so that a fact a new calendar or table brings is added here once, beside the others.

#include "calendars.h"
#include "feasts.h"
#include "fixed_days.h"
#include "republican.h"
#include "sunday_place.h"

#include <QDate>
#include <QList>

#include <optional>

// The movable days of one cycle that fall on the day, in the table's order.
struct CycleDays {
    // The calendar whose cycle they are (the Orthodox, with --orthodoxe).
    Calendar cycle;
    QList<FeastOnDay> feasts;
};

struct DayFacts {
    // The real day, the calendar it was read in and whose numbers its date is written in.
    QDate day;
    Calendar calendar = Calendar::Gregorian;
    // The Latin calendar of the other numbering, whose date of the same day is written beside:
    // the Julian for a Gregorian day, the Gregorian for a Julian one.
    Calendar otherCalendar = Calendar::Julian;

    // The movable days of `calendar`'s cycle on the day, with the rank of each day of a feast of
    // several days.
    QList<FeastOnDay> movableDays;
    // Those of each other cycle asked for, in the order they were asked.
    QList<CycleDays> otherCycles;

    // For a Sunday, its place in the year in `calendar`; nothing on another day.
    std::optional<SundayPlace> sunday;

    // Its date in the Republican calendar, on the days that calendar was used.
    std::optional<RepublicanDate> republican;

    // The fixed days it is, then those it is the vigil, the morrow or the octave of, in their
    // era (FixedRelationsOn).
    QList<FixedOnDay> fixedDays;
    // For a weekday, its place after the last named day before it ("mardi après la
    // Quasimodo"); nothing on a Sunday.
    std::optional<QString> weekdayPlace;

    // The facts that other tables bring are added below, each as one field filled by
    // DayFactsOf: the fixed days of the day, its date in the Republican calendar, the year in
    // which each year style counts it.
};

// The Latin calendar of the other numbering than `calendar`'s.
Calendar OtherLatinCalendar(Calendar calendar);

// The facts of `day` read in `calendar` (a calendar of the Latin cycle), with the movable days
// of each of `otherCycles` besides. Its year in `calendar`'s numbering must lie in
// YearsOf(calendar) (the caller checks it).
// In the Lutheran reckoning, the Sunday's place is the Lutheran one and the Quatre-Temps, which
// the Lutheran church orders do not keep, are left out of the movable days.
DayFacts DayFactsOf(QDate day, Calendar calendar, const QList<Calendar> &otherCycles,
                    SundayReckoning reckoning = SundayReckoning::Roman);
