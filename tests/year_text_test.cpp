/*
 * Checks two ways of reading a typed number: LeadingNumberValue takes what the text begins with
 * and gives 0 when there is nothing, while RegionalNumber wants the whole text to be a number in
 * the regional format and otherwise gives no value.
 */
#include "year_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

struct LeadingCase {
    const char *name;
    const char16_t *text;
    double value;
};

// Space, tab and line feed are skipped even between digits, but carriage return and no-break space
// end the reading. An exponent without digits is dropped, so "2009e+x" is still 2009.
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
    // About a million nines, far beyond the largest double, which is near 1.8e308.
    EXPECT_EQ(LeadingNumberValue(QString(1 << 20, u'9')), HUGE_VAL);
    EXPECT_EQ(LeadingNumberValue(QStringLiteral("-1e99999")), -HUGE_VAL);
}

TEST(RegionalNumber, FollowsTheRegionalFormat)
{
    const QLocale french(QLocale::French, QLocale::France);
    // The comma is the French decimal sign and outer blanks are allowed; the period is refused
    // here but accepted with the C settings.
    EXPECT_EQ(RegionalNumber(QStringLiteral(" 2009,7 "), french), 2009.7);
    EXPECT_EQ(RegionalNumber(QStringLiteral("2009.7"), french), std::nullopt);
    EXPECT_EQ(RegionalNumber(QString(), french), std::nullopt);
    EXPECT_EQ(RegionalNumber(QStringLiteral("2009abc"), french), std::nullopt);
    EXPECT_EQ(RegionalNumber(QStringLiteral("2009.7"), QLocale::c()), 2009.7);
}

} // namespace
