// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "feasts.h"

#include "easter_date.h"
#include "nearest_names.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>

QDate WeekdayFrom(QDate from, int weekday)
{
    return from.addDays((weekday - from.dayOfWeek() + 7) % 7);
}

namespace
{

QDate DayOf(const DayRule &rule, const FeastDays &days)
{
    switch (rule.kind) {
    case RuleKind::FromEaster:
        return days.easter.addDays(rule.days);
    case RuleKind::WeekdayOnOrAfter:
        return WeekdayFrom(
            QDate(days.year, rule.date.monthNumber(), rule.date.day, NumberingOf(days.calendar)),
            rule.weekday);
    case RuleKind::FeteDesMeres: {
        const QDate lastSundayOfMay =
            WeekdayFrom(QDate(days.year, 5, 25, NumberingOf(days.calendar)), Qt::Sunday);
        const bool isPentecost = lastSundayOfMay == days.easter.addDays(PentecostDays);
        return isPentecost ? lastSundayOfMay.addDays(7) : lastSundayOfMay;
    }
    }
    Q_UNREACHABLE();
}

// The ordinals as the registers spell them, folded (FoldedName), and their figures as the
// days' names write them.
constexpr std::array<std::pair<QStringView, QStringView>, 12> SpelledOrdinals{{
    {u"premier", u"1er"},
    {u"premiere", u"1re"},
    {u"second", u"2e"},
    {u"seconde", u"2e"},
    {u"deuxieme", u"2e"},
    {u"troisieme", u"3e"},
    {u"quatrieme", u"4e"},
    {u"cinquieme", u"5e"},
    {u"sixieme", u"6e"},
    {u"septieme", u"7e"},
    {u"huitieme", u"8e"},
    {u"neuvieme", u"9e"},
}};

// A folded name with each spelled ordinal word in figures: "troisieme-dimanche-de-careme" gives
// "3e-dimanche-de-careme".
QString WithOrdinalsInFigures(const QString &folded)
{
    QStringList words = folded.split(u'-');
    for (QString &word : words) {
        for (const auto &[spelled, figures] : SpelledOrdinals) {
            if (word == spelled)
                word = figures.toString();
        }
    }
    return words.join(u'-');
}

} // namespace

std::optional<Feast> FeastNamed(QStringView typed, Tradition tradition)
{
    const QString word = WithOrdinalsInFigures(FoldedName(typed));
    if (word.isEmpty())
        return std::nullopt;
    const auto same = [&](QStringView name) {
        return WithOrdinalsInFigures(FoldedName(name)) == word;
    };
    for (const FeastFacts &facts : FeastTable) {
        if (facts.tradition != tradition)
            continue;
        if (facts.word == word)
            return facts.feast;
        for (std::size_t i = 0; i < facts.eraCount; ++i) {
            if (same(facts.eras[i].names.summary))
                return facts.feast;
        }
    }
    // The other names after every row's own, so that none takes the name of another day.
    for (const FeastFacts &facts : FeastTable) {
        if (facts.tradition != tradition)
            continue;
        for (const QStringView name : OtherNamesOf(facts.feast)) {
            if (same(name))
                return facts.feast;
        }
    }
    return std::nullopt;
}

const Era *FeastDays::era(Feast feast) const
{
    const FeastFacts &facts = FactsOf(feast);
    const CalendarFacts &kept = FactsOf(calendar);
    if (facts.tradition != kept.tradition ||
        (facts.standing == Standing::CivilDay && !kept.frenchCivilDays))
        return nullptr;
    return EraOf(facts, year);
}

std::optional<QDate> FeastDays::day(Feast feast) const
{
    const Era *kept = era(feast);
    if (!kept)
        return std::nullopt;
    return DayOf(kept->rule, *this);
}

FeastDays YearFeastDays(qint16 year, Calendar calendar)
{
    return {year, calendar, ComputeEasterDate(year, calendar).EasterDay};
}

std::vector<DatedFeast> FeastsOfYear(int year, Calendar calendar)
{
    if (!YearsOf(calendar).contains(year))
        return {};
    // Every day of a year's cycle falls within that year: from 11 January (the Julian P - 70 of
    // the earliest Easter) to 23 December (the last Quatre-Temps).
    const FeastDays days = YearFeastDays(qint16(year), calendar);
    std::vector<DatedFeast> falling;
    falling.reserve(FeastTable.size() * 2);
    for (const FeastFacts &facts : FeastTable) {
        const Era *era = days.era(facts.feast);
        if (!era)
            continue;
        const QDate first = DayOf(era->rule, days);
        for (int i = 0; i < HeldCount(facts.held); ++i)
            falling.push_back({first.addDays(HeldOffset(facts.held, i)), {facts.feast, era, i}});
    }
    return falling;
}

QList<FeastOnDay> FeastsOn(QDate day, Calendar calendar)
{
    QList<FeastOnDay> falling;
    for (const DatedFeast &dated : FeastsOfYear(day.year(NumberingOf(calendar)), calendar)) {
        if (dated.date == day)
            falling.append(dated.on);
    }
    return falling;
}
