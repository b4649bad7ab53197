// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The days the program dates from Easter, each described once: the five movable feasts the
// window shows and the four Easter holidays beside them.

#include "calendar_option.h"

#include <QDate>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>

// Every day dated from Easter, in date order.
enum class Feast {
    MardiGras,
    JourDesCendres,
    DimancheDesRameaux,
    VendrediSaint,
    Paques,
    LundiDePaques,
    Ascension,
    Pentecote,
    LundiDePentecote,
};

// What the program says of one day, wherever it names it.
struct FeastFacts {
    Feast feast;
    // Days from Easter Sunday: negative before it.
    int daysFromEaster;
    // The start of the window's line, before its verb: "  Pâques " + "sera le " + the date.
    QStringView linePrefix;
    // The column heading of a table of dates.
    QStringView heading;
    // The event's name in a calendar file.
    QStringView summary;
    // The feast's word in the event's UID: plain lower-case ASCII, so that no program's handling
    // of accents can make two exports of one feast look different.
    QStringView uidWord;
    // A public holiday in France (a day off work by law).
    bool publicHoliday;
};

// The Ascension is five weeks and four days after Easter, Pentecost ten days after the Ascension;
// each Monday holiday is the day after its Sunday.
inline constexpr std::array<FeastFacts, 9> FeastTable{{
    {Feast::MardiGras, -47, u"  Le Mardi-Gras ", u"Mardi-Gras", u"Mardi-Gras", u"mardi-gras",
     false},
    {Feast::JourDesCendres, -46, u"  Le Jour des Cendres ", u"Cendres", u"Jour des Cendres",
     u"jour-des-cendres", false},
    {Feast::DimancheDesRameaux, -7, u"  Le Dimanche des Rameaux ", u"Rameaux",
     u"Dimanche des Rameaux", u"rameaux", false},
    {Feast::VendrediSaint, -2, u"  Le Vendredi saint ", u"Ven. saint", u"Vendredi saint",
     u"vendredi-saint", false},
    {Feast::Paques, 0, u"  Pâques ", u"Pâques", u"Pâques", u"paques", false},
    {Feast::LundiDePaques, 1, u"  Le Lundi de Pâques ", u"Lun. Pâques", u"Lundi de Pâques",
     u"lundi-de-paques", true},
    {Feast::Ascension, 5 * 7 + 4, u"  L'Ascension ", u"Ascension", u"Ascension", u"ascension",
     true},
    {Feast::Pentecote, 5 * 7 + 4 + 10, u"  La Pentecôte ", u"Pentecôte", u"Pentecôte", u"pentecote",
     false},
    {Feast::LundiDePentecote, 5 * 7 + 4 + 10 + 1, u"  Le Lundi de Pentecôte ", u"Lun. Pent.",
     u"Lundi de Pentecôte", u"lundi-de-pentecote", true},
}};

constexpr const FeastFacts &FactsOf(Feast feast)
{
    return FeastTable[static_cast<std::size_t>(feast)];
}

// What the compiler checks of the table and its lists, below.
namespace FeastOrder
{

template <std::size_t Count> constexpr bool InDateOrder(const std::array<Feast, Count> &feasts)
{
    for (std::size_t i = 1; i < Count; ++i) {
        if (FactsOf(feasts[i - 1]).daysFromEaster >= FactsOf(feasts[i]).daysFromEaster)
            return false;
    }
    return true;
}

constexpr std::array<Feast, FeastTable.size()> EveryFeast()
{
    std::array<Feast, FeastTable.size()> feasts{};
    for (std::size_t i = 0; i < FeastTable.size(); ++i)
        feasts[i] = FeastTable[i].feast;
    return feasts;
}

constexpr bool TableFollowsTheEnumeration()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        if (FeastTable[i].feast != static_cast<Feast>(i))
            return false;
    }
    return true;
}

} // namespace FeastOrder

// The five movable feasts, in date order: the window's lines, and the days the command line
// writes unless asked for more.
inline constexpr std::array<Feast, 5> MovableFeasts{
    Feast::MardiGras, Feast::JourDesCendres, Feast::Paques, Feast::Ascension, Feast::Pentecote};
// Every day of the table, in date order.
inline constexpr std::array<Feast, FeastTable.size()> AllFeasts = FeastOrder::EveryFeast();

static_assert(FeastOrder::TableFollowsTheEnumeration());
static_assert(FeastOrder::InDateOrder(AllFeasts));
static_assert(FeastOrder::InDateOrder(MovableFeasts));

// Where a feast stands in a list of feasts; the list's size when it is not there.
template <std::size_t Count>
constexpr std::size_t PositionOf(Feast feast, const std::array<Feast, Count> &feasts)
{
    for (std::size_t i = 0; i < Count; ++i) {
        if (feasts[i] == feast)
            return i;
    }
    return Count;
}

// The real days of one year's feasts in one calendar: for the Julian calendar, the days the
// Julian dates name.
struct FeastDays {
    qint16 year = 0;
    Calendar calendar = Calendar::Gregorian;
    QDate easter;

    QDate day(Feast feast) const { return easter.addDays(FactsOf(feast).daysFromEaster); }
};

// The days of the year's feasts. The year must lie in CommandLineYears (the caller checks it).
FeastDays YearFeastDays(qint16 year, Calendar calendar);
