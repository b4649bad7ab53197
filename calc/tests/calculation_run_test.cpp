// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calculation_run.h"
#include "calendars.h"
#include "easter_date.h"
#include "expected_texts.h"
#include "regional_settings.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstdio>

namespace
{

const QLocale French(QLocale::French, QLocale::France);
const QDateTime Now(QDate(2009, 4, 15), QTime(10, 30));

CalculationOutcome RunOn(const QString &text, const CalendarOption &option = GregorianOption(),
                         const RegionalSettings &regional = French)
{
    return RunCalculation(text, option, Now, regional);
}

QString ExpectedMessage(const QString &typed)
{
    return Expected::RejectionMessage(typed);
}

constexpr auto Outside = RejectionReason::OutsideRange;
constexpr auto NotAYear = RejectionReason::NotAYear;

struct TypedYear {
    const char *name;
    const char16_t *text;
    int year;                          // 0 when the text is rejected
    RejectionReason reason = NotAYear; // why, when it is
};

const TypedYear TypedYears[] = {
    {"Empty", u"", 0},
    {"Letters", u"abc", 0},
    {"DigitsThenLetters", u"2009abc", 0},
    {"BlanksAround", u"  2009  ", 2009},
    {"TabsAround", u"\t2009\t", 2009},
    {"LineFeedsAround", u"\n2009\n", 2009},
    // Trimming for the numeric test takes any Unicode space; the leading value only skips
    // blanks, tabs and line feeds, so a year after another kind of space reads as 0.
    {"NoBreakSpaceAfter", u"2009\u00A0", 2009},
    {"NoBreakSpaceBefore", u"\u00A02009", 0},
    {"YearBeforeRange", u"1949", 0, Outside},
    {"FirstYear", u"1950", 1950},
    {"LastYear", u"2100", 2100},
    {"YearAfterRange", u"2101", 0, Outside},
    {"FrenchDecimalCommaIsNotRounded", u"2009,7", 2009},
    {"PeriodIsNotFrenchDecimal", u"2099.5", 0},
    {"JustBelowRange", u"1949,9", 0, Outside},
    {"ExplicitPlus", u"+2009", 2009},
    {"Negative", u"-2009", 0, Outside},
    {"Exponent", u"2009e0", 2009},
    {"NotANumber", u"nan", 0},
    {"Infinity", u"inf", 0},
    {"InnerBlank", u"20 09", 0},
    // A blank is a French group separator, and the leading value skips blanks anywhere.
    {"ThousandsGroupedByABlank", u"2 009", 2009},
    {"FullWidthDigits", u"２００９", 0},
    {"ArabicIndicDigits", u"٢٠٠٩", 0},
    {"Markup", u"<b>2009</b>", 0},
    {"TooLargeForADouble", u"1e400", 0, Outside},
};

class TypedYearTest : public testing::TestWithParam<TypedYear>
{
};

TEST_P(TypedYearTest, AcceptedOrRejectedByTheRules)
{
    const TypedYear &row = GetParam();
    const QString text = QString::fromUtf16(row.text);
    const CalculationOutcome outcome = RunOn(text);
    if (row.year == 0) {
        ASSERT_TRUE(std::holds_alternative<Rejection>(outcome));
        const auto &rejection = std::get<Rejection>(outcome);
        EXPECT_EQ(rejection.message, ExpectedMessage(text));
        EXPECT_EQ(rejection.title, QStringLiteral(" Saisie erronée de l'Année."));
        EXPECT_EQ(rejection.reason, row.reason);
    } else {
        ASSERT_TRUE(std::holds_alternative<FeastTexts>(outcome));
        EXPECT_EQ(std::get<FeastTexts>(outcome).header,
                  QStringLiteral("Calendrier Grégorien - Année :  ") + QString::number(row.year));
    }
}

INSTANTIATE_TEST_SUITE_P(French, TypedYearTest, testing::ValuesIn(TypedYears),
                         [](const auto &info) { return std::string(info.param.name); });

// A leading U+FEFF is a character of the text, which QString::fromUtf16 would take for a byte
// order mark and drop: the text is built here character by character.
TEST(CalculationRun, ALeadingByteOrderMarkIsNoYear)
{
    const QString typed = QChar(0xFEFF) + QStringLiteral("2009");
    const CalculationOutcome outcome = RunOn(typed);
    ASSERT_TRUE(std::holds_alternative<Rejection>(outcome));
    EXPECT_EQ(std::get<Rejection>(outcome).reason, RejectionReason::NotAYear);
    EXPECT_EQ(std::get<Rejection>(outcome).message,
              Expected::RejectionStart + Expected::WindowEcho(typed) + Expected::RejectionEnd);
}

TEST(CalculationRun, ComputedOutcomeCarriesEveryText)
{
    const CalculationOutcome outcome = RunOn(QStringLiteral("2009"), JulianOption());
    ASSERT_TRUE(std::holds_alternative<FeastTexts>(outcome));
    const auto &texts = std::get<FeastTexts>(outcome);
    EXPECT_EQ(texts.header, QStringLiteral("Calendrier Julien - Année :  2009"));
    EXPECT_EQ(texts.feastLines[2],
              QStringLiteral("  Pâques sera le dimanche 6 avril 2009  (19/04/2009)"));
    EXPECT_TRUE(texts.status.has_value());
}

TEST(CalculationRun, TodayIsTheDateOfNowWhateverTheTime)
{
    for (const QTime time : {QTime(0, 0), QTime(23, 59, 59, 999)}) {
        const auto outcome = RunCalculation(QStringLiteral("2009"), GregorianOption(),
                                            QDateTime(QDate(2009, 4, 12), time), French);
        EXPECT_EQ(std::get<FeastTexts>(outcome).feastLines[2],
                  QStringLiteral("  Pâques est le dimanche 12 avril 2009"));
    }
}

TEST(CalculationRun, PeriodDecimalPointRoundsHalfToEven)
{
    // The run honours whatever settings it is given; with a period as decimal point, 2099.5 is
    // numeric and rounds half to even, and the range is checked before rounding.
    const QLocale periodDecimal = QLocale::c();
    const auto header = [&](const char *text) {
        const auto outcome = RunOn(QString::fromLatin1(text), GregorianOption(), periodDecimal);
        const auto *texts = std::get_if<FeastTexts>(&outcome);
        return texts ? texts->header : QStringLiteral("rejected");
    };
    EXPECT_EQ(header("2099.5"), QStringLiteral("Calendrier Grégorien - Année :  2100"));
    EXPECT_EQ(header("1950.5"), QStringLiteral("Calendrier Grégorien - Année :  1950"));
    EXPECT_EQ(header("2100.4"), QStringLiteral("rejected"));
    EXPECT_EQ(header("1949.6"), QStringLiteral("rejected"));
}

// Texts no keyboard would normally give: each is echoed in the rejection, cut after 40 characters.
TEST(CalculationRun, HostileTextsAreEchoedExactly)
{
    const QString nul(1, QChar(u'\0'));
    const QString loneSurrogate(1, QChar(0xD800));
    const QList<QString> texts{
        QString(1 << 20, u'9'),
        QStringLiteral("2009") + nul,
        nul + QStringLiteral("2009"),
        QStringLiteral("2009") + loneSurrogate,
        QString(1, QChar(0xDC00)) + QStringLiteral("2009"),
        QStringLiteral("\u200F2009"),
        QStringLiteral("2009\U0001F600"),
        QStringLiteral("\x01\x02\x1b[31m2009"),
        QStringLiteral("1e999999"),
        QStringLiteral("-1e999999"),
        // Forty characters stay whole; the forty-first starts the cut, and a character outside
        // the basic plane counts as one.
        QString(40, u'x'),
        QString(41, u'x'),
        QString(39, u'x') + QStringLiteral("\U0001F600\U0001F600"),
        QString(38, u'x') + QStringLiteral("\U0001F600\U0001F600"),
    };
    for (const QString &text : texts) {
        const CalculationOutcome outcome = RunOn(text);
        ASSERT_TRUE(std::holds_alternative<Rejection>(outcome)) << text.left(40).toStdString();
        EXPECT_EQ(std::get<Rejection>(outcome).message, ExpectedMessage(text));
    }
}

// A typed line break is a mark in the first line: the message keeps its two lines.
TEST(CalculationRun, ATypedLineBreakStaysInTheFirstLine)
{
    const QString typed = QStringLiteral("2009\r\nx");
    const CalculationOutcome outcome = RunOn(typed);
    ASSERT_TRUE(std::holds_alternative<Rejection>(outcome));
    EXPECT_EQ(std::get<Rejection>(outcome).message,
              Expected::RejectionStart + Expected::WindowEcho(typed) + Expected::RejectionRange +
                  QStringLiteral("\r\n") + Expected::RejectionSecondLine);
}

TEST(CalculationRun, EchoKeepsFortyCharactersThenAnEllipsis)
{
    EXPECT_EQ(EchoedText(QString(40, u'7')), QString(40, u'7'));
    EXPECT_EQ(EchoedText(QString(41, u'7')), QString(40, u'7') + QStringLiteral("…"));
    EXPECT_EQ(EchoedText(QString(1 << 20, u'9')), QString(40, u'9') + QStringLiteral("…"));
    // A lone surrogate counts as one character, as it does in the text box.
    EXPECT_EQ(EchoedText(QString(45, QChar(0xD800))),
              QString(40, QChar(0xD800)) + QStringLiteral("…"));
}

// A text of 41 code points whose last is "…" is cut like any other: its echo reads like the text
// itself, and the window's ellipsis stands after the isolate, not inside it.
TEST(CalculationRun, TextEndingWithAnEllipsisIsCutAllTheSame)
{
    const QString typed = QString(40, u'7') + QStringLiteral("…");
    const QString shown = QStringLiteral("\u2068") + QString(40, u'7') + QStringLiteral("\u2069…");
    EXPECT_EQ(IsolatedEcho(typed), shown);
    EXPECT_EQ(Expected::WindowEcho(typed), shown);
}

// The same texts on every run; DORVIX_RANDOM_SEED=N replays seed N, any other value draws a
// fresh seed. The seed is printed either way.
quint32 RandomSeed()
{
    constexpr quint32 FixedSeed = 20091204;
    if (!qEnvironmentVariableIsSet("DORVIX_RANDOM_SEED"))
        return FixedSeed;
    bool isNumber = false;
    const quint32 chosen = qEnvironmentVariable("DORVIX_RANDOM_SEED").toUInt(&isNumber);
    return isNumber ? chosen : QRandomGenerator::system()->generate();
}

// Random texts built from the characters that matter: any outcome is a rejection that echoes
// the text or a computed year of the range.
TEST(CalculationRun, RandomTextsGiveAClearOutcome)
{
    const char16_t alphabet[] = u"0123456789 \t\n+-.,eE1952x\u00A0\u202F\u0660";
    const quint32 seed = RandomSeed();
    std::printf("random seed %u (replay with DORVIX_RANDOM_SEED=%u)\n", seed, seed);
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[random.bounded(int(std::size(alphabet) - 1))]);
        const CalendarOption option = round % 2 ? JulianOption() : GregorianOption();
        const CalculationOutcome outcome = RunOn(text, option);
        if (const auto *rejection = std::get_if<Rejection>(&outcome)) {
            EXPECT_EQ(rejection->message, ExpectedMessage(text));
        } else {
            const auto &texts = std::get<FeastTexts>(outcome);
            const int year = texts.header.section(u' ', -1).toInt();
            EXPECT_GE(year, WindowYears.first) << text.toStdString();
            EXPECT_LE(year, WindowYears.last) << text.toStdString();
            EXPECT_EQ(texts.status.has_value(), IsJulian(option));
        }
    }
}

