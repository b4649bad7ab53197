// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "sunday_place.h"

#include "feasts.h"

#include <array>

namespace
{

// Innocent XIII extended the Saint Nom de Jésus to the whole Church on 20 December 1721, on the
// 2nd Sunday after the Épiphanie; Pius X's motu proprio Abhinc duos annos (23 October 1913) put
// it on the Sunday between the Circumcision and the Épiphanie from 1914; Benedict XV made the
// Sainte Famille a feast of the whole Church in 1921, on the Sunday in the octave of the Épiphanie;
// the decree of 1955 on the rubrics kept only the octaves of Christmas, Easter and Pentecost, from
// 1956.
constexpr int HolyNameFrom = 1722;
constexpr int HolyNameOnSundayFrom = 1914;
const QString HolyName = QStringLiteral("fête du Saint Nom de Jésus");
constexpr int HolyFamilyFrom = 1921;
constexpr int WithoutAscensionOctaveFrom = 1956;
// The 2nd Sunday of Easter is also the Divine Miséricorde by the decree of 5 May 2000, the 3rd
// of ordinary time the dimanche de la Parole de Dieu by Aperuit illis (30 September 2019).
constexpr int DivineMercyFrom = 2001;
constexpr int WordOfGodFrom = 2020;

// In the days QDate counts (daysTo, addDays).
constexpr qint64 Week = 7;

// The names both eras give; "%1" the ordinal.
const QString EpiphanyName = QStringLiteral("Épiphanie");
const QString EasterName = QStringLiteral("Pâques");
const QString PentecostName = QStringLiteral("Pentecôte");
constexpr const char16_t *LentPattern = u"%1 dimanche de Carême";

// "%1" the ordinal.
QString Numbered(const char16_t *pattern, int number)
{
    return QString::fromUtf16(pattern).arg(FrenchOrdinal(number));
}

// The Sunday on or after the day.
QDate SundayFrom(QDate day)
{
    return WeekdayFrom(day, Qt::Sunday);
}

// What both eras need of the day's year: its numbering, Easter, Advent and, before the reform,
// the Septuagésime, as the feasts' table dates them.
struct LiturgicalYear {
    QCalendar numbering;
    int year;
    QDate easter;
    // The 1st Sunday of Advent: the fourth Sunday before Christmas.
    QDate advent;
    // Until the reform only; it ends the Sundays after the Épiphanie.
    std::optional<QDate> septuagesima;

