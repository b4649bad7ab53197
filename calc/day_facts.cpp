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

bool HasOldStyles(QDate day, Calendar calendar)
{
    return day.year(NumberingOf(calendar)) <= LastYearOfOldStyles;
}

DayFacts DayFactsOf(QDate day, Calendar calendar, const QList<Calendar> &otherCycles,
                    SundayReckoning reckoning, YearStyle typedStyle)
{
    YearDaysCache years;
    return DayFactsOf(day, calendar, otherCycles, reckoning, typedStyle, years);
}

DayFacts DayFactsOf(QDate day, Calendar calendar, const QList<Calendar> &otherCycles,
                    SundayReckoning reckoning, YearStyle typedStyle, YearDaysCache &years)
{
    DayFacts facts;
    facts.day = day;
    facts.calendar = calendar;
    facts.otherCalendar = OtherLatinCalendar(calendar);
    // Both from the day's own year, asked for before the cache fetches any other.
    const YearDays &own = years.ofDay(day, calendar);
    facts.movableDays = own.feastsOn(day);
    facts.fixedDays = own.fixedRelationsOn(day);
    if (reckoning == SundayReckoning::Lutheran)
        facts.movableDays.removeIf(
            [](const FeastOnDay &on) { return FactsOf(on.feast).held == Held::EmberDays; });
    for (const Calendar cycle : otherCycles)
        facts.otherCycles.append({cycle, years.ofDay(day, cycle).feastsOn(day),
                                  SundayPlaceOf(day, cycle),
                                  WeekdayPlaceOf(day, cycle, SundayReckoning::Roman, years)});
    facts.sunday = SundayPlaceOf(day, calendar, reckoning);
    facts.weekdayPlace = WeekdayPlaceOf(day, calendar, reckoning, years);
    facts.republican = RepublicanDateOf(day);
    if (typedStyle != YearStyle::Circoncision) {
        facts.typedStyle = typedStyle;
        facts.typedStyleYear = YearInStyle(day, typedStyle, calendar);
    }
    if (HasOldStyles(day, calendar)) {
        for (const YearStyleFacts &style : YearStyleTable) {
            if (style.style != YearStyle::Circoncision)
                facts.styleYears.append({style.style, YearInStyle(day, style.style, calendar),
                                         DualYearText(day, style.style, calendar)});
        }
    }
    return facts;
}
