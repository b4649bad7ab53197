// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_facts.h"

#include "dater_texts.h"
#include "day_facts.h"
#include "day_kinds.h"
#include "fixed_days.h"
#include "regional_settings.h"
#include "republican.h"

#include <optional>

namespace
{

const QString &DayLabel(Calendar calendar)
{
    return calendar == Calendar::Julian ? DaterTexts::JulianDayLabel
                                        : DaterTexts::GregorianDayLabel;
}

} // namespace

QStringList MovableDayNames(const QList<FeastOnDay> &falling)
{
    QStringList names;
    for (const FeastOnDay &on : falling) {
        const QString name = on.era->names.summary.toString();
        names.append(FactsOf(on.feast).held == Held::OneDay
                         ? name
                         : name + DaterTexts::HeldDayRank.arg(FrenchOrdinal(on.heldDay + 1)));
    }
    return names;
}

QStringList FixedDayNames(QDate day, Calendar calendar)
{
    QStringList names;
    for (const FixedOnDay &on : FixedRelationsOn(day, calendar)) {
        const FixedDayFacts &facts = FactsOf(on.day);
        switch (on.relation) {
        case FixedRelation::TheDay:
            names.append(facts.names[0].toString());
            break;
        case FixedRelation::Vigil:
            names.append(DaterTexts::VigilOf.arg(NameAfterOf(facts)));
            break;
        case FixedRelation::Morrow:
            names.append(DaterTexts::MorrowOf.arg(NameAfterOf(facts)));
            break;
        case FixedRelation::Octave:
            names.append(DaterTexts::OctaveOf.arg(NameAfterOf(facts)));
            break;
        }
    }
    return names;
}

QList<DayFact> ShownFactsOf(QDate day, Calendar calendar, const QLocale &dates)
{
    const DayFacts facts = DayFactsOf(day, calendar, {});
    QList<DayFact> shown;
    for (const Calendar numbering : {facts.calendar, facts.otherCalendar})
        shown.append({DayLabel(numbering), LongDateText(day, dates, NumberingOf(numbering))});
    if (const std::optional<RepublicanDate> &republican = facts.republican)
        shown.append({DaterTexts::RepublicanDayLabel,
                      DaterTexts::RepublicanDay.arg(RepublicanDateText(*republican),
                                                    DecadePlaceText(*republican),
                                                    DayNameText(*republican))});
    // Each under its kind's words, as --jour writes it: "Jour civil" for the Fête des Mères.
    const QStringList movableNames = MovableDayNames(facts.movableDays);
    for (qsizetype i = 0; i < movableNames.size(); ++i)
        shown.append({WordsOf(KindOf(FactsOf(facts.movableDays[i].feast))).label.toString(),
                      movableNames[i]});
    for (const QString &name : FixedDayNames(day, calendar))
        shown.append({DaterTexts::FixedDayLabel, name});
    if (facts.sunday)
        shown.append({DaterTexts::SundayPlaceLabel,
                      facts.sunday->names.join(DaterTexts::SundayNamesBetween)});
    return shown;
}

QStringList FactLines(const QList<DayFact> &facts)
{
    QStringList lines;
    for (const DayFact &fact : facts)
        lines.append(DaterTexts::LabelValue.arg(fact.label, fact.value));
    return lines;
}
