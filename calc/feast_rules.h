// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The language the rows of the movable days are written in (feast_table.h): which days there
// are, the kinds of rule their dates follow, their names in each era, the days they hold, their
// standing, and the builders of a row.

#include "calendars.h"
#include "month_day.h"

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>

// Every movable day, in the order of the table: the Latin cycle in the almanac's order, which is
// the order of their dates except where a day of a fixed rule (the Fête des Mères) passes one
// dated from Easter; then the Orthodox cycle in the order of its dates.
enum class Feast {
    Septuagesime,
    Sexagesime,
    JeudiGras,
    Quinquagesime,
    DimancheGras,
    LundiGras,
    MardiGras,
    JourDesCendres,
    PremierDimancheDeCareme,
    QuatreTempsDeCareme,
    DeuxiemeDimancheDeCareme,
    TroisiemeDimancheDeCareme,
    MiCareme,
    Laetare,
    CinquiemeDimancheDeCareme,
    DimancheDesRameaux,
    JeudiSaint,
    VendrediSaint,
    SamediSaint,
    Paques,
    LundiDePaques,
    Quasimodo,
    Rogations,
    Ascension,
    VigileDeLaPentecote,
    Pentecote,
    LundiDePentecote,
    QuatreTempsDePentecote,
    Trinite,
    FeteDieu,
    OctaveDeLaFeteDieu,
    SacreCoeur,
    FeteDesMeres,
    QuatreTempsDeSeptembre,
    ChristRoi,
    Avent,
    QuatreTempsDeDecembre,
    // The Orthodox cycle, from the Julian Easter.
    PublicainEtPharisien,
    FilsProdigue,
    SamediDesDefunts,
    JugementDernier,
    Pardon,
    LundiPur,
    Orthodoxie,
    GregoirePalamas,
    VenerationDeLaCroix,
    JeanClimaque,
    JeudiDuGrandCanon,
    SamediDeLAcathiste,
    MarieLEgyptienne,
    SamediDeLazare,
    RameauxOrthodoxes,
    GrandJeudi,
    GrandVendredi,
    GrandSamedi,
    PaquesOrthodoxes,
    LundiDuRenouveau,
    Thomas,
    Myrophores,
    Paralytique,
    MiPentecote,
    Samaritaine,
    AveugleNe,
    AscensionOrthodoxe,
    PeresDuPremierConcile,
    SamediDesDefuntsDeLaPentecote,
    PentecoteOrthodoxe,
    LundiDuSaintEsprit,
    TousLesSaints,
};

// The kinds of rule a day's date follows.
enum class RuleKind {
    // `days` from Easter Sunday of the calendar computed: negative before it.
    FromEaster,
    // The first `weekday` on or after the `day`-th of `month`, in the calendar's own numbers.
    WeekdayOnOrAfter,
    // France's law of 24 May 1950: the last Sunday of May, or the first Sunday of June when
    // that last Sunday is Pentecost.
    FeteDesMeres,
};

struct DayRule {
    RuleKind kind = RuleKind::FromEaster;
    int days = 0;
    int weekday = 0; // Qt's numbering: 1 Monday .. 7 Sunday
    // The date a WeekdayOnOrAfter rule counts from; unused by the others.
    MonthDay date{1, Month::January};
};

constexpr DayRule FromEaster(int days)
{
    return {RuleKind::FromEaster, days, 0, {1, Month::January}};
}
constexpr DayRule WeekdayOnOrAfter(Qt::DayOfWeek weekday, MonthDay date)
{
    return {RuleKind::WeekdayOnOrAfter, 0, weekday, date};
}
constexpr DayRule FeteDesMeresRule()
{
    return {RuleKind::FeteDesMeres, 0, 0, {1, Month::January}};
}

// What a day is called in one era.
struct DayNames {
    // The start of its line, before its verb: "  Pâques " + "sera le " + the date.
    QStringView linePrefix;
    // The column heading of a table of dates (at most 13 characters, so that five columns
    // and the year's fit in 80).
    QStringView heading;
    // Its name in a calendar file and in lists.
    QStringView summary;
};

