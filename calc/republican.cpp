// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "republican.h"

#include "sunday_place.h"

#include <QChar>
#include <QList>
#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>

namespace
{

constexpr int MonthDays = 30;
constexpr int DecadeDays = 10;
constexpr int Months = 12;
constexpr int ComplementaryDays = 5;
constexpr int SextileComplementaryDays = 6;
constexpr int LastYearOfTheRepublic = 14;
constexpr int CommuneYear = 79;

// A Gregorian day as the tables below write it.
struct CivilDay {
    int year;
    int month;
    int day;
};

// The day count of a Gregorian day (days from civil, proleptic), so that the tables can be
// checked at compile time.
constexpr long long DayNumber(CivilDay civil)
{
    const int y = civil.year - (civil.month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = civil.month > 2 ? civil.month - 3 : civil.month + 9;
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + civil.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<long long>(era) * 146097 + dayOfEra;
}

// 1 vendémiaire of each year the calendar numbered, the day of the autumn equinox at Paris as
// the Bureau des longitudes computed it and the Annuaires printed it, and whether the year was
// sextile.
struct YearStart {
    int year;
    CivilDay newYear;
    bool sextile;
};

inline constexpr std::array<YearStart, 16> YearStarts{{
    {1, {1792, 9, 22}, false},
    {2, {1793, 9, 22}, false},
    {3, {1794, 9, 22}, true},
    {4, {1795, 9, 23}, false},
    {5, {1796, 9, 22}, false},
    {6, {1797, 9, 22}, false},
    {7, {1798, 9, 22}, true},
    {8, {1799, 9, 23}, false},
    {9, {1800, 9, 23}, false},
    {10, {1801, 9, 23}, false},
    {11, {1802, 9, 23}, true},
    {12, {1803, 9, 24}, false},
    {13, {1804, 9, 23}, false},
    {14, {1805, 9, 23}, false},
    // The equinox of 1806 would have begun an XV: it closes an XIV, which was not sextile.
    {15, {1806, 9, 23}, false},
    // The Commune's year: the equinox of 1870 at Paris. An 80 would have begun on
    // 23 September 1871, which made an 79 a common year.
    {CommuneYear, {1870, 9, 23}, false},
}};

// Each year lasts until the next one begins: 365 days, 366 in a sextile year.
constexpr bool YearsFollowEachOther()
{
    for (std::size_t i = 0; i + 2 < YearStarts.size(); ++i) {
        const long long length =
            DayNumber(YearStarts[i + 1].newYear) - DayNumber(YearStarts[i].newYear);
        if (YearStarts[i + 1].year != YearStarts[i].year + 1 ||
            length != Months * MonthDays + ComplementaryDays + (YearStarts[i].sextile ? 1 : 0))
            return false;
    }
    return true;
}
static_assert(YearsFollowEachOther());
static_assert(DayNumber({1792, 9, 22}) - DayNumber({1792, 9, 21}) == 1);

// The days of the Commune's year it was used on: 16 floréal to 4 prairial.
constexpr int CommuneFirstDayOfYear = 7 * MonthDays + 16;
constexpr int CommuneLastDayOfYear = 8 * MonthDays + 4;
// The last day of an XIV: 10 nivôse.
constexpr int LastDayOfYearXIV = 3 * MonthDays + 10;

// The rank of the date's day in its year, 1 for 1 vendémiaire.
constexpr int DayOfYear(const RepublicanDate &date)
{
    return (date.month - 1) * MonthDays + date.day;
}

enum class Article { Du, DeLa, DeL, Des };

struct DayName {
    Article article;
    QStringView name;
};

// The days' names of the decree of 4 frimaire an II, spelled as it spells them, vendémiaire to
// fructidor, then the jours complémentaires (the sansculottides of the decree). Where later
// calendars spell a name otherwise (Amarante, Cognée, Blette, Échalote, Épeautre, Bigarade),
// the decree's spelling is kept: it is the one the registers of the time read.
inline constexpr std::array<DayName, Months * MonthDays + SextileComplementaryDays> DayNames{{
    // Vendémiaire
    {Article::Du, u"Raisin"},
    {Article::Du, u"Safran"},
    {Article::DeLa, u"Châtaigne"},
    {Article::Du, u"Colchique"},
    {Article::Du, u"Cheval"},
    {Article::DeLa, u"Balsamine"},
    {Article::DeLa, u"Carotte"},
    {Article::DeL, u"Amaranthe"},
    {Article::Du, u"Panais"},
    {Article::DeLa, u"Cuve"},
    {Article::DeLa, u"Pomme de terre"},
    {Article::DeL, u"Immortelle"},
    {Article::Du, u"Potiron"},
    {Article::Du, u"Réséda"},
    {Article::DeL, u"Âne"},
    {Article::DeLa, u"Belle de nuit"},
    {Article::DeLa, u"Citrouille"},
    {Article::Du, u"Sarrasin"},
    {Article::Du, u"Tournesol"},
    {Article::Du, u"Pressoir"},
    {Article::Du, u"Chanvre"},
    {Article::DeLa, u"Pêche"},
    {Article::Du, u"Navet"},
    {Article::DeL, u"Amaryllis"},
    {Article::Du, u"Bœuf"},
    {Article::DeL, u"Aubergine"},
    {Article::Du, u"Piment"},
    {Article::DeLa, u"Tomate"},
    {Article::DeL, u"Orge"},
    {Article::Du, u"Tonneau"},
    // Brumaire
    {Article::DeLa, u"Pomme"},
    {Article::Du, u"Céleri"},
    {Article::DeLa, u"Poire"},
    {Article::DeLa, u"Betterave"},
    {Article::DeL, u"Oie"},
    {Article::DeL, u"Héliotrope"},
    {Article::DeLa, u"Figue"},
    {Article::DeLa, u"Scorsonère"},
    {Article::DeL, u"Alisier"},
    {Article::DeLa, u"Charrue"},
    {Article::Du, u"Salsifis"},
    {Article::DeLa, u"Macre"},
    {Article::Du, u"Topinambour"},
    {Article::DeL, u"Endive"},
    {Article::Du, u"Dindon"},
    {Article::Du, u"Chervis"},
    {Article::Du, u"Cresson"},
    {Article::DeLa, u"Dentelaire"},
    {Article::DeLa, u"Grenade"},
    {Article::DeLa, u"Herse"},
    {Article::DeLa, u"Bacchante"},
    {Article::DeL, u"Azerole"},
    {Article::DeLa, u"Garance"},
    {Article::DeL, u"Orange"},
    {Article::Du, u"Faisan"},
    {Article::DeLa, u"Pistache"},
    {Article::Du, u"Macjonc"},
    {Article::Du, u"Coing"},
    {Article::Du, u"Cormier"},
    {Article::Du, u"Rouleau"},
    // Frimaire
    {Article::DeLa, u"Raiponce"},
    {Article::Du, u"Turneps"},
    {Article::DeLa, u"Chicorée"},
    {Article::DeLa, u"Nèfle"},
    {Article::Du, u"Cochon"},
    {Article::DeLa, u"Mâche"},
    {Article::Du, u"Chou-fleur"},
    {Article::Du, u"Miel"},
    {Article::Du, u"Genièvre"},
    {Article::DeLa, u"Pioche"},
    {Article::DeLa, u"Cire"},
    {Article::Du, u"Raifort"},
    {Article::Du, u"Cèdre"},
    {Article::Du, u"Sapin"},
    {Article::Du, u"Chevreuil"},
    {Article::DeL, u"Ajonc"},
    {Article::Du, u"Cyprès"},
    {Article::Du, u"Lierre"},
    {Article::DeLa, u"Sabine"},
    {Article::Du, u"Hoyau"},
    {Article::DeL, u"Érable-sucre"},
    {Article::DeLa, u"Bruyère"},
    {Article::Du, u"Roseau"},
    {Article::DeL, u"Oseille"},
    {Article::Du, u"Grillon"},
    {Article::Du, u"Pignon"},
    {Article::Du, u"Liège"},
    {Article::DeLa, u"Truffe"},
    {Article::DeL, u"Olive"},
    {Article::DeLa, u"Pelle"},
    // Nivôse
    {Article::DeLa, u"Tourbe"},
    {Article::DeLa, u"Houille"},
    {Article::Du, u"Bitume"},
    {Article::Du, u"Soufre"},
    {Article::Du, u"Chien"},
    {Article::DeLa, u"Lave"},
    {Article::DeLa, u"Terre végétale"},
    {Article::Du, u"Fumier"},
    {Article::Du, u"Salpêtre"},
    {Article::Du, u"Fléau"},
    {Article::Du, u"Granit"},
    {Article::DeL, u"Argile"},
    {Article::DeL, u"Ardoise"},
    {Article::Du, u"Grès"},
    {Article::Du, u"Lapin"},
    {Article::Du, u"Silex"},
    {Article::DeLa, u"Marne"},
    {Article::DeLa, u"Pierre à chaux"},
    {Article::Du, u"Marbre"},
    {Article::Du, u"Van"},
    {Article::DeLa, u"Pierre à plâtre"},
    {Article::Du, u"Sel"},
    {Article::Du, u"Fer"},
    {Article::Du, u"Cuivre"},
    {Article::Du, u"Chat"},
    {Article::DeL, u"Étain"},
    {Article::Du, u"Plomb"},
    {Article::Du, u"Zinc"},
    {Article::Du, u"Mercure"},
    {Article::Du, u"Crible"},
    // Pluviôse
    {Article::DeLa, u"Lauréole"},
    {Article::DeLa, u"Mousse"},
    {Article::Du, u"Fragon"},
    {Article::Du, u"Perce-neige"},
    {Article::Du, u"Taureau"},
    {Article::Du, u"Laurier-thym"},
    {Article::DeL, u"Amadouvier"},
    {Article::Du, u"Mézéréon"},
    {Article::Du, u"Peuplier"},
    {Article::DeLa, u"Coignée"},
    {Article::DeL, u"Ellébore"},
    {Article::Du, u"Brocoli"},
    {Article::Du, u"Laurier"},
    {Article::DeL, u"Avelinier"},
    {Article::DeLa, u"Vache"},
    {Article::Du, u"Buis"},
    {Article::Du, u"Lichen"},
    {Article::DeL, u"If"},
    {Article::DeLa, u"Pulmonaire"},
    {Article::DeLa, u"Serpette"},
    {Article::Du, u"Thlaspi"},
    {Article::Du, u"Thymelé"},
    {Article::Du, u"Chiendent"},
    {Article::DeLa, u"Traînasse"},
    {Article::Du, u"Lièvre"},
    {Article::DeLa, u"Guède"},
    {Article::Du, u"Noisetier"},
    {Article::Du, u"Cyclamen"},
    {Article::DeLa, u"Chélidoine"},
    {Article::Du, u"Traîneau"},
    // Ventôse
    {Article::Du, u"Tussilage"},
    {Article::Du, u"Cornouiller"},
    {Article::Du, u"Violier"},
    {Article::Du, u"Troène"},
    {Article::Du, u"Bouc"},
    {Article::DeL, u"Asaret"},
    {Article::DeL, u"Alaterne"},
    {Article::DeLa, u"Violette"},
    {Article::Du, u"Marsault"},
    {Article::DeLa, u"Bêche"},
    {Article::Du, u"Narcisse"},
    {Article::DeL, u"Orme"},
    {Article::DeLa, u"Fumeterre"},
    {Article::Du, u"Vélar"},
    {Article::DeLa, u"Chèvre"},
    {Article::DeL, u"Épinard"},
    {Article::Du, u"Doronic"},
    {Article::Du, u"Mouron"},
    {Article::Du, u"Cerfeuil"},
    {Article::Du, u"Cordeau"},
    {Article::DeLa, u"Mandragore"},
    {Article::Du, u"Persil"},
    {Article::Du, u"Cochléaria"},
    {Article::DeLa, u"Pâquerette"},
    {Article::Du, u"Thon"},
    {Article::Du, u"Pissenlit"},
    {Article::DeLa, u"Sylvie"},
    {Article::Du, u"Capillaire"},
    {Article::Du, u"Frêne"},
    {Article::Du, u"Plantoir"},
    // Germinal
    {Article::DeLa, u"Primevère"},
    {Article::Du, u"Platane"},
    {Article::DeL, u"Asperge"},
    {Article::DeLa, u"Tulipe"},
    {Article::DeLa, u"Poule"},
    {Article::DeLa, u"Bette"},
    {Article::Du, u"Bouleau"},
    {Article::DeLa, u"Jonquille"},
    {Article::DeL, u"Aulne"},
    {Article::Du, u"Couvoir"},
    {Article::DeLa, u"Pervenche"},
    {Article::Du, u"Charme"},
    {Article::DeLa, u"Morille"},
    {Article::Du, u"Hêtre"},
    {Article::DeL, u"Abeille"},
    {Article::DeLa, u"Laitue"},
    {Article::Du, u"Mélèze"},
    {Article::DeLa, u"Ciguë"},
    {Article::Du, u"Radis"},
    {Article::DeLa, u"Ruche"},
    {Article::Du, u"Gainier"},
    {Article::DeLa, u"Romaine"},
    {Article::Du, u"Marronnier"},
    {Article::DeLa, u"Roquette"},
    {Article::Du, u"Pigeon"},
    {Article::Du, u"Lilas"},
    {Article::DeL, u"Anémone"},
    {Article::DeLa, u"Pensée"},
    {Article::DeLa, u"Myrtille"},
    {Article::Du, u"Greffoir"},
    // Floréal
    {Article::DeLa, u"Rose"},
    {Article::Du, u"Chêne"},
    {Article::DeLa, u"Fougère"},
    {Article::DeL, u"Aubépine"},
    {Article::Du, u"Rossignol"},
    {Article::DeL, u"Ancolie"},
    {Article::Du, u"Muguet"},
    {Article::Du, u"Champignon"},
    {Article::DeLa, u"Jacinthe"},
    {Article::Du, u"Rateau"},
    {Article::DeLa, u"Rhubarbe"},
    {Article::Du, u"Sainfoin"},
    {Article::Du, u"Bâton-d'or"},
    {Article::Du, u"Chamérisier"},
    {Article::Du, u"Ver à soie"},
    {Article::DeLa, u"Consoude"},
    {Article::DeLa, u"Pimprenelle"},
    {Article::DeLa, u"Corbeille-d'or"},
    {Article::DeL, u"Arroche"},
    {Article::Du, u"Sarcloir"},
    {Article::Du, u"Statice"},
    {Article::DeLa, u"Fritillaire"},
    {Article::DeLa, u"Bourrache"},
    {Article::DeLa, u"Valériane"},
    {Article::DeLa, u"Carpe"},
    {Article::Du, u"Fusain"},
    {Article::DeLa, u"Civette"},
    {Article::DeLa, u"Buglosse"},
    {Article::Du, u"Sénevé"},
    {Article::DeLa, u"Houlette"},
    // Prairial
    {Article::DeLa, u"Luzerne"},
    {Article::DeL, u"Hémérocalle"},
    {Article::Du, u"Trèfle"},
    {Article::DeL, u"Angélique"},
    {Article::Du, u"Canard"},
    {Article::DeLa, u"Mélisse"},
    {Article::Du, u"Fromental"},
    {Article::Du, u"Martagon"},
    {Article::Du, u"Serpolet"},
    {Article::DeLa, u"Faux"},
    {Article::DeLa, u"Fraise"},
    {Article::DeLa, u"Bétoine"},
    {Article::Du, u"Pois"},
    {Article::DeL, u"Acacia"},
    {Article::DeLa, u"Caille"},
    {Article::DeL, u"Œillet"},
    {Article::Du, u"Sureau"},
    {Article::Du, u"Pavot"},
    {Article::Du, u"Tilleul"},
    {Article::DeLa, u"Fourche"},
    {Article::Du, u"Barbeau"},
    {Article::DeLa, u"Camomille"},
    {Article::Du, u"Chèvrefeuille"},
    {Article::Du, u"Caille-lait"},
    {Article::DeLa, u"Tanche"},
    {Article::Du, u"Jasmin"},
    {Article::DeLa, u"Verveine"},
    {Article::Du, u"Thym"},
    {Article::DeLa, u"Pivoine"},
    {Article::Du, u"Chariot"},
    // Messidor
    {Article::Du, u"Seigle"},
    {Article::DeL, u"Avoine"},
    {Article::DeL, u"Oignon"},
    {Article::DeLa, u"Véronique"},
    {Article::Du, u"Mulet"},
    {Article::Du, u"Romarin"},
    {Article::Du, u"Concombre"},
    {Article::DeL, u"Échalotte"},
    {Article::DeL, u"Absinthe"},
    {Article::DeLa, u"Faucille"},
    {Article::DeLa, u"Coriandre"},
    {Article::DeL, u"Artichaut"},
    {Article::DeLa, u"Giroflée"},
    {Article::DeLa, u"Lavande"},
    {Article::Du, u"Chamois"},
    {Article::Du, u"Tabac"},
    {Article::DeLa, u"Groseille"},
    {Article::DeLa, u"Gesse"},
    {Article::DeLa, u"Cerise"},
    {Article::Du, u"Parc"},
    {Article::DeLa, u"Menthe"},
    {Article::Du, u"Cumin"},
    {Article::Du, u"Haricot"},
    {Article::DeL, u"Orcanète"},
    {Article::DeLa, u"Pintade"},
    {Article::DeLa, u"Sauge"},
    {Article::DeL, u"Ail"},
    {Article::DeLa, u"Vesce"},
    {Article::Du, u"Blé"},
    {Article::DeLa, u"Chalémie"},
    // Thermidor
    {Article::DeL, u"Épautre"},
    {Article::Du, u"Bouillon-blanc"},
    {Article::Du, u"Melon"},
    {Article::DeL, u"Ivraie"},
    {Article::Du, u"Bélier"},
    {Article::DeLa, u"Prèle"},
    {Article::DeL, u"Armoise"},
    {Article::Du, u"Carthame"},
    {Article::DeLa, u"Mûre"},
    {Article::DeL, u"Arrosoir"},
    {Article::Du, u"Panis"},
    {Article::Du, u"Salicor"},
    {Article::DeL, u"Abricot"},
    {Article::Du, u"Basilic"},
    {Article::DeLa, u"Brebis"},
    {Article::DeLa, u"Guimauve"},
    {Article::Du, u"Lin"},
    {Article::DeL, u"Amande"},
    {Article::DeLa, u"Gentiane"},
    {Article::DeL, u"Écluse"},
    {Article::DeLa, u"Carline"},
    {Article::Du, u"Câprier"},
    {Article::DeLa, u"Lentille"},
    {Article::DeL, u"Aunée"},
    {Article::DeLa, u"Loutre"},
    {Article::Du, u"Myrte"},
    {Article::Du, u"Colza"},
    {Article::Du, u"Lupin"},
    {Article::Du, u"Coton"},
    {Article::Du, u"Moulin"},
    // Fructidor
    {Article::DeLa, u"Prune"},
    {Article::Du, u"Millet"},
    {Article::Du, u"Lycoperdon"},
    {Article::DeL, u"Escourgeon"},
    {Article::Du, u"Saumon"},
    {Article::DeLa, u"Tubéreuse"},
    {Article::Du, u"Sucrion"},
    {Article::DeL, u"Apocyn"},
    {Article::DeLa, u"Réglisse"},
    {Article::DeL, u"Échelle"},
    {Article::DeLa, u"Pastèque"},
    {Article::Du, u"Fenouil"},
    {Article::DeL, u"Épine-vinette"},
    {Article::DeLa, u"Noix"},
    {Article::DeLa, u"Truite"},
    {Article::Du, u"Citron"},
    {Article::DeLa, u"Cardère"},
    {Article::Du, u"Nerprun"},
    {Article::Du, u"Tagette"},
    {Article::DeLa, u"Hotte"},
    {Article::DeL, u"Églantier"},
    {Article::DeLa, u"Noisette"},
    {Article::Du, u"Houblon"},
    {Article::Du, u"Sorgho"},
    {Article::DeL, u"Écrevisse"},
    {Article::DeLa, u"Bagarade"},
    {Article::DeLa, u"Verge-d'or"},
    {Article::Du, u"Maïs"},
    {Article::Du, u"Marron"},
    {Article::Du, u"Panier"},
    // Les jours complémentaires
    {Article::DeLa, u"Vertu"},
    {Article::Du, u"Génie"},
    {Article::Du, u"Travail"},
    {Article::DeL, u"Opinion"},
    {Article::Des, u"Récompenses"},
    {Article::DeLa, u"Révolution"},
}};

constexpr std::array<QStringView, DecadeDays> DecadeDayNames{
    u"primidi", u"duodi",   u"tridi",  u"quartidi", u"quintidi",
    u"sextidi", u"septidi", u"octidi", u"nonidi",   u"décadi"};

constexpr std::array<QStringView, Months + 1> MonthNames{u"vendémiaire",
                                                         u"brumaire",
                                                         u"frimaire",
                                                         u"nivôse",
                                                         u"pluviôse",
                                                         u"ventôse",
                                                         u"germinal",
                                                         u"floréal",
                                                         u"prairial",
                                                         u"messidor",
                                                         u"thermidor",
                                                         u"fructidor",
                                                         u"jours complémentaires"};

constexpr std::array<QStringView, 4> ArticleTexts{u"du ", u"de la ", u"de l'", u"des "};

// "%1" the day's rank in its décade, "%2" the décade's ordinal.
const QString DecadePlace = QStringLiteral("%1 de la %2 décade");
const QString FirstFeminine = QStringLiteral("1re");
const QString DayNamePrefix = QStringLiteral("jour ");
const QString YearPrefix = QStringLiteral(" an ");
const QString ComplementaryDaySuffix = QStringLiteral(" jour complémentaire");

const YearStart *StartOf(int year)
{
    for (const YearStart &start : YearStarts) {
        if (start.year == year)
            return &start;
    }
    return nullptr;
}

QDate CivilDate(CivilDay civil)
{
    return QDate(civil.year, civil.month, civil.day);
}

// Whether the calendar was used on that day of the year, the year being one it numbered.
bool WasUsed(int year, int dayOfYear)
{
    if (year >= 1 && year < LastYearOfTheRepublic)
        return true;
    if (year == LastYearOfTheRepublic)
        return dayOfYear <= LastDayOfYearXIV;
    if (year == CommuneYear)
        return dayOfYear >= CommuneFirstDayOfYear && dayOfYear <= CommuneLastDayOfYear;
    return false;
}

int DaysInYear(int year)
{
    return Months * MonthDays + (IsSextile(year) ? SextileComplementaryDays : ComplementaryDays);
}

QString RomanNumeral(int number)
{
    static constexpr std::array<std::pair<int, QStringView>, 13> Values{{{1000, u"M"},
                                                                         {900, u"CM"},
                                                                         {500, u"D"},
                                                                         {400, u"CD"},
                                                                         {100, u"C"},
                                                                         {90, u"XC"},
                                                                         {50, u"L"},
                                                                         {40, u"XL"},
                                                                         {10, u"X"},
                                                                         {9, u"IX"},
                                                                         {5, u"V"},
                                                                         {4, u"IV"},
                                                                         {1, u"I"}}};
    QString text;
    for (const auto &[value, letters] : Values) {
        while (number >= value) {
            text += letters;
            number -= value;
        }
    }
    return text;
}

} // namespace

std::optional<RepublicanDate> RepublicanDateOf(QDate day)
{
    if (!day.isValid())
        return std::nullopt;
    for (const YearStart &start : YearStarts) {
        const qint64 offset = CivilDate(start.newYear).daysTo(day);
        if (offset < 0 || offset >= DaysInYear(start.year))
            continue;
        const int dayOfYear = static_cast<int>(offset) + 1;
        if (!WasUsed(start.year, dayOfYear))
            return std::nullopt;
        return RepublicanDate{start.year, (dayOfYear - 1) / MonthDays + 1,
                              (dayOfYear - 1) % MonthDays + 1};
    }
    return std::nullopt;
}

QDate RealDayOf(const RepublicanDate &date)
{
    const YearStart *start = StartOf(date.year);
    if (start == nullptr || date.day < 1 || date.month < 1 || date.month > ComplementaryMonth)
        return {};
    const int last = date.month == ComplementaryMonth
                         ? (IsSextile(date.year) ? SextileComplementaryDays : ComplementaryDays)
                         : MonthDays;
    if (date.day > last || !WasUsed(date.year, DayOfYear(date)))
        return {};
    return CivilDate(start->newYear).addDays(DayOfYear(date) - 1);
}

QList<RepublicanUse> RepublicanUses()
{
    return {{RealDayOf({1, 1, 1}), RealDayOf({LastYearOfTheRepublic, 4, 10})},
            {RealDayOf({CommuneYear, 8, 16}), RealDayOf({CommuneYear, 9, 4})}};
}

bool HasConcordance(int gregorianYear)
{
    const QList<RepublicanUse> uses = RepublicanUses();
    return std::ranges::any_of(uses, [gregorianYear](const RepublicanUse &use) {
        return gregorianYear >= use.first.year() && gregorianYear <= use.last.year();
    });
}

QList<ConcordanceDay> ConcordanceOf(int gregorianYear)
{
    QList<ConcordanceDay> days;
    if (!HasConcordance(gregorianYear))
        return days;
    const QList<RepublicanUse> uses = RepublicanUses();
    const QDate end(gregorianYear + 1, 1, 1);
    for (QDate day(gregorianYear, 1, 1); day < end; day = day.addDays(1)) {
        const std::optional<RepublicanDate> date = RepublicanDateOf(day);
        if (!date)
            continue;
        UseMark mark = UseMark::None;
        for (const RepublicanUse &use : uses) {
            if (day == use.first)
                mark = UseMark::FirstDay;
            else if (day == use.last)
                mark = UseMark::LastDay;
        }
        if (date->day == 1 || date->month == ComplementaryMonth || mark != UseMark::None)
            days.append({day, *date, mark});
    }
    return days;
}

bool IsSextile(int year)
{
    const YearStart *start = StartOf(year);
    return start != nullptr && start->sextile;
}

QDate NewYearOf(int year)
{
    const YearStart *start = StartOf(year);
    return start == nullptr ? QDate() : CivilDate(start->newYear);
}

QString RepublicanYearText(int year)
{
    // The Commune wrote its year in Arabic numerals ("an 79"), the Republic its own in Roman.
    return year >= CommuneYear ? QString::number(year) : RomanNumeral(year);
}

QString RepublicanDateText(const RepublicanDate &date)
{
    const QString year = YearPrefix + RepublicanYearText(date.year);
    if (date.month == ComplementaryMonth)
        return FrenchOrdinal(date.day) % ComplementaryDaySuffix % year;
    const QString day = date.day == 1 ? FrenchOrdinal(1) : QString::number(date.day);
    return day % u' ' % MonthNames[static_cast<std::size_t>(date.month - 1)] % year;
}

QString DecadePlaceText(const RepublicanDate &date)
{
    if (date.month == ComplementaryMonth)
        return DayNameText(date);
    // A décade is feminine: its first is the "1re".
    const int decade = (date.day - 1) / DecadeDays + 1;
    return DecadePlace.arg(DecadeDayName(date),
                           decade == 1 ? FirstFeminine : FrenchOrdinal(decade));
}

QStringView DecreeDayName(const RepublicanDate &date)
{
    return DayNames[static_cast<std::size_t>(DayOfYear(date) - 1)].name;
}

QString DayNameText(const RepublicanDate &date)
{
    const DayName &name = DayNames[static_cast<std::size_t>(DayOfYear(date) - 1)];
    // The names of plants, animals and tools in lower case, as a sentence writes them; those of
    // the jours complémentaires, the virtues they celebrate, keep their capital.
    const QString written =
        date.month == ComplementaryMonth ? name.name.toString() : name.name.toString().toLower();
    return DayNamePrefix % ArticleTexts[static_cast<std::size_t>(name.article)] % written;
}

QStringView DecadeDayName(const RepublicanDate &date)
{
    if (date.month == ComplementaryMonth)
        return {};
    return DecadeDayNames[static_cast<std::size_t>((date.day - 1) % DecadeDays)];
}

QStringView RepublicanMonthName(int month)
{
    return MonthNames[static_cast<std::size_t>(month - 1)];
}

// Reading a typed Republican date.

namespace
{

// The reasons a typed Republican date is refused, each a clause that follows the typed text
// and "n'est pas un jour du calendrier républicain : ". "%1" the year as the calendar wrote it.
const QString NotReadable = QStringLiteral(
    "une date républicaine s'écrit « 12 pluviôse an III », « 1er vendémiaire an II » ou "
    "« 2e jour complémentaire an II »");
const QString NoYear = QStringLiteral("l'année manque (« 12 pluviôse an III »)");
const QString NoYearZero =
    QStringLiteral("il n'y a pas d'an 0, l'an I commence le 1er vendémiaire (22 septembre 1792)");
const QString NoDayZero = QStringLiteral("il n'y a pas de jour 0 dans un mois républicain");
const QString ThirtyDays = QStringLiteral("un mois républicain n'a que trente jours");
const QString SixDaysAtMost = QStringLiteral(
    "une année républicaine n'a que cinq jours complémentaires, six dans une année sextile");
const QString NotSextile =
    QStringLiteral("l'an %1 n'était pas sextile, il n'a eu que cinq jours complémentaires");
const QString YearXIVEnded = QStringLiteral(
    "l'an XIV s'est terminé le 10 nivôse (31 décembre 1805), le calendrier grégorien reprenant "
    "le lendemain, 1er janvier 1806");
const QString YearNotUsed = QStringLiteral(
    "il n'était pas en usage en l'an %1 ; il a pris fin le 10 nivôse an XIV (31 décembre 1805), "
    "et la Commune de Paris ne l'a repris que du 16 floréal au 4 prairial an 79 (du 6 au "
    "24 mai 1871)");
const QString CommuneDaysOnly = QStringLiteral(
    "la Commune de Paris n'a daté ses actes en calendrier républicain que du 16 floréal au "
    "4 prairial an 79 (du 6 au 24 mai 1871)");
// "%1" the date, "%2" its décade's day, "%3" the one typed.
const QString WrongDecadeDay = QStringLiteral("le %1 est un %2, non un %3");
const QString NoDecadeOfComplementary =
    QStringLiteral("un jour complémentaire n'appartient à aucune décade, il n'a pas de nom de "
                   "primidi à décadi");
// "%1" the numeral as typed.
const QString NotRoman = QStringLiteral("« %1 » n'est pas un nombre romain bien formé");

// The typed text in lower case without accents, ligatures or typographic apostrophes, cut into
// words; an apostrophe stays at the end of its word ("l'").
QStringList Words(QStringView text)
{
    QString folded;
    for (const QChar c : QString(text.toString().normalized(QString::NormalizationForm_D))) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar lower = c.toLower();
        if (lower == u'œ')
            folded += u"oe";
        else if (lower == u'æ')
            folded += u"ae";
        else if (lower == u'’' || lower == u'ʼ' || lower == u'‘' || lower == u'\'')
            folded += u"' ";
        else if (lower.isLetterOrNumber())
            folded += lower;
        else
            folded += u' ';
    }
    QStringList words = folded.split(u' ', Qt::SkipEmptyParts);
    // The apostrophe was followed by a blank: join it back to its word.
    QStringList joined;
    for (const QString &word : words) {
        if (word == u"'" && !joined.isEmpty())
            joined.last() += u'\'';
        else
            joined.append(word);
    }
    return joined;
}

QString Folded(QStringView name)
{
    return Words(name).join(u' ');
}

// The number of a word of ASCII digits, capped so that a huge one stays huge; -1 for another
// word.
int DigitsValue(const QString &word)
{
    if (word.isEmpty())
        return -1;
    long long value = 0;
    for (const QChar c : word) {
        if (c < u'0' || c > u'9')
            return -1;
        value = qMin(value * 10 + (c.unicode() - u'0'), 1'000'000'000LL);
    }
    return static_cast<int>(value);
}

// The value of a Roman numeral written as Roman numerals are (canonical), 0 when the word is
// made of Roman letters but is not one, -1 for another word.
int RomanValue(const QString &word)
{
    static const QString Letters = QStringLiteral("ivxlcdm");
    static constexpr std::array<int, 7> Values{1, 5, 10, 50, 100, 500, 1000};
    if (word.isEmpty() || word.size() > 16)
        return -1;
    int total = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const qsizetype index = Letters.indexOf(word[i]);
        if (index < 0)
            return -1;
        const qsizetype next = i + 1 < word.size() ? Letters.indexOf(word[i + 1]) : -1;
        const int value = Values[static_cast<std::size_t>(index)];
        total += next >= 0 && Values[static_cast<std::size_t>(next)] > value ? -value : value;
    }
    return total > 0 && RomanNumeral(total).toLower() == word ? total : 0;
}

// The ordinals of the jours complémentaires, and the first day of a month, as words.
struct OrdinalWord {
    QStringView word;
    int value;
};
constexpr std::array<OrdinalWord, 9> OrdinalWords{{{u"premier", 1},
                                                   {u"deuxieme", 2},
                                                   {u"second", 2},
                                                   {u"troisieme", 3},
                                                   {u"quatrieme", 4},
                                                   {u"cinquieme", 5},
                                                   {u"sixieme", 6},
                                                   {u"premiere", 1},
                                                   {u"seconde", 2}}};

// A day's rank: "12", "1er", "2e", "2eme", "2nd", "deuxieme"; -1 for another word.
int RankValue(const QString &word)
{
    for (const OrdinalWord &ordinal : OrdinalWords) {
        if (word == ordinal.word)
            return ordinal.value;
    }
    if (const int plain = DigitsValue(word); plain >= 0)
        return plain;
    for (const QStringView suffix : {u"er", u"re", u"eme", u"ieme", u"e", u"nd", u"d"}) {
        if (word.endsWith(suffix)) {
            if (const int value = DigitsValue(word.chopped(suffix.size())); value >= 0)
                return value;
        }
    }
    return -1;
}

// The names as typed words are compared with them, folded once: every text read, and every date
// --jour is given, asks whether one of its words is a month or a décade's day. Built on first use
// (thread-safe, as any function-local static) and never changed after.
template <std::size_t Count>
std::array<QString, Count> FoldedNames(const std::array<QStringView, Count> &names)
{
    std::array<QString, Count> folded;
    for (std::size_t i = 0; i < Count; ++i)
        folded[i] = Folded(names[i]);
    return folded;
}

// The 1-based place of `word` among the folded names' first `count`, 0 when it is none of them.
template <std::size_t Count>
int PlaceAmong(const std::array<QString, Count> &folded, std::size_t count, const QString &word)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (folded[i] == word)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int MonthOf(const QString &word)
{
    static const std::array<QString, Months + 1> FoldedMonths = FoldedNames(MonthNames);
    return PlaceAmong(FoldedMonths, Months, word);
}

int DecadeDayOf(const QString &word)
{
    static const std::array<QString, DecadeDays> FoldedDecadeDays = FoldedNames(DecadeDayNames);
    return PlaceAmong(FoldedDecadeDays, DecadeDays, word);
}

bool IsComplementaryWord(const QString &word)
{
    return word == u"complementaire" || word == u"complementaires" || word == u"sansculottide" ||
           word == u"sansculottides" || word == u"sanculottide" || word == u"sanculottides" ||
           word == u"culottide" || word == u"culottides";
}

// Reads words from the front of the list.
class WordReader
{
public:
    explicit WordReader(QStringList words) : m_words(std::move(words)) {}

