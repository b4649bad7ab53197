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
#include "month_day.h"

#include <QDate>
#include <QList>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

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

// A row of the Orthodox cycle: a feast of every year, dated from the Julian Easter.
constexpr FeastFacts Orthodox(Feast feast, QStringView word, DayNames names, int daysFromEaster)
{
    return {feast,
            word,
            Tradition::Orthodox,
            Standing::Feast,
            Held::OneDay,
            {Always(names, FromEaster(daysFromEaster))},
            1};
}

// The Ascension is five weeks and four days after Easter, Pentecost ten days after the
// Ascension; each Monday holiday is the day after its Sunday. The Quatre-Temps are the
// Wednesday, Friday and Saturday after the first Sunday of Lent, after Pentecost, after the
// Exaltation of the Holy Cross (14 September) and after Saint Lucy (13 December). The eras and
// why they were chosen are written in the help page "Le cycle des fêtes mobiles".
inline constexpr int AscensionDays = 5 * 7 + 4;
inline constexpr int PentecostDays = AscensionDays + 10;

inline constexpr DayNames PassionNames{u"  Le Dimanche de la Passion ", u"Passion",
                                       u"Dimanche de la Passion"};
inline constexpr DayNames FeteDieuNames{u"  La Fête-Dieu ", u"Fête-Dieu", u"Fête-Dieu"};
inline constexpr DayNames ChristRoiNames{u"  Le Christ-Roi ", u"Christ-Roi", u"Christ-Roi"};
inline constexpr DayNames SeptemberEmberNames{u"  Les Quatre-Temps de septembre ", u"Q.-T. sept.",
                                              u"Quatre-Temps de septembre"};

// The last year of the calendar before the reform of the Roman calendar of 1969, which took
// effect on the first Sunday of Advent 1969 and in the year 1970 (Mysterii paschalis).
inline constexpr int BeforeTheReform = 1969;

// The first years of the days that entered the Roman calendar after 532 (the help page "Le
// cycle des fêtes mobiles" gives the sources). The three Sundays before Lent are those of the
// sacramentary and the stations of Gregory the Great (590–604).
inline constexpr int GregoryTheGreat = 590;
// The Quatre-Temps fixed to the weeks after the first Sunday of Lent, Pentecost, the Holy Cross
// and Saint Lucy by Gregory VII (Roman council of 1078).
inline constexpr int EmberWeeksFixed = 1078;
// The ashes put on every believer, clerk or lay, on the Wednesday Lent begins with (council of
// Benevento, Urban II, 1091): the Jour des Cendres, and the Mardi-Gras before it.
inline constexpr int AshesForAll = 1091;
// The Fête-Dieu of the bull Transiturus (1264), kept by the whole Church once John XXII
// published it with the Clementines (1317).
inline constexpr int FeteDieuEverywhere = 1317;
// The Trinity, kept by the whole Church since John XXII (1334).
inline constexpr int TrinityEverywhere = 1334;

