// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "feasts.h"
#include "fixed_days.h"
#include "nearest_names.h"
#include "reference_easter.h"
#include "reference_fixed_days.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <optional>

// The fixed days against the tests' own table of the published calendars
// (reference_fixed_days.h), the Annonciation's transfer against the reference Easter, and the
// names a person types.

namespace
{

constexpr std::array<Calendar, 2> LatinCalendars{Calendar::Gregorian, Calendar::Julian};

bool IsCivilDay(const char *word)
{
    return std::any_of(std::begin(ReferenceFixedDays::CivilDays),
                       std::end(ReferenceFixedDays::CivilDays),
                       [&](const char *civil) { return std::strcmp(civil, word) == 0; });
}

// The reference's date of `word` in `year`, in the numbers of `calendar`.
std::optional<QDate> ReferenceDate(const char *word, int year, Calendar calendar)
{
    if (calendar != Calendar::Gregorian && IsCivilDay(word))
        return std::nullopt;
    const QCalendar numbering(calendar == Calendar::Gregorian ? QCalendar::System::Gregorian
                                                              : QCalendar::System::Julian);
    for (const ReferenceFixedDays::Dated &dated : ReferenceFixedDays::Dates) {
        if (std::strcmp(dated.word, word) != 0 || year < dated.first || year > dated.last)
            continue;
        int day = dated.day;
        if (std::strcmp(word, "saint-mathias") == 0 &&
            year <= ReferenceFixedDays::LastLeapYearMathias && numbering.isLeapYear(year))
            day = 25;
        return QDate(year, dated.month, day, numbering);
    }
    return std::nullopt;
}

QDate Julian(int year, int month, int day)
{
    return QDate(year, month, day, QCalendar(QCalendar::System::Julian));
}

} // namespace

TEST(FixedDays, EveryDayOfEveryYearInBothCalendarsIsThePublishedOne)
{
    int compared = 0;
    int differences = 0;
    for (const FixedDayFacts &facts : FixedDayTable) {
        const QByteArray word = facts.word.toUtf8();
        for (const Calendar calendar : LatinCalendars) {
            // Each calendar over its own years: the Julian from 532.
            for (int year = YearsOf(calendar).first; year <= YearsOf(calendar).last; ++year) {
                ++compared;
                const std::optional<QDate> expected =
                    ReferenceDate(word.constData(), year, calendar);
                const std::optional<QDate> found = FixedDayDate(facts.day, year, calendar);
                if (found != expected) {
                    ++differences;
                    ADD_FAILURE() << word.constData() << ' ' << year << ' '
                                  << (calendar == Calendar::Julian ? "julien" : "gregorien");
                }
            }
        }
    }
    EXPECT_EQ(differences, 0);
    // 1583–4099 in the Gregorian calendar, 532–4099 in the Julian.
    EXPECT_EQ(compared, int(FixedDayTable.size()) * (2517 + 3568));
    // Every day of the reference is a row of the table.
    for (const ReferenceFixedDays::Dated &dated : ReferenceFixedDays::Dates) {
        EXPECT_TRUE(FixedDayNamed(QString::fromUtf8(dated.word))) << dated.word;
    }
}

TEST(FixedDays, NoDayInTheOrthodoxCalendar)
{
    EXPECT_FALSE(FixedDayDate(FixedDay::Noel, 2009, Calendar::Orthodox));
    EXPECT_TRUE(FixedDaysOn(QDate(2009, 1, 7), Calendar::Orthodox).isEmpty());
}

struct MathiasCase {
    const char *name;
    int year;
    Calendar calendar;
    QDate expected;
};