TEST(CalculationRun, RunsWithTheChosenSettingsOfAnyUser)
{
    for (const QLocale &user : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::French, QLocale::Canada)}) {
        const auto outcome =
            RunOn(QStringLiteral("2009,7"), GregorianOption(), ChooseRegionalSettings(user));
        ASSERT_TRUE(std::holds_alternative<FeastTexts>(outcome)) << user.name().toStdString();
        EXPECT_EQ(std::get<FeastTexts>(outcome).feastLines[2],
                  QStringLiteral("  Pâques était le dimanche 12 avril 2009"));
    }
}

} // namespace

namespace
{

TEST(CalculationRun, DatesAndNumbersFollowTheirOwnLocale)
{
    const RegionalSettings mixed(QLocale(QLocale::French, QLocale::Canada), QLocale::c());
    const auto outcome = RunOn(QStringLiteral("2009.4"), JulianOption(), mixed);
    ASSERT_TRUE(std::holds_alternative<FeastTexts>(outcome));
    EXPECT_EQ(std::get<FeastTexts>(outcome).feastLines[2],
              QStringLiteral("  Pâques sera le dimanche 6 avril 2009  (2009-04-19)"));
    // The decimal comma of the dates' locale does not make a number of the other one.
    EXPECT_TRUE(
        std::holds_alternative<Rejection>(RunOn(QStringLiteral("2009,4"), JulianOption(), mixed)));
}

} // namespace
