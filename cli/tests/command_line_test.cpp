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

const std::string Gregorian2009 = "Calendrier Grégorien - Année :  2009\n"
                                  "  Le Mardi-Gras était le mardi 24 février 2009\n"
                                  "  Le Jour des Cendres était le mercredi 25 février 2009\n"
                                  "  Pâques était le dimanche 12 avril 2009\n"
                                  "  L'Ascension sera le jeudi 21 mai 2009\n"
                                  "  La Pentecôte sera le dimanche 31 mai 2009\n";
const std::string Gregorian2010 = "Calendrier Grégorien - Année :  2010\n"
                                  "  Le Mardi-Gras sera le mardi 16 février 2010\n"
                                  "  Le Jour des Cendres sera le mercredi 17 février 2010\n"
                                  "  Pâques sera le dimanche 4 avril 2010\n"
                                  "  L'Ascension sera le jeudi 13 mai 2010\n"
                                  "  La Pentecôte sera le dimanche 23 mai 2010\n";
const std::string Julian2009 =
    "Calendrier Julien - Année :  2009\n"
    "  Le Mardi-Gras était le mardi 18 février 2009  (03/03/2009)\n"
    "  Le Jour des Cendres était le mercredi 19 février 2009  (04/03/2009)\n"
    "  Pâques sera le dimanche 6 avril 2009  (19/04/2009)\n"
    "  L'Ascension sera le jeudi 15 mai 2009  (28/05/2009)\n"
    "  La Pentecôte sera le dimanche 25 mai 2009  (07/06/2009)\n"
    " Pour les calculs dans le Calendrier Julien, la correspondance avec le Grégorien est "
    "indiquée entre parenthèses, soit 13 jours plus tard.\n";

const std::string UsageEnd = " ; voir « dorvix --help ».\n";

void ExpectSuccess(const ProgramRun &run, const std::string &output)
{
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(Text(run.standardOutput), output);
    EXPECT_EQ(Text(run.standardError), "");
}

// ---- Typed years: the window's rules, one argument each ----

struct TypedYear {
    const char *meaning;
    QByteArray argument;
    int year; // 0 when refused
    // What the refusal repeats, when it is not the argument itself.
    std::string echoed;
};

const TypedYear TypedYears[] = {
    {"an empty text is refused", "", 0, {}},
    {"letters are refused", "abc", 0, {}},
    {"digits then letters are refused though their value starts 2009", "2009abc", 0, {}},
    {"blanks around the year are allowed", " 2009 ", 2009, {}},
    {"a tab before the year is a blank", "\t2009", 2009, {}},
    {"the year before the range is refused", "1949", 0, {}},
    {"the first year of the range is accepted", "1950", 1950, {}},
    {"the last year of the range is accepted", "2100", 2100, {}},
    {"the year after the range is refused", "2101", 0, {}},
    {"a decimal comma keeps the whole number before it", "2009,7", 2009, {}},
    {"a decimal point is not French and is refused", "2009.5", 0, {}},
    {"a huge number is refused", "1e400", 0, {}},
    {"markup is repeated as text", "<b>2009</b>", 0, {}},
    {"control characters are repeated as typed", "20\x01\x1b[31m09", 0, {}},
    {"a typed CR LF stays, only the message's own break is LF", "2009\r\nx", 0, {}},
    {"broken UTF-8 bytes are repeated as replacement characters",
     "\xff\xfe"
     "2009",
     0,
     "\xef\xbf\xbd\xef\xbf\xbd"
     "2009"},
};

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
            const std::string typed = row.echoed.empty() ? Text(row.argument) : row.echoed;
            EXPECT_EQ(Text(run.standardError), RejectionOf(typed));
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
    const ProgramRun run = RunDorvix({"2009", "abc", "2010", "1949"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(Text(run.standardOutput), Gregorian2009 + "\n" + Gregorian2010);
    EXPECT_EQ(Text(run.standardError), RejectionOf("abc") + RejectionOf("1949"));
}

TEST(CommandLineTexts, DoubleDashEndsTheOptions)
{
    ExpectSuccess(RunDorvix({"--julien", "--", "2009"}), Julian2009);
    const ProgramRun negative = RunDorvix({"--", "-5"});
    EXPECT_EQ(negative.exitStatus, 1);
    EXPECT_EQ(Text(negative.standardError), RejectionOf("-5"));
    const ProgramRun option = RunDorvix({"--", "--julien"});
    EXPECT_EQ(option.exitStatus, 1);
    EXPECT_EQ(Text(option.standardError), RejectionOf("--julien"));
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
    const ProgramRun first = RunDorvix({"--de", "1949", "--a", "2000"});
    EXPECT_EQ(first.exitStatus, 1);
    EXPECT_EQ(Text(first.standardOutput), "");
    EXPECT_EQ(Text(first.standardError), RejectionOf("1949"));

    const ProgramRun both = RunDorvix({"--tableau", "--de", "", "--a", "2009abc"});
    EXPECT_EQ(both.exitStatus, 1);
    EXPECT_EQ(Text(both.standardOutput), "");
    EXPECT_EQ(Text(both.standardError), RejectionOf("") + RejectionOf("2009abc"));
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
    {"a range without its last year", {"--de", "2000"}, "« --a ANNEE »"},
    {"a range without its first year", {"--a", "2000"}, "« --de ANNEE »"},
    {"a bound without its year", {"--de", "2000", "--a"}, "il manque l'année après « --a »"},
    {"a first year after the last", {"--de", "2010", "--a", "2009"}, "(2010)"},
    {"years and a range together", {"2009", "--de", "2000", "--a", "2001"}, "intervalle"},
    {"a table without a year", {"--tableau"}, "aucune année"},
    {"a calendar without a year", {"--julien"}, "aucune année"},
    {"nothing after the end of options", {"--"}, "aucune année"},
    {"both calendars", {"--julien", "--gregorien", "2009"}, "« --julien » et « --gregorien »"},
    {"a bound given twice", {"--de", "2000", "--de", "2001", "--a", "2002"}, "« --de »"},
    {"a usage error before refused years", {"abc", "--x"}, "« --x »"},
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
        for (const char *option : {"--julien", "--gregorien", "--de ANNEE", "--a ANNEE",
                                   "--tableau", "-h, --help", "-v, --version", "\n  --  "})
            EXPECT_NE(out.find(option), std::string::npos) << option;
        for (const QByteArray &line : run.standardOutput.split('\n'))
            EXPECT_LE(QString::fromUtf8(line).size(), 80) << line.constData();
    }
}

TEST(CommandLineInformation, VersionIsTheProgramNameAndItsVersion)
{
    ExpectSuccess(RunDorvix({"--version"}), "dorvix " DORVIX_VERSION "\n");
    ExpectSuccess(RunDorvix({"-v"}), "dorvix " DORVIX_VERSION "\n");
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
    EXPECT_EQ(Text(some.standardError), RejectionOf("abc"));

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
          Arguments{"--help"}}) {
        const ProgramRun run = RunDorvix(arguments, {"2009-04-15 12:00:00", {}, "/dev/full"});
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(Text(run.standardError),
                  "dorvix : impossible d'écrire sur la sortie standard.\n");
    }
}

} // namespace