// 1700: a leap year of the Julian calendar only; 1900 neither's leap in the Gregorian; 1600 and
// 1968 leap years in both; 1969 the last year on 24 February, 1970 the first on 14 May.
const MathiasCase MathiasCases[] = {
    {"1700 Gregorian, no leap year", 1700, Calendar::Gregorian, QDate(1700, 2, 24)},
    {"1700 Julian, a leap year", 1700, Calendar::Julian, Julian(1700, 2, 25)},
    {"1900 Gregorian, no leap year", 1900, Calendar::Gregorian, QDate(1900, 2, 24)},
    {"1900 Julian, a leap year", 1900, Calendar::Julian, Julian(1900, 2, 25)},
    {"1600 Gregorian, a leap year", 1600, Calendar::Gregorian, QDate()},
    {"1604 Gregorian, a leap year", 1604, Calendar::Gregorian, QDate(1604, 2, 25)},
    {"1701 Julian, no leap year", 1701, Calendar::Julian, Julian(1701, 2, 24)},
    {"1968 Gregorian, a leap year", 1968, Calendar::Gregorian, QDate(1968, 2, 25)},
    {"1969 Gregorian, the last year of 24 February", 1969, Calendar::Gregorian, QDate(1969, 2, 24)},
    {"1970 Gregorian, the first year of 14 May", 1970, Calendar::Gregorian, QDate(1970, 5, 14)},
    {"2000 Gregorian, a leap year after 1969", 2000, Calendar::Gregorian, QDate(2000, 5, 14)},
};

TEST(FixedDays, SaintMathiasAfterTheBissextile)
{
    for (const MathiasCase &known : MathiasCases) {
        if (!known.expected.isValid())
            continue; // 1600 lies before the command line's years
        SCOPED_TRACE(known.name);
        EXPECT_EQ(FixedDayDate(FixedDay::SaintMathias, known.year, known.calendar), known.expected);
    }
}

TEST(FixedDays, TheAnnonciationIsCelebratedAfterTheQuasimodoWhenInHolyOrEasterWeek)
{
    int transferred = 0;
    for (const Calendar calendar : LatinCalendars) {
        const bool julian = calendar == Calendar::Julian;
        const QCalendar numbering(julian ? QCalendar::System::Julian
                                         : QCalendar::System::Gregorian);
        for (int year = YearsOf(calendar).first; year <= YearsOf(calendar).last; ++year) {
            const QDate easter = ReferenceEaster(year, julian);
            const QDate annonciation(year, 3, 25, numbering);
            std::optional<QDate> expected;
            if (easter.daysTo(annonciation) >= -7 && easter.daysTo(annonciation) <= 7)
                expected = easter.addDays(8);
            else if (annonciation.dayOfWeek() == Qt::Sunday)
                expected = annonciation.addDays(1);
            transferred += expected ? 1 : 0;
            EXPECT_EQ(CelebratedOn(FixedDay::Annonciation, year, calendar), expected) << year;
            // Acts mean 25 March whatever the celebration.
            EXPECT_EQ(FixedDayDate(FixedDay::Annonciation, year, calendar), annonciation);
        }
    }
    EXPECT_GT(transferred, 0);
    EXPECT_FALSE(CelebratedOn(FixedDay::Noel, 2008, Calendar::Gregorian));
    // 2008: Easter on 23 March, the Annonciation on Monday 31 March.
    EXPECT_EQ(CelebratedOn(FixedDay::Annonciation, 2008, Calendar::Gregorian), QDate(2008, 3, 31));
}

TEST(FixedDays, PublicHolidaysFollowTheLaws)
{
    for (const FixedDayFacts &facts : FixedDayTable) {
        const QByteArray word = facts.word.toUtf8();
        for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
            bool expected = false;
            for (const ReferenceFixedDays::Dated &holiday : ReferenceFixedDays::Holidays)
                expected = expected || (std::strcmp(holiday.word, word.constData()) == 0 &&
                                        year >= holiday.first && year <= holiday.last);
            ASSERT_EQ(IsFixedHoliday(facts.day, year, Calendar::Gregorian), expected)
                << word.constData() << ' ' << year;
            ASSERT_FALSE(IsFixedHoliday(facts.day, year, Calendar::Julian));
        }
    }
}

struct MovableHoliday {
    Feast feast;
    int year;
    bool holiday;
};

// The arrêté of 1802 for the Ascension, the law of 8 March 1886 for the two Mondays.
const MovableHoliday MovableHolidays[] = {
    {Feast::Ascension, 1801, false},       {Feast::Ascension, 1802, true},
    {Feast::LundiDePaques, 1850, false},   {Feast::LundiDePaques, 1885, false},
    {Feast::LundiDePaques, 1886, true},    {Feast::LundiDePentecote, 1885, false},
    {Feast::LundiDePentecote, 1886, true}, {Feast::LundiDePentecote, 2005, true},
    {Feast::LundiDePentecote, 4099, true}, {Feast::Paques, 2009, false},
    {Feast::LundiDePaques, 1583, false},
};

