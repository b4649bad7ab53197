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
#include "year_days.h"
#include "year_styles.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The year a style of the year counts the day in, and the day as a register of that style writes
// it with both counts ("20 mars 1563/64"; "20 mars 1564" when they agree).
struct StyleYear {
    YearStyle style;
    int year;
    QString dualText;
};

// The last year whose days are written with the year each style counts them in: the edict of
// Roussillon (1564) made the year begin on 1 January from 1567 on.
inline constexpr int LastYearOfOldStyles = 1566;

// The movable days of one cycle that fall on the day, in the table's order.
struct CycleDays {
    // The calendar whose cycle they are (the Orthodox, with --orthodoxe).
    Calendar cycle;
    QList<FeastOnDay> feasts;
    // The day's place in that cycle, counted in it: a Sunday's, or a weekday's after the nearest
    // named day before it (WeekdayPlaceOf).
    std::optional<SundayPlace> sunday;
    std::optional<QString> weekdayPlace;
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

    // The style the date was typed in, when it is not today's count (--style), and the year of
    // that style it was typed with.
    std::optional<YearStyle> typedStyle;
    int typedStyleYear = 0;
    // Before 1567 (LastYearOfOldStyles), in `calendar`'s numbering: the year each style other
    // than today's counts the day in, in the order of YearStyleTable; empty from 1567 on.
    QList<StyleYear> styleYears;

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
// the Lutheran church orders do not keep, are left out of the movable days. A day typed in a
// year style other than today's count (`typedStyle`) says the year of that style besides.
DayFacts DayFactsOf(QDate day, Calendar calendar, const QList<Calendar> &otherCycles,
                    SundayReckoning reckoning = SundayReckoning::Roman,
                    YearStyle typedStyle = YearStyle::Circoncision);
// The same facts, the days of each year they need taken from `years` and kept there for the
// next date: a form writing many dates keeps one YearDaysCache for all of them.
DayFacts DayFactsOf(QDate day, Calendar calendar, const QList<Calendar> &otherCycles,
                    SundayReckoning reckoning, YearStyle typedStyle, YearDaysCache &years);

// Whether `day` lies before 1567 in `calendar`'s numbering, when the styles of the year are
// written beside it.
bool HasOldStyles(QDate day, Calendar calendar);
