// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The fixed days French documents are dated by, each described once in its row of
// FixedDayTable, beside the movable days of FeastTable: its word, its names as documents write
// them (the usual one first), its date in each era, the eras of its vigil and its octave, and the
// years it is a public holiday of France. A day's date is in the numbers of the calendar asked:
// a Julian register's Saint-Martin is 11 November Julian. The eras and why they were chosen are
// written in the help page "Les fêtes fixes" (help/fixes.html).

#include "calendars.h"
#include "feasts.h"
#include "month_day.h"
#include "sunday_place.h"
#include "table_checks.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

// The days of a year kept for the dates of that year (year_days.h).
class YearDaysCache;

// Every fixed day, in the order of the table: the order of their dates in the calendar of 1570.
enum class FixedDay {
    Circoncision,
    SainteGenevieve,
    Epiphanie,
    SaintHilaire,
    SaintAntoine,
    SaintSebastien,
    SainteAgnes,
    SaintVincent,
    ConversionDeSaintPaul,
    Chandeleur,
    SaintBlaise,
    SainteAgathe,
    ChaireDeSaintPierre,
    SaintMathias,
    SaintJoseph,
    SaintBenoit,
    Annonciation,
    SaintGeorges,
    SaintMarc,
    FeteDuTravail,
    SaintsPhilippeEtJacques,
    SainteCroixDeMai,
    SaintJeanPorteLatine,
    FeteDeLaVictoire,
    SaintePetronille,
    SaintBarnabe,
    SaintJeanBaptiste,
    SaintsPierreEtPaul,
    Visitation,
    SaintMartinDEte,
    FeteNationale,
    Madeleine,
    SaintJacques,
    SainteAnne,
    SaintPierreEsLiens,
    SaintLaurent,
    Assomption,
    SaintBarthelemy,
    SaintLouis,
    DecollationDeSaintJean,
    SaintGilles,
    NativiteNotreDame,
    SainteCroix,
    SaintMatthieu,
    SaintMichel,
    SaintRemi,
    SaintDenis,
    SaintLuc,
    SaintsSimonEtJude,
    Toussaint,
    Morts,
    SaintMartin,
    Armistice,
    SainteCatherine,
    SaintAndre,
    SaintNicolas,
    Conception,
    SainteLuce,
    SaintThomas,
    Noel,
    SaintEtienne,
    SaintJeanLEvangeliste,
    Innocents,
    SaintSylvestre,
};

// Years from `first` to `last`, both included; empty when `first` comes after `last`.
struct YearSpan {
    qint16 first = 1;
    qint16 last = 0;

    constexpr bool contains(int year) const { return year >= first && year <= last; }
    constexpr bool empty() const { return first > last; }
};

inline constexpr YearSpan Never{1, 0};
// The table's years are those of every calendar: a calendar's own years (YearsOf) are checked
// where a day is dated in it, so that a Julian register of 1402 has its Saint-Martin.
inline constexpr YearSpan EveryYear{EveryCalendarYears.first, EveryCalendarYears.last};
constexpr YearSpan UpTo(int last)
{
    return {EveryCalendarYears.first, qint16(last)};
}
constexpr YearSpan Since(int first)
{
    return {qint16(first), EveryCalendarYears.last};
}
constexpr YearSpan During(int first, int last)
{
    return {qint16(first), qint16(last)};
}

// A day's date in the years of one era, in the calendar's own numbers: a day of every year,
// its month by name (MonthDay), checked when the table is built.
struct FixedDate {
    YearSpan years;
    MonthDay date{1, Month::January};
};

// How a day's date follows from its era's day and month.
enum class FixedRule {
    OnItsDate,
    // The day after the doubled 24 February of a leap year (the bissextile day): Saint Mathias
    // on the 25th in a leap year of the calendar.
    AfterTheBissextile,
};

inline constexpr std::size_t MostNames = 4;
inline constexpr std::size_t MostDates = 3;
inline constexpr std::size_t MostHolidays = 2;

// What the program says of one fixed day, wherever it names it.
struct FixedDayFacts {
    FixedDay day;
    // Its word: lower-case ASCII and hyphens, as the movable days' words, never to change; the
    // usual day of a saint keeps the plain word ("saint-martin" the Saint-Martin d'hiver).
    QStringView word;
    // As documents write them, each with its article where it has one: the usual first.
    std::array<QStringView, MostNames> names{};
    std::size_t nameCount = 0;
    // In year order, without overlaps; a gap is years the day was not kept.
    std::array<FixedDate, MostDates> dates{};
    std::size_t dateCount = 0;
    FixedRule rule = FixedRule::OnItsDate;
    // The years the day had its vigil (the day before, a fast) and its octave (the eighth day,
    // counting the feast's own).
    YearSpan vigil = Never;
    YearSpan octave = Never;
    // The years it was a public holiday of France by law.
    std::array<YearSpan, MostHolidays> holidays{};
    std::size_t holidayCount = 0;
    // A civil day of France rather than a feast: kept only in a calendar of France's civil
    // days (CalendarFacts::frenchCivilDays).
    Standing standing = Standing::Feast;
};

