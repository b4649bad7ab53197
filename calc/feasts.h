// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The movable days of the year, each described once in its row of FeastTable, as an almanac
// prints its "Fêtes mobiles": its word, its names and rule in each of its eras, the days it
// holds, whether it is a public holiday of France, and its tradition: the Latin cycle, then the
// Orthodox one. A rule is one of a few kinds (RuleKind): days from Easter, a weekday on or after
// a fixed date, or the one civil rule of its own, the Fête des Mères. A day outside its eras has
// no date that year, nor in a calendar of another tradition (CalendarFacts::tradition).

#include "calendars.h"
#include "feast_checks.h"
#include "feast_lists.h"
#include "feast_rules.h"
#include "feast_table.h"
#include "month_day.h"
#include "table_checks.h"

#include <QDate>
#include <QList>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The other names a day is known by, each one that --fete takes (FeastNamed) and the reader of
// written dates reads: the names the program's other forms write (the Sundays' places of
// --jour: "dimanche de Quasimodo", "Saint-Sacrement", "Sainte Trinité"), the help's wordings
// ("Quatre-Temps de la Pentecôte"), and the old names of registers and almanacs: Pâques
// fleuries, Pâques closes, jeudi absolu, and the Sundays named by the first words of their
// Introit (Circumdederunt, Exsurge, Esto mihi, Invocavit, Reminiscere, Oculi, Judica,
// Quasimodogeniti). A spelled ordinal ("troisième dimanche de Carême") needs no row here: the
// lookup reads it as its number.
struct OtherNames {
    Feast feast;
    std::array<QStringView, 6> names;
};

