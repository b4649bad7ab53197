// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The movable days: the enumeration Feast, and the rows, one for each day of the enumeration, in
// its order, written in the language of feast_rules.h. A day is added here, enumerator and row.

#include "feast_rules.h"

#include <array>
#include <cstddef>

// Every movable day, in the order of the table: the Latin cycle in the almanac's order, which is
// the order of their dates except where a day of a fixed rule (the Fête des Mères) passes one
// dated from Easter, then its Sundays counted in their seasons; then the Orthodox cycle in the
// order of its dates; then the Lutheran cycle in the order of its dates.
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
    // The Sundays counted in their seasons (SundaySeason), one value each from the first of
    // a season: the 1st to the 9th after the Épiphanie (the 7th to the 9th only before the
    // Septuagésime was kept), the 2nd to the 5th after Pâques, the Sunday after the Ascension,
    // the 1st to the 28th after the Pentecôte, the 2nd to the 33rd of ordinary time.
    DimancheApresLEpiphanie,
    DernierDimancheApresLEpiphanie = DimancheApresLEpiphanie + 8,
    DimancheApresPaques,
    DernierDimancheApresPaques = DimancheApresPaques + 3,
    DimancheApresLAscension,
    DimancheApresLaPentecote,
    DernierDimancheApresLaPentecote = DimancheApresLaPentecote + 27,
    DimancheDuTempsOrdinaire,
    DernierDimancheDuTempsOrdinaire = DimancheDuTempsOrdinaire + 31,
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
    // The Lutheran cycle (--lutherien), in the order of its dates: the Sundays after the
    // Épiphanie, those named by their Introit around Easter, the Sundays after the Trinité and
    // the four of Advent.
    DimancheApresLEpiphanieLutherien,
    DernierDimancheApresLEpiphanieLutherien = DimancheApresLEpiphanieLutherien + 5,
    Septuagesimae,
    Sexagesimae,
    Estomihi,
    Invocavit,
    Reminiscere,
    Oculi,
    LaetareLutherien,
    Judica,
    Palmarum,
    JeudiSaintLutherien,
    VendrediSaintLutherien,
    PaquesLutheriennes,
    Quasimodogeniti,
    MisericordiasDomini,
    Jubilate,
    Cantate,
    Rogate,
    AscensionLutherienne,
    Exaudi,
    PentecoteLutherienne,
    TriniteLutherienne,
    DimancheApresLaTrinite,
    DernierDimancheApresLaTrinite = DimancheApresLaTrinite + 26,
    AventLutherien,
    DernierDimancheDeLAventLutherien = AventLutherien + 3,
};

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

// The counted Sundays' names (SundaySeason), as the Sunday's place of --jour writes them: those
// after the Épiphanie and after the Pentecôte until the reform, those after Pâques until it and
// "de Pâques" after it (the 2nd after Pâques is the 3rd of Pâques: the calendar of 1969 counts
// Pâques the 1st), those of ordinary time after it.
inline constexpr SundayPattern AfterEpiphanyPattern{u"-dimanche-apres-l-epiphanie",
                                                    u" dimanche après l'Épiphanie", u" ap. Épi."};
inline constexpr SundayPattern AfterEasterPattern{u"-dimanche-apres-paques",
                                                  u" dimanche après Pâques", u" ap. Pâques"};
inline constexpr SundayPattern EasterTimePattern{u"-dimanche-de-paques", u" dimanche de Pâques",
                                                 u" de Pâques"};
inline constexpr SundayPattern AfterPentecostPattern{
    u"-dimanche-apres-la-pentecote", u" dimanche après la Pentecôte", u" ap. Pent."};
inline constexpr SundayPattern OrdinaryTimePattern{u"-dimanche-du-temps-ordinaire",
                                                   u" dimanche du temps ordinaire", u" dim. T.O."};

// The Sundays after the Épiphanie are six at most from the Septuagésime on; before it, up to
// Lent, nine. Those after the Pentecôte are 23 to 28; those of ordinary time end with the 33rd,
// the Sunday before the Christ-Roi.
inline constexpr int MostSundaysAfterEpiphany = 6;
inline constexpr int MostSundaysAfterEpiphanyBeforeSeptuagesima = 9;
inline constexpr int MostSundaysAfterPentecost = 28;
inline constexpr int LastSundayOfOrdinaryTime = 33;
// The 1st Sunday after Pâques is the Quasimodo, the 6th the Sunday after the Ascension.
inline constexpr int LastNumberedSundayAfterEaster = 5;