// Builds a row from lists, so that a row reads as the almanac's line.
struct FixedRow {
    FixedDay day;
    QStringView word;
    std::initializer_list<QStringView> names;
    std::initializer_list<FixedDate> dates;
    YearSpan vigil = Never;
    YearSpan octave = Never;
    std::initializer_list<YearSpan> holidays = {};
    FixedRule rule = FixedRule::OnItsDate;
    Standing standing = Standing::Feast;

    constexpr operator FixedDayFacts() const
    {
        FixedDayFacts facts{day, word};
        for (const QStringView name : names) {
            if (facts.nameCount < MostNames)
                facts.names[facts.nameCount] = name;
            ++facts.nameCount;
        }
        for (const FixedDate &date : dates) {
            if (facts.dateCount < MostDates)
                facts.dates[facts.dateCount] = date;
            ++facts.dateCount;
        }
        for (const YearSpan &span : holidays) {
            if (facts.holidayCount < MostHolidays)
                facts.holidays[facts.holidayCount] = span;
            ++facts.holidayCount;
        }
        facts.vigil = vigil;
        facts.octave = octave;
        facts.rule = rule;
        facts.standing = standing;
        return facts;
    }
};

consteval FixedDate On(int day, Month month, YearSpan years = EveryYear)
{
    return {years, MonthDay(day, month)};
}

// The eras of the Roman calendar the days' vigils, octaves and dates follow (help/fixes.html):
// the decree Cum nostra hac aetate of 23 March 1955, in effect on 1 January 1956, kept the
// octaves of Noël, Pâques and Pentecôte only and the vigils of the greater feasts; the code of
// rubrics of 1960, in effect in 1961, took out a few days; the calendar of 1969, in effect in
// 1970, moved others and kept no vigil but Noël's.
inline constexpr int BeforeTheOctavesEnded = 1955;
inline constexpr int BeforeTheRubricsOf1960 = 1960;
inline constexpr int BeforeTheCalendarOf1969 = BeforeTheReform;
// The days off France's law kept after the Concordat: the arrêté of 29 germinal an X (19 April
// 1802) applying the indult of 9 April 1802 (Noël, Ascension, Assomption, Toussaint).
inline constexpr int ConcordatHolidays = 1802;

// The years the days that entered the calendar after 532 were first kept in France
// (help/fixes.html gives the sources): Benedict's relics at Fleury (c. 673); Giles, dead about
// 720; the translation of Remi's relics at Reims on 1 October 852 (Hincmar); the Toussaint on
// 1 November in Francia under Louis the Pious (835); the Morts of Odilo of Cluny (998); Louis IX
// canonised in 1297, his feast first kept in 1298; Anne granted by Urban VI (1382); the
// Visitation of Urban VI (1389) taken by France, of the Avignon obedience, from the council of
// Basel (1441); the Conception of Sixtus IV (Cum praeexcelsa, 1477); Joseph in Sixtus IV's
// breviary (1479); Philip and James on the day John III dedicated their basilica in Rome
// (1 May 570); the Nativité Notre-Dame of Sergius I (Liber pontificalis, first kept on
// 8 September 688) and its octave of Innocent IV (1243); Blaise in the martyrology of Usuard,
// Paris's (about 865); Catherine's relics at the Trinité-du-Mont of Rouen (1033); the
// Madeleine of Vézelay, under her name by Leo IX's bull of 27 April 1050; Nicholas's relics
// translated to Bari (1087), whence his feast spread in the West.
inline constexpr int BenoitKeptSince = 673;
inline constexpr int GillesKeptSince = 721;
inline constexpr int RemiOnTheFirstOfOctoberSince = 852;
inline constexpr int ToussaintKeptSince = 835;
inline constexpr int MortsKeptSince = 998;
inline constexpr int LouisKeptSince = 1298;
inline constexpr int AnneKeptSince = 1382;
inline constexpr int VisitationKeptSince = 1441;
inline constexpr int ConceptionKeptSince = 1477;
inline constexpr int JosephKeptSince = 1479;
inline constexpr int PhilipAndJamesKeptSince = 570;
inline constexpr int NativityOfMaryKeptSince = 688;
inline constexpr int NativityOfMarysOctaveSince = 1243;
inline constexpr int BlaiseKeptSince = 865;
inline constexpr int CatherineKeptSince = 1033;
inline constexpr int MadeleineKeptSince = 1050;
inline constexpr int NicolasKeptSince = 1087;