inline constexpr std::array FeastOtherNames{
    OtherNames{Feast::Septuagesime, {u"dimanche de la Septuagésime", u"Circumdederunt"}},
    OtherNames{Feast::Sexagesime, {u"dimanche de la Sexagésime", u"Exsurge"}},
    OtherNames{Feast::Quinquagesime, {u"dimanche de la Quinquagésime", u"Esto mihi", u"Estomihi"}},
    OtherNames{Feast::JourDesCendres, {u"mercredi des Cendres", u"Cendres"}},
    OtherNames{Feast::PremierDimancheDeCareme, {u"Invocavit", u"Invocabit"}},
    OtherNames{Feast::DeuxiemeDimancheDeCareme, {u"Reminiscere"}},
    OtherNames{Feast::TroisiemeDimancheDeCareme, {u"Oculi"}},
    OtherNames{Feast::Laetare, {u"4e dimanche de Carême"}},
    OtherNames{Feast::CinquiemeDimancheDeCareme, {u"Judica", u"Passion"}},
    OtherNames{
        Feast::DimancheDesRameaux,
        {u"Pâques fleuries", u"dimanche des Rameaux et de la Passion du Seigneur", u"Palmarum"}},
    OtherNames{Feast::JeudiSaint, {u"jeudi absolu"}},
    OtherNames{Feast::Paques, {u"dimanche de Pâques"}},
    OtherNames{Feast::Quasimodo,
               {u"dimanche de Quasimodo", u"Pâques closes", u"Quasimodogeniti",
                u"1er dimanche après Pâques", u"2e dimanche de Pâques",
                u"dimanche de la Divine Miséricorde"}},
    OtherNames{Feast::Pentecote, {u"dimanche de la Pentecôte"}},
    OtherNames{Feast::QuatreTempsDePentecote, {u"Quatre-Temps de la Pentecôte"}},
    OtherNames{Feast::Trinite, {u"dimanche de la Trinité", u"Sainte Trinité"}},
    OtherNames{Feast::FeteDieu,
               {u"Saint-Sacrement", u"fête du Saint-Sacrement", u"Corpus Christi"}},
    OtherNames{Feast::ChristRoi,
               {u"Christ, Roi de l'Univers", u"34e et dernier dimanche du temps ordinaire",
                u"34e dimanche du temps ordinaire"}},
    OtherNames{Feast::Avent, {u"Ad te levavi"}},
    OtherNames{Feast::QuatreTempsDeDecembre, {u"Quatre-Temps de l'Avent"}},
    // The 3rd Sunday of ordinary time, by Aperuit illis (30 September 2019).
    OtherNames{NthCountedSunday(Feast::DimancheDuTempsOrdinaire, 2, 3),
               {u"dimanche de la Parole de Dieu"}},
    // The Orthodox Sundays under the other names of the Triodion and the Pentecostarion, and
    // under their places (SundayPlaceOf): "3e dimanche de Pâques" the Myrophores.
    OtherNames{Feast::JugementDernier, {u"dimanche de Carnaval", u"dimanche de l'Apocréo"}},
    OtherNames{Feast::Pardon, {u"dimanche de la Tyrophagie"}},
    OtherNames{Feast::Orthodoxie, {u"1er dimanche du Grand Carême"}},
    OtherNames{Feast::GregoirePalamas, {u"2e dimanche du Grand Carême"}},
    OtherNames{Feast::VenerationDeLaCroix, {u"3e dimanche du Grand Carême"}},
    OtherNames{Feast::JeanClimaque, {u"4e dimanche du Grand Carême"}},
    OtherNames{Feast::MarieLEgyptienne, {u"5e dimanche du Grand Carême"}},
    OtherNames{Feast::Thomas, {u"2e dimanche de Pâques", u"dimanche de l'Antipâque"}},
    OtherNames{Feast::Myrophores, {u"3e dimanche de Pâques"}},
    OtherNames{Feast::Paralytique, {u"4e dimanche de Pâques"}},
    OtherNames{Feast::Samaritaine, {u"5e dimanche de Pâques"}},
    OtherNames{Feast::AveugleNe, {u"6e dimanche de Pâques"}},
    OtherNames{Feast::PeresDuPremierConcile,
               {u"7e dimanche de Pâques", u"dimanche des Pères de Nicée"}},
    OtherNames{Feast::TousLesSaints, {u"1er dimanche après la Pentecôte"}},
    // The Lutheran Sundays under their Roman names, as --jour --lutherien writes them beside
    // their Introits, and the Introits' other spellings.
    OtherNames{Feast::Septuagesimae, {u"dimanche de la Septuagésime", u"Septuagésime"}},
    OtherNames{Feast::Sexagesimae, {u"dimanche de la Sexagésime", u"Sexagésime"}},
    OtherNames{Feast::Estomihi, {u"dimanche de la Quinquagésime", u"Quinquagésime", u"Esto mihi"}},
    OtherNames{Feast::Invocavit, {u"1er dimanche de Carême", u"Invocabit"}},
    OtherNames{Feast::Reminiscere, {u"2e dimanche de Carême"}},
    OtherNames{Feast::Oculi, {u"3e dimanche de Carême"}},
    OtherNames{Feast::LaetareLutherien, {u"4e dimanche de Carême"}},
    OtherNames{Feast::Judica, {u"5e dimanche de Carême"}},
    OtherNames{Feast::Palmarum, {u"dimanche des Rameaux", u"Rameaux"}},
    OtherNames{Feast::Quasimodogeniti, {u"1er dimanche après Pâques", u"Quasimodo"}},
    OtherNames{Feast::MisericordiasDomini, {u"2e dimanche après Pâques"}},
    OtherNames{Feast::Jubilate, {u"3e dimanche après Pâques"}},
    OtherNames{Feast::Cantate, {u"4e dimanche après Pâques"}},
    OtherNames{Feast::Rogate, {u"5e dimanche après Pâques"}},
    OtherNames{Feast::Exaudi, {u"dimanche après l'Ascension"}},
};

namespace FeastOrder
{

// Each day has one row of other names at most: the row of a day named above it.
constexpr int FirstOtherNamesOfADayAgain()
{
    for (std::size_t j = 1; j < FeastOtherNames.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (FeastOtherNames[i].feast == FeastOtherNames[j].feast)
                return int(j);
        }
    }
    return NoBadRow;
}

} // namespace FeastOrder