    QDate on(int month, int day) const { return QDate(year, month, day, numbering); }
};

LiturgicalYear YearOf(QDate day, Calendar calendar)
{
    const QCalendar numbering = NumberingOf(calendar);
    const int year = day.year(numbering);
    const FeastDays feasts = YearFeastDays(static_cast<qint16>(year), calendar);
    return {numbering, year, feasts.easter, *feasts.day(Feast::Avent),
            feasts.day(Feast::Septuagesime)};
}

// Advent and Christmas, the end of the year in both eras; nothing before Advent.
std::optional<SundayPlace> YearsEnd(QDate sunday, const LiturgicalYear &year,
                                    const QStringList &octaveNames, SundayKind octaveKind)
{
    if (sunday < year.advent)
        return std::nullopt;
    const QDate christmas = year.on(12, 25);
    if (sunday == christmas)
        return SundayPlace{SundayKind::Christmas, 0, {QStringLiteral("Noël")}};
    if (sunday > christmas)
        return SundayPlace{octaveKind, 0, octaveNames};
    const int advent = static_cast<int>(year.advent.daysTo(sunday) / Week) + 1; // 1..4
    return SundayPlace{SundayKind::Advent, advent, {Numbered(u"%1 dimanche de l'Avent", advent)}};
}

SundayPlace TridentinePlace(QDate sunday, const LiturgicalYear &year)
{
    if (auto end = YearsEnd(sunday, year, {QStringLiteral("dimanche dans l'octave de Noël")},
                            SundayKind::ChristmasOctave))
        return *end;
    const qint64 fromEaster = year.easter.daysTo(sunday);
    const int dayOfMonth = sunday.day(year.numbering);
    const bool january = sunday.month(year.numbering) == 1;
    if (january && dayOfMonth == 1)
        return {SundayKind::Circumcision, 0, {QStringLiteral("Circoncision")}};
    if (january && dayOfMonth < 6) {
        QStringList names{QStringLiteral("dimanche après la Circoncision")};
        if (year.year >= HolyNameOnSundayFrom)
            names.append(HolyName);
        return {SundayKind::AfterCircumcision, 0, names};
    }
    if (january && dayOfMonth == 6)
        return {SundayKind::Epiphany, 0, {EpiphanyName}};
    // The Septuagésime, nine weeks before Easter, ends the Sundays after the Épiphanie (1 to 6);
    // before Gregory the Great, who has no Septuagésime, they go on to Lent.
    const QDate afterEpiphanyEnd =
        year.septuagesima ? *year.septuagesima : year.easter.addDays(-6 * Week);
    if (sunday < afterEpiphanyEnd) {
        const QDate first = SundayFrom(year.on(1, 7));
        const int number = static_cast<int>(first.daysTo(sunday) / Week) + 1;
        QStringList names{Numbered(u"%1 dimanche après l'Épiphanie", number)};
        if (number == 1 && year.year >= HolyFamilyFrom)
            names.append(QStringLiteral("fête de la Sainte Famille"));
        if (number == 2 && year.year >= HolyNameFrom && year.year < HolyNameOnSundayFrom)
            names.append(HolyName);
        return {SundayKind::AfterEpiphany, number, names};
    }
    const int weeks = static_cast<int>(fromEaster / Week); // -9..28
    switch (weeks) {
    case -9:
        return {SundayKind::Septuagesima, 0, {QStringLiteral("dimanche de la Septuagésime")}};
    case -8:
        return {SundayKind::Sexagesima, 0, {QStringLiteral("dimanche de la Sexagésime")}};
    case -7:
        return {SundayKind::Quinquagesima, 0, {QStringLiteral("dimanche de la Quinquagésime")}};
    case -6:
    case -5:
    case -4:
    case -3: {
        const int number = weeks + 7; // 1..4
        QStringList names{Numbered(LentPattern, number)};
        if (number == 4)
            names.append(QStringLiteral("dimanche de Lætare"));
        return {SundayKind::Lent, number, names};
    }
    case -2:
        return {SundayKind::Passion, 0, {QStringLiteral("dimanche de la Passion")}};
    case -1:
        return {SundayKind::PalmSunday, 0, {QStringLiteral("dimanche des Rameaux")}};
    case 0:
        return {SundayKind::Easter, 0, {EasterName}};
    case 1:
        return {
            SundayKind::AfterEaster,
            1,
            {QStringLiteral("dimanche de Quasimodo"), Numbered(u"%1 dimanche après Pâques", 1)}};
    case 2:
    case 3:
    case 4:
    case 5:
        return {SundayKind::AfterEaster, weeks, {Numbered(u"%1 dimanche après Pâques", weeks)}};
    case 6:
        return {SundayKind::AfterAscension,
                0,
                {year.year >= WithoutAscensionOctaveFrom
                     ? QStringLiteral("dimanche après l'Ascension")
                     : QStringLiteral("dimanche dans l'octave de l'Ascension")}};
    case 7:
        return {SundayKind::Pentecost, 0, {PentecostName}};
    default:
        break;
    }
    const int number = weeks - 7; // 1..28
    QStringList names{Numbered(u"%1 dimanche après la Pentecôte", number)};
    if (number == 1 && year.year >= TrinityEverywhere)
        names.prepend(QStringLiteral("dimanche de la Trinité"));
    return {SundayKind::AfterPentecost, number, names};
}

SundayPlace CurrentPlace(QDate sunday, const LiturgicalYear &year)
{
    if (auto end =
            YearsEnd(sunday, year, {QStringLiteral("Sainte Famille")}, SundayKind::HolyFamily))
        return *end;
    const qint64 fromEaster = year.easter.daysTo(sunday);
    const QDate epiphany = SundayFrom(year.on(1, 2));
    if (sunday < epiphany)
        return {SundayKind::MaryMotherOfGod, 0, {QStringLiteral("Sainte Marie, Mère de Dieu")}};
    if (sunday == epiphany)
        return {SundayKind::Epiphany, 0, {EpiphanyName}};
    // The Baptême du Seigneur is the Sunday after the Épiphanie, or the Monday after it when that
    // Sunday is 7 or 8 January; the 2nd Sunday of ordinary time is the next one.
    const bool baptismOnSunday = epiphany.day(year.numbering) <= 6;
    if (baptismOnSunday && sunday == epiphany.addDays(Week))
        return {SundayKind::BaptismOfTheLord, 0, {QStringLiteral("Baptême du Seigneur")}};
    const auto ordinaryTime = [&](int number) {
        QStringList names{Numbered(u"%1 dimanche du temps ordinaire", number)};
        if (number == 3 && year.year >= WordOfGodFrom)
            names.append(QStringLiteral("dimanche de la Parole de Dieu"));
        return SundayPlace{SundayKind::OrdinaryTime, number, names};
    };
    // Ordinary time before Lent ends with the Sunday before the Jour des Cendres.
    if (fromEaster < -6 * Week) {
        const QDate second = epiphany.addDays(2 * Week - (baptismOnSunday ? 0 : Week));
        return ordinaryTime(static_cast<int>(second.daysTo(sunday) / Week) + 2);
    }
    const int weeks = static_cast<int>(fromEaster / Week); // -6..29
    if (weeks < -1) {
        const int number = weeks + 7; // 1..5
        return {SundayKind::Lent, number, {Numbered(LentPattern, number)}};
    }
    switch (weeks) {
    case -1:
        return {SundayKind::PalmSunday,
                0,
                {QStringLiteral("dimanche des Rameaux et de la Passion du Seigneur")}};
    case 0:
        return {SundayKind::Easter, 0, {EasterName}};
    case 7:
        return {SundayKind::Pentecost, 0, {PentecostName}};
    case 8:
        return {SundayKind::Trinity, 0, {QStringLiteral("Sainte Trinité")}};
    case 9:
        return {SundayKind::CorpusChristi, 0, {QStringLiteral("Saint-Sacrement")}};
    default:
        break;
    }
    if (weeks < 7) {
        const int number = weeks + 1; // 2..7
        QStringList names{Numbered(u"%1 dimanche de Pâques", number)};
        if (number == 2 && year.year >= DivineMercyFrom)
            names.append(QStringLiteral("dimanche de la Divine Miséricorde"));
        return {SundayKind::EasterTime, number, names};
    }
    // After Pentecost the Sundays are counted back from the last before Advent, the 34th.
    const QDate christTheKing = year.advent.addDays(-Week);
    const int number = 34 - static_cast<int>(sunday.daysTo(christTheKing) / Week);
    if (sunday == christTheKing)
        return {SundayKind::ChristTheKing,
                number,
                {QStringLiteral("Christ, Roi de l'Univers"),
                 Numbered(u"%1 et dernier dimanche du temps ordinaire", number)}};
    return ordinaryTime(number);
}

// A Sunday the Lutheran church orders name by the first words of its Introit, at its place from
// Easter, and the name the Roman missal gives the same Sunday. The Introits are those of the
// medieval missal the orders kept (the Kirchenordnung of Strasbourg, 1598; Luther's Deutsche
// Messe, 1526): Quinquagesima became Estomihi, the 5th Sunday of Lent Judica.
struct IntroitSunday {
    int weeksFromEaster;
    SundayKind kind;
    int number;
    const char16_t *introit;
    const char16_t *romanName;
};

constexpr auto IntroitSundays = std::to_array<IntroitSunday>({
    {-9, SundayKind::Septuagesima, 0, u"dimanche Septuagesimae", u"dimanche de la Septuagésime"},
    {-8, SundayKind::Sexagesima, 0, u"dimanche Sexagesimae", u"dimanche de la Sexagésime"},
    {-7, SundayKind::Quinquagesima, 0, u"dimanche Estomihi", u"dimanche de la Quinquagésime"},
    {-6, SundayKind::Lent, 1, u"dimanche Invocavit", u"1er dimanche de Carême"},
    {-5, SundayKind::Lent, 2, u"dimanche Reminiscere", u"2e dimanche de Carême"},
    {-4, SundayKind::Lent, 3, u"dimanche Oculi", u"3e dimanche de Carême"},
    {-3, SundayKind::Lent, 4, u"dimanche Lætare", u"4e dimanche de Carême"},
    {-2, SundayKind::Lent, 5, u"dimanche Judica", u"5e dimanche de Carême"},
    {-1, SundayKind::PalmSunday, 0, u"dimanche Palmarum", u"dimanche des Rameaux"},
    {1, SundayKind::AfterEaster, 1, u"dimanche Quasimodogeniti", u"1er dimanche après Pâques"},
    {2, SundayKind::AfterEaster, 2, u"dimanche Misericordias Domini", u"2e dimanche après Pâques"},
    {3, SundayKind::AfterEaster, 3, u"dimanche Jubilate", u"3e dimanche après Pâques"},
    {4, SundayKind::AfterEaster, 4, u"dimanche Cantate", u"4e dimanche après Pâques"},
    {5, SundayKind::AfterEaster, 5, u"dimanche Rogate", u"5e dimanche après Pâques"},
    {6, SundayKind::AfterAscension, 0, u"dimanche Exaudi", u"dimanche après l'Ascension"},
});

// The Trinité, a week after Pentecost, begins the Sundays counted after it up to Advent.
constexpr int TrinityWeeksFromEaster = 8;

SundayPlace LutheranPlace(QDate sunday, const LiturgicalYear &year)
{
    if (auto end = YearsEnd(sunday, year, {QStringLiteral("dimanche après Noël")},
                            SundayKind::ChristmasOctave))
        return *end;
    const int dayOfMonth = sunday.day(year.numbering);
    const bool january = sunday.month(year.numbering) == 1;
    if (january && dayOfMonth == 1)
        return {SundayKind::Circumcision,
                0,
                {QStringLiteral("Nouvel An"), QStringLiteral("Circoncision")}};
    if (january && dayOfMonth < 6)
        return {SundayKind::AfterCircumcision, 0, {QStringLiteral("dimanche après le Nouvel An")}};
    if (january && dayOfMonth == 6)
        return {SundayKind::Epiphany, 0, {EpiphanyName}};
    const int weeks = static_cast<int>(year.easter.daysTo(sunday) / Week);
    if (sunday < year.easter && weeks < IntroitSundays.front().weeksFromEaster) {
        const QDate first = SundayFrom(year.on(1, 7));
        const int number = static_cast<int>(first.daysTo(sunday) / Week) + 1;
        return {SundayKind::AfterEpiphany,
                number,
                {Numbered(u"%1 dimanche après l'Épiphanie", number)}};
    }
    for (const IntroitSunday &row : IntroitSundays) {
        if (row.weeksFromEaster == weeks)
            return {row.kind,
                    row.number,
                    {QString::fromUtf16(row.introit), QString::fromUtf16(row.romanName)}};
    }
    if (weeks == 0)
        return {SundayKind::Easter, 0, {EasterName}};
    if (weeks == TrinityWeeksFromEaster - 1)
        return {SundayKind::Pentecost, 0, {PentecostName}};
    if (weeks == TrinityWeeksFromEaster)
        return {SundayKind::Trinity, 0, {QStringLiteral("dimanche de la Trinité")}};
    const int number = weeks - TrinityWeeksFromEaster; // 1..27
    return {SundayKind::AfterTrinity, number, {Numbered(u"%1 dimanche après la Trinité", number)}};
}

// The Orthodox cycle's numbered Sundays; "%1" the ordinal.
constexpr const char16_t *GreatLentPattern = u"%1 dimanche du Grand Carême";
constexpr const char16_t *PaschaPattern = u"%1 dimanche de Pâques";
constexpr const char16_t *AfterPentecostPattern = u"%1 dimanche après la Pentecôte";
// A row's name that begins so is written in lower case after a Sunday's number, as the Latin
// places are ("dimanche de Thomas").
const QString SundayWord = QStringLiteral("Dimanche ");

// The Julian Easter comes back to the same day every 532 years (the great paschal cycle): the
// Sundays of the first year before its Triodion are counted from the Easter of the year before.
constexpr int GreatPaschalCycle = 532;

// The weeks from Pascha to an Orthodox row's day, as the feasts' table dates it.
constexpr int WeeksFromPascha(Feast feast)
{
    return FactsOf(feast).eras[0].rule.days / int(Week);
}

QDate PaschaOf(int year)
{
    const int computed = EasterYears.contains(year) ? year : year + GreatPaschalCycle;
    const QDate pascha = YearFeastDays(static_cast<qint16>(computed), Calendar::Orthodox).easter;
    if (computed == year)
        return pascha;
    const QCalendar julian = NumberingOf(Calendar::Orthodox);
    return QDate(year, pascha.month(julian), pascha.day(julian), julian);
}

// The names of the Orthodox rows kept on the Sunday that year, in their era, each with its other
// names: "dimanche de Thomas".
QStringList KeptNames(QDate sunday)
{
    QStringList names;
    for (const FeastOnDay &on : FeastsOn(sunday, Calendar::Orthodox)) {
        QString name = on.era->names.summary.toString();
        if (name.startsWith(SundayWord))
            name[0] = name[0].toLower();
        names.append(name);
        for (const QStringView other : OtherNamesOf(on.feast)) {
            if (!names.contains(other))
                names.append(other.toString());
        }
    }
    return names;
}

// A numbered Sunday's place: its number's name first, then the names of the rows kept on it.
SundayPlace NumberedPlace(SundayKind kind, int number, const char16_t *pattern,
                          const QStringList &kept)
{
    QStringList names{Numbered(pattern, number)};
    for (const QString &name : kept) {
        if (!names.contains(name))
            names.append(name);
    }
    return {kind, number, names};
}

SundayPlace OrthodoxPlace(QDate sunday)
{
    const QCalendar julian = NumberingOf(Calendar::Orthodox);
    const int year = sunday.year(julian);
    const int weeks = static_cast<int>(PaschaOf(year).daysTo(sunday) / Week);
    const QStringList kept = KeptNames(sunday);
    const int triodion = WeeksFromPascha(Feast::PublicainEtPharisien);
    const int lent = WeeksFromPascha(Feast::Orthodoxie);
    const int pentecost = WeeksFromPascha(Feast::PentecoteOrthodoxe);
    // Before the Triodion, or on one of its Sundays not yet kept, the Sundays after the last
    // Pentecost go on.
    if (weeks < lent && (weeks < triodion || kept.isEmpty())) {
        const int since = static_cast<int>(PaschaOf(year - 1).daysTo(sunday) / Week);
        return NumberedPlace(SundayKind::AfterPentecost, since - pentecost, AfterPentecostPattern,
                             kept);
    }
    if (weeks < lent)
        return {SundayKind::Triodion, weeks - triodion + 1, kept};
    if (weeks < WeeksFromPascha(Feast::RameauxOrthodoxes))
        return NumberedPlace(SundayKind::Lent, weeks - lent + 1, GreatLentPattern, kept);
    if (weeks < 0)
        return {SundayKind::PalmSunday, 0, kept};
    if (weeks == 0)
        return {SundayKind::Easter, 0, kept};
    if (weeks < pentecost)
        return NumberedPlace(SundayKind::EasterTime, weeks + 1, PaschaPattern, kept);
    if (weeks == pentecost)
        return {SundayKind::Pentecost, 0, kept};
    return NumberedPlace(SundayKind::AfterPentecost, weeks - pentecost, AfterPentecostPattern,
                         kept);
}

} // namespace

// The Roman calendar of 1969 is in force from 1 January of the year after the feasts' table's
// last year before the reform (BeforeTheReform).
std::optional<SundayPlace> SundayPlaceOf(QDate day, Calendar calendar, SundayReckoning reckoning)
{
    if (day.dayOfWeek() != Qt::Sunday)
        return std::nullopt;
    if (FactsOf(calendar).tradition == Tradition::Orthodox)
        return OrthodoxPlace(day);
    const LiturgicalYear year = YearOf(day, calendar);
    if (reckoning == SundayReckoning::Lutheran)
        return LutheranPlace(day, year);
    return year.year <= BeforeTheReform ? TridentinePlace(day, year) : CurrentPlace(day, year);
}

QString FrenchOrdinal(int number)
{
    return QString::number(number) + (number == 1 ? QStringLiteral("er") : QStringLiteral("e"));
}
