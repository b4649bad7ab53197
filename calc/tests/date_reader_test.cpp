// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "date_reader.h"
#include "feasts.h"
#include "reference_easter.h"
#include "year_style_oracle.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

namespace
{

// The days a phrase names, found by the test itself: from the reference Easter (Meeus) and the
// calendars' published rules (the Quatre-Temps after the Holy Cross, the Fête-Dieu on the
// Thursday after the Trinity until 1801), never from the program's tables.
using Oracle = std::function<QList<QDate>(int year, Calendar calendar)>;

QDate Easter(int year, Calendar calendar)
{
    return ReferenceEaster(year, calendar != Calendar::Gregorian);
}

QDate Written(int year, int month, int day, Calendar calendar)
{
    return QDate(year, month, day, NumberingOf(calendar));
}

// The `nth` `weekday` strictly after `day`.
QDate NthAfter(QDate day, int weekday, int nth)
{
    QDate found = day;
    for (int seen = 0; seen < nth;) {
        found = found.addDays(1);
        if (found.dayOfWeek() == weekday)
            ++seen;
    }
    return found;
}

QDate NthBefore(QDate day, int weekday, int nth)
{
    QDate found = day;
    for (int seen = 0; seen < nth;) {
        found = found.addDays(-1);
        if (found.dayOfWeek() == weekday)
            ++seen;
    }
    return found;
}

Oracle FromEaster(std::initializer_list<int> days)
{
    const QList<int> offsets(days);
    return [offsets](int year, Calendar calendar) {
        QList<QDate> found;
        for (const int offset : offsets)
            found.append(Easter(year, calendar).addDays(offset));
        return found;
    };
}

Oracle OnDate(int month, int day)
{
    return [=](int year, Calendar calendar) {
        return QList<QDate>{Written(year, month, day, calendar)};
    };
}

Oracle Computed(const std::function<QDate(int, Calendar)> &day)
{
    return [day](int year, Calendar calendar) { return QList<QDate>{day(year, calendar)}; };
}

// The Quatre-Temps of September until 1961: the Wednesday after the Exaltation of the Holy
// Cross (14 September), then its Friday and Saturday.
QDate SeptemberEmberWednesday(int year, Calendar calendar)
{
    return NthAfter(Written(year, 9, 14, calendar), Qt::Wednesday, 1);
}

// The calendar of 1969 left out the Quatre-Temps and the Rogations (and the Septuagesima's
// Sundays): no day after 1969.
Oracle UntilTheReform(const Oracle &days)
{
    return [days](int year, Calendar calendar) {
        return year > 1969 ? QList<QDate>{} : days(year, calendar);
    };
}

struct Phrase {
    const char *name;
    // "%1" stands for the year.
    const char16_t *text;
    Oracle days;
};

const Phrase Phrases[] = {
    // The days by their names, old and new.
    {"Easter", u"Pâques %1", FromEaster({0})},
    {"EasterDay", u"le jour de Pâques %1", FromEaster({0})},
    {"UpperCaseWithoutAccents", u"LE JOUR DE PAQUES %1", FromEaster({0})},
    {"PalmSundayOldName", u"Pâques fleuries %1", FromEaster({-7})},
    {"QuasimodoOldName", u"Pâques closes %1", FromEaster({7})},
    {"MaundyThursdayOldName", u"le jeudi absolu %1", FromEaster({-3})},
    {"AshWednesday", u"le mercredi des Cendres %1", FromEaster({-46})},
    {"Quasimodo", u"la Quasimodo %1", FromEaster({7})},
    {"Ascension", u"l'Ascension %1", FromEaster({39})},
    {"Pentecost", u"la Pentecôte %1", FromEaster({49})},
    {"Trinity", u"la Trinité %1", FromEaster({56})},
    {"LigatureLaetare", u"Lætare %1", FromEaster({-21})},
    {"JeudiGras", u"le jeudi gras %1", FromEaster({-52})},
    {"DimancheGras", u"le dimanche gras %1", FromEaster({-49})},
    {"LundiGras", u"le lundi gras %1", FromEaster({-48})},
    {"MardiGras", u"le mardi gras %1", FromEaster({-47})},
    {"Rogations", u"les Rogations %1", UntilTheReform(FromEaster({36, 37, 38}))},
    {"RogationTuesday", u"le mardi des Rogations %1", UntilTheReform(FromEaster({37}))},
    {"EmberFridayOfSeptember", u"le vendredi des Quatre-Temps de septembre %1",
     UntilTheReform(Computed([](int year, Calendar calendar) {
         return SeptemberEmberWednesday(year, calendar).addDays(2);
     }))},
    {"EmberDaysOfLent", u"les Quatre-Temps de Carême %1",
     UntilTheReform(FromEaster({-39, -37, -36}))},
    // The Sundays by their Introits.
    {"Invocavit", u"Invocavit %1", FromEaster({-42})},
    {"Reminiscere", u"Reminiscere %1", FromEaster({-35})},
    {"Oculi", u"Oculi %1", FromEaster({-28})},
    {"Judica", u"Judica %1", FromEaster({-14})},
    {"Misericordia", u"Misericordia %1", FromEaster({14})},
    {"Jubilate", u"Jubilate %1", FromEaster({21})},
    {"Cantate", u"Cantate %1", FromEaster({28})},
    {"VocemJucunditatis", u"Vocem jucunditatis %1", FromEaster({35})},
    {"Exaudi", u"Exaudi %1", FromEaster({42})},
    // The Sundays by their numbers.
    {"FourthSundayAfterPentecost", u"le 4e dimanche après la Pentecôte %1", FromEaster({77})},
    {"FourthSundayOfLentInWords", u"le quatrième dimanche de Carême %1", FromEaster({-21})},
    {"FirstSundayOfLentInWords", u"le premier dimanche de Carême %1", FromEaster({-42})},
    {"SecondSundayAfterEaster", u"le deuxième dimanche après Pâques %1", FromEaster({14})},
    {"SecondSundayAfterTheKings", u"le deuxième dimanche après les Rois %1",
     Computed([](int year, Calendar calendar) {
         return NthAfter(Written(year, 1, 6, calendar), Qt::Sunday, 2);
     })},
    {"ThirdSundayAfterEpiphany", u"le 3e dimanche après l'Épiphanie %1",
     Computed([](int year, Calendar calendar) {
         return NthAfter(Written(year, 1, 6, calendar), Qt::Sunday, 3);
     })},
    // Relations, strictly after or before.
    {"EveOfPentecost", u"la veille de la Pentecôte %1", FromEaster({48})},
    {"DayAfterEaster", u"le lendemain de Pâques %1", FromEaster({1})},
    {"SecondDayAfterAscension", u"le surlendemain de l'Ascension %1", FromEaster({41})},
    {"OctaveOfEaster", u"l'octave de Pâques %1", FromEaster({7})},
    {"TuesdayAfterQuasimodo", u"le mardi après la Quasimodo %1", FromEaster({9})},
    {"SundayAfterEasterIsStrict", u"le dimanche après Pâques %1", FromEaster({7})},
    {"SaturdayBeforeEasterIsStrict", u"le samedi avant Pâques %1", FromEaster({-1})},
    {"SundayBeforeEasterIsStrict", u"le dimanche avant Pâques %1", FromEaster({-7})},
    {"ThirdDayAfterEaster", u"le troisième jour après Pâques %1", FromEaster({3})},
    {"TuesdayOfPentecost", u"le mardi de la Pentecôte %1", FromEaster({51})},
    {"EveOfTheTuesday", u"la veille du mardi après la Quasimodo %1", FromEaster({8})},
    {"SundayAfterAWrittenDate", u"le dimanche après le 23 avril %1",
     Computed([](int year, Calendar calendar) {
         return NthAfter(Written(year, 4, 23, calendar), Qt::Sunday, 1);
     })},
    {"FridayBeforeAWrittenDate", u"le vendredi avant le 1er mai %1",
     Computed([](int year, Calendar calendar) {
         return NthBefore(Written(year, 5, 1, calendar), Qt::Friday, 1);
     })},
    // Dates in words and numbers.
    {"DateInWords", u"le vingt-troisième jour d'avril", OnDate(4, 23)},
    {"DateInNumbers", u"23 avril %1", OnDate(4, 23)},
    {"FirstOfMay", u"le premier mai %1", OnDate(5, 1)},
    {"SeptembreInNumbers", u"le 11 7bre %1", OnDate(9, 11)},
    {"OctobreInNumbers", u"le 11 8bre %1", OnDate(10, 11)},
    {"NovembreInNumbers", u"le 11 9bre %1", OnDate(11, 11)},
    {"DecembreInNumbers", u"le 25 Xbre %1", OnDate(12, 25)},
    {"OldSpelling", u"le 15 aoust %1", OnDate(8, 15)},
    {"Slashes", u"23/04/%1", OnDate(4, 23)},
    {"YearFirst", u"l'an %1, le jour de la Pentecôte", FromEaster({49})},
    // Latin.
    {"DominicaInAlbis", u"dominica in albis %1", FromEaster({7})},
    {"FeriaTertiaPostPascha", u"feria tertia post Pascha %1", FromEaster({2})},
    {"InVigilia", u"in vigilia Pentecostes %1", FromEaster({48})},
    {"InCrastino", u"in crastino Paschae %1", FromEaster({1})},
    {"InfraOctavas", u"infra octavas Paschae %1", FromEaster({1, 2, 3, 4, 5, 6})},
    {"DominicaTertiaPostPentecosten", u"dominica tertia post Pentecosten %1", FromEaster({70})},
    {"IdesOfOctober", u"v idus octobris %1", OnDate(10, 11)},
    {"EveOfTheKalendsOfFebruary", u"pridie kalendas februarii %1", OnDate(1, 31)},
    {"IdesOfMarch", u"idibus martii %1", OnDate(3, 15)},
    {"NonesOfJuly", u"iii nonas julii %1", OnDate(7, 5)},
    {"NonesOfApril", u"nonis aprilis %1", OnDate(4, 5)},
};

// Years before and after the Gregorian reform's first years, in each century's case of the
// Gregorian leap rule.
constexpr int Years[] = {1583, 1600, 1700, 1702, 1789, 1900, 1961, 2000, 2027, 4099};
constexpr Calendar Calendars[] = {Calendar::Gregorian, Calendar::Julian};

QString TextOf(const Phrase &phrase, int year)
{
    QString text = QString::fromUtf16(phrase.text);
    if (text.contains(u"%1"))
        return text.arg(year);
    return text + u' ' + QString::number(year);
}

TEST(WrittenDates, EveryPhraseInBothCalendarsAndManyYears)
{
    int compared = 0;
    int differences = 0;
    for (const Phrase &phrase : Phrases) {
        for (const int year : Years) {
            for (const Calendar calendar : Calendars) {
                const QString text = TextOf(phrase, year);
                const auto read = ReadWrittenDate(text, {calendar});
                QList<QDate> days;
                if (const auto *readings = std::get_if<QList<DateReading>>(&read)) {
                    for (const DateReading &reading : *readings) {
                        days.append(reading.day);
                        EXPECT_EQ(reading.calendar, calendar);
                        EXPECT_FALSE(reading.reading.isEmpty());
                    }
                }
                const QList<QDate> expected = phrase.days(year, calendar);
                ++compared;
                if (days != expected) {
                    ++differences;
                    ADD_FAILURE() << phrase.name << ": " << text.toStdString() << " in "
                                  << int(calendar);
                }
            }
        }
    }
    // The count the closing note gives.
    std::cout << compared << " phrases compared, " << differences << " differences\n";
}

// "dimanche", "lundi": an ordinary weekday named with a written date must be that date's.
TEST(WrittenDates, WeekdayOfAWrittenDateIsChecked)
{
    const auto right = ReadWrittenDate(u"mardi 25 avril 1702", {Calendar::Gregorian});
    ASSERT_TRUE(std::holds_alternative<QList<DateReading>>(right));
    EXPECT_EQ(std::get<QList<DateReading>>(right).front().day, QDate(1702, 4, 25));
    const auto wrong = ReadWrittenDate(u"lundi 25 avril 1702", {Calendar::Gregorian});
    ASSERT_TRUE(std::holds_alternative<ReadingRefusal>(wrong));
    EXPECT_TRUE(std::get<ReadingRefusal>(wrong).reason.contains(u"mardi"));
}

TEST(WrittenDates, DualYearIsTheLaterYear)
{
    for (const auto &[text, year] :
         {std::pair{u"15 février 1701/02", 1702}, std::pair{u"15 février 1701/2", 1702},
          std::pair{u"15 février 1699/1700", 1700}}) {
        const auto read = ReadWrittenDate(QStringView(text), {Calendar::Julian});
        ASSERT_TRUE(std::holds_alternative<QList<DateReading>>(read)) << year;
        EXPECT_EQ(std::get<QList<DateReading>>(read).front().day,
                  QDate(year, 2, 15, QCalendar(QCalendar::System::Julian)));
    }
    const auto apart = ReadWrittenDate(u"15 février 1701/05", {Calendar::Gregorian});
    ASSERT_TRUE(std::holds_alternative<ReadingRefusal>(apart));
}

TEST(WrittenDates, WithoutAYearTheRuleIsGiven)
{
    const auto read = ReadWrittenDate(u"le mardi après la Quasimodo", {Calendar::Gregorian});
    ASSERT_TRUE(std::holds_alternative<QList<DateReading>>(read));
    const DateReading &reading = std::get<QList<DateReading>>(read).front();
    EXPECT_TRUE(reading.yearMissing);
    EXPECT_FALSE(reading.day.isValid());
    EXPECT_EQ(reading.rule, u"Pâques + 9 jours");
}

struct RefusedText {
    const char *name;
    const char16_t *text;
    // The word named, empty when the whole text is at fault; a name among the nearest.
    const char16_t *word;
    const char16_t *nearest;
};

const RefusedText RefusedTexts[] = {
    {"Misspelt", u"la Quasimodp 1702", u"Quasimodp", u"Quasimodo"},
    {"MisspeltWithAccents", u"la Pentecote 1702 et la Pentcôte", u"et", nullptr},
    {"UnknownWord", u"le mardi après la Toussaintt 1702", u"Toussaintt", nullptr},
    {"Empty", u"", u"", nullptr},
    {"Blanks", u"  \t ", u"", nullptr},
    {"YearOutside", u"Pâques 1402", u"", nullptr},
    {"YearAfter", u"Pâques 4100", u"", nullptr},
    {"NoSuchDay", u"31 février 1702", u"", nullptr},
    {"Markup", u"<b>Pâques</b> 1702", u"b", nullptr},
    {"OnlyAWeekday", u"mardi 1702", u"1702", nullptr},
};

TEST(WrittenDates, RefusalsNameTheWordAndTheNearestNames)
{
    for (const RefusedText &row : RefusedTexts) {
        const auto read = ReadWrittenDate(QStringView(row.text), {Calendar::Gregorian});
        ASSERT_TRUE(std::holds_alternative<ReadingRefusal>(read)) << row.name;
        const auto &refusal = std::get<ReadingRefusal>(read);
        EXPECT_EQ(refusal.word, QStringView(row.word)) << row.name;
        EXPECT_FALSE(refusal.reason.isEmpty()) << row.name;
        if (row.nearest) {
            EXPECT_TRUE(refusal.nearest.contains(QString::fromUtf16(row.nearest))) << row.name;
        }
    }
}

TEST(WrittenDates, LongAndBrokenTextsAreRefusedAtOnce)
{
    const QString huge(1 << 20, u'a');
    EXPECT_TRUE(
        std::holds_alternative<ReadingRefusal>(ReadWrittenDate(huge, {Calendar::Gregorian})));
    // A lone surrogate is no letter: a gap between words.
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("Pâques 1702");
    EXPECT_TRUE(
        std::holds_alternative<QList<DateReading>>(ReadWrittenDate(lone, {Calendar::Gregorian})));
    QString nested;
    for (int i = 0; i < 60; ++i)
        nested += QStringLiteral("la veille de ");
    nested += QStringLiteral("Pâques 1702");
    EXPECT_TRUE(
        std::holds_alternative<ReadingRefusal>(ReadWrittenDate(nested, {Calendar::Gregorian})));
}

// A day of the movable days' table is read by its names, whatever row it is.
TEST(WrittenDates, EveryNameOfTheTablesIsRead)
{
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Orthodox}) {
        for (const QString &name : KnownDayNames(calendar)) {
            // Some days were kept only before 1970, others only after it.
            const auto before = ReadWrittenDate(name + QStringLiteral(" 1950"), {calendar});
            const auto after = ReadWrittenDate(name + QStringLiteral(" 2000"), {calendar});
            EXPECT_TRUE(std::holds_alternative<QList<DateReading>>(before) ||
                        std::holds_alternative<QList<DateReading>>(after))
                << name.toStdString();
        }
    }
}