inline constexpr YearSpan OldVigil = UpTo(BeforeTheOctavesEnded);
inline constexpr YearSpan GreaterVigil = UpTo(BeforeTheCalendarOf1969);
inline constexpr YearSpan OldOctave = UpTo(BeforeTheOctavesEnded);

inline constexpr std::array<FixedDayFacts, 64> FixedDayTable{
    FixedRow{FixedDay::Circoncision,
             u"circoncision",
             {u"la Circoncision", u"le jour de l'an", u"le premier de l'an",
              u"Sainte Marie, Mère de Dieu"},
             {On(1, Month::January)},
             Never,
             Never,
             // The avis of the Conseil d'État of 13 March 1810.
             {Since(1810)}},
    FixedRow{FixedDay::SainteGenevieve,
             u"sainte-genevieve",
             {u"la Sainte-Geneviève", u"Sainte Geneviève"},
             {On(3, Month::January)}},
    FixedRow{FixedDay::Epiphanie,
             u"epiphanie",
             {u"l'Épiphanie", u"les Rois", u"le jour des Rois", u"la fête des Rois"},
             {On(6, Month::January)},
             OldVigil,
             OldOctave},
    FixedRow{FixedDay::SaintHilaire,
             u"saint-hilaire",
             {u"la Saint-Hilaire", u"Saint Hilaire"},
             {On(14, Month::January, UpTo(BeforeTheCalendarOf1969)),
              On(13, Month::January, Since(BeforeTheReform + 1))}},
    FixedRow{FixedDay::SaintAntoine,
             u"saint-antoine",
             {u"la Saint-Antoine", u"Saint Antoine"},
             {On(17, Month::January)}},
    FixedRow{FixedDay::SaintSebastien,
             u"saint-sebastien",
             {u"la Saint-Sébastien", u"Saints Fabien et Sébastien", u"Saint Sébastien"},
             {On(20, Month::January)}},
    FixedRow{FixedDay::SainteAgnes,
             u"sainte-agnes",
             {u"la Sainte-Agnès", u"Sainte Agnès"},
             {On(21, Month::January)}},
    FixedRow{FixedDay::SaintVincent,
             u"saint-vincent",
             {u"la Saint-Vincent", u"Saint Vincent"},
             {On(22, Month::January)}},
    FixedRow{FixedDay::ConversionDeSaintPaul,
             u"conversion-de-saint-paul",
             {u"la Conversion de saint Paul", u"la Saint-Paul", u"Conversion de saint Paul"},
             {On(25, Month::January)}},
    FixedRow{FixedDay::Chandeleur,
             u"chandeleur",
             {u"la Chandeleur", u"la Purification", u"Notre-Dame de février",
              u"la Présentation du Seigneur"},
             {On(2, Month::February)}},
    FixedRow{FixedDay::SaintBlaise,
             u"saint-blaise",
             {u"la Saint-Blaise", u"Saint Blaise"},
             {On(3, Month::February, Since(BlaiseKeptSince))}},
    FixedRow{FixedDay::SainteAgathe,
             u"sainte-agathe",
             {u"la Sainte-Agathe", u"Sainte Agathe"},
             {On(5, Month::February)}},
    FixedRow{FixedDay::ChaireDeSaintPierre,
             u"chaire-de-saint-pierre",
             {u"la Chaire de saint Pierre", u"Chaire de saint Pierre à Antioche"},
             {On(22, Month::February)}},
    FixedRow{FixedDay::SaintMathias,
             u"saint-mathias",
             {u"la Saint-Mathias", u"Saint Mathias", u"Saint Matthias"},
             {On(24, Month::February, UpTo(BeforeTheCalendarOf1969)),
              On(14, Month::May, Since(BeforeTheReform + 1))},
             OldVigil,
             Never,
             {},
             FixedRule::AfterTheBissextile},
    FixedRow{FixedDay::SaintJoseph,
             u"saint-joseph",
             {u"la Saint-Joseph", u"Saint Joseph"},
             {On(19, Month::March, Since(JosephKeptSince))}},
    FixedRow{FixedDay::SaintBenoit,
             u"saint-benoit",
             {u"la Saint-Benoît", u"Saint Benoît"},
             {On(21, Month::March, During(BenoitKeptSince, BeforeTheCalendarOf1969)),
              On(11, Month::July, Since(BeforeTheReform + 1))}},
    FixedRow{FixedDay::Annonciation,
             u"annonciation",
             {u"Notre-Dame de mars", u"l'Annonciation", u"la Notre-Dame de mars",
              u"l'Annonciation du Seigneur"},
             {On(25, Month::March)}},
    FixedRow{FixedDay::SaintGeorges,
             u"saint-georges",
             {u"la Saint-Georges", u"Saint Georges"},
             {On(23, Month::April)}},
    FixedRow{FixedDay::SaintMarc,
             u"saint-marc",
             {u"la Saint-Marc", u"Saint Marc"},
             {On(25, Month::April)}},
    // The law of 30 April 1947, for good by the law of 29 April 1948; the act of 1941 of the
    // government of Vichy was voided with its others by the ordinance of 9 August 1944.
    FixedRow{FixedDay::FeteDuTravail,
             u"fete-du-travail",
             {u"la fête du Travail", u"le premier mai"},
             {On(1, Month::May, Since(1947))},
             Never,
             Never,
             {Since(1947)},
             FixedRule::OnItsDate,
             Standing::CivilDay},
    FixedRow{FixedDay::SaintsPhilippeEtJacques,
             u"saints-philippe-et-jacques",
             {u"la Saint-Philippe et Saint-Jacques", u"Saints Philippe et Jacques"},
             {On(1, Month::May, During(PhilipAndJamesKeptSince, BeforeTheOctavesEnded)),
              On(11, Month::May, During(BeforeTheOctavesEnded + 1, BeforeTheCalendarOf1969)),
              On(3, Month::May, Since(BeforeTheReform + 1))}},
    FixedRow{FixedDay::SainteCroixDeMai,
             u"sainte-croix-de-mai",
             {u"la Sainte-Croix de mai", u"l'Invention de la Sainte Croix"},
             {On(3, Month::May, UpTo(BeforeTheRubricsOf1960))}},
    FixedRow{FixedDay::SaintJeanPorteLatine,
             u"saint-jean-porte-latine",
             {u"la Saint-Jean Porte-Latine", u"Saint Jean devant la Porte Latine"},
             {On(6, Month::May, UpTo(BeforeTheRubricsOf1960))}},
    // The law of 20 March 1953; the decree of 11 April 1959 moved the day to a Sunday; the law
    // of 23 September 1981 made it a day off again.
    FixedRow{FixedDay::FeteDeLaVictoire,
             u"fete-de-la-victoire",
             {u"la fête de la Victoire", u"le 8 mai", u"Victoire de 1945"},
             {On(8, Month::May, Since(1953))},
             Never,
             Never,
             {During(1953, 1958), Since(1982)},
             FixedRule::OnItsDate,
             Standing::CivilDay},
    FixedRow{FixedDay::SaintePetronille,
             u"sainte-petronille",
             {u"la Sainte-Pétronille", u"la Sainte-Pernelle", u"Sainte Pétronille"},
             {On(31, Month::May, UpTo(BeforeTheCalendarOf1969))}},
    FixedRow{FixedDay::SaintBarnabe,
             u"saint-barnabe",
             {u"la Saint-Barnabé", u"Saint Barnabé"},
             {On(11, Month::June)}},
    FixedRow{FixedDay::SaintJeanBaptiste,
             u"saint-jean-baptiste",
             {u"la Saint-Jean-Baptiste", u"la Saint-Jean", u"la Saint-Jean d'été",
              u"Nativité de saint Jean-Baptiste"},
             {On(24, Month::June)},
             GreaterVigil,
             OldOctave},
    FixedRow{FixedDay::SaintsPierreEtPaul,
             u"saints-pierre-et-paul",
             {u"la Saint-Pierre et Saint-Paul", u"la Saint-Pierre", u"Saints Pierre et Paul"},
             {On(29, Month::June)},
             GreaterVigil,
             OldOctave},
    FixedRow{FixedDay::Visitation,
             u"visitation",
             {u"la Visitation", u"Visitation de la Vierge Marie"},
             {On(2, Month::July, During(VisitationKeptSince, BeforeTheCalendarOf1969)),
              On(31, Month::May, Since(BeforeTheReform + 1))}},
    FixedRow{
        FixedDay::SaintMartinDEte,
        u"saint-martin-d-ete",
        {u"la Saint-Martin d'été", u"la Saint-Martin bouillant", u"Translation de saint Martin"},
        {On(4, Month::July)}},
    // The law of 6 July 1880.
    FixedRow{FixedDay::FeteNationale,
             u"fete-nationale",
             {u"la fête nationale", u"le 14 juillet", u"le Quatorze Juillet"},
             {On(14, Month::July, Since(1880))},
             Never,
             Never,
             {Since(1880)},
             FixedRule::OnItsDate,
             Standing::CivilDay},
    FixedRow{FixedDay::Madeleine,
             u"madeleine",
             {u"la Madeleine", u"la Sainte-Madeleine", u"Sainte Marie-Madeleine"},
             {On(22, Month::July, Since(MadeleineKeptSince))}},
    FixedRow{FixedDay::SaintJacques,
             u"saint-jacques",
             {u"la Saint-Jacques", u"la Saint-Jacques le Majeur", u"Saint Jacques"},
             {On(25, Month::July)},
             OldVigil},
    FixedRow{FixedDay::SainteAnne,
             u"sainte-anne",
             {u"la Sainte-Anne", u"Sainte Anne"},
             {On(26, Month::July, Since(AnneKeptSince))}},
    FixedRow{FixedDay::SaintPierreEsLiens,
             u"saint-pierre-es-liens",
             {u"la Saint-Pierre-ès-liens", u"Saint-Pierre aux liens", u"la Saint-Pierre d'août"},
             {On(1, Month::August, UpTo(BeforeTheRubricsOf1960))}},
    FixedRow{FixedDay::SaintLaurent,
             u"saint-laurent",
             {u"la Saint-Laurent", u"Saint Laurent"},
             {On(10, Month::August)},
             GreaterVigil,
             OldOctave},
    FixedRow{FixedDay::Assomption,
             u"assomption",
             {u"l'Assomption", u"la Notre-Dame d'août", u"Notre-Dame de la mi-août", u"la mi-août"},
             {On(15, Month::August)},
             GreaterVigil,
             OldOctave,
             {Since(ConcordatHolidays)}},
    FixedRow{FixedDay::SaintBarthelemy,
             u"saint-barthelemy",
             {u"la Saint-Barthélemy", u"Saint Barthélemy"},
             {On(24, Month::August)},
             OldVigil},
    FixedRow{FixedDay::SaintLouis,
             u"saint-louis",
             {u"la Saint-Louis", u"Saint Louis"},
             {On(25, Month::August, Since(LouisKeptSince))}},
    FixedRow{FixedDay::DecollationDeSaintJean,
             u"decollation-de-saint-jean",
             {u"la Décollation de saint Jean", u"la Saint-Jean décollace",
              u"Martyre de saint Jean-Baptiste"},
             {On(29, Month::August)}},
    FixedRow{FixedDay::SaintGilles,
             u"saint-gilles",
             {u"la Saint-Gilles", u"Saint Gilles"},
             {On(1, Month::September, During(GillesKeptSince, BeforeTheCalendarOf1969))}},
    FixedRow{FixedDay::NativiteNotreDame,
             u"nativite-notre-dame",
             {u"la Nativité Notre-Dame", u"la Notre-Dame de septembre", u"la Nativité de la Vierge",
              u"Nativité de la Vierge Marie"},
             {On(8, Month::September, Since(NativityOfMaryKeptSince))},
             Never,
             During(NativityOfMarysOctaveSince, BeforeTheOctavesEnded)},
    FixedRow{
        FixedDay::SainteCroix,
        u"sainte-croix",
        {u"la Sainte-Croix", u"l'Exaltation de la Sainte Croix", u"la Sainte-Croix de septembre"},
        {On(14, Month::September)}},
    FixedRow{FixedDay::SaintMatthieu,
             u"saint-matthieu",
             {u"la Saint-Matthieu", u"la Saint-Mathieu", u"Saint Matthieu"},
             {On(21, Month::September)},
             OldVigil},
    FixedRow{FixedDay::SaintMichel,
             u"saint-michel",
             {u"la Saint-Michel", u"Saint Michel", u"la Saint-Michel archange"},
             {On(29, Month::September)}},
    // In France's own calendar since 1969, on 15 January.
    FixedRow{FixedDay::SaintRemi,
             u"saint-remi",
             {u"la Saint-Remi", u"la Saint-Rémi", u"Saint Remi"},
             {On(1, Month::October, During(RemiOnTheFirstOfOctoberSince, BeforeTheCalendarOf1969)),
              On(15, Month::January, Since(BeforeTheReform + 1))}},
    FixedRow{FixedDay::SaintDenis,
             u"saint-denis",
             {u"la Saint-Denis", u"Saint Denis"},
             {On(9, Month::October)}},
    FixedRow{FixedDay::SaintLuc,
             u"saint-luc",
             {u"la Saint-Luc", u"Saint Luc"},
             {On(18, Month::October)}},
    FixedRow{FixedDay::SaintsSimonEtJude,
             u"saints-simon-et-jude",
             {u"la Saint-Simon et Saint-Jude", u"la Saint-Simon", u"Saints Simon et Jude"},
             {On(28, Month::October)},
             OldVigil},
    FixedRow{FixedDay::Toussaint,
             u"toussaint",
             {u"la Toussaint", u"la fête de tous les Saints"},
             {On(1, Month::November, Since(ToussaintKeptSince))},
             OldVigil,
             OldOctave,
             {Since(ConcordatHolidays)}},
    FixedRow{FixedDay::Morts,
             u"morts",
             {u"le jour des Morts", u"les Morts", u"la Commémoration des fidèles défunts",
              u"les Trépassés"},
             {On(2, Month::November, Since(MortsKeptSince))}},
    FixedRow{FixedDay::SaintMartin,
             u"saint-martin",
             {u"la Saint-Martin d'hiver", u"la Saint-Martin", u"Saint Martin"},
             {On(11, Month::November)}},
    // The law of 24 October 1922.
    FixedRow{FixedDay::Armistice,
             u"armistice",
             {u"l'Armistice", u"le 11 novembre", u"l'Armistice de 1918"},
             {On(11, Month::November, Since(1922))},
             Never,
             Never,
             {Since(1922)},
             FixedRule::OnItsDate,
             Standing::CivilDay},
    // Out of the Roman calendar of 1969, back in the missal of 2002.
    FixedRow{FixedDay::SainteCatherine,
             u"sainte-catherine",
             {u"la Sainte-Catherine", u"Sainte Catherine"},
             {On(25, Month::November, During(CatherineKeptSince, BeforeTheCalendarOf1969)),
              On(25, Month::November, Since(2002))}},
    FixedRow{FixedDay::SaintAndre,
             u"saint-andre",
             {u"la Saint-André", u"Saint André"},
             {On(30, Month::November)},
             OldVigil},
    FixedRow{FixedDay::SaintNicolas,
             u"saint-nicolas",
             {u"la Saint-Nicolas", u"Saint Nicolas"},
             {On(6, Month::December, Since(NicolasKeptSince))}},
    FixedRow{FixedDay::Conception,
             u"conception",
             {u"la Conception", u"l'Immaculée Conception", u"la Notre-Dame de décembre",
              u"la Conception Notre-Dame"},
             {On(8, Month::December, Since(ConceptionKeptSince))},
             Never,
             // The octave Innocent XII gave the feast in 1693.
             During(1693, BeforeTheOctavesEnded)},
    FixedRow{FixedDay::SainteLuce,
             u"sainte-luce",
             {u"la Sainte-Luce", u"Sainte Lucie"},
             {On(13, Month::December)}},
    FixedRow{FixedDay::SaintThomas,
             u"saint-thomas",
             {u"la Saint-Thomas", u"Saint Thomas"},
             {On(21, Month::December, UpTo(BeforeTheCalendarOf1969)),
              On(3, Month::July, Since(BeforeTheReform + 1))},
             OldVigil},
    FixedRow{FixedDay::Noel,
             u"noel",
             {u"Noël", u"la Nativité", u"la Nativité du Seigneur"},
             {On(25, Month::December)},
             EveryYear,
             EveryYear,
             {Since(ConcordatHolidays)}},
    FixedRow{FixedDay::SaintEtienne,
             u"saint-etienne",
             {u"la Saint-Étienne", u"Saint Étienne"},
             {On(26, Month::December)}},
    FixedRow{
        FixedDay::SaintJeanLEvangeliste,
        u"saint-jean-l-evangeliste",
        {u"la Saint-Jean l'Évangéliste", u"la Saint-Jean d'hiver", u"Saint Jean l'Évangéliste"},
        {On(27, Month::December)}},
    FixedRow{FixedDay::Innocents,
             u"innocents",
             {u"les Innocents", u"les Saints-Innocents", u"la fête des Innocents"},
             {On(28, Month::December)}},
    FixedRow{FixedDay::SaintSylvestre,
             u"saint-sylvestre",
             {u"la Saint-Sylvestre", u"Saint Sylvestre"},
             {On(31, Month::December)}},
};