    bool atEnd() const { return m_next >= m_words.size(); }
    QString peek(qsizetype ahead = 0) const
    {
        return m_next + ahead < m_words.size() ? m_words[m_next + ahead] : QString();
    }
    void skip(qsizetype count = 1) { m_next += count; }
    // Takes the words if they come next.
    bool take(std::initializer_list<QStringView> expected)
    {
        qsizetype i = 0;
        for (const QStringView word : expected) {
            if (peek(i) != word)
                return false;
            ++i;
        }
        skip(i);
        return true;
    }

private:
    QStringList m_words;
    qsizetype m_next = 0;
};

// The number of the jour complémentaire named by the decree's words after "jour" or "fête"
// ("de la vertu"), 0 when they name none.
int ComplementaryByName(WordReader &reader)
{
    // The decree's names of the jours complémentaires as words, cut once (as MonthOf's).
    static const std::array<QStringList, SextileComplementaryDays> NamesAsWords = [] {
        std::array<QStringList, SextileComplementaryDays> cut;
        for (std::size_t day = 0; day < SextileComplementaryDays; ++day) {
            const DayName &name = DayNames[std::size_t{Months} * MonthDays + day];
            cut[day] = Words(ArticleTexts[static_cast<std::size_t>(name.article)].toString() +
                             name.name.toString());
        }
        return cut;
    }();
    for (std::size_t day = 0; day < SextileComplementaryDays; ++day) {
        const QStringList &words = NamesAsWords[day];
        qsizetype i = 0;
        while (i < words.size() && reader.peek(i) == words[i])
            ++i;
        if (i == words.size()) {
            reader.skip(i);
            return static_cast<int>(day) + 1;
        }
    }
    return 0;
}

// The text names a Republican month, a jour complémentaire or a décade's day.
bool LooksRepublican(const QStringList &words)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (MonthOf(words[i]) != 0 || DecadeDayOf(words[i]) != 0 || IsComplementaryWord(words[i]))
            return true;
        if (words[i] == u"jour" || words[i] == u"fete") {
            // The words after it, shared rather than copied: a text of many "jour" stays linear.
            WordReader rest(words);
            rest.skip(i + 1);
            if (ComplementaryByName(rest) != 0)
                return true;
        }
    }
    return false;
}

