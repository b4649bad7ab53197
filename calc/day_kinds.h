// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What kind of day a named day is, and the words every form calls it by: a movable day of the
// liturgical cycles (FeastTable), a fixed day of the saints' calendar, or a civil day of France
// that no Church keeps (the Fête des Mères). A form writes a day's kind from here, never as a
// word of its own, so that a day of a new kind is named rightly everywhere at once.

#include "feasts.h"

#include <QStringView>

#include <array>
#include <cstddef>

enum class DayKind { Movable, Fixed, Civil };

struct DayKindWords {
    DayKind kind;
    // Before the day's name on its own line: "Fête mobile : Quasimodo".
    QStringView label;
    // Within a sentence: "Pâques, fête mobile du calendrier grégorien".
    QStringView inSentence;
};

inline constexpr auto DayKindTable = std::to_array<DayKindWords>({
    {DayKind::Movable, u"Fête mobile", u"fête mobile"},
    {DayKind::Fixed, u"Fête fixe", u"fête fixe"},
    {DayKind::Civil, u"Jour civil", u"jour civil"},
});

constexpr const DayKindWords &WordsOf(DayKind kind)
{
    return DayKindTable[static_cast<std::size_t>(kind)];
}

static_assert(WordsOf(DayKind::Movable).kind == DayKind::Movable &&
                  WordsOf(DayKind::Fixed).kind == DayKind::Fixed &&
                  WordsOf(DayKind::Civil).kind == DayKind::Civil,
              "DayKindTable: a row out of DayKind's order");

// The kind of a row of the movable days: a civil day of France is no feast of the cycle.
constexpr DayKind KindOf(const FeastFacts &facts)
{
    return facts.standing == Standing::CivilDay ? DayKind::Civil : DayKind::Movable;
}