constexpr const FixedDayFacts &FactsOf(FixedDay day)
{
    return FixedDayTable[static_cast<std::size_t>(day)];
}

// What the compiler checks of the table, below: each check is the place of the first row that
// breaks its rule, NoBadRow when none does (table_checks.h).
namespace FixedDayOrder
{

constexpr int FirstRowOutOfItsPlace()
{
    for (std::size_t i = 0; i < FixedDayTable.size(); ++i) {
        if (FixedDayTable[i].day != static_cast<FixedDay>(i))
            return int(i);
    }
    return NoBadRow;
}

constexpr int FirstRowOverflowingItsLists()
{
    for (std::size_t i = 0; i < FixedDayTable.size(); ++i) {
        const FixedDayFacts &facts = FixedDayTable[i];
        if (facts.nameCount < 1 || facts.nameCount > MostNames || facts.dateCount < 1 ||
            facts.dateCount > MostDates || facts.holidayCount > MostHolidays)
            return int(i);
    }
    return NoBadRow;
}

constexpr bool PlainWord(QStringView word)
{
    if (word.isEmpty() || word.utf16()[0] == u'-' || word.utf16()[word.size() - 1] == u'-')
        return false;
    return FeastOrder::PlainWord(word);
}

constexpr int FirstRowWithUnplainWord()
{
    for (std::size_t i = 0; i < FixedDayTable.size(); ++i) {
        if (!PlainWord(FixedDayTable[i].word))
            return int(i);
    }
    return NoBadRow;
}

// The row whose word is an earlier fixed day's or a movable day's: --fete reads both.
constexpr int FirstRowWithAWordTaken()
{
    for (std::size_t j = 0; j < FixedDayTable.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (FeastOrder::SameWord(FixedDayTable[i].word, FixedDayTable[j].word))
                return int(j);
        }
        for (const FeastFacts &movable : FeastTable) {
            if (FeastOrder::SameWord(FixedDayTable[j].word, movable.word))
                return int(j);
        }
    }
    return NoBadRow;
}

