// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The lists of movable days the forms write, derived from the rows or checked against them.

#include "feast_checks.h"

#include <array>
#include <cstddef>

// The five movable feasts, in date order: the window's lines, and the days the command line
// writes unless asked for more.
inline constexpr std::array MovableFeasts{Feast::MardiGras, Feast::JourDesCendres, Feast::Paques,
                                          Feast::Ascension, Feast::Pentecote};
// The five, with the Easter and Pentecost holidays beside them (--toutes).
inline constexpr std::array FeastsAndHolidays{
    Feast::MardiGras,     Feast::JourDesCendres, Feast::DimancheDesRameaux,
    Feast::VendrediSaint, Feast::Paques,         Feast::LundiDePaques,
    Feast::Ascension,     Feast::Pentecote,      Feast::LundiDePentecote};
// The whole Latin cycle, in the order of the table (--cycle).
inline constexpr auto LatinCycle = FeastOrder::EveryFeastOf<Tradition::Latin>();
// The whole Orthodox cycle, in the order of the table (--orthodoxe).
inline constexpr auto OrthodoxCycle = FeastOrder::EveryFeastOf<Tradition::Orthodox>();
// The whole Lutheran cycle, in the order of the table (--cycle --lutherien).
inline constexpr auto LutheranCycle = FeastOrder::EveryFeastOf<Tradition::Lutheran>();

static_assert(FeastOrder::FirstOutOfEasterOrder(MovableFeasts) == NoBadRow,
              "MovableFeasts: this day is not dated from Easter, or not after the one before it");
static_assert(FeastOrder::FirstOutOfEasterOrder(FeastsAndHolidays) == NoBadRow,
              "FeastsAndHolidays: this day is not dated from Easter, or not after the one before "
              "it");