// Of internal linkage, unlike the table's other constants: the rows point into these names, and
// a compiler that keeps every null check for a sanitizer cannot tell at compile time that the
// address of an inline variable (which the linker may merge or leave weak) is not null.
constexpr auto SundaysAfterEpiphanyNames =
    BuiltSundays<1, MostSundaysAfterEpiphany>(AfterEpiphanyPattern);
constexpr auto SundaysAfterEpiphanyBeforeSeptuagesimaNames =
    BuiltSundays<MostSundaysAfterEpiphany + 1, MostSundaysAfterEpiphanyBeforeSeptuagesima>(
        AfterEpiphanyPattern);
constexpr auto SundaysAfterEasterNames =
    BuiltSundays<2, LastNumberedSundayAfterEaster>(AfterEasterPattern);
constexpr auto SundaysOfEasterNames =
    BuiltSundays<3, LastNumberedSundayAfterEaster + 1>(EasterTimePattern);
constexpr auto SundaysAfterPentecostNames =
    BuiltSundays<1, MostSundaysAfterPentecost>(AfterPentecostPattern);
constexpr auto SundaysOfOrdinaryTimeNames =
    BuiltSundays<2, LastSundayOfOrdinaryTime>(OrdinaryTimePattern);

// The years before and after the reform.
inline constexpr YearRange UntilTheReform{EveryCalendarYears.first, qint16(BeforeTheReform)};
inline constexpr YearRange SinceTheReform{qint16(BeforeTheReform + 1), EveryCalendarYears.last};

// The decree Cum nostra hac aetate of 23 March 1955 took the octave of the Ascension out of the
// calendar from 1 January 1956.
inline constexpr int AscensionOctaveUntil = 1955;

// The first years of the Orthodox days that entered the Byzantine calendar after 532 (the help
// page "Le cycle orthodoxe" gives the sources): the icons restored by the empress Theodora and
// the patriarch Methodius on the first Sunday of Lent, 11 March 843, kept on that Sunday every
// year since; Gregory Palamas, canonised by the synod of Constantinople under Philotheos
// Kokkinos in 1368 and kept on the second Sunday of Lent from that year's Lent.
inline constexpr int OrthodoxySunday = 843;
inline constexpr int PalamasSunday = 1368;

// The days of a rule of their own, the Latin cycle's then the Orthodox one's; the counted
// Sundays' rows are built between them (FeastTable).
inline constexpr std::array LatinRows{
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
    // Out of the universal calendar with the Quatre-Temps since the reform: both left to the
    // conferences of bishops (norms of 1969, nos 45-47).
    Latin(Feast::Rogations, u"rogations", Standing::Feast, Held::ThreeDays,
          Until(BeforeTheReform, {u"  Les Rogations ", u"Rogations", u"Rogations"},
                FromEaster(AscensionDays - 3))),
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
};

inline constexpr std::array OrthodoxRows{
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
             {u"  Le Dimanche de l'Orthodoxie ", u"Orthodoxie", u"Dimanche de l'Orthodoxie"}, -42,
             OrthodoxySunday),
    Orthodox(Feast::GregoirePalamas, u"gregoire-palamas",
             {u"  Le Dimanche de saint Grégoire Palamas ", u"G. Palamas",
              u"Dimanche de saint Grégoire Palamas"},
             -35, PalamasSunday),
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

inline constexpr std::array AscensionSundayRow{
    // The Sunday before Pentecost, in the octave of the Ascension until the octave was dropped,
    // the 7th of Pâques since the reform.
    Latin(Feast::DimancheApresLAscension, u"dimanche-apres-l-ascension", Standing::Feast,
          Held::OneDay,
          Until(AscensionOctaveUntil,
                {u"  Le Dimanche dans l'octave de l'Ascension ", u"Oct. Ascens.",
                 u"Dimanche dans l'octave de l'Ascension"},
                CountedSunday(SundaySeason::AfterEaster, 6)),
          Between(
              AscensionOctaveUntil + 1, BeforeTheReform,
              {u"  Le Dimanche après l'Ascension ", u"Dim. Ascens.", u"Dimanche après l'Ascension"},
              CountedSunday(SundaySeason::AfterEaster, 6)),
          From(BeforeTheReform + 1,
               {u"  Le 7e dimanche de Pâques ", u"7e de Pâques", u"7e dimanche de Pâques"},
               CountedSunday(SundaySeason::AfterEaster, 6))),
};