// Sized from its rows: a row added is counted.
inline constexpr std::array FeastTable{
    Latin(Feast::Septuagesime, u"septuagesime", Standing::Feast, Held::OneDay,
          Between(GregoryTheGreat, BeforeTheReform,
                  {u"  La Septuagésime ", u"Septuagésime", u"Septuagésime"}, FromEaster(-63))),
    Latin(Feast::Sexagesime, u"sexagesime", Standing::Feast, Held::OneDay,
          Between(GregoryTheGreat, BeforeTheReform,
                  {u"  La Sexagésime ", u"Sexagésime", u"Sexagésime"}, FromEaster(-56))),
    // The Thursday before the Quinquagésime, the first of the days gras before Lent, kept under
    // these names since the Cendres (AshesForAll), as the almanacs and registers name them.
    Latin(Feast::JeudiGras, u"jeudi-gras", Standing::Feast, Held::OneDay,
          From(AshesForAll, {u"  Le Jeudi gras ", u"Jeudi gras", u"Jeudi gras"}, FromEaster(-52))),
    Latin(Feast::Quinquagesime, u"quinquagesime", Standing::Feast, Held::OneDay,
          Between(GregoryTheGreat, BeforeTheReform,
                  {u"  La Quinquagésime ", u"Quinquagésime", u"Quinquagésime"}, FromEaster(-49))),
    // The Sunday before the Cendres, the Quinquagésime's own day before 1970, and the Monday
    // after it.
    Latin(Feast::DimancheGras, u"dimanche-gras", Standing::Feast, Held::OneDay,
          From(AshesForAll, {u"  Le Dimanche gras ", u"Dim. gras", u"Dimanche gras"},
               FromEaster(-49))),
    Latin(Feast::LundiGras, u"lundi-gras", Standing::Feast, Held::OneDay,
          From(AshesForAll, {u"  Le Lundi gras ", u"Lundi gras", u"Lundi gras"}, FromEaster(-48))),
    Latin(Feast::MardiGras, u"mardi-gras", Standing::Feast, Held::OneDay,
          From(AshesForAll, {u"  Le Mardi-Gras ", u"Mardi-Gras", u"Mardi-Gras"}, FromEaster(-47))),
    Latin(Feast::JourDesCendres, u"jour-des-cendres", Standing::Feast, Held::OneDay,
          From(AshesForAll, {u"  Le Jour des Cendres ", u"Cendres", u"Jour des Cendres"},
               FromEaster(-46))),
    Latin(Feast::PremierDimancheDeCareme, u"1er-dimanche-de-careme", Standing::Feast, Held::OneDay,
          Always({u"  Le 1er dimanche de Carême ", u"1er dim. Car.", u"1er dimanche de Carême"},
                 FromEaster(-42))),
    Latin(Feast::QuatreTempsDeCareme, u"quatre-temps-de-careme", Standing::Feast, Held::EmberDays,
          Between(EmberWeeksFixed, BeforeTheReform,
                  {u"  Les Quatre-Temps de Carême ", u"Q.-T. Carême", u"Quatre-Temps de Carême"},
                  FromEaster(-39))),
    Latin(Feast::DeuxiemeDimancheDeCareme, u"2e-dimanche-de-careme", Standing::Feast, Held::OneDay,
          Always({u"  Le 2e dimanche de Carême ", u"2e dim. Car.", u"2e dimanche de Carême"},
                 FromEaster(-35))),
    Latin(Feast::TroisiemeDimancheDeCareme, u"3e-dimanche-de-careme", Standing::Feast, Held::OneDay,
          Always({u"  Le 3e dimanche de Carême ", u"3e dim. Car.", u"3e dimanche de Carême"},
                 FromEaster(-28))),
    Latin(Feast::MiCareme, u"mi-careme", Standing::Feast, Held::OneDay,
          Always({u"  La Mi-Carême ", u"Mi-Carême", u"Mi-Carême"}, FromEaster(-24))),
    Latin(Feast::Laetare, u"laetare", Standing::Feast, Held::OneDay,
          Always({u"  Le Dimanche de Lætare ", u"Lætare", u"Dimanche de Lætare"}, FromEaster(-21))),
    Latin(Feast::CinquiemeDimancheDeCareme, u"5e-dimanche-de-careme", Standing::Feast, Held::OneDay,
          Until(BeforeTheReform, PassionNames, FromEaster(-14)),
          From(BeforeTheReform + 1,
               {u"  Le 5e dimanche de Carême ", u"5e dim. Car.", u"5e dimanche de Carême"},
               FromEaster(-14))),
    Latin(Feast::DimancheDesRameaux, u"rameaux", Standing::Feast, Held::OneDay,
          Always({u"  Le Dimanche des Rameaux ", u"Rameaux", u"Dimanche des Rameaux"},
                 FromEaster(-7))),
    Latin(Feast::JeudiSaint, u"jeudi-saint", Standing::Feast, Held::OneDay,
          Always({u"  Le Jeudi saint ", u"Jeudi saint", u"Jeudi saint"}, FromEaster(-3))),
    Latin(Feast::VendrediSaint, u"vendredi-saint", Standing::Feast, Held::OneDay,
          Always({u"  Le Vendredi saint ", u"Ven. saint", u"Vendredi saint"}, FromEaster(-2))),
    Latin(Feast::SamediSaint, u"samedi-saint", Standing::Feast, Held::OneDay,
          Always({u"  Le Samedi saint ", u"Samedi saint", u"Samedi saint"}, FromEaster(-1))),
    Latin(Feast::Paques, u"paques", Standing::Feast, Held::OneDay,
          Always({u"  Pâques ", u"Pâques", u"Pâques"}, FromEaster(0))),
    HolidayIn(Latin(Feast::LundiDePaques, u"lundi-de-paques", Standing::PublicHoliday, Held::OneDay,
                    Always({u"  Le Lundi de Pâques ", u"Lun. Pâques", u"Lundi de Pâques"},
                           FromEaster(1))),
              EasterMondaysHolidaySince),
    Latin(Feast::Quasimodo, u"quasimodo", Standing::Feast, Held::OneDay,
          Always({u"  La Quasimodo ", u"Quasimodo", u"Quasimodo"}, FromEaster(7))),
    Latin(Feast::Rogations, u"rogations", Standing::Feast, Held::ThreeDays,
          Always({u"  Les Rogations ", u"Rogations", u"Rogations"}, FromEaster(AscensionDays - 3))),
    HolidayIn(
        Latin(Feast::Ascension, u"ascension", Standing::PublicHoliday, Held::OneDay,
              Always({u"  L'Ascension ", u"Ascension", u"Ascension"}, FromEaster(AscensionDays))),
        AscensionHolidaySince),
    // The Saturday before Pentecost, a vigil in the books of every era.
    Latin(Feast::VigileDeLaPentecote, u"vigile-de-la-pentecote", Standing::Feast, Held::OneDay,
          Always({u"  La Vigile de la Pentecôte ", u"Vig. Pent.", u"Vigile de la Pentecôte"},
                 FromEaster(PentecostDays - 1))),
    Latin(Feast::Pentecote, u"pentecote", Standing::Feast, Held::OneDay,
          Always({u"  La Pentecôte ", u"Pentecôte", u"Pentecôte"}, FromEaster(PentecostDays))),
    // The law of 30 June 2004 made it the day of solidarity by default from 2005 to 2007, yet
    // left it among the days off of the Code du travail (article L3133-1).
    HolidayIn(Latin(Feast::LundiDePentecote, u"lundi-de-pentecote", Standing::PublicHoliday,
                    Held::OneDay,
                    Always({u"  Le Lundi de Pentecôte ", u"Lun. Pent.", u"Lundi de Pentecôte"},
                           FromEaster(PentecostDays + 1))),
              EasterMondaysHolidaySince),
    Latin(
        Feast::QuatreTempsDePentecote, u"quatre-temps-de-pentecote", Standing::Feast,
        Held::EmberDays,
        Between(EmberWeeksFixed, BeforeTheReform,
                {u"  Les Quatre-Temps de Pentecôte ", u"Q.-T. Pent.", u"Quatre-Temps de Pentecôte"},
                FromEaster(PentecostDays + 3))),
    Latin(Feast::Trinite, u"trinite", Standing::Feast, Held::OneDay,
          From(TrinityEverywhere, {u"  La Trinité ", u"Trinité", u"Trinité"},
               FromEaster(PentecostDays + 7))),
    // The Thursday after the Trinity; in France, since the indult of 9 April 1802, the Sunday
    // after it.
    Latin(Feast::FeteDieu, u"fete-dieu", Standing::Feast, Held::OneDay,
          Between(FeteDieuEverywhere, 1801, FeteDieuNames, FromEaster(PentecostDays + 11)),
          From(1802, FeteDieuNames, FromEaster(PentecostDays + 14))),
    // The eighth day of the Fête-Dieu counted from its Thursday, in France too where its
    // solemnity is on the Sunday: the Thursday after, until the decree Cum nostra hac aetate of
    // 23 March 1955 took the octaves but those of Christmas, Easter and Pentecost out of the
    // calendar from 1 January 1956.
    Latin(Feast::OctaveDeLaFeteDieu, u"octave-de-la-fete-dieu", Standing::Feast, Held::OneDay,
          Between(FeteDieuEverywhere, 1955,
                  {u"  L'Octave de la Fête-Dieu ", u"Oct. F.-Dieu", u"Octave de la Fête-Dieu"},
                  FromEaster(PentecostDays + 18))),
    // The Friday after the octave of the Fête-Dieu, a feast of the whole Church by the decree of
    // 23 August 1856, which came after that year's day: first kept by all in 1857.
    Latin(Feast::SacreCoeur, u"sacre-coeur", Standing::Feast, Held::OneDay,
          From(1857, {u"  Le Sacré-Cœur ", u"Sacré-Cœur", u"Sacré-Cœur"},
               FromEaster(PentecostDays + 19))),
    Latin(Feast::FeteDesMeres, u"fete-des-meres", Standing::CivilDay, Held::OneDay,
          From(1950, {u"  La Fête des Mères ", u"Fête Mères", u"Fête des Mères"},
               FeteDesMeresRule())),
    // After the Holy Cross; from the books of 1962, after the third Sunday of September.
    Latin(Feast::QuatreTempsDeSeptembre, u"quatre-temps-de-septembre", Standing::Feast,
          Held::EmberDays,
          Between(EmberWeeksFixed, 1961, SeptemberEmberNames,
                  WeekdayOnOrAfter(Qt::Wednesday, {15, Month::September})),
          Between(1962, BeforeTheReform, SeptemberEmberNames,
                  WeekdayOnOrAfter(Qt::Wednesday, {18, Month::September}))),
    // Instituted in December 1925 for the last Sunday of October; since 1970 the last Sunday of
    // the liturgical year, the Sunday before Advent.
    Latin(Feast::ChristRoi, u"christ-roi", Standing::Feast, Held::OneDay,
          Between(1926, BeforeTheReform, ChristRoiNames,
                  WeekdayOnOrAfter(Qt::Sunday, {25, Month::October})),
          From(BeforeTheReform + 1, ChristRoiNames,
               WeekdayOnOrAfter(Qt::Sunday, {20, Month::November}))),
    // The fourth Sunday before Christmas.
    Latin(Feast::Avent, u"avent", Standing::Feast, Held::OneDay,
          Always({u"  Le 1er dimanche de l'Avent ", u"Avent", u"1er dimanche de l'Avent"},
                 WeekdayOnOrAfter(Qt::Sunday, {27, Month::November}))),
    Latin(Feast::QuatreTempsDeDecembre, u"quatre-temps-de-decembre", Standing::Feast,
          Held::EmberDays,
          Between(EmberWeeksFixed, BeforeTheReform,
                  {u"  Les Quatre-Temps de décembre ", u"Q.-T. déc.", u"Quatre-Temps de décembre"},
                  WeekdayOnOrAfter(Qt::Wednesday, {14, Month::December}))),

    // The Orthodox cycle: the Triodion from the Publicain et Pharisien to Pâques, then the
    // Pentecostarion to the Sunday of Tous les Saints, under the names of the Orthodox Church
    // in France (docs/comput-and-cycles.md gives the sources).
    Orthodox(Feast::PublicainEtPharisien, u"publicain-et-pharisien",
             {u"  Le Dimanche du Publicain et du Pharisien ", u"Publicain",
              u"Dimanche du Publicain et du Pharisien"},
             -70),
    Orthodox(Feast::FilsProdigue, u"fils-prodigue",
             {u"  Le Dimanche du Fils prodigue ", u"Fils prodigue", u"Dimanche du Fils prodigue"},
             -63),
    Orthodox(Feast::SamediDesDefunts, u"samedi-des-defunts",
             {u"  Le Samedi des défunts ", u"Sam. défunts", u"Samedi des défunts"}, -57),
    Orthodox(
        Feast::JugementDernier, u"jugement-dernier",
        {u"  Le Dimanche du Jugement dernier ", u"Jug. dernier", u"Dimanche du Jugement dernier"},
        -56),
    Orthodox(Feast::Pardon, u"pardon",
             {u"  Le Dimanche du Pardon ", u"Pardon", u"Dimanche du Pardon"}, -49),
    Orthodox(Feast::LundiPur, u"lundi-pur", {u"  Le Lundi pur ", u"Lundi pur", u"Lundi pur"}, -48),
    Orthodox(Feast::Orthodoxie, u"orthodoxie",
             {u"  Le Dimanche de l'Orthodoxie ", u"Orthodoxie", u"Dimanche de l'Orthodoxie"}, -42),
    Orthodox(Feast::GregoirePalamas, u"gregoire-palamas",
             {u"  Le Dimanche de saint Grégoire Palamas ", u"G. Palamas",
              u"Dimanche de saint Grégoire Palamas"},
             -35),
    Orthodox(Feast::VenerationDeLaCroix, u"veneration-de-la-croix",
             {u"  Le Dimanche de la Vénération de la Croix ", u"Croix",
              u"Dimanche de la Vénération de la Croix"},
             -28),
    Orthodox(Feast::JeanClimaque, u"jean-climaque",
             {u"  Le Dimanche de saint Jean Climaque ", u"J. Climaque",
              u"Dimanche de saint Jean Climaque"},
             -21),
    // The Thursday of the fifth week, with the Great Canon of saint Andrew of Crete, and the
    // Saturday after it, of the Akathist hymn.
    Orthodox(Feast::JeudiDuGrandCanon, u"jeudi-du-grand-canon",
             {u"  Le Jeudi du Grand Canon ", u"Grand Canon", u"Jeudi du Grand Canon"}, -17),
    Orthodox(Feast::SamediDeLAcathiste, u"samedi-de-l-acathiste",
             {u"  Le Samedi de l'Acathiste ", u"Acathiste", u"Samedi de l'Acathiste"}, -15),
    Orthodox(Feast::MarieLEgyptienne, u"marie-l-egyptienne",
             {u"  Le Dimanche de sainte Marie l'Égyptienne ", u"M. Égyptienne",
              u"Dimanche de sainte Marie l'Égyptienne"},
             -14),
    Orthodox(Feast::SamediDeLazare, u"samedi-de-lazare",
             {u"  Le Samedi de Lazare ", u"Sam. Lazare", u"Samedi de Lazare"}, -8),
    Orthodox(Feast::RameauxOrthodoxes, u"rameaux",
             {u"  Le Dimanche des Rameaux ", u"Rameaux", u"Dimanche des Rameaux"}, -7),
    Orthodox(Feast::GrandJeudi, u"grand-jeudi",
             {u"  Le Grand Jeudi ", u"Grand Jeudi", u"Grand Jeudi"}, -3),
    Orthodox(Feast::GrandVendredi, u"grand-vendredi",
             {u"  Le Grand Vendredi ", u"Gd Vendredi", u"Grand Vendredi"}, -2),
    Orthodox(Feast::GrandSamedi, u"grand-samedi",
             {u"  Le Grand Samedi ", u"Grand Samedi", u"Grand Samedi"}, -1),
    Orthodox(Feast::PaquesOrthodoxes, u"paques", {u"  Pâques ", u"Pâques", u"Pâques"}, 0),
    Orthodox(Feast::LundiDuRenouveau, u"lundi-du-renouveau",
             {u"  Le Lundi du Renouveau ", u"Lun. Renouv.", u"Lundi du Renouveau"}, 1),
    Orthodox(Feast::Thomas, u"thomas",
             {u"  Le Dimanche de Thomas ", u"Thomas", u"Dimanche de Thomas"}, 7),
    Orthodox(Feast::Myrophores, u"myrophores",
             {u"  Le Dimanche des Myrophores ", u"Myrophores", u"Dimanche des Myrophores"}, 14),
    Orthodox(Feast::Paralytique, u"paralytique",
             {u"  Le Dimanche du Paralytique ", u"Paralytique", u"Dimanche du Paralytique"}, 21),
    Orthodox(
        Feast::MiPentecote, u"mi-pentecote",
        {u"  Le Mercredi de la Mi-Pentecôte ", u"Mi-Pentecôte", u"Mercredi de la Mi-Pentecôte"},
        24),
    Orthodox(Feast::Samaritaine, u"samaritaine",
             {u"  Le Dimanche de la Samaritaine ", u"Samaritaine", u"Dimanche de la Samaritaine"},
             28),
    Orthodox(Feast::AveugleNe, u"aveugle-ne",
             {u"  Le Dimanche de l'Aveugle-né ", u"Aveugle-né", u"Dimanche de l'Aveugle-né"}, 35),
    Orthodox(Feast::AscensionOrthodoxe, u"ascension",
             {u"  L'Ascension ", u"Ascension", u"Ascension"}, AscensionDays),
    Orthodox(Feast::PeresDuPremierConcile, u"peres-du-premier-concile",
             {u"  Le Dimanche des Pères du Ier Concile œcuménique ", u"Pères concile",
              u"Dimanche des Pères du Ier Concile œcuménique"},
             AscensionDays + 3),
    // The second Saturday of the dead, the eve of Pentecost.
    Orthodox(Feast::SamediDesDefuntsDeLaPentecote, u"samedi-des-defunts-de-la-pentecote",
             {u"  Le Samedi des défunts de la Pentecôte ", u"Déf. Pent.",
              u"Samedi des défunts de la Pentecôte"},
             PentecostDays - 1),
    Orthodox(Feast::PentecoteOrthodoxe, u"pentecote",
             {u"  La Pentecôte ", u"Pentecôte", u"Pentecôte"}, PentecostDays),
    Orthodox(Feast::LundiDuSaintEsprit, u"lundi-du-saint-esprit",
             {u"  Le Lundi du Saint-Esprit ", u"Lun. St-Esp.", u"Lundi du Saint-Esprit"},
             PentecostDays + 1),
    Orthodox(Feast::TousLesSaints, u"tous-les-saints",
             {u"  Le Dimanche de Tous les Saints ", u"Tous saints", u"Dimanche de Tous les Saints"},
             PentecostDays + 7),
};