constexpr bool InRange(const YearSpan &span)
{
    return span.empty() ||
           (span.first >= EveryCalendarYears.first && span.last <= EveryCalendarYears.last);
}

// A day's dates follow each other without overlap, each a day of every year (MonthDay refuses
// a 29 February or a 31 April); its vigil, octave and holidays lie within the years.
constexpr int FirstRowWithUnsoundDates()
{
    for (std::size_t row = 0; row < FixedDayTable.size(); ++row) {
        const FixedDayFacts &facts = FixedDayTable[row];
        for (std::size_t i = 0; i < facts.dateCount && i < MostDates; ++i) {
            const FixedDate &date = facts.dates[i];
            if (date.years.empty() || !InRange(date.years) ||
                (i > 0 && date.years.first <= facts.dates[i - 1].years.last))
                return int(row);
        }
        if (!InRange(facts.vigil) || !InRange(facts.octave))
            return int(row);
        for (std::size_t i = 0; i < facts.holidayCount && i < MostHolidays; ++i) {
            if (facts.holidays[i].empty() || !InRange(facts.holidays[i]) ||
                (i > 0 && facts.holidays[i].first <= facts.holidays[i - 1].last))
                return int(row);
        }
    }
    return NoBadRow;
}

// The days come in the order of their first dates, as the calendar of 1570 lists them.
constexpr int FirstRowOutOfDateOrder()
{
    for (std::size_t i = 1; i < FixedDayTable.size(); ++i) {
        const MonthDay &before = FixedDayTable[i - 1].dates[0].date;
        const MonthDay &after = FixedDayTable[i].dates[0].date;
        if (before.monthNumber() * 100 + before.day > after.monthNumber() * 100 + after.day)
            return int(i);
    }
    return NoBadRow;
}