// The years, both included, in which a day bears these names and follows this rule.
struct Era {
    qint16 first = EveryCalendarYears.first;
    qint16 last = EveryCalendarYears.last;
    DayNames names;
    DayRule rule;

    constexpr bool contains(int year) const { return year >= first && year <= last; }
};

// The days a movable day holds, counted from its first.
enum class Held {
    OneDay,
    // Three days in a row: the Rogations, Monday to Wednesday.
    ThreeDays,
    // The Wednesday, Friday and Saturday of one week: the Quatre-Temps.
    EmberDays,
};

constexpr std::array<int, 3> EmberOffsets{0, 2, 3};
constexpr int HeldCount(Held held)
{
    return held == Held::OneDay ? 1 : 3;
}
// The `i`-th day held, in days after the first.
constexpr int HeldOffset(Held held, int i)
{
    return held == Held::EmberDays ? EmberOffsets[std::size_t(i)] : i;
}

inline constexpr std::size_t MostEras = 2;

// What a day is besides its tradition's feast.
enum class Standing {
    Feast,
    // A public holiday in France (a day off work by law).
    PublicHoliday,
    // A civil day of France rather than a feast: kept only in a calendar of France's civil days.
    CivilDay,
};

// What the program says of one day, wherever it names it.
struct FeastFacts {
    Feast feast;
    // Its French name in lower case without accents, words joined by hyphens: its column in the
    // CSV, its word in an event's UID and its name after --fete. Plain lower-case ASCII, never
    // to change, and one day's only within its tradition: the same feast of the other
    // tradition ("paques", "pentecote") has the same word.
    QStringView word;
    Tradition tradition;
    Standing standing;
    // A day of more than one day has plural names ("Les Rogations seront").
    Held held;
    // In year order, without gaps or overlaps; the first `eraCount` are used.
    std::array<Era, MostEras> eras;
    std::size_t eraCount = 1;
    // The years a day of Standing::PublicHoliday was a day off by France's law (IsMovableHoliday
    // in fixed_days.h); empty for the others.
    YearRange holidays{1, 0};
};

// A row whose day is a public holiday of France in the years `first` to `last`.
constexpr FeastFacts HolidayIn(FeastFacts facts, int first, int last = CommandLineYears.last)
{
    facts.holidays = {qint16(first), qint16(last)};
    return facts;
}

// The laws that made the movable days off, cited in the help page "Les fêtes fixes": the
// arrêté of 29 germinal an X (19 April 1802) applying the indult of 9 April 1802 kept the
// Ascension among the four feasts of the Concordat; the law of 8 March 1886 made the Mondays
// of Pâques and of Pentecôte days off.
inline constexpr int AscensionHolidaySince = 1802;
inline constexpr int EasterMondaysHolidaySince = 1886;

// A row of the Latin cycle, of one era or two.
constexpr FeastFacts Latin(Feast feast, QStringView word, Standing standing, Held held, Era era)
{
    return {feast, word, Tradition::Latin, standing, held, {era}, 1};
}
constexpr FeastFacts Latin(Feast feast, QStringView word, Standing standing, Held held, Era first,
                           Era second)
{
    return {feast, word, Tradition::Latin, standing, held, {first, second}, 2};
}

constexpr Era Always(DayNames names, DayRule rule)
{
    return {EveryCalendarYears.first, EveryCalendarYears.last, names, rule};
}
constexpr Era Until(int last, DayNames names, DayRule rule)
{
    return {EveryCalendarYears.first, qint16(last), names, rule};
}
constexpr Era From(int first, DayNames names, DayRule rule)
{
    return {qint16(first), EveryCalendarYears.last, names, rule};
}
constexpr Era Between(int first, int last, DayNames names, DayRule rule)
{
    return {qint16(first), qint16(last), names, rule};
}

// A row of the Orthodox cycle, dated from the Julian Easter: a feast of every year, or from the
// year `first` it entered the Byzantine calendar.
constexpr FeastFacts Orthodox(Feast feast, QStringView word, DayNames names, int daysFromEaster,
                              int first = EveryCalendarYears.first)
{
    return {feast,
            word,
            Tradition::Orthodox,
            Standing::Feast,
            Held::OneDay,
            {From(first, names, FromEaster(daysFromEaster))},
            1};
}