constexpr const FeastFacts &FactsOf(Feast feast)
{
    return FeastTable[static_cast<std::size_t>(feast)];
}

// The era of the day in `year`; none when the day is not kept that year.
constexpr const Era *EraOf(const FeastFacts &facts, int year)
{
    for (std::size_t i = 0; i < facts.eraCount; ++i) {
        if (facts.eras[i].contains(year))
            return &facts.eras[i];
    }
    return nullptr;
}

// What the compiler checks of the table and its lists, below.
namespace FeastOrder
{

template <std::size_t Count> constexpr bool InEasterOrder(const std::array<Feast, Count> &feasts)
{
    for (std::size_t i = 1; i < Count; ++i) {
        const DayRule before = FactsOf(feasts[i - 1]).eras[0].rule;
        const DayRule after = FactsOf(feasts[i]).eras[0].rule;
        if (before.kind != RuleKind::FromEaster || after.kind != RuleKind::FromEaster ||
            before.days >= after.days)
            return false;
    }
    return true;
}

constexpr bool TableFollowsTheEnumeration()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        if (FeastTable[i].feast != static_cast<Feast>(i))
            return false;
    }
    return true;
}

// The days dated from Easter come in the order of their dates within each tradition, in every
// era (two names of one day, the Quinquagésime and the Dimanche gras, in the table's order); each
// row's eras follow each other without a gap, within the years of every calendar; every
// heading fits its column; every name is a plain word.
constexpr bool RowsAreSound()
{
    // The last offset from Easter met in each tradition's rows.
    std::array<int, EveryTradition.size()> lastEasterDays{-1000, -1000};
    for (const FeastFacts &facts : FeastTable) {
        int &lastOfTradition = lastEasterDays[static_cast<std::size_t>(facts.tradition)];
        if (facts.eraCount < 1 || facts.eraCount > MostEras)
            return false;
        for (std::size_t i = 0; i < facts.eraCount; ++i) {
            const Era &era = facts.eras[i];
            if (era.first > era.last || era.first < EveryCalendarYears.first ||
                era.last > EveryCalendarYears.last || era.names.heading.size() > 13)
                return false;
            if (i > 0 && era.first != facts.eras[i - 1].last + 1)
                return false;
            if (era.rule.kind == RuleKind::FromEaster && era.rule.days < lastOfTradition)
                return false;
        }
        const DayRule last = facts.eras[facts.eraCount - 1].rule;
        if (last.kind == RuleKind::FromEaster)
            lastOfTradition = last.days;
        for (qsizetype i = 0; i < facts.word.size(); ++i) {
            const char16_t c = facts.word.utf16()[i];
            if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'))
                return false;
        }
    }
    return true;
}