// A name starts with its article, a capital or a digit; none is empty or ends in a blank.
constexpr int FirstRowWithUnwrittenName()
{
    for (std::size_t row = 0; row < FixedDayTable.size(); ++row) {
        const FixedDayFacts &facts = FixedDayTable[row];
        for (std::size_t i = 0; i < facts.nameCount && i < MostNames; ++i) {
            const QStringView name = facts.names[i];
            if (name.isEmpty() || name.utf16()[0] == u' ' || name.utf16()[name.size() - 1] == u' ')
                return int(row);
        }
    }
    return NoBadRow;
}

} // namespace FixedDayOrder

static_assert(FixedDayOrder::FirstRowOutOfItsPlace() == NoBadRow,
              "FixedDayTable: this row is not in the place of its day in the enumeration FixedDay");
static_assert(FixedDayOrder::FirstRowOverflowingItsLists() == NoBadRow,
              "FixedDayTable: this row has not one to MostNames names, one to MostDates dates, "
              "at most MostHolidays spans of holidays");
static_assert(FixedDayOrder::FirstRowWithUnplainWord() == NoBadRow,
              "FixedDayTable: this row's word is not lower-case ASCII with hyphens between");
static_assert(FixedDayOrder::FirstRowWithAWordTaken() == NoBadRow,
              "FixedDayTable: this row's word is a fixed day's above it or a movable day's");
