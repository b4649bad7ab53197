// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "feast_lines.h"
#include "feasts.h"

#include <gtest/gtest.h>

#include <optional>

// The movable cycle's days at the edges of their eras, against dates published elsewhere (the
// law of 1950 and the calendars that apply it, the first feast of Christ the King, the rules of
// the Ember days as the missals state them); the whole range is compared with dateutil, gcal,
// Emacs and romcal by the command line's checks.

namespace
{

const QLocale French(QLocale::French, QLocale::France);

struct KnownDay {
    const char *name;
    Feast feast;
    qint16 year;
    Calendar calendar;
    std::optional<QDate> first; // none: not kept that year
};

const KnownDay KnownDays[] = {
    // Law 50-577: the last Sunday of May, the first of June when that Sunday is Pentecost.
    {"MothersDayPentecostOn31May2020", Feast::FeteDesMeres, 2020, Calendar::Gregorian,
     QDate(2020, 6, 7)},
    {"MothersDayPentecostOn28May2023", Feast::FeteDesMeres, 2023, Calendar::Gregorian,
     QDate(2023, 6, 4)},
    {"MothersDay2024", Feast::FeteDesMeres, 2024, Calendar::Gregorian, QDate(2024, 5, 26)},
    {"MothersDay2032", Feast::FeteDesMeres, 2032, Calendar::Gregorian, QDate(2032, 5, 30)},
    {"MothersDayBeforeTheLaw", Feast::FeteDesMeres, 1949, Calendar::Gregorian, std::nullopt},
    {"MothersDayIsCivilNotJulian", Feast::FeteDesMeres, 2024, Calendar::Julian, std::nullopt},
    // Quas primas: first kept on the last Sunday of October 1926; since 1970 before Advent.
    {"ChristTheKingBeforeItsInstitution", Feast::ChristRoi, 1925, Calendar::Gregorian,
     std::nullopt},
    {"ChristTheKingFirstKept", Feast::ChristRoi, 1926, Calendar::Gregorian, QDate(1926, 10, 31)},
    {"ChristTheKingLastInOctober", Feast::ChristRoi, 1969, Calendar::Gregorian,
     QDate(1969, 10, 26)},
    {"ChristTheKingBeforeAdvent", Feast::ChristRoi, 1970, Calendar::Gregorian, QDate(1970, 11, 22)},
    // After the Holy Cross: 14 September 1909 was a Tuesday, so the 15th, 17th and 18th. In
    // 1969, the 14th a Sunday, the books of 1962 give the latest days, the 24th to the 27th.
    {"SeptemberEmbersTheDayAfterTheHolyCross", Feast::QuatreTempsDeSeptembre, 1909,
     Calendar::Gregorian, QDate(1909, 9, 15)},
    {"SeptemberEmbersAfterTheThirdSunday", Feast::QuatreTempsDeSeptembre, 1969, Calendar::Gregorian,
     QDate(1969, 9, 24)},
    {"SeptemberEmbersGoneWithTheReform", Feast::QuatreTempsDeSeptembre, 1970, Calendar::Gregorian,
     std::nullopt},
    {"SeptuagesimaLastKept", Feast::Septuagesime, 1969, Calendar::Gregorian, QDate(1969, 2, 2)},
    {"SeptuagesimaGone", Feast::Septuagesime, 1970, Calendar::Gregorian, std::nullopt},
    // Corpus Christi on its Thursday until the indult of 1802, then on the Sunday.
    {"CorpusChristiThursday1801", Feast::FeteDieu, 1801, Calendar::Gregorian, QDate(1801, 6, 4)},
    {"CorpusChristiSunday1802", Feast::FeteDieu, 1802, Calendar::Gregorian, QDate(1802, 6, 20)},
    {"SacredHeartBefore1857", Feast::SacreCoeur, 1856, Calendar::Gregorian, std::nullopt},
    {"SacredHeart1857", Feast::SacreCoeur, 1857, Calendar::Gregorian, QDate(1857, 6, 19)},
    {"Advent2009", Feast::Avent, 2009, Calendar::Gregorian, QDate(2009, 11, 29)},
    // Julian Advent 2009: the Sunday of Julian 27 November to 3 December, Julian 30 November.
    {"JulianAdvent2009", Feast::Avent, 2009, Calendar::Julian, QDate(2009, 12, 13)},
    // The counted Sundays, from the missals' rules and the years' published calendars: 1950,
    // Easter on 9 April, the Septuagésime on 5 February, four Sundays after the Épiphanie;
    // 1913, Easter on 23 March, the Septuagésime on 19 January, one.
    {"SecondSundayAfterEpiphany1950", NthCountedSunday(Feast::DimancheApresLEpiphanie, 1, 2), 1950,
     Calendar::Gregorian, QDate(1950, 1, 15)},
    {"NoSecondSundayAfterEpiphany1913", NthCountedSunday(Feast::DimancheApresLEpiphanie, 1, 2),
     1913, Calendar::Gregorian, std::nullopt},
    // 1943, Easter on 25 April: six Sundays after the Épiphanie, the Septuagésime on 21 February.
    {"SixthSundayAfterEpiphany1943", NthCountedSunday(Feast::DimancheApresLEpiphanie, 1, 6), 1943,
     Calendar::Gregorian, QDate(1943, 2, 14)},
    // 1818, Easter on 22 March: 28 Sundays after the Pentecôte, the last on 22 November.
    {"TwentyEighthSundayAfterPentecost1818",
     NthCountedSunday(Feast::DimancheApresLaPentecote, 1, 28), 1818, Calendar::Gregorian,
     QDate(1818, 11, 22)},
    {"NoTwentyFifthSundayAfterPentecost1943",
     NthCountedSunday(Feast::DimancheApresLaPentecote, 1, 25), 1943, Calendar::Gregorian,
     std::nullopt},
    // Strasbourg, 1680, Julian Easter on 11 April: the 4th after the Pentecôte, 27 June Julian,
    // the civil 7 July (the 4th after the Trinité of the Lutheran registers is a week later).
    {"JulianFourthSundayAfterPentecost1680",
     NthCountedSunday(Feast::DimancheApresLaPentecote, 1, 4), 1680, Calendar::Julian,
     QDate(1680, 7, 7)},
    {"SundayInTheOctaveOfTheAscension1955", Feast::DimancheApresLAscension, 1955,
     Calendar::Gregorian, QDate(1955, 5, 22)},
    {"ThirdSundayOfEaster1970", Feast::DimancheApresPaques, 1970, Calendar::Gregorian,
     QDate(1970, 4, 12)},
    {"SundaysAfterEasterNumberedUntilTheReform", Feast::DimancheApresPaques, 1969,
     Calendar::Gregorian, QDate(1969, 4, 20)},
    // The French calendar of 2026 (AELF): the 11th Sunday of ordinary time on 14 June; 2025,
    // Saints Pierre et Paul on the 13th, 29 June, and no 9th to 12th Sunday (Pentecost on
    // 8 June, the Trinité, the Saint-Sacrement).
    {"EleventhSundayOfOrdinaryTime2026", NthCountedSunday(Feast::DimancheDuTempsOrdinaire, 2, 11),
     2026, Calendar::Gregorian, QDate(2026, 6, 14)},
    {"ThirteenthSundayOfOrdinaryTime2025", NthCountedSunday(Feast::DimancheDuTempsOrdinaire, 2, 13),
     2025, Calendar::Gregorian, QDate(2025, 6, 29)},
    {"NoNinthSundayOfOrdinaryTime2025", NthCountedSunday(Feast::DimancheDuTempsOrdinaire, 2, 9),
     2025, Calendar::Gregorian, std::nullopt},
    {"EighthSundayOfOrdinaryTime2025", NthCountedSunday(Feast::DimancheDuTempsOrdinaire, 2, 8),
     2025, Calendar::Gregorian, QDate(2025, 3, 2)},
    {"NoSundayAfterPentecostSinceTheReform", Feast::DimancheApresLaPentecote, 1970,
     Calendar::Gregorian, std::nullopt},
};

class KnownDaysTest : public testing::TestWithParam<KnownDay>
{
};

TEST_P(KnownDaysTest, FallsOnItsPublishedDate)
{
    const KnownDay &row = GetParam();
    EXPECT_EQ(YearFeastDays(row.year, row.calendar).day(row.feast), row.first);
}

INSTANTIATE_TEST_SUITE_P(Cycle, KnownDaysTest, testing::ValuesIn(KnownDays),
                         [](const auto &info) { return std::string(info.param.name); });

struct TypedName {
    const char *name;
    const char16_t *typed;
    Tradition tradition;
    std::optional<Feast> feast;
};

const TypedName TypedNames[] = {
    {"Word", u"fete-dieu", Tradition::Latin, Feast::FeteDieu},
    {"NameWithAccentsAndCapitals", u"Fête-Dieu", Tradition::Latin, Feast::FeteDieu},
    {"Shouted", u"QUASIMODO", Tradition::Latin, Feast::Quasimodo},
    {"Ligatures", u"Sacré-Cœur", Tradition::Latin, Feast::SacreCoeur},
    {"LigatureAE", u"Lætare", Tradition::Latin, Feast::Laetare},
    {"BlanksForHyphens", u"  fête des mères ", Tradition::Latin, Feast::FeteDesMeres},
    {"ApostropheAndAnEarlierEraName", u"Dimanche de la Passion", Tradition::Latin,
     Feast::CinquiemeDimancheDeCareme},
    {"SummaryWithApostrophe", u"1er dimanche de l'Avent", Tradition::Latin, Feast::Avent},
    {"DecomposedAccent", u"Trinite\u0301", Tradition::Latin, Feast::Trinite},
    {"FullWidthLetters", u"ＡＶＥＮＴ", Tradition::Latin, Feast::Avent},
    {"Unknown", u"carnaval", Tradition::Latin, std::nullopt},
    {"Empty", u"", Tradition::Latin, std::nullopt},
    {"OnlyPunctuation", u"--", Tradition::Latin, std::nullopt},
    // The words the two cycles share name each one's own feast.
    {"LatinEaster", u"paques", Tradition::Latin, Feast::Paques},
    {"OrthodoxEaster", u"Pâques", Tradition::Orthodox, Feast::PaquesOrthodoxes},
    {"OrthodoxPalmSunday", u"rameaux", Tradition::Orthodox, Feast::RameauxOrthodoxes},
    {"OrthodoxNameWithLigature", u"Dimanche des Pères du Ier Concile œcuménique",
     Tradition::Orthodox, Feast::PeresDuPremierConcile},
    {"OrthodoxApostrophe", u"marie l'égyptienne", Tradition::Orthodox, Feast::MarieLEgyptienne},
    {"OrthodoxDayNotLatin", u"lundi-pur", Tradition::Latin, std::nullopt},
    {"LatinDayNotOrthodox", u"quasimodo", Tradition::Orthodox, std::nullopt},
    // The names the program writes elsewhere, the help's, and the registers' old names.
    {"SundayPlaceOfQuasimodo", u"dimanche de Quasimodo", Tradition::Latin, Feast::Quasimodo},
    {"SundayPlaceOfTrinity", u"dimanche de la Trinité", Tradition::Latin, Feast::Trinite},
    {"SundayPlaceOfCorpusChristi", u"Saint-Sacrement", Tradition::Latin, Feast::FeteDieu},
    {"SundayPlaceOfChristTheKing", u"Christ, Roi de l'Univers", Tradition::Latin, Feast::ChristRoi},
    {"HelpsPentecostEmberDays", u"Quatre-Temps de la Pentecôte", Tradition::Latin,
     Feast::QuatreTempsDePentecote},
    {"AshWednesday", u"mercredi des Cendres", Tradition::Latin, Feast::JourDesCendres},
    {"AdventEmberDays", u"Quatre-Temps de l'Avent", Tradition::Latin, Feast::QuatreTempsDeDecembre},
    {"SpelledOrdinal", u"troisième dimanche de Carême", Tradition::Latin,
     Feast::TroisiemeDimancheDeCareme},
    {"SpelledOrdinalCapitalised", u"Premier dimanche de l'Avent", Tradition::Latin, Feast::Avent},
    {"SpelledSecond", u"second dimanche de Carême", Tradition::Latin,
     Feast::DeuxiemeDimancheDeCareme},
    {"FourthSundayOfLentIsLaetare", u"quatrième dimanche de Carême", Tradition::Latin,
     Feast::Laetare},
    {"PalmSundaysOldName", u"Pâques fleuries", Tradition::Latin, Feast::DimancheDesRameaux},
    {"LowSundaysOldName", u"Pâques closes", Tradition::Latin, Feast::Quasimodo},
    {"MaundyThursdaysOldName", u"jeudi absolu", Tradition::Latin, Feast::JeudiSaint},
    {"IntroitOfQuinquagesima", u"Esto mihi", Tradition::Latin, Feast::Quinquagesime},
    {"IntroitOfTheThirdSundayOfLent", u"Oculi", Tradition::Latin, Feast::TroisiemeDimancheDeCareme},
    {"IntroitOfLowSunday", u"Quasimodogeniti", Tradition::Latin, Feast::Quasimodo},
    {"AnOtherNameOfOneCycleOnly", u"Pâques fleuries", Tradition::Orthodox, std::nullopt},
    // Every invisible format character between words is read as the gap it stands in.
    {"SoftHyphen", u"sacré\u00adcoeur", Tradition::Latin, Feast::SacreCoeur},
    {"ZeroWidthSpace", u"sacré\u200bcoeur", Tradition::Latin, Feast::SacreCoeur},
    {"WordJoiner", u"sacré\u2060coeur", Tradition::Latin, Feast::SacreCoeur},
    {"ZeroWidthNonJoiner", u"fête\u200cdieu", Tradition::Latin, Feast::FeteDieu},
};

// Each other name of a day names that day, not an earlier one's.
TEST(CycleNames, EveryOtherNameNamesItsOwnDay)
{
    for (const OtherNames &row : FeastOtherNames) {
        for (const QStringView name : OtherNamesOf(row.feast)) {
            SCOPED_TRACE(name.toString().toStdString());
            EXPECT_EQ(FeastNamed(name, FactsOf(row.feast).tradition), row.feast);
        }
    }
}

class TypedNamesTest : public testing::TestWithParam<TypedName>
{
};

TEST_P(TypedNamesTest, NameTheirDay)
{
    EXPECT_EQ(FeastNamed(GetParam().typed, GetParam().tradition), GetParam().feast);
}

INSTANTIATE_TEST_SUITE_P(Cycle, TypedNamesTest, testing::ValuesIn(TypedNames),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CycleLines, SpansAndEmberDaysHaveALineForTheirDays)
{
    // Easter 1959 fell on 29 March (python3-dateutil); the Rogations, until the reform of 1969,
    // on the three days before the Ascension.
    const FeastDays gregorian = YearFeastDays(1959, Calendar::Gregorian);
    const QString rogations =
        QStringLiteral("\n    du lundi 4 mai 1959\n    au mercredi 6 mai 1959");
    EXPECT_EQ(FeastLine(Feast::Rogations, gregorian, QDate(1959, 5, 5), French),
              QStringLiteral("  Les Rogations sont") + rogations);
    EXPECT_EQ(FeastLine(Feast::Rogations, gregorian, QDate(1959, 5, 7), French),
              QStringLiteral("  Les Rogations étaient") + rogations);
    EXPECT_EQ(FeastLine(Feast::Rogations, gregorian, QDate(1959, 5, 3), French),
              QStringLiteral("  Les Rogations seront") + rogations);
    // Since 1970 they are the bishops' to fix, as the Quatre-Temps: no line.
    EXPECT_EQ(FeastLine(Feast::Rogations, YearFeastDays(2009, Calendar::Gregorian),
                        QDate(2009, 5, 19), French),
              std::nullopt);
    EXPECT_EQ(FeastLine(Feast::QuatreTempsDeCareme, YearFeastDays(1700, Calendar::Julian),
                        QDate(2009, 4, 15), French),
              u"  Les Quatre-Temps de Carême étaient\n"
              u"    le mercredi 21 février 1700  (03/03/1700),\n"
              u"    le vendredi 23 février 1700  (05/03/1700)\n"
              u"    et le samedi 24 février 1700  (06/03/1700)");
    EXPECT_EQ(FeastLine(Feast::Septuagesime, YearFeastDays(1970, Calendar::Gregorian),
                        QDate(2009, 4, 15), French),
              std::nullopt);
}

TEST(CycleLines, TheNamesFollowTheEra)
{
    const QDate today(2009, 4, 15);
    EXPECT_EQ(FeastLine(Feast::CinquiemeDimancheDeCareme, YearFeastDays(1969, Calendar::Gregorian),
                        today, French),
              u"  Le Dimanche de la Passion était le dimanche 23 mars 1969");
    EXPECT_EQ(FeastLine(Feast::CinquiemeDimancheDeCareme, YearFeastDays(1970, Calendar::Gregorian),
                        today, French),
              u"  Le 5e dimanche de Carême était le dimanche 15 mars 1970");
}

TEST(CycleLines, DaysOfOneDateKeepTheTablesOrder)
{
    // 7 June 2009: the Trinity and the Fête des Mères.
    const QList<Feast> ordered =
        KeptInDateOrder(LatinCycle, YearFeastDays(2009, Calendar::Gregorian));
    const qsizetype trinity = ordered.indexOf(Feast::Trinite);
    EXPECT_EQ(ordered.value(trinity + 1), Feast::FeteDesMeres);
    EXPECT_EQ(ordered.value(trinity + 2), Feast::FeteDieu);
    EXPECT_FALSE(ordered.contains(Feast::Septuagesime));
}

// The days that fall on a date, each day of a feast of several with its rank; a date outside the
// years has none.
struct DateOfFeasts {
    const char *name;
    QDate day;
    Calendar calendar;
    QList<FeastOnDay> falling;
};

const DateOfFeasts DatesOfFeasts[] = {
    {"QuasimodoOfTheRegister",
     QDate(1702, 4, 23),
     Calendar::Gregorian,
     {{Feast::Quasimodo, nullptr, 0}}},
    {"ThomasOnTheSameDay", QDate(1702, 4, 23), Calendar::Orthodox, {{Feast::Thomas, nullptr, 0}}},
    {"JulianQuasimodo", QDate(1702, 4, 23), Calendar::Julian, {{Feast::Quasimodo, nullptr, 0}}},
    {"TuesdayOfTheRogations",
     QDate(1959, 5, 5),
     Calendar::Gregorian,
     {{Feast::Rogations, nullptr, 1}}},
    {"SaturdayOfTheEmberDays",
     QDate(1960, 3, 12),
     Calendar::Gregorian,
     {{Feast::QuatreTempsDeCareme, nullptr, 2}}},
    {"TrinityAndMothersDay",
     QDate(2009, 6, 7),
     Calendar::Gregorian,
     {{Feast::Trinite, nullptr, 0}, {Feast::FeteDesMeres, nullptr, 0}}},
    {"NoFeast", QDate(2009, 8, 4), Calendar::Gregorian, {}},
    // The civil 1 January 532 is the Julian 30 December 531.
    {"BeforeTheJulianYears", QDate(532, 1, 1), Calendar::Julian, {}},
    {"LastJulianDayOfTheYears", QDate(4100, 1, 28), Calendar::Julian, {}},
    {"BeforeTheGregorianYears", QDate(1582, 12, 31), Calendar::Gregorian, {}},
};

class DatesOfFeastsTest : public testing::TestWithParam<DateOfFeasts>
{
};

TEST_P(DatesOfFeastsTest, NameTheDaysOnThem)
{
    const DateOfFeasts &row = GetParam();
    QList<FeastOnDay> falling = FeastsOn(row.day, row.calendar);
    for (FeastOnDay &on : falling) {
        // The era is that of the day's year.
        EXPECT_EQ(on.era, EraOf(FactsOf(on.feast), row.day.year(NumberingOf(row.calendar))));
        on.era = nullptr;
    }
    EXPECT_EQ(falling, row.falling);
}

INSTANTIATE_TEST_SUITE_P(Cycle, DatesOfFeastsTest, testing::ValuesIn(DatesOfFeasts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CycleLines, AnOrthodoxNameTooLongForItsLineHasItsDateBelow)
{
    const FeastDays orthodox = YearFeastDays(2027, Calendar::Orthodox);
    EXPECT_EQ(FeastLine(Feast::PeresDuPremierConcile, orthodox, QDate(2009, 4, 15), French),
              u"  Le Dimanche des Pères du Ier Concile œcuménique sera le\n"
              u"    dimanche 31 mai 2027  (13/06/2027)");
    EXPECT_EQ(FeastLine(Feast::Thomas, orthodox, QDate(2027, 5, 9), French),
              u"  Le Dimanche de Thomas est le dimanche 26 avril 2027  (09/05/2027)");
    // Every line of every year keeps within 80 columns.
    for (int year = CommandLineYears.first; year <= CommandLineYears.last; ++year) {
        for (const Calendar calendar :
             {Calendar::Gregorian, Calendar::Julian, Calendar::Orthodox}) {
            const FeastDays days = YearFeastDays(qint16(year), calendar);
            for (const FeastFacts &facts : FeastTable) {
                const std::optional<QString> lines =
                    FeastLine(facts.feast, days, QDate(1900, 1, 1), French);
                for (const QString &line : lines.value_or(QString()).split(u'\n'))
                    ASSERT_LE(line.size(), 80) << line.toStdString();
            }
        }
    }
}

struct KnownStatus {
    const char *name;
    qint16 year;
    std::initializer_list<Feast> feasts;
    const char16_t *end;
};

// Julian 1700: Mardi-Gras on Julian 13 February is 23 February (10 days), Easter on Julian
// 31 March is 11 April (11 days). Julian 2600: Mardi-Gras on the Julian 29 February, the
// Gregorian 18 March.
const KnownStatus KnownStatuses[] = {
    {"OneCountBeforeTheLeapDay",
     1700,
     {Feast::MardiGras, Feast::JourDesCendres},
     u"soit 10 jours plus tard."},
    {"OneCountAfterIt", 1700, {Feast::Paques}, u"soit 11 jours plus tard."},
    {"BothCountsAcrossIt",
     1700,
     {Feast::MardiGras, Feast::Paques},
     u"soit 10 jours plus tard jusqu'au 28 février, 11 ensuite."},
    {"OnTheLeapDayItself",
     2600,
     {Feast::MardiGras},
     u"soit 17 jours plus tard jusqu'au 28 février, 18 ensuite ; le 29 février julien est le 18 "
     u"mars."},
    {"WindowYearsAsEver", 2100, {Feast::MardiGras, Feast::Pentecote}, u"soit 14 jours plus tard."},
};

class KnownStatusTest : public testing::TestWithParam<KnownStatus>
{
};

TEST_P(KnownStatusTest, IsTrueOfEveryLine)
{
    const KnownStatus &row = GetParam();
    const QList<Feast> feasts(row.feasts);
    const std::optional<QString> status =
        StatusText(feasts, YearFeastDays(row.year, Calendar::Julian), French);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->endsWith(QString::fromUtf16(row.end))) << status->toStdString();
    EXPECT_FALSE(StatusText(feasts, YearFeastDays(row.year, Calendar::Gregorian), French));
}

INSTANTIATE_TEST_SUITE_P(Cycle, KnownStatusTest, testing::ValuesIn(KnownStatuses),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
