// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "day_facts.h"

Calendar OtherLatinCalendar(Calendar calendar)
{
    for (const CalendarFacts &facts : CalendarTable) {
        if (facts.tradition == Tradition::Latin && facts.numbering != FactsOf(calendar).numbering)
            return facts.calendar;
    }
    Q_UNREACHABLE();
}

DayFacts DayFactsOf(QDate day, Calendar calendar, const QList<Calendar> &otherCycles,
                    SundayReckoning reckoning)
{
    DayFacts facts;
    facts.day = day;
    facts.calendar = calendar;
    facts.otherCalendar = OtherLatinCalendar(calendar);
    facts.movableDays = FeastsOn(day, calendar);
    if (reckoning == SundayReckoning::Lutheran)
        facts.movableDays.removeIf(
            [](const FeastOnDay &on) { return FactsOf(on.feast).held == Held::EmberDays; });
    for (const Calendar cycle : otherCycles)
        facts.otherCycles.append({cycle, FeastsOn(day, cycle)});
    facts.sunday = SundayPlaceOf(day, calendar, reckoning);
    facts.fixedDays = FixedRelationsOn(day, calendar);
    facts.weekdayPlace = WeekdayPlaceOf(day, calendar, reckoning);
    facts.republican = RepublicanDateOf(day);
    return facts;
}