static_assert(FixedDayOrder::FirstRowWithUnsoundDates() == NoBadRow,
              "FixedDayTable: this row's dates are not in year order without overlap, or one of "
              "its spans is out of EveryCalendarYears");
static_assert(FixedDayOrder::FirstRowOutOfDateOrder() == NoBadRow,
              "FixedDayTable: this row's first date comes before the row's above it");
static_assert(FixedDayOrder::FirstRowWithUnwrittenName() == NoBadRow,
              "FixedDayTable: a name of this row is empty or padded");

// The date of `day` in `year`, in the numbers of `calendar`, as documents mean it (the
// Annonciation on 25 March, whatever its celebration); none when the day is not kept that year,
// or is a civil day of France in a calendar of another.
std::optional<QDate> FixedDayDate(FixedDay day, int year, Calendar calendar);

// The day the Church celebrated the Annonciation in `year` when it differs from its date: an
// Annonciation in Holy Week or Easter week is put off to the Monday after the Quasimodo, one on
// a Sunday of Lent to the Monday after it. None for any other day or year.
std::optional<QDate> CelebratedOn(FixedDay day, int year, Calendar calendar);

// Whether `day` was a public holiday of France in `year` (in a calendar of France's civil days
// only).
bool IsFixedHoliday(FixedDay day, int year, Calendar calendar);
// The same for a movable day: the Ascension since 1802, the Mondays of Pâques and Pentecôte
// since the law of 8 March 1886.
bool IsMovableHoliday(Feast feast, int year, Calendar calendar);