TEST(FixedDays, MovableHolidaysHaveEras)
{
    for (const MovableHoliday &known : MovableHolidays) {
        EXPECT_EQ(IsMovableHoliday(known.feast, known.year, Calendar::Gregorian), known.holiday)
            << FactsOf(known.feast).word.toString().toStdString() << ' ' << known.year;
        EXPECT_FALSE(IsMovableHoliday(known.feast, known.year, Calendar::Julian));
    }
}

TEST(FixedDays, EveryNameReadsBackAsItsDay)
{
    for (const FixedDayFacts &facts : FixedDayTable) {
        EXPECT_EQ(FixedDayNamed(facts.word), facts.day) << facts.word.toString().toStdString();
        for (std::size_t i = 0; i < facts.nameCount; ++i) {
            const QString name = facts.names[i].toString();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(FixedDayNamed(name), facts.day);
            EXPECT_EQ(FixedDayNamed(name.toUpper()), facts.day);
            // No fixed day's name is a movable day's.
            EXPECT_FALSE(FeastNamed(name, Tradition::Latin));
        }
    }
    for (const FeastFacts &movable : FeastTable) {
        EXPECT_FALSE(FixedDayNamed(movable.word));
        for (std::size_t i = 0; i < movable.eraCount; ++i)
            EXPECT_FALSE(FixedDayNamed(movable.eras[i].names.summary));
    }
}

struct TypedName {
    const char *typed;
    std::optional<FixedDay> day;
};

const TypedName TypedNames[] = {
    {"Saint-Martin", FixedDay::SaintMartin},
    {"saint martin d'hiver", FixedDay::SaintMartin},
    {"la Saint-Martin d’été", FixedDay::SaintMartinDEte},
    {"saint-martin-d-ete", FixedDay::SaintMartinDEte},
    {"la Toussaint", FixedDay::Toussaint},
    {"TOUSSAINT", FixedDay::Toussaint},
    {"Notre-Dame de mars", FixedDay::Annonciation},
    {"Annonciation", FixedDay::Annonciation},
    {"Purification", FixedDay::Chandeleur},
    {"les Rois", FixedDay::Epiphanie},
    {"Rois", FixedDay::Epiphanie},
    {"l'Épiphanie", FixedDay::Epiphanie},
    {"epiphanie", FixedDay::Epiphanie},
    {"Noel", FixedDay::Noel},
    {"la Saint-Jean", FixedDay::SaintJeanBaptiste},
    {"Saint Jean-Baptiste", FixedDay::SaintJeanBaptiste},
    {"Sainte-Pernelle", FixedDay::SaintePetronille},
    {"Saint-Pierre-ès-liens", FixedDay::SaintPierreEsLiens},
    {"jour des Morts", FixedDay::Morts},
    {"", std::nullopt},
    {"la", std::nullopt},
    {"paques", std::nullopt},
    {"saint-inconnu", std::nullopt},
};

TEST(FixedDays, TypedNames)
{
    for (const TypedName &known : TypedNames) {
        EXPECT_EQ(FixedDayNamed(QString::fromUtf8(known.typed)), known.day) << known.typed;
    }
}

TEST(FixedDays, NamesAfterOf)
{
    EXPECT_EQ(NameAfterOf(FactsOf(FixedDay::SaintJeanBaptiste)), u"de la Saint-Jean-Baptiste");
    EXPECT_EQ(NameAfterOf(FactsOf(FixedDay::Noel)), u"de Noël");
    EXPECT_EQ(NameAfterOf(FactsOf(FixedDay::Assomption)), u"de l'Assomption");
    EXPECT_EQ(NameAfterOf(FactsOf(FixedDay::Innocents)), u"des Innocents");
    EXPECT_EQ(NameAfterOf(FactsOf(FixedDay::Morts)), u"du jour des Morts");
    EXPECT_EQ(CapitalizedName(FactsOf(FixedDay::SaintMartin)), u"La Saint-Martin d'hiver");
    EXPECT_TRUE(HasPluralName(FactsOf(FixedDay::Innocents)));
    EXPECT_FALSE(HasPluralName(FactsOf(FixedDay::Toussaint)));
}

