// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "year_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

// Exercises the two readings of a typed year one by one, the number a text begins with and the
// regional number, and then ReadYear, which combines them. Tables of constant rows feed the
// parameterized tests, while overflow, regional format and long digit runs have plain tests. The
// tests share no changing state, so they can run in any order, and those that read regionally pass
// an explicit QLocale, which keeps the machine's settings out of the results.
struct LeadingCase {
    // Becomes the last part of the GoogleTest name, so it must be unique within the table and made
    // of ASCII letters and digits.
    const char *name;
    const char16_t *text;
    double value;
};

// The zeros come by two routes: "abc" or "\r2009" matches no number, while "1e-99999" matches and
// underflows. In "2009e+x" the exponent needs a digit after its sign, so the match falls back to
// "2009".
const LeadingCase LeadingCases[] = {
    {"PlainYear", u"2009", 2009},
    {"StopsAtLetters", u"2009abc", 2009},
    {"StopsAtComma", u"2009,7", 2009},
    {"PeriodIsTheDecimalPoint", u"2099.5", 2099.5},
    {"OnlyOnePeriod", u"20.09.5", 20.09},
    {"BlanksAnywhere", u" 2 0\t0\n9 ", 2009},
    {"SignThenBlank", u"- 2009", -2009},
    {"Exponent", u"2.009e3", 2009},
    {"ExponentWithBlanks", u"2.009 e +3", 2009},
    {"DanglingExponent", u"2009e", 2009},
    {"DanglingExponentSign", u"2009e+x", 2009},
    {"LeadingPeriod", u".5", 0.5},
    {"NoNumber", u"abc", 0},
    {"Empty", u"", 0},
    {"SignAlone", u"+", 0},
    {"PeriodAlone", u".", 0},
    {"CarriageReturnIsNotSkipped", u"\r2009", 0},
    {"NoBreakSpaceIsNotSkipped", u"\u00A02009", 0},
    {"FullWidthDigitsAreNotDigits", u"２００９", 0},
    {"UnderflowIsZero", u"1e-99999", 0},
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase>
{
};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith)
{
    EXPECT_DOUBLE_EQ(LeadingNumberValue(QString::fromUtf16(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest, testing::ValuesIn(LeadingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LeadingNumber, OverflowIsInfinite)
{
    // 1 << 20 is 1,048,576 nines, settled by their count alone. The next text has a single digit
    // and an exponent, so Qt's reader must find that overflow itself.
    EXPECT_EQ(LeadingNumberValue(QString(1 << 20, u'9')), HUGE_VAL);
    EXPECT_EQ(LeadingNumberValue(QStringLiteral("-1e99999")), -HUGE_VAL);
}

TEST(RegionalNumber, FollowsTheRegionalFormat)
{
    const QLocale french(QLocale::French, QLocale::France);
    EXPECT_EQ(RegionalNumber(QStringLiteral(" 2009,7 "), french), 2009.7);
    // The French decimal sign is the comma, so the period makes the whole text fail; the same text
    // succeeds below under the C locale.
    EXPECT_EQ(RegionalNumber(QStringLiteral("2009.7"), french), std::nullopt);
    EXPECT_EQ(RegionalNumber(QString(), french), std::nullopt);
    EXPECT_EQ(RegionalNumber(QStringLiteral("2009abc"), french), std::nullopt);
    EXPECT_EQ(RegionalNumber(QStringLiteral("2009.7"), QLocale::c()), 2009.7);
}

} // namespace

namespace
{

// Long runs of digits, as a paste gives them: read as Qt reads them, whatever their length.
TEST(LongNumbers, ReadLikeShortOnes)
{
    const QLocale french(QLocale::French, QLocale::France);
    // Leading zeros are not significant: of these 1004 digits only 4 count against the limit of
    // 309, so the text still goes to Qt's reader.
    const QString zeros(1000, u'0');
    const QString nines(400, u'9');
    EXPECT_EQ(LeadingNumberValue(zeros + QStringLiteral("2009")), 2009);
    EXPECT_EQ(RegionalNumber(zeros + QStringLiteral("2009"), french), 2009);
    EXPECT_EQ(LeadingNumberValue(QStringLiteral("-") + zeros + QStringLiteral("2009")), -2009);
    // 10^309 is beyond the largest double; 10^308 is not.
    EXPECT_EQ(LeadingNumberValue(QStringLiteral("1") + QString(309, u'0')), HUGE_VAL);
    // One digit and 308 zeros make exactly 309 digits, the longest run not refused by its length.
    EXPECT_EQ(LeadingNumberValue(QStringLiteral("1") + QString(308, u'0')), 1e308);
    EXPECT_EQ(LeadingNumberValue(nines + QStringLiteral(".5")), HUGE_VAL);
    EXPECT_EQ(LeadingNumberValue(QStringLiteral("-") + nines), -HUGE_VAL);
    // An exponent can bring a long run back into range.
    EXPECT_DOUBLE_EQ(LeadingNumberValue(QStringLiteral("2") + QString(400, u'0') + "e-397"), 2000);
    // The regional reading reports overflow as no value, where the leading reading gives an
    // infinity.
    EXPECT_EQ(RegionalNumber(nines, french), std::nullopt);
    EXPECT_EQ(RegionalNumber(nines, QLocale::c()), std::nullopt);
    EXPECT_EQ(RegionalNumber(QStringLiteral("1") + QString(308, u'0'), QLocale::c()), 1e308);
}

} // namespace

namespace
{

// One reading for the window and the command line, each with its own years.
struct ReadingCase {
    const char *name;
    const char16_t *text;
    YearRange accepted;
    YearReading expected;
};

// "4099,9" passes because the leading number stops at the comma, giving 4099, and the French
// reading merely has to succeed. "1700x" begins with an accepted year but fails as a whole.
const ReadingCase ReadingCases[] = {
    {"WindowFirstYear", u"1950", WindowYears, qint16(1950)},
    {"WindowBeforeItsFirst", u"1949", WindowYears, RejectionReason::OutsideRange},
    {"WindowAfterItsLast", u"2101", WindowYears, RejectionReason::OutsideRange},
    {"CommandLineTakesTheWindowsBefore", u"1949", CommandLineYears, qint16(1949)},
    {"CommandLineFirstYear", u"1583", CommandLineYears, qint16(1583)},
    {"CommandLineLastYear", u" 4099 ", CommandLineYears, qint16(4099)},
    {"CommandLineBeforeItsFirst", u"1582", CommandLineYears, RejectionReason::OutsideRange},
    {"CommandLineAfterItsLast", u"4100", CommandLineYears, RejectionReason::OutsideRange},
    {"DecimalsKeepTheWholeYear", u"4099,9", CommandLineYears, qint16(4099)},
    {"LettersAreNoYearInEither", u"1700x", CommandLineYears, RejectionReason::NotAYear},
    {"NotANumber", u"nan", CommandLineYears, RejectionReason::NotAYear},
};

class ReadingTest : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(ReadingTest, YearOrReason)
{
    const ReadingCase &row = GetParam();
    EXPECT_EQ(ReadYear(QString::fromUtf16(row.text), QLocale(QLocale::French, QLocale::France),
                       row.accepted),
              row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadingTest, testing::ValuesIn(ReadingCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace
{

// The spaces that group the thousands of a number, as French users get them: typed on a
// keyboard, written by Qt for each French country, by the C library or by other programs. Each
// is read as any other, in every French country's settings, by the window and the command line.
struct GroupedYear {
    const char *name;
    const char16_t *text;
    YearRange accepted;
    YearReading expected;
};

const GroupedYear GroupedYears[] = {
    {"PlainSpace", u"2 009", WindowYears, qint16(2009)},
    {"NarrowNoBreakSpace", u"2\u202F009", WindowYears, qint16(2009)},
    {"NoBreakSpace", u"2\u00A0009", WindowYears, qint16(2009)},
    {"NarrowNoBreakSpaceWithDecimals", u"2\u202F009,7", WindowYears, qint16(2009)},
    {"NoBreakSpaceOutsideTheWindowsYears", u"1\u00A0949", WindowYears,
     RejectionReason::OutsideRange},
    {"NarrowNoBreakSpaceOutsideTheCommandLinesYears", u"12\u202F009", CommandLineYears,
     RejectionReason::OutsideRange},
    {"NoBreakSpacesAround", u"\u00A02009\u202F", WindowYears, qint16(2009)},
    {"CommandLineFirstYearGrouped", u"1\u202F583", CommandLineYears, qint16(1583)},
    // A group has three digits, whichever space divides them.
    {"GroupOfTwoDigits", u"20\u202F09", WindowYears, RejectionReason::NotAYear},
    {"TwoYears", u"2009\u00A01950", WindowYears, RejectionReason::NotAYear},
    // A thin space is no group separator of French numbers, nor the typographic apostrophe.
    {"ThinSpace", u"2\u2009009", WindowYears, RejectionReason::NotAYear},
    {"TypographicApostrophe", u"2\u2019009", WindowYears, RejectionReason::NotAYear},
};

class GroupedYearTest : public testing::TestWithParam<GroupedYear>
{
};

TEST_P(GroupedYearTest, ReadAlikeInEveryFrenchCountry)
{
    const GroupedYear &row = GetParam();
    for (const QLocale::Territory country :
         {QLocale::France, QLocale::Belgium, QLocale::Canada, QLocale::Switzerland}) {
        const QLocale numbers(QLocale::French, country);
        SCOPED_TRACE(numbers.name().toStdString());
        EXPECT_EQ(ReadYear(QString::fromUtf16(row.text), numbers, row.accepted), row.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GroupedYearTest, testing::ValuesIn(GroupedYears),
                         [](const auto &info) { return std::string(info.param.name); });

// What Qt itself writes for 2009 in each French country reads back as 2009 in every one of them.
TEST(GroupedYears, QtsOwnNumbersReadInEveryFrenchCountry)
{
    const QList<QLocale::Territory> countries{QLocale::France, QLocale::Belgium, QLocale::Canada,
                                              QLocale::Switzerland};
    for (const QLocale::Territory writer : countries) {
        const QString written = QLocale(QLocale::French, writer).toString(2009);
        for (const QLocale::Territory reader : countries) {
            const QLocale numbers(QLocale::French, reader);
            EXPECT_EQ(ReadYear(written, numbers, WindowYears), YearReading(qint16(2009)))
                << written.toStdString() << " in " << numbers.name().toStdString();
        }
    }
}

// The apostrophe groups thousands where Qt writes it for a French country (Switzerland, in the
// Unicode data of Qt 6.11), and then in every French country; where Qt writes none (Qt 6.4's
// data), it is no separator in any.
TEST(GroupedYears, ApostropheWhereQtGroupsWithIt)
{
    const QList<QLocale::Territory> countries{QLocale::France, QLocale::Belgium, QLocale::Canada,
                                              QLocale::Switzerland};
    const bool written = std::any_of(countries.begin(), countries.end(), [](auto country) {
        return QLocale(QLocale::French, country).groupSeparator() == QStringLiteral("'");
    });
    const YearReading expected =
        written ? YearReading(qint16(2009)) : YearReading(RejectionReason::NotAYear);
    for (const QLocale::Territory reader : countries) {
        const QLocale numbers(QLocale::French, reader);
        SCOPED_TRACE(numbers.name().toStdString());
        EXPECT_EQ(ReadYear(QStringLiteral("2'009"), numbers, WindowYears), expected);
        // Between digits only, in groups of three, as any separator.
        EXPECT_EQ(ReadYear(QStringLiteral("20'09"), numbers, WindowYears),
                  YearReading(RejectionReason::NotAYear));
        EXPECT_EQ(ReadYear(QStringLiteral("'2009"), numbers, WindowYears),
                  YearReading(RejectionReason::NotAYear));
    }
    // Regional settings that group otherwise (an English comma) read none of them.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const char16_t *grouped : {u"2'009", u"2\u202F009", u"2\u00A0009"})
        EXPECT_EQ(ReadYear(QString::fromUtf16(grouped), english, WindowYears),
                  YearReading(RejectionReason::NotAYear));
}

} // namespace