// What a day's line calls it: its usual name with a capital ("La Saint-Martin d'hiver") and
// whether its verb is plural ("Les Innocents seront").
QString CapitalizedName(const FixedDayFacts &facts);
bool HasPluralName(const FixedDayFacts &facts);
// Its name in a calendar file, a table and lists: the usual name without its article, with a
// capital ("Saint-Martin d'hiver", "Épiphanie", "Jour des Morts").
QString SummaryName(const FixedDayFacts &facts);
// "de la Saint-Jean-Baptiste", "de Noël", "de l'Assomption", "des Innocents", "du jour des
// Morts": the usual name after "veille", "lendemain" or "octave".
QString NameAfterOf(const FixedDayFacts &facts);

// The fixed days whose date (as documents mean it) is `day` in `calendar`, in the table's order.
QList<FixedDay> FixedDaysOn(QDate day, Calendar calendar);

// How a fixed day stands to a given day: the day itself, its eve, its morrow or its octave.
enum class FixedRelation { TheDay, Vigil, Morrow, Octave };
struct FixedOnDay {
    FixedDay day;
    FixedRelation relation;

    friend bool operator==(const FixedOnDay &, const FixedOnDay &) = default;
};
// Every fixed day `day` is, or is the vigil, the morrow or the octave of, in that era: the days
// first, then the vigils, the morrows and the octaves, each in the table's order. A morrow is
// named for a day with a vigil or an octave in its era.
QList<FixedOnDay> FixedRelationsOn(QDate day, Calendar calendar);

// A fixed day's relation and the date of the year it falls on.
struct DatedRelation {
    QDate date;
    FixedOnDay on;
};
// Every relation of a fixed day to a day of `year` (in `calendar`'s numbering), the days of the
// years before and after included whose vigil, morrow or octave falls in it: in FixedRelationsOn's
// order (the days first, then the vigils, the morrows and the octaves, each in the table's order),
// what FixedRelationsOn picks a day's from and YearDays (year_days.h) keeps for one year.
std::vector<DatedRelation> FixedRelationsOfYear(int year, Calendar calendar);

// The day's line among a year's texts, as the movable days' (FeastLine): its capitalized name,
// the verb and the long date in the numbers of the year's calendar, for a calendar that gives
// the civil day beside, that day's short Gregorian date in parentheses; a line that would pass
// 80 columns has its date on the next, indented. An Annonciation celebrated on another day says
// so on a line of its own. None when the day is not kept that year in that calendar.
std::optional<QString> FixedDayLine(FixedDay day, const FeastDays &days, QDate today,
                                    const QLocale &regional);

// A weekday's place as a register writes it, after the nearest day before it within the week
// that has a name of its own: a movable feast's first day ("vendredi après l'Ascension"), else a
// fixed day of that era ("lundi après la Saint-Martin d'hiver"), else a Sunday's place ("mardi
// après le 5e dimanche après la Pentecôte"). None for a Sunday, or when no such day is in reach
// of the command line's years. In the Lutheran reckoning a Sunday is named by its Lutheran
// place before anything kept on it ("mardi après le dimanche Invocavit"), and the Quatre-Temps
// name nothing; in the Orthodox calendar, a Sunday by its place in the Orthodox cycle ("mardi
// après le 2e dimanche de Pâques"), a weekday after one of its other days by that day.
std::optional<QString> WeekdayPlaceOf(QDate day, Calendar calendar,
                                      SundayReckoning reckoning = SundayReckoning::Roman);
// The same, the days of each year it looks at taken from (and kept in) `years`.
std::optional<QString> WeekdayPlaceOf(QDate day, Calendar calendar, SundayReckoning reckoning,
                                      YearDaysCache &years);

// The line of a fixed day's relation to a day: "la Saint-Martin d'hiver", "veille de la
// Saint-Jean-Baptiste", "lendemain de Noël", "octave de la Toussaint".
QString RelationText(const FixedOnDay &on);

// The fixed day a person's typed name stands for: its word or one of its names, read as
// FeastNamed reads them, with or without its article ("la Toussaint", "Toussaint").
std::optional<FixedDay> FixedDayNamed(QStringView typed);
