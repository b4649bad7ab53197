// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// A Sunday's place in the year, as French parish registers and the missal of its time name it:
// its place in the temporal cycle (Advent, Christmas, the Sundays after Epiphany, Lent, Easter,
// Pentecost), not the saints' days that may be kept on it.
//
// Two eras, by the civil year of the day in the calendar it is reckoned in:
// - until 1969, the Tridentine missal as France kept it: the Sundays after Epiphany, the
//   Septuagésime, Sexagésime and Quinquagésime, four Sundays of Lent, the Passion and the
//   Rameaux, Quasimodo and the Sundays after Easter, the Sunday after the Ascension (in its
//   octave until 1955), the Sundays after Pentecost up to Advent, the first of them the Trinité;
// - from 1970, when the Roman calendar of 1969 came into force, the calendar of France: the
//   Épiphanie on the Sunday from 2 to 8 January, the Baptême du Seigneur the Sunday after it
//   (a Monday when the Épiphanie is on 7 or 8 January), the Sundays of ordinary time numbered
//   from it and, after Pentecost, back from the Christ-Roi, the 34th; five Sundays of Lent, the
//   Sundays of Easter from the 2nd to the 7th, the Trinité and the Saint-Sacrement.
// The Julian calendar has the same rules, from its Easter and in its numbering, as the Latin
// cycle that the Protestant lands kept in it.
//
// The Orthodox calendar counts the Sundays of its own cycle, from the Julian Easter, as the
// calendars of the Orthodox Churches in France write them: the Sundays of the Triodion (du
// Publicain et du Pharisien, du Fils prodigue, du Jugement dernier, du Pardon), the five Sundays
// of the Grand Carême, the Rameaux, Pâques, the Sundays of Pâques from the 2nd (Thomas) to the
// 7th (the Pères du Ier Concile), Pentecost, then the Sundays after Pentecost, the 1st that of
// Tous les Saints, numbered on up to the next Triodion. Each Sunday also bears the name of the
// Orthodox row kept on it that year, in its era.

#include "calendars.h"

#include <QDate>
#include <QStringList>

#include <optional>

enum class SundayKind {
    // Both eras.
    Advent,
    Christmas,
    Epiphany,
    Lent,
    PalmSunday,
    Easter,
    Pentecost,
    // Until 1969.
    ChristmasOctave,
    Circumcision,
    AfterCircumcision,
    AfterEpiphany,
    Septuagesima,
    Sexagesima,
    Quinquagesima,
    Passion,
    AfterEaster,
    AfterAscension,
    AfterPentecost,
    // From 1970.
    HolyFamily,
    MaryMotherOfGod,
    BaptismOfTheLord,
    OrdinaryTime,
    EasterTime,
    Trinity,
    CorpusChristi,
    ChristTheKing,
    // In the Lutheran reckoning.
    AfterTrinity,
    // In the Orthodox cycle, besides Lent, the Rameaux, Pâques, the Sundays of Pâques
    // (EasterTime), Pentecost and the Sundays after it: the Sundays of the Triodion before Lent.
    Triodion,
};

// Whose names and counting a Sunday's place follows.
enum class SundayReckoning {
    // The Roman missal of the day's era, as Catholic registers write it.
    Roman,
    // The Lutheran church orders (Alsace, Montbéliard): the Sundays named by their Introit from
    // the Septuagésime to the Exaudi, those after the Trinité counted from it, in either
    // calendar's numbering; Strasbourg kept the Julian calendar until 1682.
    Lutheran,
};

struct SundayPlace {
    SundayKind kind;
    // Its rank among the Sundays of its kind: the 3rd Sunday of Lent is Lent and 3, the Christ-Roi
    // the 34th of ordinary time; 0 for a Sunday of its own (Pâques, Septuagésime).
    int number;
    // As a register writes it, with its ordinal ("1er", "2e"): the usual name first, then any
    // other it goes by ("dimanche de Quasimodo", "1er dimanche après Pâques").
    QStringList names;
};

// A rank as registers and almanacs write it: "1er", "2e", "3e"...
QString FrenchOrdinal(int number);

// The place of the day if it is a Sunday, nothing otherwise: in the cycle `calendar` keeps (the
// reckoning is the Latin cycle's only). Its year in `calendar`'s numbering must lie in
// YearsOf(calendar) (the caller checks it).
std::optional<SundayPlace> SundayPlaceOf(QDate day, Calendar calendar,
                                         SundayReckoning reckoning = SundayReckoning::Roman);