// Every other name of a day in FeastOtherNames reads as the day its own word names, in the
// years it is kept: the reader takes the names from that table, typed nowhere else.
TEST(WrittenDates, EveryOtherNameOfTheFeastsIsRead)
{
    int compared = 0;
    for (const OtherNames &row : FeastOtherNames) {
        const FeastFacts &facts = FactsOf(row.feast);
        const Calendar calendar =
            facts.tradition == Tradition::Latin ? Calendar::Gregorian : Calendar::Orthodox;
        for (const QStringView name : OtherNamesOf(row.feast)) {
            for (const int year : {1950, 2000}) {
                const QString suffix = u' ' + QString::number(year);
                const auto byWord = ReadWrittenDate(facts.word.toString() + suffix, {calendar});
                const auto byName = ReadWrittenDate(name.toString() + suffix, {calendar});
                if (!std::holds_alternative<QList<DateReading>>(byWord))
                    continue;
                ASSERT_TRUE(std::holds_alternative<QList<DateReading>>(byName))
                    << name.toString().toStdString() << ' ' << year;
                QList<QDate> wordDays;
                for (const DateReading &reading : std::get<QList<DateReading>>(byWord))
                    wordDays.append(reading.day);
                for (const DateReading &reading : std::get<QList<DateReading>>(byName))
                    EXPECT_TRUE(wordDays.contains(reading.day))
                        << name.toString().toStdString() << ' ' << year;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 60);
}

} // namespace

namespace
{

// A date written in a year of another style is the day that style's year holds: the
// Florentine year (Annonciation) begins on the 25 March after 1 January, the Pisan one on the
// 25 March before it, the style de Noël on the 25 December before it.
TEST(WrittenDates, DatesInTheYearStyles)
{
    struct StyleCase {
        const char16_t *text;
        YearStyle style;
        QDate day;
    };
    const StyleCase cases[] = {
        {u"15 février 1700", YearStyle::Annonciation, QDate(1701, 2, 15)},
        {u"1er mai 1700", YearStyle::Annonciation, QDate(1700, 5, 1)},
        {u"15 février 1700", YearStyle::Pisan, QDate(1700, 2, 15)},
        {u"1er mai 1700", YearStyle::Pisan, QDate(1699, 5, 1)},
        {u"28 décembre 1700", YearStyle::Noel, QDate(1699, 12, 28)},
        {u"15 février 1700", YearStyle::Circoncision, QDate(1700, 2, 15)},
    };
    for (const StyleCase &row : cases) {
        const auto read = ReadWrittenDate(QStringView(row.text), {Calendar::Gregorian, row.style});
        ASSERT_TRUE(std::holds_alternative<QList<DateReading>>(read))
            << QString::fromUtf16(row.text).toStdString();
        EXPECT_EQ(std::get<QList<DateReading>>(read).front().day, row.day)
            << QString::fromUtf16(row.text).toStdString() << " " << int(row.style);
    }
}

// A name with a year of a style: the real days of the hand-built table, in order, or a refusal
// that names the style when the table has none.
class StyledNameTest : public testing::TestWithParam<YearStyleOracle::ReadCase>
{
};

TEST_P(StyledNameTest, GivesTheTableDays)
{
    const YearStyleOracle::ReadCase &row = GetParam();
    const auto read =
        ReadWrittenDate(QString::fromUtf8(row.text), ReadingOptions{row.calendar, row.style});
    if (row.count == 0) {
        ASSERT_TRUE(std::holds_alternative<ReadingRefusal>(read));
        const QString reason = std::get<ReadingRefusal>(read).reason;
        EXPECT_TRUE(reason.contains(FactsOf(row.style).name) || reason.contains(u"hors des années"))
            << reason.toStdString();
        return;
    }
    ASSERT_TRUE(std::holds_alternative<QList<DateReading>>(read))
        << std::get<ReadingRefusal>(read).reason.toStdString();
    QList<QDate> expected;
    for (int i = 0; i < row.count; ++i) {
        const YearStyleOracle::Numbers numbers = row.days[static_cast<std::size_t>(i)];
        expected.append(Written(numbers.year, numbers.month, numbers.day, row.calendar));
    }
    QList<QDate> days;
    for (const DateReading &reading : std::get<QList<DateReading>>(read)) {
        days.append(reading.day);
        // The reading says the style it counted the year in, beside the year written.
        if (row.style != YearStyle::Circoncision)
            EXPECT_TRUE(reading.reading.endsWith(
                QStringLiteral("%1 (%2)").arg(row.writtenYear).arg(FactsOf(row.style).name)))
                << reading.reading.toStdString();
        else
            EXPECT_FALSE(reading.reading.contains(u"style")) << reading.reading.toStdString();
    }
    EXPECT_EQ(days, expected);
}

INSTANTIATE_TEST_SUITE_P(Oracle, StyledNameTest, testing::ValuesIn(YearStyleOracle::ReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A dual year writes both counts: its later year is today's, whatever the style.
TEST(WrittenDates, DualYearsAreReadAsWrittenInEveryStyle)
{
    for (const YearStyleFacts &facts : YearStyleTable) {
        for (const char16_t *text : {u"20 mars 1563/64", u"mardi gras 1563/64"}) {
            const auto read =
                ReadWrittenDate(QStringView(text), ReadingOptions{Calendar::Julian, facts.style});
            ASSERT_TRUE(std::holds_alternative<QList<DateReading>>(read));
            const auto &readings = std::get<QList<DateReading>>(read);
            ASSERT_EQ(readings.size(), 1);
            // Julian Easter 1564 on 2 April (python3-dateutil): Mardi-Gras on 15 February.
            EXPECT_EQ(readings.front().day, text[0] == u'2'
                                                ? Written(1564, 3, 20, Calendar::Julian)
                                                : Written(1564, 2, 15, Calendar::Julian));
        }
    }
}

} // namespace
