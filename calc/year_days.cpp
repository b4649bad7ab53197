// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "year_days.h"

#include <algorithm>
#include <span>

namespace
{

// The entries of `sorted` (sorted by date) that fall on `day`, in their order.
template <typename Dated> std::span<const Dated> OnDay(const std::vector<Dated> &sorted, QDate day)
{
    const auto before = [](const Dated &dated, QDate date) { return dated.date < date; };
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), day, before);
    auto last = first;
    while (last != sorted.end() && last->date == day)
        ++last;
    return {first, last};
}

} // namespace

YearDays::YearDays(int year, Calendar calendar)
    : m_year(year), m_calendar(calendar), m_feasts(FeastsOfYear(year, calendar)),
      m_relations(FixedRelationsOfYear(year, calendar))
{
    // Stable: the days of one date keep the order FeastsOn and FixedRelationsOn give them.
    std::ranges::stable_sort(m_feasts, {}, &DatedFeast::date);
    std::ranges::stable_sort(m_relations, {}, &DatedRelation::date);
}

QList<FeastOnDay> YearDays::feastsOn(QDate day) const
{
    QList<FeastOnDay> falling;
    for (const DatedFeast &dated : OnDay(m_feasts, day))
        falling.append(dated.on);
    return falling;
}

QList<FixedOnDay> YearDays::fixedRelationsOn(QDate day) const
{
    QList<FixedOnDay> found;
    for (const DatedRelation &dated : OnDay(m_relations, day))
        found.append(dated.on);
    return found;
}

QList<FixedDay> YearDays::fixedDaysOn(QDate day) const
{
    QList<FixedDay> days;
    for (const DatedRelation &dated : OnDay(m_relations, day)) {
        if (dated.on.relation == FixedRelation::TheDay)
            days.append(dated.on.day);
    }
    return days;
}

const YearDays &YearDaysCache::of(int year, Calendar calendar)
{
    ++m_uses;
    for (Kept &kept : m_kept) {
        if (kept.days && kept.days->year() == year && kept.days->calendar() == calendar) {
            kept.lastUse = m_uses;
            return *kept.days;
        }
    }
    Kept &oldest = *std::ranges::min_element(m_kept, {}, &Kept::lastUse);
    oldest.days.emplace(year, calendar);
    oldest.lastUse = m_uses;
    return *oldest.days;
}

const YearDays &YearDaysCache::ofDay(QDate day, Calendar calendar)
{
    return of(day.year(NumberingOf(calendar)), calendar);
}
