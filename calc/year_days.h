// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The movable and fixed days of one year of one calendar, worked out once for every date of
// that year. A day's facts need its year's whole cycle (the movable days from Easter, the fixed
// days with their vigils, morrows and octaves), and a weekday's place those of the six days
// before it: computed again for each date, a run of 30,000 dates spent most of its time there.
// The forms that write many dates keep a YearDaysCache of their own and hand it down; each
// YearDays is a plain value, built from the tables alone, so that the facts stay those of the
// pure functions (FeastsOn, FixedRelationsOn) whatever was asked before.

#include "calendars.h"
#include "feasts.h"
#include "fixed_days.h"

#include <QDate>
#include <QList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class YearDays
{
public:
    // `year` in `calendar`'s numbering.
    YearDays(int year, Calendar calendar);

    int year() const { return m_year; }
    Calendar calendar() const { return m_calendar; }

    // FeastsOn(day, calendar), for a day of this year.
    QList<FeastOnDay> feastsOn(QDate day) const;
    // FixedRelationsOn(day, calendar), for a day of this year.
    QList<FixedOnDay> fixedRelationsOn(QDate day) const;
    // FixedDaysOn(day, calendar), for a day of this year.
    QList<FixedDay> fixedDaysOn(QDate day) const;

private:
    int m_year;
    Calendar m_calendar;
    // Sorted by date, each date's in the order the pure functions give them.
    std::vector<DatedFeast> m_feasts;
    std::vector<DatedRelation> m_relations;
};

// The years a caller's run of dates has needed, kept for its next dates: dates come mostly in
// order, and a date needs its own year, the year before (a weekday early in January looks back
// into December) and, beside them, those of the other cycles asked for. Owned by the caller
// (a form writing many dates), never shared between threads.
class YearDaysCache
{
public:
    // The days of `year` in `calendar`'s numbering, built on first need. The reference holds
    // until the next call: a later year may take its place.
    const YearDays &of(int year, Calendar calendar);
    // The days of the year `day` lies in, in `calendar`'s numbering.
    const YearDays &ofDay(QDate day, Calendar calendar);

private:
    struct Kept {
        std::optional<YearDays> days;
        std::uint64_t lastUse = 0;
    };
    // Enough for a date's year and the year before in two cycles, with room to spare; the one
    // used longest ago makes room for a new year.
    std::array<Kept, 6> m_kept;
    std::uint64_t m_uses = 0;
};