struct KnownRelations {
    const char *name;
    QDate day;
    Calendar calendar;
    QList<FixedOnDay> relations;
};

const KnownRelations Relations[] = {
    {"the eve of the Saint-Jean-Baptiste",
     QDate(1650, 6, 23),
     Calendar::Gregorian,
     {{FixedDay::SaintJeanBaptiste, FixedRelation::Vigil}}},
    {"Saint-Étienne, the morrow of Noël",
     QDate(1650, 12, 26),
     Calendar::Gregorian,
     {{FixedDay::SaintEtienne, FixedRelation::TheDay}, {FixedDay::Noel, FixedRelation::Morrow}}},
    {"the Circoncision, the octave of Noël of the year before",
     QDate(1651, 1, 1),
     Calendar::Gregorian,
     {{FixedDay::Circoncision, FixedRelation::TheDay}, {FixedDay::Noel, FixedRelation::Octave}}},
    {"the octave of the Saint-Jean-Baptiste in 1955",
     QDate(1955, 7, 1),
     Calendar::Gregorian,
     {{FixedDay::SaintJeanBaptiste, FixedRelation::Octave}}},
    {"no octave of the Saint-Jean-Baptiste after 1955", QDate(1956, 7, 1), Calendar::Gregorian, {}},
    {"a Julian Saint-Martin",
     Julian(1650, 11, 11),
     Calendar::Julian,
     {{FixedDay::SaintMartin, FixedRelation::TheDay}}},
    // 11 November 1650 Gregorian is 1 November Julian.
    {"the Gregorian Saint-Martin is the Julian Toussaint",
     QDate(1650, 11, 11),
     Calendar::Julian,
     {{FixedDay::Toussaint, FixedRelation::TheDay}}},
    {"the vigil of Saint Mathias in a leap year",
     QDate(1704, 2, 24),
     Calendar::Gregorian,
     {{FixedDay::SaintMathias, FixedRelation::Vigil}}},
    {"the Armistice beside the Saint-Martin",
     QDate(1950, 11, 11),
     Calendar::Gregorian,
     {{FixedDay::SaintMartin, FixedRelation::TheDay},
      {FixedDay::Armistice, FixedRelation::TheDay}}},
    {"the Julian calendar keeps no civil day",
     Julian(1950, 11, 11),
     Calendar::Julian,
     {{FixedDay::SaintMartin, FixedRelation::TheDay}}},
};

TEST(FixedDays, VigilsMorrowsAndOctaves)
{
    for (const KnownRelations &known : Relations) {
        SCOPED_TRACE(known.name);
        EXPECT_EQ(FixedRelationsOn(known.day, known.calendar), known.relations);
    }
    EXPECT_TRUE(FixedRelationsOn(QDate(), Calendar::Gregorian).isEmpty());
}

struct NearCase {
    const char *typed;
    QStringList nearestFirst;
};

TEST(NearestNames, TheNearestComeFirst)
{
    QStringList words;
    for (const FeastFacts &facts : FeastTable)
        words.append(facts.word.toString());
    const NearCase cases[] = {
        {"paque", {QStringLiteral("paques")}},
        {"mardigras", {QStringLiteral("mardi-gras")}},
        {"sacrecoeur", {QStringLiteral("sacre-coeur")}},
        {"Pentecôte", {QStringLiteral("pentecote")}},
        {"quasimdoo", {QStringLiteral("quasimodo")}},
    };
    for (const NearCase &near : cases) {
        const QStringList found = NearestNames(QString::fromUtf8(near.typed), words);
        ASSERT_FALSE(found.isEmpty()) << near.typed;
        EXPECT_EQ(found.first(), near.nearestFirst.first()) << near.typed;
        EXPECT_LE(found.size(), NearestNamesOffered);
    }
    EXPECT_TRUE(NearestNames(u"xqzwy", words).isEmpty());
    EXPECT_TRUE(NearestNames(u"", words).isEmpty());
    EXPECT_TRUE(NearestNames(QString(100000, u'a'), words).isEmpty());
    EXPECT_EQ(NearestNames(u"paques", {u"paques"_qs, u"paques"_qs}), QStringList{u"paques"_qs});
}
