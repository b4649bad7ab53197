// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_facts.h"

#include "dater_texts.h"
#include "feasts.h"
#include "sunday_place.h"

#include <optional>

namespace
{

const QString &DayLabel(Calendar calendar)
{
    return calendar == Calendar::Julian ? DaterTexts::JulianDayLabel
                                        : DaterTexts::GregorianDayLabel;
}

} // namespace

Calendar OtherLatinCalendar(Calendar calendar)
{
    return calendar == Calendar::Julian ? Calendar::Gregorian : Calendar::Julian;
}

QStringList MovableDayNames(QDate day, Calendar calendar)
{
    QStringList names;
    for (const FeastOnDay &on : FeastsOn(day, calendar)) {
        const QString name = on.era->names.summary.toString();
        names.append(FactsOf(on.feast).held == Held::OneDay
                         ? name
                         : name + DaterTexts::HeldDayRank.arg(FrenchOrdinal(on.heldDay + 1)));
    }
    return names;
}

QList<DayFact> DayFactsOf(QDate day, Calendar calendar, const QLocale &dates)
{
    QList<DayFact> facts;
    for (const Calendar shown : {calendar, OtherLatinCalendar(calendar)})
        facts.append(
            {DayLabel(shown), dates.toString(day, QLocale::LongFormat, NumberingOf(shown))});
    for (const QString &name : MovableDayNames(day, calendar))
        facts.append({DaterTexts::MovableDayLabel, name});
    if (const std::optional<SundayPlace> place = SundayPlaceOf(day, calendar))
        facts.append(
            {DaterTexts::SundayPlaceLabel, place->names.join(DaterTexts::SundayNamesBetween)});
    return facts;
}

QStringList FactLines(const QList<DayFact> &facts)
{
    QStringList lines;
    for (const DayFact &fact : facts)
        lines.append(DaterTexts::LabelValue.arg(fact.label, fact.value));
    return lines;
}
