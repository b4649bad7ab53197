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

using namespace Qt::StringLiterals;

namespace
{

const QLocale French(QLocale::French, QLocale::France);
const QDateTime Now(QDate(2009, 4, 15), QTime(10, 30));

CalculationOutcome RunOn(const QString &text, const CalendarOption &option = GregorianOption(),
                         const RegionalSettings &regional = French)
{
    return RunCalculation(text, option, Now, regional);
}

// A typed text as the window's message shows it when it needs no mark: in its isolate.
QString Isolated(const QString &typed)
{
    return QStringLiteral("\u2068") + typed + QStringLiteral("\u2069");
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
    // blanks, tabs and line feeds, so a year after another kind of space reads as 0. The
    // no-break spaces of French numbers read as blanks.
    {"NoBreakSpaceAfter", u"2009\u00A0", 2009},
    {"NoBreakSpaceBefore", u"\u00A02009", 2009},
    {"EmSpaceBefore", u"\u20032009", 0},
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
    {"ThousandsGroupedAsQtWritesThem", u"2\u202F009", 2009},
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
        EXPECT_EQ(rejection.message, Expected::RejectionShowing(Isolated(text)));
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
              Expected::RejectionShowing(u"\u2068‹U+FEFF›2009\u2069"_s));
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

// What the window's status line shows after a run: the instruction after any Gregorian run, the
// Julian note after a computed Julian year, and the line as it was after a refused one.
TEST(CalculationRun, StatusLineFollowsTheCalendarAndTheOutcome)
{
    const QString instruction = Expected::StatusAfterGregorian;
    const auto statusLine = [](const CalculationOutcome &outcome) {
        if (const auto *rejection = std::get_if<Rejection>(&outcome))
            return rejection->statusLine;
        return std::get<FeastTexts>(outcome).statusLine;
    };
    EXPECT_EQ(statusLine(RunOn(u"2009"_s, GregorianOption())), instruction);
    EXPECT_EQ(statusLine(RunOn(u"1949"_s, GregorianOption())), instruction);
    EXPECT_EQ(statusLine(RunOn(u"2009"_s, JulianOption())), Expected::StatusAfterJulian);
    EXPECT_EQ(statusLine(RunOn(u"abc"_s, JulianOption())), std::nullopt);
    EXPECT_EQ(statusLine(RunOn(u"2100"_s, JulianOption())),
              QString(Expected::StatusAfterJulian).replace(u"13"_s, u"14"_s));
}

// A screen reader hears every date of a line in its long form; the lines on the screen keep
// their short Gregorian dates.
TEST(CalculationRun, SpokenLinesGiveTheGregorianDatesInFull)
{
    const auto julian = std::get<FeastTexts>(RunOn(u"2009"_s, JulianOption()));
    EXPECT_EQ(julian.spokenLines[0],
              u"  Le Mardi-Gras était le mardi 18 février 2009  (mardi 3 mars 2009)"_s);
    EXPECT_EQ(julian.spokenLines[4],
              u"  La Pentecôte sera le dimanche 25 mai 2009  (dimanche 7 juin 2009)"_s);
    EXPECT_EQ(julian.feastLines[0],
              u"  Le Mardi-Gras était le mardi 18 février 2009  (03/03/2009)"_s);
    const auto gregorian = std::get<FeastTexts>(RunOn(u"2009"_s, GregorianOption()));
    EXPECT_EQ(gregorian.spokenLines, gregorian.feastLines);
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

// How a typed text is repeated: cut after 40 characters as the user sees them (a letter with its
// accents, an emoji sequence, a flag), or after 32 code points of one character that has more;
// in the window, every invisible or acting character shown by a mark, the whole in an isolate.
struct EchoCase {
    const char *name;
    QString typed;
    QString echoed; // EchoedText: the command line's echo before it is escaped
    QString shown;  // IsolatedEcho: the window's
};

const QString Forty = QString(40, u'x');
const QString ThirtyNine = QString(39, u'x');
const QString Family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
const QString Scotland =
    u"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"_s;
const QString France = u"\U0001F1EB\U0001F1F7"_s;

const EchoCase EchoCases[] = {
    {"AYearOutsideTheRange", u"1949"_s, u"1949"_s, u"\u20681949\u2069"_s},
    {"Nothing", QString(), QString(), u"\u2068\u2069"_s},
    {"FortyCharactersWhole", Forty, Forty, u"\u2068"_s + Forty + u"\u2069"_s},
    {"TheFortyFirstStartsTheCut", Forty + u"y"_s, Forty + u"…"_s,
     u"\u2068"_s + Forty + u"…\u2069"_s},
    {"AMegabyteOfDigits", QString(1 << 20, u'9'), QString(40, u'9') + u"…"_s,
     u"\u2068"_s + QString(40, u'9') + u"…\u2069"_s},
    {"AnEllipsisAsTheFortyFirstIsCutAllTheSame", Forty + u"…"_s, Forty + u"…"_s,
     u"\u2068"_s + Forty + u"…\u2069"_s},
    {"AnAccentStaysWithItsLetterAtTheCut", ThirtyNine + u"e\u0301y"_s, ThirtyNine + u"e\u0301…"_s,
     u"\u2068"_s + ThirtyNine + u"e\u0301…\u2069"_s},
    {"FortyAccentedLettersWhole", u"e\u0301"_s.repeated(40), u"e\u0301"_s.repeated(40),
     u"\u2068"_s + u"e\u0301"_s.repeated(40) + u"\u2069"_s},
    {"AnEmojiSequenceAtTheCutIsWhole", ThirtyNine + Family + u"z"_s, ThirtyNine + Family + u"…"_s,
     u"\u2068"_s + ThirtyNine + Family + u"…\u2069"_s},
    {"AFlagAtTheCutIsWhole", ThirtyNine + France + France, ThirtyNine + France + u"…"_s,
     u"\u2068"_s + ThirtyNine + France + u"…\u2069"_s},
    {"ARegionsFlagKeepsItsTags", Scotland + u"2009"_s, Scotland + u"2009"_s,
     u"\u2068"_s + Scotland + u"2009\u2069"_s},
    {"KeycapDigits", u"2\uFE0F\u20E30\uFE0F\u20E3"_s, u"2\uFE0F\u20E30\uFE0F\u20E3"_s,
     u"\u20682\uFE0F\u20E30\uFE0F\u20E3\u2069"_s},
    {"AnEmojiCountsAsOne", ThirtyNine + u"\U0001F600\U0001F600"_s, ThirtyNine + u"\U0001F600…"_s,
     u"\u2068"_s + ThirtyNine + u"\U0001F600…\u2069"_s},
    // One letter under a megabyte of accents: the echo keeps its first 32 code points.
    {"ALetterUnderAMegabyteOfAccents", u"e"_s + QString(1 << 20, QChar(0x0301)),
     u"e"_s + QString(31, QChar(0x0301)) + u"…"_s,
     u"\u2068e"_s + QString(31, QChar(0x0301)) + u"…\u2069"_s},
    {"Markup", u"<b>2009</b>"_s, u"<b>2009</b>"_s, u"\u2068<b>2009</b>\u2069"_s},
    {"Hebrew", u"\u05E9\u05E0\u05D4 2009"_s, u"\u05E9\u05E0\u05D4 2009"_s,
     u"\u2068\u05E9\u05E0\u05D4 2009\u2069"_s},
    // Invisible characters, shown by their codes.
    {"ZeroWidthSpace", u"2009\u200B"_s, u"2009\u200B"_s, u"\u20682009‹U+200B›\u2069"_s},
    {"SoftHyphen", u"20\u00AD09"_s, u"20\u00AD09"_s, u"\u206820‹U+00AD›09\u2069"_s},
    {"DirectionMarks", u"\u200F2009\u200E"_s, u"\u200F2009\u200E"_s,
     u"\u2068‹U+200F›2009‹U+200E›\u2069"_s},
    {"ArabicLetterMark", u"\u061C2009"_s, u"\u061C2009"_s, u"\u2068‹U+061C›2009\u2069"_s},
    {"WordJoiner", u"2009\u2060"_s, u"2009\u2060"_s, u"\u20682009‹U+2060›\u2069"_s},
    {"ByteOrderMarkInside", u"20\uFEFF09"_s, u"20\uFEFF09"_s, u"\u206820‹U+FEFF›09\u2069"_s},
    {"MongolianVowelSeparator", u"2009\u180E"_s, u"2009\u180E"_s, u"\u20682009‹U+180E›\u2069"_s},
    {"AJoinerAfterADigit", u"2009\u200D"_s, u"2009\u200D"_s, u"\u20682009‹U+200D›\u2069"_s},
    {"ANonJoinerBetweenLetters", u"\u0645\u200C\u06CC"_s, u"\u0645\u200C\u06CC"_s,
     u"\u2068\u0645‹U+200C›\u06CC\u2069"_s},
    {"ATagWithoutItsFlag", u"\U000E00672009"_s, u"\U000E00672009"_s,
     u"\u2068‹U+E0067›2009\u2069"_s},
    {"ALanguageTag", u"\U000E00012009"_s, u"\U000E00012009"_s, u"\u2068‹U+E0001›2009\u2069"_s},
    // Controls: C0, DEL, C1.
    {"NulAfterTheYear", u"2009"_s + QChar(u'\0'), u"2009"_s + QChar(u'\0'),
     u"\u20682009‹U+0000›\u2069"_s},
    {"Delete", u"2009\x7F"_s, u"2009\x7F"_s, u"\u20682009‹U+007F›\u2069"_s},
    {"TerminalColours", u"\x1B[31m2009"_s, u"\x1B[31m2009"_s, u"\u2068‹U+001B›[31m2009\u2069"_s},
    {"Tab", u"20\t09"_s, u"20\t09"_s, u"\u206820‹U+0009›09\u2069"_s},
    {"C1Controls", u"2009\u0080\u009F"_s, u"2009\u0080\u009F"_s,
     u"\u20682009‹U+0080›‹U+009F›\u2069"_s},
    {"FortyDeletes", QString(45, QChar(0x7F)), QString(40, QChar(0x7F)) + u"…"_s,
     u"\u2068"_s + u"‹U+007F›"_s.repeated(40) + u"…\u2069"_s},
    // Line breaks: one mark each, CR LF one.
    {"CarriageReturnLineFeed", u"2009\r\n1950"_s, u"2009\r\n1950"_s, u"\u20682009↵1950\u2069"_s},
    // After a Gurmukhi letter and NUL, Qt's finder puts a boundary inside CR LF (a finding of
    // the fuzzer): still one line break, one mark and one character of the 40.
    {"CarriageReturnLineFeedAfterGurmukhi", u"\u0A19"_s + QChar(0) + u"\r\n"_s,
     u"\u0A19"_s + QChar(0) + u"\r\n"_s, u"\u2068\u0A19‹U+0000›↵\u2069"_s},
    {"FortyCarriageReturnLineFeedsAfterGurmukhi", u"\u0A19"_s + QChar(0) + u"\r\n"_s.repeated(45),
     u"\u0A19"_s + QChar(0) + u"\r\n"_s.repeated(38) + u"…"_s,
     u"\u2068\u0A19‹U+0000›"_s + u"↵"_s.repeated(38) + u"…\u2069"_s},
    {"EveryOtherLineBreak", u"a\rb\nc\vd\fe\u0085f\u2028g\u2029h\u001Ei"_s,
     u"a\rb\nc\vd\fe\u0085f\u2028g\u2029h\u001Ei"_s, u"\u2068a↵b↵c↵d↵e↵f↵g↵h↵i\u2069"_s},
    // Direction controls act on nothing: each is shown, the echo's isolate is the only one.
    {"RightToLeftOverrideLeftOpen", u"2009\u202E"_s, u"2009\u202E"_s,
     u"\u20682009‹U+202E›\u2069"_s},
    {"EmbeddingsLeftOpen", u"\u202A\u202B2009"_s, u"\u202A\u202B2009"_s,
     u"\u2068‹U+202A›‹U+202B›2009\u2069"_s},
    {"ClosingIsolatesWithNoneOpen", u"2009\u2069\u2069x"_s, u"2009\u2069\u2069x"_s,
     u"\u20682009‹U+2069›‹U+2069›x\u2069"_s},
    // A right-to-left text cut: the "…" inside the isolate, where the text was cut, so that it
    // shows at the text's end (on its left), not beside its beginning.
    {"AHebrewTextCutInsideItsIsolate", u"שלום "_s.repeated(9), u"שלום "_s.repeated(8) + u"…"_s,
     u"\u2068"_s + u"שלום "_s.repeated(8) + u"…\u2069"_s},
    {"AnOverrideAtTheCut", ThirtyNine + u"\u202E777"_s, ThirtyNine + u"\u202E…"_s,
     u"\u2068"_s + ThirtyNine + u"‹U+202E›…\u2069"_s},
    // A lone half of a surrogate pair is a character of its own, shown by its code.
    {"LoneHighSurrogate", u"2009"_s + QChar(0xD800), u"2009"_s + QChar(0xD800),
     u"\u20682009‹U+D800›\u2069"_s},
    {"SurrogatesInTheWrongOrder", QString(QChar(0xDC00)) + QChar(0xD800),
     QString(QChar(0xDC00)) + QChar(0xD800), u"\u2068‹U+DC00›‹U+D800›\u2069"_s},
    {"FortyLoneSurrogates", QString(45, QChar(0xD800)), QString(40, QChar(0xD800)) + u"…"_s,
     u"\u2068"_s + u"‹U+D800›"_s.repeated(40) + u"…\u2069"_s},
    // After lone high surrogates, Qt's finder can see a boundary inside the pair that follows
    // (a finding of the fuzzer): the pair is one character all the same, and the echo holds 40.
    {"APairAfterLoneHighSurrogates",
     u"\u0E2E"_s + QChar(0xD920) + QChar(0xD9D9) + QChar(0xD9D9) + QChar(0xDEDE) +
         QString(40, u'y'),
     u"\u0E2E"_s + QChar(0xD920) + QChar(0xD9D9) + QChar(0xD9D9) + QChar(0xDEDE) +
         QString(36, u'y') + u"…"_s,
     u"\u2068\u0E2E‹U+D920›‹U+D9D9›"_s + QChar(0xD9D9) + QChar(0xDEDE) + QString(36, u'y') +
         u"…\u2069"_s},
};

class EchoTest : public testing::TestWithParam<EchoCase>
{
};

TEST_P(EchoTest, TypedTextAsRepeated)
{
    const EchoCase &row = GetParam();
    EXPECT_EQ(EchoedText(row.typed), row.echoed);
    EXPECT_EQ(IsolatedEcho(row.typed), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, EchoTest, testing::ValuesIn(EchoCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The rejection puts the window's echo in its sentence, whatever the text.
TEST(CalculationRun, TheRejectionHoldsTheEcho)
{
    for (const EchoCase &row : EchoCases) {
        SCOPED_TRACE(row.name);
        const CalculationOutcome outcome = RunOn(row.typed);
        ASSERT_TRUE(std::holds_alternative<Rejection>(outcome));
        EXPECT_EQ(std::get<Rejection>(outcome).message, Expected::RejectionShowing(row.shown));
    }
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
            EXPECT_EQ(rejection->message, Expected::RejectionShowing(IsolatedEcho(text)));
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
