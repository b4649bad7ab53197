// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "expected_texts.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace
{

using Arguments = std::vector<QByteArray>;

using Expected::Gregorian2009;
using Expected::Julian2009;

const std::string Gregorian2010 = "Calendrier Grégorien - Année :  2010\n"
                                  "  Le Mardi-Gras sera le mardi 16 février 2010\n"
                                  "  Le Jour des Cendres sera le mercredi 17 février 2010\n"
                                  "  Pâques sera le dimanche 4 avril 2010\n"
                                  "  L'Ascension sera le jeudi 13 mai 2010\n"
                                  "  La Pentecôte sera le dimanche 23 mai 2010\n";
const std::string UsageEnd = " ; voir « dorvix --help ».\n";

void ExpectSuccess(const ProgramRun &run, const std::string &output)
{
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(Text(run.standardOutput), output);
    EXPECT_EQ(Text(run.standardError), "");
}

// ---- Typed years: the window's rules, one argument each ----

// Characters as UTF-8, for the rows below.
const QByteArray NarrowNoBreakSpace = "\xe2\x80\xaf";
const QByteArray NoBreakSpace = "\xc2\xa0";
const QByteArray CombiningAcute = "\xcc\x81";
const QByteArray ZeroWidthJoiner = "\xe2\x80\x8d";
const QByteArray Man = "\xf0\x9f\x91\xa8";
const QByteArray Woman = "\xf0\x9f\x91\xa9";
const QByteArray Letters39 = "abcdefghijklmnopqrstuvwxyz0123456789ABC";

struct TypedYear {
    const char *meaning;
    QByteArray argument;
    int year; // 0 when refused
    // The line standard error gives for a refused text.
    std::string refusal;
};

const TypedYear TypedYears[] = {
    {"an empty text is refused and named as such", "", 0, Expected::RefusedEmpty},
    {"letters are not a year", "abc", 0, Expected::RefusedNotAYear("abc")},
    {"digits then letters are not a year though their value starts 2009", "2009abc", 0,
     Expected::RefusedNotAYear("2009abc")},
    {"blanks around the year are allowed", " 2009 ", 2009, {}},
    {"a tab before the year is a blank", "\t2009", 2009, {}},
    {"the year before the range is outside it", "1582", 0,
     Expected::RefusedBeforeGregorian("1582")},
    {"the first year of the range is accepted", "1583", 1583, {}},
    {"the last year of the range is accepted", "4099", 4099, {}},
    {"the year after the range is outside it", "4100", 0, Expected::RefusedOutsideRange("4100")},
    {"a number with decimals outside the range is outside it", "1582,5", 0,
     Expected::RefusedBeforeGregorian("1582,5")},
    {"blanks around a year outside the range are repeated", " 1582 ", 0,
     Expected::RefusedBeforeGregorian(" 1582 ")},
    {"a negative number is outside the range", "-1582", 0, Expected::RefusedOutsideRange("-1582")},
    {"a decimal comma keeps the whole number before it", "2009,7", 2009, {}},
    {"a decimal point is not French: not a year", "2009.5", 0, Expected::RefusedNotAYear("2009.5")},
    {"a number too large for a double is outside the range", "1e400", 0,
     Expected::RefusedOutsideRange("1e400")},
    {"309 nines, beyond a double's range, are outside it as 308 are", QByteArray(309, '9'), 0,
     Expected::RefusedOutsideRange(std::string(40, '9') + "…")},
    {"308 nines are outside the range", QByteArray(308, '9'), 0,
     Expected::RefusedOutsideRange(std::string(40, '9') + "…")},
    {"a leading byte order mark is kept, and refused as the window refuses it",
     "\xef\xbb\xbf"
     "2009",
     0, Expected::RefusedNotAYear("\\u{FEFF}2009")},
    {"a leading byte order mark before letters is echoed escaped",
     "\xef\xbb\xbf"
     "x",
     0, Expected::RefusedNotAYear("\\u{FEFF}x")},
    {"markup is repeated as text", "<b>2009</b>", 0, Expected::RefusedNotAYear("<b>2009</b>")},
    {"control characters are repeated escaped", "20\x01\x1b[31m09", 0,
     Expected::RefusedNotAYear("20\\x01\\e[31m09")},
    {"a typed CR LF is repeated escaped on the one line", "2009\r\nx", 0,
     Expected::RefusedNotAYear("2009\\r\\nx")},
    {"broken UTF-8 bytes are repeated as replacement characters",
     "\xff\xfe"
     "2009",
     0,
     Expected::RefusedNotAYear("\xef\xbf\xbd\xef\xbf\xbd"
                               "2009")},
    {"a long text is cut after 40 characters", "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH", 0,
     Expected::RefusedNotAYear("abcdefghijklmnopqrstuvwxyz0123456789ABCD…")},
    {"a text of 40 characters is repeated whole", "abcdefghijklmnopqrstuvwxyz0123456789ABCD", 0,
     Expected::RefusedNotAYear("abcdefghijklmnopqrstuvwxyz0123456789ABCD")},
    {"a long year outside the range is cut too", "1582,000000000000000000000000000000000000001", 0,
     Expected::RefusedBeforeGregorian("1582,00000000000000000000000000000000000…")},
    {"the cut keeps an accent with its letter", Letters39 + "e" + CombiningAcute + "F", 0,
     Expected::RefusedNotAYear((Letters39 + "e" + CombiningAcute + "…").toStdString())},
    {"the cut keeps an emoji sequence whole, its joiners escaped",
     Letters39 + Man + ZeroWidthJoiner + Woman + "x", 0,
     Expected::RefusedNotAYear((Letters39 + Man + "\\u{200D}" + Woman + "…").toStdString())},
    // The spaces that group thousands in French numbers, as a keyboard, Qt (fr_FR, fr_CA) and
    // other programs write them.
    {"thousands grouped by a blank", "2 009", 2009, {}},
    {"thousands grouped by a narrow no-break space", "2" + NarrowNoBreakSpace + "009", 2009, {}},
    {"thousands grouped by a no-break space", "2" + NoBreakSpace + "009", 2009, {}},
    {"a grouped year outside the range", "12" + NarrowNoBreakSpace + "009", 0,
     Expected::RefusedOutsideRange(("12" + NarrowNoBreakSpace + "009").toStdString())},
    // A sign and a power of ten are part of a number's writing; a decimal comma then keeps no
    // part of an exponent, and a decimal point is never French.
    {"a plus sign", "+2000", 2000, {}},
    {"a blank between the sign and the digits is not a number", "+ 2000", 0,
     Expected::RefusedNotAYear("+ 2000")},
    {"a power of ten", "2e3", 2000, {}},
    {"a capital E", "2E3", 2000, {}},
    {"a negative power of ten", "20090e-1", 2009, {}},
    {"a decimal point before an exponent is not French", "2.009e3", 0,
     Expected::RefusedNotAYear("2.009e3")},
    {"a decimal comma keeps its whole number, 2, before an exponent", "2,009e3", 0,
     Expected::RefusedNotAYear("2,009e3")},
};

// Each French country's settings read the numbers of the others.
TEST(CommandLineTypedYearTexts, GroupedThousandsReadInEveryFrenchCountry)
{
    for (const char *country : {"fr_FR.UTF-8", "fr_BE.UTF-8", "fr_CA.UTF-8", "fr_CH.UTF-8"}) {
        SCOPED_TRACE(country);
        for (const QByteArray &space : {NarrowNoBreakSpace, NoBreakSpace, QByteArray(" ")}) {
            const ProgramRun run = RunDorvix({"--", "2" + space + "009"},
                                             {"2009-04-15 12:00:00", {{"LC_ALL", country}}, {}});
            EXPECT_EQ(run.exitStatus, 0) << Text(run.standardError);
        }
    }
}

TEST(CommandLineTypedYearTexts, EachTextIsAcceptedOrRefusedAsInTheWindow)
{
    for (const TypedYear &row : TypedYears) {
        SCOPED_TRACE(row.meaning);
        // After "--", so that nothing in the text is read as an option.
        const ProgramRun run = RunDorvix({"--", row.argument});
        EXPECT_EQ(run.signal, 0);
        if (row.year != 0) {
            EXPECT_EQ(run.exitStatus, 0);
            EXPECT_EQ(Text(run.standardError), "");
            const std::string header =
                "Calendrier Grégorien - Année :  " + std::to_string(row.year) + "\n";
            EXPECT_EQ(Text(run.standardOutput).substr(0, header.size()), header);
            EXPECT_EQ(run.standardOutput.count('\n'), 6);
        } else {
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(Text(run.standardOutput), "");
            EXPECT_EQ(Text(run.standardError), row.refusal);
        }
    }
}

// ---- The window's texts ----

TEST(CommandLineTexts, GregorianYearIsTheWindowsSixLines)
{
    ExpectSuccess(RunDorvix({"2009"}), Gregorian2009);
    ExpectSuccess(RunDorvix({"--gregorien", "2009"}), Gregorian2009);
}

TEST(CommandLineTexts, JulianYearAddsTheStatusText)
{
    ExpectSuccess(RunDorvix({"--julien", "2009"}), Julian2009);
    ExpectSuccess(RunDorvix({"2009", "--julien"}), Julian2009);
}

TEST(CommandLineTexts, AFeastOfTodayIsWithVerbEstWhateverTheTimeOfDay)
{
    for (const QByteArray now : {"2009-04-12 00:00:05", "2009-04-12 23:59:55"}) {
        SCOPED_TRACE(now.constData());
        const ProgramRun run = RunDorvix({"2009"}, {now, {}, {}});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_NE(Text(run.standardOutput).find("\n  Pâques est le dimanche 12 avril 2009\n"),
                  std::string::npos)
            << Text(run.standardOutput);
    }
}

TEST(CommandLineTexts, TheVerbsFollowToday)
{
    const ProgramRun before = RunDorvix({"2009"}, {"2008-12-31 12:00:00", {}, {}});
    EXPECT_NE(Text(before.standardOutput).find("  Le Mardi-Gras sera le mardi 24 février 2009\n"),
              std::string::npos);
    const ProgramRun after = RunDorvix({"2009"}, {"2010-01-01 12:00:00", {}, {}});
    EXPECT_NE(Text(after.standardOutput).find("  La Pentecôte était le dimanche 31 mai 2009\n"),
              std::string::npos);
}

TEST(CommandLineTexts, YearsComeInTheirOrderWithAnEmptyLineBetween)
{
    ExpectSuccess(RunDorvix({"2010", "2009"}), Gregorian2010 + "\n" + Gregorian2009);
}

TEST(CommandLineTexts, ARefusedYearGoesToStandardErrorAndTheOthersAreWritten)
{
    const ProgramRun run = RunDorvix({"2009", "abc", "2010", "1582"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(Text(run.standardOutput), Gregorian2009 + "\n" + Gregorian2010);
    EXPECT_EQ(Text(run.standardError),
              Expected::RefusedNotAYear("abc") + Expected::RefusedBeforeGregorian("1582"));
}

TEST(CommandLineTexts, DoubleDashEndsTheOptions)
{
    ExpectSuccess(RunDorvix({"--julien", "--", "2009"}), Julian2009);
    const ProgramRun negative = RunDorvix({"--", "-5"});
    EXPECT_EQ(negative.exitStatus, 1);
    EXPECT_EQ(Text(negative.standardError), Expected::RefusedOutsideRange("-5"));
    const ProgramRun option = RunDorvix({"--", "--julien"});
    EXPECT_EQ(option.exitStatus, 1);
    EXPECT_EQ(Text(option.standardError), Expected::RefusedNotAYear("--julien"));
}

// ---- Ranges ----

TEST(CommandLineRange, EveryYearFromFirstToLastBothIncluded)
{
    const ProgramRun run = RunDorvix({"--de", "2008", "--a", "2010"});
    EXPECT_EQ(run.exitStatus, 0);
    const std::string out = Text(run.standardOutput);
    EXPECT_EQ(out.find("Calendrier Grégorien - Année :  2008\n"), 0u);
    EXPECT_NE(out.find(Gregorian2009), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - Gregorian2010.size()), Gregorian2010);
    EXPECT_EQ(run.standardOutput.count("Calendrier"), 3);
}

TEST(CommandLineRange, BoundsAreTypedTextsAndASingleYearRangeIsThatYear)
{
    ExpectSuccess(RunDorvix({"--de", " 2009,7", "--a=2009"}), Gregorian2009);
    ExpectSuccess(RunDorvix({"--julien", "-de", "2009", "-a", "2009"}), Julian2009);
}

TEST(CommandLineRange, ARefusedBoundWritesNoYear)
{
    const ProgramRun first = RunDorvix({"--de", "1582", "--a", "2000"});
    EXPECT_EQ(first.exitStatus, 1);
    EXPECT_EQ(Text(first.standardOutput), "");
    EXPECT_EQ(Text(first.standardError), Expected::RefusedBeforeGregorian("1582"));

    const ProgramRun both = RunDorvix({"--tableau", "--de", "", "--a", "2009abc"});
    EXPECT_EQ(both.exitStatus, 1);
    EXPECT_EQ(Text(both.standardOutput), "");
    EXPECT_EQ(Text(both.standardError),
              Expected::RefusedEmpty + Expected::RefusedNotAYear("2009abc"));

    // A text beginning with "-" where a bound's year is due is that year, refused as one.
    const ProgramRun negative = RunDorvix({"--de", "-1582", "--a", "2000"});
    EXPECT_EQ(negative.exitStatus, 1);
    EXPECT_EQ(Text(negative.standardOutput), "");
    EXPECT_EQ(Text(negative.standardError), Expected::RefusedOutsideRange("-1582"));
}

// ---- Usage errors: one French line, exit status 2, nothing on standard output ----

struct UsageCase {
    const char *meaning;
    Arguments arguments;
    // What the line must name.
    std::string named;
};

const UsageCase UsageCases[] = {
    {"an unknown long option", {"--x", "2009"}, "option inconnue « --x »"},
    {"an unknown short option", {"-x", "2009"}, "option inconnue « -x »"},
    {"a negative number before -- reads as an option", {"-5"}, "« -5 »"},
    {"a window option on the command line", {"-style", "fusion", "2009"}, "« -style »"},
    {"a value for an option without one", {"--julien=oui", "2009"}, "« --julien »"},
    {"a nameless option is named as typed, not as the end of options",
     {"--=", "2009"},
     "option inconnue « --= »"},
    {"a nameless single-dash option with a value", {"-=x", "2009"}, "option inconnue « -=x »"},
    {"a range without its last year", {"--de", "2000"}, "« --a ANNEE »"},
    {"a range without its first year", {"--a", "2000"}, "« --de ANNEE »"},
    {"a bound without its year", {"--de", "2000", "--a"}, "il manque l'année après « --a »"},
    {"a first year after the last", {"--de", "2010", "--a", "2009"}, "(2010)"},
    {"years and a range together", {"2009", "--de", "2000", "--a", "2001"}, "intervalle"},
    {"a table and comma-separated values", {"--tableau", "--csv"}, "« --tableau » et « --csv »"},
    {"comma-separated values and a calendar file", {"--csv", "--ics"}, "« --csv » et « --ics »"},
    // The subjects other than the movable days, and the options they have no use for.
    {"no calendar file of dates",
     {"--jour", "--ics"},
     "« --jour » et « --ics » ne vont pas ensemble"},
    {"no table of dates",
     {"--tableau", "--jour"},
     "« --jour » et « --tableau » ne vont pas ensemble"},
    {"no range of dates",
     {"--jour", "--de", "2000", "--a", "2001"},
     "« --jour » et « --de » ne vont pas ensemble"},
    {"no last year of dates",
     {"--jour", "--a", "2001"},
     "« --jour » et « --a » ne vont pas ensemble"},
    {"no choice of days for dates",
     {"--jour", "--cycle"},
     "« --jour » et « --cycle » ne vont pas ensemble"},
    {"no days named for dates",
     {"--jour", "--fete", "trinite"},
     "« --jour » et « --fete » ne vont pas ensemble"},
    {"no calendar file of the comput",
     {"--ics", "--comput"},
     "« --comput » et « --ics » ne vont pas ensemble"},
    {"no choice of days for the comput",
     {"--comput", "--toutes"},
     "« --comput » et « --toutes » ne vont pas ensemble"},
    {"one subject", {"--comput", "--jour"}, "« --comput » et « --jour » ne vont pas ensemble"},
    {"an Orthodox day without the Orthodox calendar",
     {"--fete", "lundi-pur"},
     "« lundi-pur » est une fête d'un autre calendrier (« --orthodoxe ») ; les noms sont : "
     "septuagesime, "},
    {"a Latin day with the Orthodox calendar alone",
     {"--orthodoxe", "--fete", "quasimodo"},
     "« quasimodo » est une fête d'un autre calendrier (« --gregorien », « --julien ») ; les noms "
     "sont : publicain-et-pharisien, "},
    {"the Latin holidays with the Orthodox calendar alone",
     {"--orthodoxe", "--toutes", "2027"},
     "« --toutes » choisit des jours du cycle latin, que seuls gardent « --gregorien », "
     "« --julien » ; le cycle orthodoxe est toujours écrit en entier"},
    {"the Latin cycle with the Orthodox calendar alone",
     {"--cycle", "--orthodoxe", "--csv", "2027"},
     "« --cycle » choisit des jours du cycle latin"},
    {"a value for --toutes", {"--toutes=oui"}, "l'option « --toutes » ne prend pas de valeur"},
    {"a value for --csv", {"--csv=;"}, "l'option « --csv » ne prend pas de valeur"},
    {"a bound given twice", {"--de", "2000", "--de", "2001", "--a", "2002"}, "« --de »"},
    {"a usage error before refused years", {"abc", "--x"}, "« --x »"},
    {"three dashes are an unknown option",
     {"---tableau", "2009"},
     "option inconnue « ---tableau »"},
    {"three dashes alone are an unknown option", {"---", "2009"}, "option inconnue « --- »"},
    {"four dashes before an option of ours", {"----de", "2009"}, "option inconnue « ----de »"},
    {"an option of ours where the first year is due",
     {"--de", "--a", "2000"},
     "il manque l'année après « --de »"},
    {"an option of ours where the last year is due",
     {"--de", "2000", "--a", "--tableau"},
     "il manque l'année après « --a »"},
    {"an option of ours with a value where a year is due",
     {"--a", "--de=2000"},
     "il manque l'année après « --a »"},
    {"the end of the options where the last year is due",
     {"--csv", "--de", "2000", "--a", "--"},
     "il manque l'année après « --a »"},
    {"the end of the options where the first year is due",
     {"--de", "--", "2000"},
     "il manque l'année après « --de »"},
    {"a day's name missing", {"--cycle", "--fete"}, "il manque le nom d'une fête après « --fete »"},
    {"an option of ours where a day's name is due",
     {"--fete", "--csv"},
     "il manque le nom d'une fête après « --fete »"},
    {"an unknown day's name, escaped", {"--fete", "carnaval\x1b"}, "« carnaval\\e » n'est le nom"},
    {"an empty name in a list", {"--fete", "trinite,"}, "un nom vide"},
    {"the whole cycle and every day", {"--toutes", "--cycle"}, "« --toutes » et « --cycle »"},
    {"the whole cycle and named days", {"--cycle", "--fete", "avent"}, "« --cycle » et « --fete »"},
    {"a single-dash bound before a single-dash option",
     {"-de", "-h", "-a", "2000"},
     "il manque l'année après « -de »"},
    {"an unknown option is repeated escaped",
     {"--x\x1b]2;titre\x07", "2009"},
     "option inconnue « --x\\e]2;titre\\x07 »"},
    {"a line feed in an unknown option stays on the one line",
     {"--x\ny", "2009"},
     "option inconnue « --x\\ny »"},
    {"a long unknown option is cut after 40 characters",
     {"--abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH"},
     "option inconnue « --abcdefghijklmnopqrstuvwxyz0123456789AB… »"},
};

TEST(CommandLineUsageErrors, OneFrenchLineNamingTheProblemAndExitStatus2)
{
    for (const UsageCase &row : UsageCases) {
        SCOPED_TRACE(row.meaning);
        const ProgramRun run = RunDorvix(row.arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(Text(run.standardOutput), "");
        const std::string error = Text(run.standardError);
        EXPECT_EQ(error.rfind("dorvix : ", 0), 0u) << error;
        EXPECT_NE(error.find(row.named), std::string::npos) << error;
        ASSERT_GE(error.size(), UsageEnd.size());
        EXPECT_EQ(error.substr(error.size() - UsageEnd.size()), UsageEnd) << error;
        EXPECT_EQ(run.standardError.count('\n'), 1);
    }
}

// ---- Usage and version ----

TEST(CommandLineInformation, HelpIsTheFrenchUsageOnStandardOutput)
{
    for (const Arguments &arguments :
         {Arguments{"--help"}, Arguments{"-h"}, Arguments{"2009", "-h"}}) {
        const ProgramRun run = RunDorvix(arguments);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(Text(run.standardError), "");
        const std::string out = Text(run.standardOutput);
        EXPECT_EQ(out.rfind("Utilisation :\n", 0), 0u);
        for (const char *option :
             {"--julien", "--gregorien", "--de ANNEE", "--a ANNEE", "--tableau", "--cycle",
              "--fete NOM", "-h, --help", "-v, --version", "\n  --  "})
            EXPECT_NE(out.find(option), std::string::npos) << option;
        for (const QByteArray &line : run.standardOutput.split('\n'))
            EXPECT_LE(QString::fromUtf8(line).size(), 80) << line.constData();
    }
}

TEST(CommandLineInformation, VersionIsInTheGnuFormInFrench)
{
    const std::string version = "dorvix " DORVIX_VERSION "\n" + Expected::VersionAfterFirstLine;
    ExpectSuccess(RunDorvix({"--version"}), version);
    ExpectSuccess(RunDorvix({"-v"}), version);
    ExpectSuccess(RunDorvix({"2009", "--version"}), version);
    ExpectSuccess(RunDorvix({"--version"}, {"2009-04-15 12:00:00", {{"LANG", "en_US.UTF-8"}}, {}}),
                  version);
}

// ---- The table ----

TEST(CommandLineTable, GregorianRowsOfShortDatesUnderTheirHeadings)
{
    ExpectSuccess(RunDorvix({"--tableau", "2009", "2008"}),
                  "Calendrier Grégorien\n"
                  "Année  Mardi-Gras  Cendres     Pâques      Ascension   Pentecôte\n"
                  "2009   24/02/2009  25/02/2009  12/04/2009  21/05/2009  31/05/2009\n"
                  "2008   05/02/2008  06/02/2008  23/03/2008  01/05/2008  11/05/2008\n");
}

TEST(CommandLineTable, JulianRowsGiveTheCivilDatesAndTheTitleSaysSo)
{
    ExpectSuccess(RunDorvix({"--tableau", "--julien", "--de", "2099", "--a", "2100"}),
                  "Calendrier Julien - dates civiles (grégoriennes) des fêtes juliennes\n"
                  "Année  Mardi-Gras  Cendres     Pâques      Ascension   Pentecôte\n"
                  "2099   24/02/2099  25/02/2099  12/04/2099  21/05/2099  31/05/2099\n"
                  "2100   16/03/2100  17/03/2100  02/05/2100  10/06/2100  20/06/2100\n");
}

TEST(CommandLineTable, ARefusedYearLeavesTheOthersAndNoRefusedYearLeavesNoTable)
{
    const ProgramRun some = RunDorvix({"--tableau", "abc", "2009"});
    EXPECT_EQ(some.exitStatus, 1);
    EXPECT_EQ(Text(some.standardOutput),
              "Calendrier Grégorien\n"
              "Année  Mardi-Gras  Cendres     Pâques      Ascension   Pentecôte\n"
              "2009   24/02/2009  25/02/2009  12/04/2009  21/05/2009  31/05/2009\n");
    EXPECT_EQ(Text(some.standardError), Expected::RefusedNotAYear("abc"));

    const ProgramRun none = RunDorvix({"--tableau", "abc"});
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_EQ(Text(none.standardOutput), "");
}

TEST(CommandLineTable, EveryLineFitsIn80ColumnsInEveryFrenchForm)
{
    for (const QByteArray language : {"fr_FR.UTF-8", "fr_CA.UTF-8", "fr_CH.UTF-8", "fr_BE.UTF-8"}) {
        for (const QByteArray calendar : {"--gregorien", "--julien"}) {
            SCOPED_TRACE(language.constData());
            const ProgramRun run = RunDorvix({"--tableau", calendar, "--de", "1950", "--a", "2100"},
                                             {"2009-04-15 12:00:00", {{"LANG", language}}, {}});
            EXPECT_EQ(run.exitStatus, 0);
            const QList<QByteArray> lines = run.standardOutput.split('\n');
            EXPECT_EQ(lines.size(), 2 + 151 + 1);
            for (const QByteArray &line : lines)
                EXPECT_LE(QString::fromUtf8(line).size(), 80) << line.constData();
        }
    }
}

// ---- Regional settings and encoding ----

TEST(CommandLineRegional, OutputIsUtf8WhateverTheProcessLocale)
{
    const ProgramRun french =
        RunDorvix({"--julien", "2009"}, {"2009-04-15 12:00:00", {{"LANG", "fr_FR.UTF-8"}}, {}});
    ExpectSuccess(french, Julian2009);
    for (const auto &locale : QList<QList<QPair<QByteArray, QByteArray>>>{
             {{"LANG", "C"}},
             {{"LC_ALL", "C"}},
             {{"LANG", "C"}, {"LC_ALL", "C"}},
             {{"LANG", "POSIX"}},
             {{"LANG", "en_US.UTF-8"}},
             {{"LANG", "fr_FR.ISO-8859-1"}},
         }) {
        SCOPED_TRACE(locale.first().second.constData());
        const ProgramRun run = RunDorvix({"--julien", "2009"}, {"2009-04-15 12:00:00", locale, {}});
        ExpectSuccess(run, Julian2009);
        QStringDecoder utf8(QStringDecoder::Utf8);
        [[maybe_unused]] const QString decoded = utf8(run.standardOutput);
        EXPECT_FALSE(utf8.hasError());
    }
}

TEST(CommandLineRegional, AFrenchUsersOwnDateFormsAreUsed)
{
    const QLocale canada(QLocale::French, QLocale::Canada);
    const ProgramRun run =
        RunDorvix({"--tableau", "2009"}, {"2009-04-15 12:00:00", {{"LANG", "fr_CA.UTF-8"}}, {}});
    EXPECT_EQ(run.exitStatus, 0);
    const std::string easter =
        canada.toString(QDate(2009, 4, 12), QLocale::ShortFormat).toStdString();
    EXPECT_NE(easter, "12/04/2009");
    EXPECT_NE(Text(run.standardOutput).find(easter), std::string::npos) << Text(run.standardOutput);
}

TEST(CommandLineRegional, LcAllOutranksLang)
{
    const ProgramRun run =
        RunDorvix({"--tableau", "2009"},
                  {"2009-04-15 12:00:00", {{"LANG", "fr_CA.UTF-8"}, {"LC_ALL", "C"}}, {}});
    EXPECT_NE(Text(run.standardOutput).find("12/04/2009"), std::string::npos);
}

// ---- An output that cannot be written ----

TEST(CommandLineOutput, AFullDeviceGivesAFrenchMessageAndStatus1)
{
    for (const Arguments &arguments :
         {Arguments{"2009"}, Arguments{"--tableau", "--de", "1950", "--a", "2100"},
          Arguments{"--help"}, Arguments{"--jour", "--csv", "--orthodoxe", "2009-04-15"},
          Arguments{"--comput", "--tableau", "--de", "1583", "--a", "4099"},
          Arguments{"--orthodoxe", "--cycle", "--gregorien", "2009"}}) {
        const ProgramRun run = RunDorvix(arguments, {"2009-04-15 12:00:00", {}, "/dev/full"});
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(Text(run.standardError),
                  "dorvix : impossible d'écrire sur la sortie standard.\n");
    }
}

// ---- One locale per use: dates from LC_ALL, LC_TIME, LANG; numbers from LC_ALL, LC_NUMERIC,
// LANG; each French or else French (France); LC_MESSAGES plays no part ----

using Variables = QList<QPair<QByteArray, QByteArray>>;

// The forms of one French country, written out for Julian 2009: the Mardi-Gras and Easter lines
// of the texts, and the cells of the Julian table row (civil dates).
struct DateForms {
    const char *country;
    std::string mardiGras;
    std::string easter;
    std::vector<std::string> tableRow;
};

const DateForms France{
    "France",
    "  Le Mardi-Gras était le mardi 18 février 2009  (03/03/2009)",
    "  Pâques sera le dimanche 6 avril 2009  (19/04/2009)",
    {"2009", "03/03/2009", "04/03/2009", "19/04/2009", "28/05/2009", "07/06/2009"}};
const DateForms Canada{
    "Canada",
    "  Le Mardi-Gras était le mardi 18 février 2009  (2009-03-03)",
    "  Pâques sera le dimanche 6 avril 2009  (2009-04-19)",
    {"2009", "2009-03-03", "2009-03-04", "2009-04-19", "2009-05-28", "2009-06-07"}};
const DateForms Switzerland{
    "Switzerland",
    "  Le Mardi-Gras était le mardi, 18 février 2009  (03.03.2009)",
    "  Pâques sera le dimanche, 6 avril 2009  (19.04.2009)",
    {"2009", "03.03.2009", "04.03.2009", "19.04.2009", "28.05.2009", "07.06.2009"}};
const DateForms Belgium{
    "Belgium",
    "  Le Mardi-Gras était le mardi 18 février 2009  (3/03/2009)",
    "  Pâques sera le dimanche 6 avril 2009  (19/04/2009)",
    {"2009", "3/03/2009", "4/03/2009", "19/04/2009", "28/05/2009", "7/06/2009"}};

struct LocaleCombination {
    const char *meaning;
    Variables variables;
    const DateForms *forms;
};

const LocaleCombination LocaleCombinations[] = {
    {"nothing set", {}, &France},
    {"LANG alone, France", {{"LANG", "fr_FR.UTF-8"}}, &France},
    {"LANG alone, Canada", {{"LANG", "fr_CA.UTF-8"}}, &Canada},
    {"LANG alone, Switzerland", {{"LANG", "fr_CH.UTF-8"}}, &Switzerland},
    {"LANG alone, Belgium", {{"LANG", "fr_BE.UTF-8"}}, &Belgium},
    {"LANG without a codeset", {{"LANG", "fr_CH"}}, &Switzerland},
    {"LANG alone, English", {{"LANG", "en_US.UTF-8"}}, &France},
    {"LANG alone, German", {{"LANG", "de_DE.UTF-8"}}, &France},
    {"LANG alone, C", {{"LANG", "C"}}, &France},
    {"English LANG, French messages: no English day with French months",
     {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
     &France},
    {"English LANG, Canadian time: the forms of Canada",
     {{"LANG", "en_US.UTF-8"}, {"LC_TIME", "fr_CA.UTF-8"}},
     &Canada},
    {"Swiss LANG, C time", {{"LANG", "fr_CH.UTF-8"}, {"LC_TIME", "C"}}, &France},
    {"Belgian LANG, English messages",
     {{"LANG", "fr_BE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
     &Belgium},
    {"C LANG, German time, Swiss messages",
     {{"LANG", "C"}, {"LC_TIME", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_CH.UTF-8"}},
     &France},
    {"German LC_ALL over Canadian LANG and time",
     {{"LANG", "fr_CA.UTF-8"}, {"LC_TIME", "fr_CA.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}},
     &France},
    {"Swiss LC_ALL over English LANG and time",
     {{"LANG", "en_US.UTF-8"}, {"LC_TIME", "en_US.UTF-8"}, {"LC_ALL", "fr_CH.UTF-8"}},
     &Switzerland},
    {"C LC_ALL over Belgian time", {{"LC_TIME", "fr_BE.UTF-8"}, {"LC_ALL", "C"}}, &France},
    {"English numbers leave the Canadian dates",
     {{"LANG", "fr_CA.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}},
     &Canada},
    {"French numbers, English LANG",
     {{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "fr_FR.UTF-8"}},
     &France},
    {"German numbers, French LANG",
     {{"LANG", "fr_FR.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
     &France},
    {"every category different",
     {{"LANG", "en_US.UTF-8"},
      {"LC_TIME", "fr_BE.UTF-8"},
      {"LC_NUMERIC", "fr_CA.UTF-8"},
      {"LC_MESSAGES", "de_DE.UTF-8"}},
     &Belgium},
    {"an empty LC_ALL counts as unset",
     {{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}, {"LC_TIME", "fr_CH.UTF-8"}},
     &Switzerland},
    {"an empty LC_TIME counts as unset", {{"LANG", "fr_CA.UTF-8"}, {"LC_TIME", ""}}, &Canada},
    {"LANGUAGE plays no part",
     {{"LANG", "fr_CH.UTF-8"}, {"LANGUAGE", "en_US:de_DE"}},
     &Switzerland},
};

// The whitespace-separated cells of a line.
std::vector<std::string> Cells(const QByteArray &line)
{
    std::vector<std::string> cells;
    for (const QByteArray &cell : line.simplified().split(' '))
        cells.push_back(Text(cell));
    return cells;
}

TEST(CommandLineLocales, EachLineInOneLanguageAndTheFormsOfTheDateLocale)
{
    for (const LocaleCombination &row : LocaleCombinations) {
        SCOPED_TRACE(row.meaning);
        const ProgramSetting setting{"2009-04-15 12:00:00", row.variables, {}};

        const ProgramRun texts = RunDorvix({"--julien", "2009"}, setting);
        EXPECT_EQ(texts.exitStatus, 0);
        EXPECT_EQ(Text(texts.standardError), "");
        const QList<QByteArray> lines = texts.standardOutput.split('\n');
        ASSERT_EQ(lines.size(), 8) << Text(texts.standardOutput);
        EXPECT_EQ(Text(lines[1]), row.forms->mardiGras) << row.forms->country;
        EXPECT_EQ(Text(lines[3]), row.forms->easter) << row.forms->country;

        const ProgramRun table = RunDorvix({"--tableau", "--julien", "2009"}, setting);
        EXPECT_EQ(table.exitStatus, 0);
        const QList<QByteArray> rows = table.standardOutput.split('\n');
        ASSERT_EQ(rows.size(), 4) << Text(table.standardOutput);
        EXPECT_EQ(Cells(rows[2]), row.forms->tableRow) << row.forms->country;

        for (const char *foreign :
             {"Tuesday", "Sunday", "February", "April", "Dienstag", "Sonntag", "Februar", "März"}) {
            EXPECT_EQ(texts.standardOutput.indexOf(foreign), -1) << foreign;
            EXPECT_EQ(table.standardOutput.indexOf(foreign), -1) << foreign;
        }

        // Typed numbers are read as French whatever the numeric category names: the decimal
        // comma, never the point of English or C settings.
        const ProgramRun numbers = RunDorvix({"--tableau", "--", "2009,7", "2009.7"}, setting);
        EXPECT_EQ(numbers.exitStatus, 1);
        const QList<QByteArray> numberRows = numbers.standardOutput.split('\n');
        ASSERT_EQ(numberRows.size(), 4) << Text(numbers.standardOutput);
        EXPECT_EQ(Cells(numberRows[2]).front(), "2009");
        EXPECT_EQ(Text(numbers.standardError), Expected::RefusedNotAYear("2009.7"));
    }
}

TEST(CommandLineLocales, EveryShortDateHasAFourDigitYear)
{
    // Switzerland and Belgium write two digits in their own short form, as English and German
    // do (those fall back to France, which writes four).
    const struct {
        QByteArray locale;
        std::string easter1950;
        std::string easter2050;
    } cases[] = {
        {"fr_CH.UTF-8", "09.04.1950", "10.04.2050"}, {"fr_BE.UTF-8", "9/04/1950", "10/04/2050"},
        {"en_US.UTF-8", "09/04/1950", "10/04/2050"}, {"de_DE.UTF-8", "09/04/1950", "10/04/2050"},
        {"fr_CA.UTF-8", "1950-04-09", "2050-04-10"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.locale.constData());
        const ProgramRun run = RunDorvix({"--tableau", "--de", "1950", "--a", "2100"},
                                         {"2009-04-15 12:00:00", {{"LANG", row.locale}}, {}});
        EXPECT_EQ(run.exitStatus, 0);
        const QList<QByteArray> lines = run.standardOutput.split('\n');
        ASSERT_EQ(lines.size(), 2 + 151 + 1);
        for (int year = 1950; year <= 2100; ++year) {
            const std::vector<std::string> cells = Cells(lines[2 + year - 1950]);
            ASSERT_EQ(cells.size(), 6u);
            EXPECT_EQ(cells[0], std::to_string(year));
            // Every Gregorian feast falls in its own year: each date names it in four digits.
            for (std::size_t i = 1; i < cells.size(); ++i)
                EXPECT_NE(cells[i].find(std::to_string(year)), std::string::npos) << cells[i];
        }
        EXPECT_EQ(Cells(lines[2])[3], row.easter1950);
        EXPECT_EQ(Cells(lines[2 + 100])[3], row.easter2050);
    }
    const ProgramRun swiss =
        RunDorvix({"--julien", "2009"}, {"2009-04-15 12:00:00", {{"LANG", "fr_CH.UTF-8"}}, {}});
    EXPECT_EQ(Text(swiss.standardOutput.split('\n')[1]), Switzerland.mardiGras);
}

// ---- Echoed text never reaches the terminal raw ----

struct HostileEcho {
    const char *meaning;
    QByteArray raw;    // the character as typed, UTF-8
    std::string shown; // how a message shows it
};

const HostileEcho HostileEchoes[] = {
    {"escape", "\x1b", "\\e"},
    {"bell", "\x07", "\\x07"},
    {"carriage return", "\r", "\\r"},
    {"line feed", "\n", "\\n"},
    {"tab", "\t", "\\t"},
    {"another C0 control", "\x01", "\\x01"},
    {"delete", "\x7f", "\\x7F"},
    {"C1 next line U+0085", "\xc2\x85", "\\x85"},
    {"C1 control sequence introducer U+009B", "\xc2\x9b", "\\x9B"},
    {"line separator U+2028", "\xe2\x80\xa8", "\\u{2028}"},
    {"paragraph separator U+2029", "\xe2\x80\xa9", "\\u{2029}"},
    // The unclosed direction controls are the inputs of the test, written as escapes.
    // NOLINTBEGIN(misc-misleading-bidirectional)
    {"right-to-left override U+202E", "\xe2\x80\xae", "\\u{202E}"},
    {"right-to-left isolate U+2067", "\xe2\x81\xa7", "\\u{2067}"},
    // NOLINTEND(misc-misleading-bidirectional)
    {"Arabic letter mark U+061C", "\xd8\x9c", "\\u{061C}"},
    {"left-to-right mark U+200E", "\xe2\x80\x8e", "\\u{200E}"},
    {"byte order mark U+FEFF", "\xef\xbb\xbf", "\\u{FEFF}"},
    {"backslash", "\\", "\\\\"},
};

TEST(CommandLineEchoes, NoControlOrFormatCharacterReachesStandardErrorRaw)
{
    for (const HostileEcho &row : HostileEchoes) {
        SCOPED_TRACE(row.meaning);
        const QByteArray year = "20" + row.raw + "09";
        const std::string shown = "20" + row.shown + "09";
        const ProgramRun refused = RunDorvix({"2009", "--", year});
        EXPECT_EQ(refused.exitStatus, 1);
        EXPECT_EQ(Text(refused.standardOutput), Gregorian2009);
        EXPECT_EQ(Text(refused.standardError), Expected::RefusedNotAYear(shown));

        const ProgramRun bound = RunDorvix({"--de", year, "--a", "2000"});
        EXPECT_EQ(bound.exitStatus, 1);
        EXPECT_EQ(Text(bound.standardError), Expected::RefusedNotAYear(shown));

        const ProgramRun option = RunDorvix({"--x" + row.raw, "2009"});
        EXPECT_EQ(option.exitStatus, 2);
        EXPECT_EQ(Text(option.standardError),
                  "dorvix : option inconnue « --x" + row.shown + " »" + UsageEnd);

        for (const ProgramRun *run : {&refused, &bound, &option}) {
            // One line each, ending in its own line feed.
            QByteArray error = run->standardError;
            ASSERT_TRUE(error.endsWith('\n'));
            error.chop(1);
            if (row.raw != "\\") {
                EXPECT_EQ(error.indexOf(row.raw), -1) << Text(error);
            }
        }
    }
}

TEST(CommandLineEchoes, ALongHostileTextIsCutBeforeItIsEscaped)
{
    const ProgramRun run = RunDorvix({"--", QByteArray(100, '\x1b')});
    std::string shown;
    for (int i = 0; i < 40; ++i)
        shown += "\\e";
    EXPECT_EQ(Text(run.standardError), Expected::RefusedNotAYear(shown + "…"));
}

// ---- Each year once ----

TEST(CommandLineRepeatedYears, EachYearOnceInThePlaceOfItsFirstAppearance)
{
    ExpectSuccess(RunDorvix({"2009", "2009", "2009,4", "2010", " 2009 ", "2010,9"}),
                  Gregorian2009 + "\n" + Gregorian2010);
    ExpectSuccess(RunDorvix({"2010", "2009", "2010"}), Gregorian2010 + "\n" + Gregorian2009);
    ExpectSuccess(RunDorvix({"--tableau", "2009", "2008", "2009,4", "2008"}),
                  "Calendrier Grégorien\n"
                  "Année  Mardi-Gras  Cendres     Pâques      Ascension   Pentecôte\n"
                  "2009   24/02/2009  25/02/2009  12/04/2009  21/05/2009  31/05/2009\n"
                  "2008   05/02/2008  06/02/2008  23/03/2008  01/05/2008  11/05/2008\n");
    ExpectSuccess(RunDorvix({"--julien", "2009", "2009"}), Julian2009);
}

TEST(CommandLineRepeatedYears, EveryRefusedArgumentKeepsItsLine)
{
    const ProgramRun run = RunDorvix({"abc", "2009", "abc", "1582", "2009", "1582"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(Text(run.standardOutput), Gregorian2009);
    EXPECT_EQ(Text(run.standardError), Expected::RefusedNotAYear("abc") +
                                           Expected::RefusedNotAYear("abc") +
                                           Expected::RefusedBeforeGregorian("1582") +
                                           Expected::RefusedBeforeGregorian("1582"));
}

TEST(CommandLineRepeatedYears, AHundredThousandCopiesOfAYearAreOneYear)
{
    const Arguments copies(100000, "2009");
    ExpectSuccess(RunDorvix(copies), Gregorian2009);
}

} // namespace