constexpr bool HolidaysHaveTheirYears()
{
    for (const FeastFacts &facts : FeastTable) {
        const bool years = facts.holidays.first <= facts.holidays.last;
        if (years != (facts.standing == Standing::PublicHoliday) ||
            (years && (facts.holidays.first < CommandLineYears.first ||
                       facts.holidays.last > CommandLineYears.last)))
            return false;
    }
    return true;
}

constexpr bool SameWord(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.utf16()[i] != b.utf16()[i])
            return false;
    }
    return true;
}

// A word names one day at most of each tradition, and the Latin rows come first.
constexpr bool WordsAreOneDaysInEachTradition()
{
    for (std::size_t i = 0; i < FeastTable.size(); ++i) {
        if (i > 0 && FeastTable[i - 1].tradition == Tradition::Orthodox &&
            FeastTable[i].tradition == Tradition::Latin)
            return false;
        for (std::size_t j = i + 1; j < FeastTable.size(); ++j) {
            if (FeastTable[i].tradition == FeastTable[j].tradition &&
                SameWord(FeastTable[i].word, FeastTable[j].word))
                return false;
        }
    }
    return true;
}

template <Tradition Of> constexpr std::size_t CountOf()
{
    return std::size_t(
        std::count_if(FeastTable.begin(), FeastTable.end(),
                      [](const FeastFacts &facts) { return facts.tradition == Of; }));
}