RepublicanRefusal Refusal(const QString &reason)
{
    return {reason};
}

// The year's number after "an": Roman or Arabic; 0 for a malformed Roman one (the refusal then
// names it), -1 for no number at all.
int YearValue(const QString &word)
{
    if (const int arabic = DigitsValue(word); arabic >= 0)
        return arabic;
    return RomanValue(word);
}

// The checks of a date read from its words, in the order a user would want them told.
std::variant<QDate, RepublicanRefusal> DayOfReadDate(const RepublicanDate &date, int decadeDay)
{
    const bool complementary = date.month == ComplementaryMonth;
    if (date.day == 0)
        return Refusal(NoDayZero);
    if (!complementary && date.day > MonthDays)
        return Refusal(ThirtyDays);
    if (complementary && date.day > SextileComplementaryDays)
        return Refusal(SixDaysAtMost);
    if (date.year == 0)
        return Refusal(NoYearZero);
    if (StartOf(date.year) == nullptr || date.year > CommuneYear ||
        (date.year > LastYearOfTheRepublic && date.year < CommuneYear))
        return Refusal(YearNotUsed.arg(RepublicanYearText(date.year)));
    if (complementary && date.day == SextileComplementaryDays && !IsSextile(date.year))
        return Refusal(NotSextile.arg(RepublicanYearText(date.year)));
    if (date.year == LastYearOfTheRepublic && DayOfYear(date) > LastDayOfYearXIV)
        return Refusal(YearXIVEnded);
    if (date.year == CommuneYear && !WasUsed(date.year, DayOfYear(date)))
        return Refusal(CommuneDaysOnly);
    if (decadeDay != 0) {
        if (complementary)
            return Refusal(NoDecadeOfComplementary);
        const int actual = (date.day - 1) % DecadeDays + 1;
        if (actual != decadeDay)
            return Refusal(WrongDecadeDay.arg(
                RepublicanDateText(date),
                DecadeDayNames[static_cast<std::size_t>(actual - 1)].toString(),
                DecadeDayNames[static_cast<std::size_t>(decadeDay - 1)].toString()));
    }
    return RealDayOf(date);
}

} // namespace