// Sized from its rows: a row added is counted. The Latin cycle's days of a rule of their own,
// then its counted Sundays by season, then the Orthodox cycle.
inline constexpr auto LatinAndOrthodoxRows =
    JoinedRows(LatinRows,
               CountedSundayRows(Feast::DimancheApresLEpiphanie, SundaySeason::AfterEpiphany, 1,
                                 UntilTheReform, SundaysAfterEpiphanyNames),
               // Before the Septuagésime, the Sundays after the Épiphanie went on to Lent.
               CountedSundayRows(NthCountedSunday(Feast::DimancheApresLEpiphanie, 1,
                                                  MostSundaysAfterEpiphany + 1),
                                 SundaySeason::AfterEpiphany, MostSundaysAfterEpiphany + 1,
                                 {EveryCalendarYears.first, qint16(GregoryTheGreat - 1)},
                                 SundaysAfterEpiphanyBeforeSeptuagesimaNames),
               CountedSundayRows(Feast::DimancheApresPaques, SundaySeason::AfterEaster, 2,
                                 UntilTheReform, SundaysAfterEasterNames, &SundaysOfEasterNames),
               AscensionSundayRow,
               // The 1st Sunday after the Pentecôte is also the Trinité once it was kept.
               CountedSundayRows(Feast::DimancheApresLaPentecote, SundaySeason::AfterPentecost, 1,
                                 UntilTheReform, SundaysAfterPentecostNames),
               CountedSundayRows(Feast::DimancheDuTempsOrdinaire, SundaySeason::OrdinaryTime, 2,
                                 SinceTheReform, SundaysOfOrdinaryTimeNames),
               OrthodoxRows);

// The Lutheran cycle (--lutherien), as the church orders of Strasbourg (1598), Württemberg
// (1553) and Montbéliard (1560) kept the Latin one: its days and rules are the Latin rows'
// (LutheranOf), the Sundays named by the first words of their Introit from the Septuagesimae to
// the Exaudi, counted after the Trinité up to Advent; no Quatre-Temps, no Rogations (the Sunday
// before them is Rogate), none of the feasts Rome added after the Reformation. The names are
// those the Sunday's place of --jour --lutherien writes (sunday_place.cpp).
constexpr const FeastFacts &LatinRowOf(Feast feast)
{
    return LatinAndOrthodoxRows[static_cast<std::size_t>(feast)];
}

inline constexpr SundayPattern AfterTrinityPattern{u"-dimanche-apres-la-trinite",
                                                   u" dimanche après la Trinité", u" ap. Trin."};
inline constexpr SundayPattern OfAdventPattern{u"-dimanche-de-l-avent", u" dimanche de l'Avent",
                                               u" dim. Av."};
// The Trinité is the 1st Sunday after the Pentecôte: the 27th after it the last before Advent.
// The names are of internal linkage, as the Latin counted Sundays' are.
inline constexpr int MostSundaysAfterTrinity = MostSundaysAfterPentecost - 1;
inline constexpr int AdventSundays = 4;
constexpr auto SundaysAfterTrinityNames =
    BuiltSundays<1, MostSundaysAfterTrinity>(AfterTrinityPattern);
constexpr auto SundaysOfAdventNames = BuiltSundays<1, AdventSundays>(OfAdventPattern);