template <Tradition Of> constexpr std::array<Feast, CountOf<Of>()> EveryFeastOf()
{
    std::array<Feast, CountOf<Of>()> feasts{};
    std::size_t at = 0;
    for (const FeastFacts &facts : FeastTable) {
        if (facts.tradition == Of)
            feasts[at++] = facts.feast;
    }
    return feasts;
}

} // namespace FeastOrder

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

static_assert(FeastOrder::TableFollowsTheEnumeration());
static_assert(
    FeastOrder::HolidaysHaveTheirYears(),
    "a row of Standing::PublicHoliday has its years of holiday (HolidayIn), no other row");
static_assert(FeastOrder::RowsAreSound());
static_assert(FeastOrder::WordsAreOneDaysInEachTradition());
static_assert(FeastOrder::InEasterOrder(MovableFeasts));
static_assert(FeastOrder::InEasterOrder(FeastsAndHolidays));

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
    OtherNames{Feast::ChristRoi, {u"Christ, Roi de l'Univers"}},
    OtherNames{Feast::Avent, {u"Ad te levavi"}},
    OtherNames{Feast::QuatreTempsDeDecembre, {u"Quatre-Temps de l'Avent"}},
};

namespace FeastOrder
{

// Each day has one row of other names at most.
constexpr bool OtherNamesOncePerDay()
{
    for (std::size_t i = 0; i < FeastOtherNames.size(); ++i) {
        for (std::size_t j = i + 1; j < FeastOtherNames.size(); ++j) {
            if (FeastOtherNames[i].feast == FeastOtherNames[j].feast)
                return false;
        }
    }
    return true;
}

} // namespace FeastOrder