RepublicanReading ReadRepublicanDate(QStringView text)
{
    const QStringList words = Words(text);
    if (!LooksRepublican(words))
        return NotRepublican{};
    WordReader reader(words);
    reader.take({u"le"}) || reader.take({u"la"});
    int decadeDay = DecadeDayOf(reader.peek());
    if (decadeDay != 0)
        reader.skip();

    RepublicanDate date;
    if (reader.take({u"jour"}) || reader.take({u"fete"})) {
        // "jour de la Vertu", "fête du Génie"; "jour complémentaire 2".
        date.month = ComplementaryMonth;
        date.day = ComplementaryByName(reader);
        if (date.day == 0) {
            if (!IsComplementaryWord(reader.peek()))
                return Refusal(NotReadable);
            reader.skip();
            date.day = RankValue(reader.peek());
            if (date.day < 0)
                return Refusal(NotReadable);
            reader.skip();
        }
    } else {
        date.day = RankValue(reader.peek());
        if (date.day < 0)
            return Refusal(NotReadable);
        reader.skip();
        if (const int month = MonthOf(reader.peek()); month != 0) {
            date.month = month;
            reader.skip();
        } else if (reader.take({u"jour"}) || reader.take({u"jours"})) {
            if (!IsComplementaryWord(reader.peek()))
                return Refusal(NotReadable);
            reader.skip();
            date.month = ComplementaryMonth;
        } else if (IsComplementaryWord(reader.peek())) {
            // "2e sansculottide".
            reader.skip();
            date.month = ComplementaryMonth;
        } else {
            return Refusal(NotReadable);
        }
    }
    // "an III", "de l'an III", "l'an III".
    reader.take({u"de", u"l'"}) || reader.take({u"l'"});
    if (!reader.take({u"an"}))
        return Refusal(reader.atEnd() ? NoYear : NotReadable);
    const QString yearWord = reader.peek();
    const int year = YearValue(yearWord);
    if (year < 0)
        return Refusal(yearWord.isEmpty() ? NoYear : NotReadable);
    if (year == 0 && DigitsValue(yearWord) != 0)
        return Refusal(NotRoman.arg(yearWord.toUpper()));
    reader.skip();
    date.year = year;
    // "an III de la République française", "an 3 de la Révolution".
    if (reader.take({u"de", u"la", u"republique"}))
        reader.take({u"francaise"});
    else
        reader.take({u"de", u"la", u"revolution"});
    if (!reader.atEnd())
        return Refusal(NotReadable);
    const std::variant<QDate, RepublicanRefusal> day = DayOfReadDate(date, decadeDay);
    if (const QDate *real = std::get_if<QDate>(&day))
        return *real;
    return std::get<RepublicanRefusal>(day);
}