// The Introit Sundays of Lent and Easter time, each at its Latin row's day.
inline constexpr std::array LutheranRows{
    LutheranOf(Feast::Septuagesimae, LatinRowOf(Feast::Septuagesime), u"septuagesimae",
               {u"  Le Dimanche Septuagesimae ", u"Septuagesimae", u"Dimanche Septuagesimae"}),
    LutheranOf(Feast::Sexagesimae, LatinRowOf(Feast::Sexagesime), u"sexagesimae",
               {u"  Le Dimanche Sexagesimae ", u"Sexagesimae", u"Dimanche Sexagesimae"}),
    LutheranOf(Feast::Estomihi, LatinRowOf(Feast::Quinquagesime), u"estomihi",
               {u"  Le Dimanche Estomihi ", u"Estomihi", u"Dimanche Estomihi"}),
    LutheranOf(Feast::Invocavit, LatinRowOf(Feast::PremierDimancheDeCareme), u"invocavit",
               {u"  Le Dimanche Invocavit ", u"Invocavit", u"Dimanche Invocavit"}),
    LutheranOf(Feast::Reminiscere, LatinRowOf(Feast::DeuxiemeDimancheDeCareme), u"reminiscere",
               {u"  Le Dimanche Reminiscere ", u"Reminiscere", u"Dimanche Reminiscere"}),
    LutheranOf(Feast::Oculi, LatinRowOf(Feast::TroisiemeDimancheDeCareme), u"oculi",
               {u"  Le Dimanche Oculi ", u"Oculi", u"Dimanche Oculi"}),
    LutheranOf(Feast::LaetareLutherien, LatinRowOf(Feast::Laetare), u"laetare",
               {u"  Le Dimanche Lætare ", u"Lætare", u"Dimanche Lætare"}),
    LutheranOf(Feast::Judica, LatinRowOf(Feast::CinquiemeDimancheDeCareme), u"judica",
               {u"  Le Dimanche Judica ", u"Judica", u"Dimanche Judica"}),
    LutheranOf(Feast::Palmarum, LatinRowOf(Feast::DimancheDesRameaux), u"palmarum",
               {u"  Le Dimanche Palmarum ", u"Palmarum", u"Dimanche Palmarum"}),
    LutheranOf(Feast::JeudiSaintLutherien, LatinRowOf(Feast::JeudiSaint)),
    LutheranOf(Feast::VendrediSaintLutherien, LatinRowOf(Feast::VendrediSaint)),
    LutheranOf(Feast::PaquesLutheriennes, LatinRowOf(Feast::Paques)),
    LutheranOf(Feast::Quasimodogeniti, LatinRowOf(Feast::Quasimodo), u"quasimodogeniti",
               {u"  Le Dimanche Quasimodogeniti ", u"Quasimodog.", u"Dimanche Quasimodogeniti"}),
    LutheranOf(Feast::MisericordiasDomini, LatinRowOf(Feast::DimancheApresPaques),
               u"misericordias-domini",
               {u"  Le Dimanche Misericordias Domini ", u"Misericordias",
                u"Dimanche Misericordias Domini"}),
    LutheranOf(Feast::Jubilate, LatinRowOf(NthCountedSunday(Feast::DimancheApresPaques, 2, 3)),
               u"jubilate", {u"  Le Dimanche Jubilate ", u"Jubilate", u"Dimanche Jubilate"}),
    LutheranOf(Feast::Cantate, LatinRowOf(NthCountedSunday(Feast::DimancheApresPaques, 2, 4)),
               u"cantate", {u"  Le Dimanche Cantate ", u"Cantate", u"Dimanche Cantate"}),
    LutheranOf(Feast::Rogate, LatinRowOf(NthCountedSunday(Feast::DimancheApresPaques, 2, 5)),
               u"rogate", {u"  Le Dimanche Rogate ", u"Rogate", u"Dimanche Rogate"}),
    LutheranOf(Feast::AscensionLutherienne, LatinRowOf(Feast::Ascension)),
    LutheranOf(Feast::Exaudi, LatinRowOf(Feast::DimancheApresLAscension), u"exaudi",
               {u"  Le Dimanche Exaudi ", u"Exaudi", u"Dimanche Exaudi"}),
    LutheranOf(Feast::PentecoteLutherienne, LatinRowOf(Feast::Pentecote)),
    LutheranOf(Feast::TriniteLutherienne, LatinRowOf(Feast::Trinite), {},
               {u"  Le Dimanche de la Trinité ", u"Trinité", u"Dimanche de la Trinité"}),
};

// The four Sundays of Advent, each a week after the one before it from the Latin 1st.
constexpr std::array<FeastFacts, AdventSundays> LutheranAdventRows()
{
    std::array<FeastFacts, AdventSundays> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BuiltSundayNames &names = SundaysOfAdventNames[i];
        rows[i] =
            LutheranOf(NthCountedSunday(Feast::AventLutherien, 0, int(i)), LatinRowOf(Feast::Avent),
                       i == 0 ? QStringView() : names.word.view(), names.names(), int(i));
    }
    return rows;
}

// Sized from its rows: the Latin and Orthodox cycles, then the Lutheran one in the order of its
// dates.
inline constexpr auto FeastTable =
    JoinedRows(LatinAndOrthodoxRows,
               LutheranCountedSundayRows(Feast::DimancheApresLEpiphanieLutherien,
                                         SundaySeason::AfterEpiphany, 1, SundaysAfterEpiphanyNames),
               LutheranRows,
               // The nth Sunday after the Trinité is the (n+1)th after the Pentecôte.
               LutheranCountedSundayRows(Feast::DimancheApresLaTrinite,
                                         SundaySeason::AfterPentecost, 2, SundaysAfterTrinityNames),
               LutheranAdventRows());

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