static_assert(FeastOrder::FirstOtherNamesOfADayAgain() == NoBadRow,
              "FeastOtherNames: this row's day has a row above it");

// The other names of `feast`, none for most days.
constexpr std::span<const QStringView> OtherNamesOf(Feast feast)
{
    for (const OtherNames &row : FeastOtherNames) {
        if (row.feast == feast) {
            std::size_t count = 0;
            while (count < row.names.size() && !row.names[count].isEmpty())
                ++count;
            return std::span<const QStringView>(row.names.data(), count);
        }
    }
    return {};
}

// Where a feast stands in a list of feasts; the list's size when it is not there.
template <typename List> constexpr std::size_t PositionOf(Feast feast, const List &feasts)
{
    for (std::size_t i = 0; i < std::size(feasts); ++i) {
        if (feasts[i] == feast)
            return i;
    }
    return std::size(feasts);
}

// The real days of one year's feasts in one calendar: for the Julian calendar, the days the
// Julian dates name.
struct FeastDays {
    qint16 year = 0;
    Calendar calendar = Calendar::Gregorian;
    QDate easter;
    // The cycle kept: the calendar's, or the Lutheran one in a calendar of the Latin cycle.
    Tradition tradition = Tradition::Latin;

    // The day's era this year; none when it is not kept this year or in this calendar.
    const Era *era(Feast feast) const;
    // The first day the feast holds this year; none when it is not kept.
    std::optional<QDate> day(Feast feast) const;
};

// The days of the year's feasts. The year must lie in YearsOf(calendar) (the caller checks it).
FeastDays YearFeastDays(qint16 year, Calendar calendar);
// The same in the cycle of `tradition` when `calendar` keeps the Latin one: the Lutheran cycle
// (--lutherien) in the Gregorian or the Julian calendar.
FeastDays YearFeastDays(qint16 year, Calendar calendar, Tradition tradition);

// The first `weekday` (Qt's numbering: 1 Monday .. 7 Sunday) on or after `from`: the day a rule
// WeekdayOnOrAfter gives from its date.
QDate WeekdayFrom(QDate from, int weekday);

// The day of `tradition` a person's typed name stands for: its word ("fete-dieu"), one of its
// names ("Fête-Dieu", "QUASIMODO", "Dimanche de la Passion") or of its other names
// (FeastOtherNames: "Saint-Sacrement", "Pâques fleuries"), read without regard to case,
// accents, ligatures (œ, æ), the blanks, apostrophes, hyphens or invisible characters between
// words, of an article before the name ("le 4e dimanche après la Pentecôte"), and with an
// ordinal spelled or in figures ("troisième", "vingt et unième", "3e", "3ème"). None for another
// text.
std::optional<Feast> FeastNamed(QStringView typed, Tradition tradition);

// A movable day that falls on a given day: which it is, its era that year, and which of the
// days it holds (0 for its first, 1 for the Tuesday of the Rogations).
struct FeastOnDay {
    Feast feast;
    const Era *era;
    int heldDay;

    friend bool operator==(const FeastOnDay &, const FeastOnDay &) = default;
};

// The days of `calendar`'s cycle that fall on `day`, in the table's order, but the counted
// Sundays, which the Sunday's place names; none when the day's year, in the calendar's
// numbering, lies outside YearsOf(calendar).
QList<FeastOnDay> FeastsOn(QDate day, Calendar calendar);

// A day of a year's cycle and the date it falls on.
struct DatedFeast {
    QDate date;
    FeastOnDay on;
};
// Every day of the cycle of `year` (in `calendar`'s numbering) but the counted Sundays, which
// the Sunday's place names, in the table's order and, for a
// feast of several days, in the order of its days: what FeastsOn picks a day's from, and what
// YearDays (year_days.h) keeps for the dates of one year. None for a year outside
// YearsOf(calendar).
std::vector<DatedFeast> FeastsOfYear(int year, Calendar calendar);