static_assert(FeastOrder::OtherNamesOncePerDay());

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

    // The day's era this year; none when it is not kept this year or in this calendar.
    const Era *era(Feast feast) const;
    // The first day the feast holds this year; none when it is not kept.
    std::optional<QDate> day(Feast feast) const;
};

// The days of the year's feasts. The year must lie in YearsOf(calendar) (the caller checks it).
FeastDays YearFeastDays(qint16 year, Calendar calendar);

// The first `weekday` (Qt's numbering: 1 Monday .. 7 Sunday) on or after `from`: the day a rule
// WeekdayOnOrAfter gives from its date.
QDate WeekdayFrom(QDate from, int weekday);

// The day of `tradition` a person's typed name stands for: its word ("fete-dieu"), one of its
// names ("Fête-Dieu", "QUASIMODO", "Dimanche de la Passion") or of its other names
// (FeastOtherNames: "Saint-Sacrement", "Pâques fleuries"), read without regard to case,
// accents, ligatures (œ, æ), the blanks, apostrophes, hyphens or invisible characters between
// words, and with an ordinal spelled or in figures ("troisième", "3e"). None for another text.
std::optional<Feast> FeastNamed(QStringView typed, Tradition tradition);

// A movable day that falls on a given day: which it is, its era that year, and which of the
// days it holds (0 for its first, 1 for the Tuesday of the Rogations).
struct FeastOnDay {
    Feast feast;
    const Era *era;
    int heldDay;

    friend bool operator==(const FeastOnDay &, const FeastOnDay &) = default;
};

// The days of `calendar`'s cycle that fall on `day`, in the table's order; none when the day's
// year, in the calendar's numbering, lies outside YearsOf(calendar).
QList<FeastOnDay> FeastsOn(QDate day, Calendar calendar);
