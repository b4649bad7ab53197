// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>

// The command line's other subjects as a user meets them: a date's place (--jour), read or
// refused as typed, today when none is given; the comput (--comput). The options each has no use
// for are among the usage errors of command_line_test.cpp.

#include "expected_texts.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Arguments = std::vector<QByteArray>;

Arguments With(Arguments arguments, const Arguments &more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// ---- Typed dates ----

struct TypedDate {
    const char *meaning;
    Arguments calendars;
    QByteArray argument;
    // The first line of the date's block, or nothing when it is refused.
    std::string header;
    // The lines standard error gives for a refused text.
    std::string refusal;
};

const std::string Gregorian1702 = "Calendrier Grégorien - Jour :  dimanche 23 avril 1702\n";

const TypedDate TypedDates[] = {
    {"the French form", {}, "23/04/1702", Gregorian1702, {}},
    {"the ISO form", {}, "1702-04-23", Gregorian1702, {}},
    {"blanks around it", {}, " 1702-04-23\t", Gregorian1702, {}},
    {"a day and a month of one digit",
     {},
     "3/4/1702",
     "Calendrier Grégorien - Jour :  lundi 3 avril 1702\n",
     {}},
    {"leading zeros of the year", {}, "23/04/01702", Gregorian1702, {}},
    {"the first day of the range",
     {},
     "1583-01-01",
     "Calendrier Grégorien - Jour :  samedi 1 janvier 1583\n",
     {}},
    {"the last day of the range",
     {},
     "31/12/4099",
     "Calendrier Grégorien - Jour :  jeudi 31 décembre 4099\n",
     {}},
    {"a Julian date",
     {"--julien"},
     "12/04/1702",
     "Calendrier Julien - Jour :  dimanche 12 avril 1702\n",
     {}},
    {"the Julian 29 February of 1700",
     {"--julien"},
     "29/02/1700",
     "Calendrier Julien - Jour :  jeudi 29 février 1700\n",
     {}},
    {"the Julian last day, civil 4100",
     {"--julien"},
     "4099-12-31",
     "Calendrier Julien - Jour :  jeudi 31 décembre 4099\n",
     {}},
    {"no 31 February", {}, "31/02/1702", {}, Expected::RefusedNoSuchDay("31/02/1702", "grégorien")},
    {"no Gregorian 29 February in 1700",
     {},
     "29/02/1700",
     {},
     Expected::RefusedNoSuchDay("29/02/1700", "grégorien")},
    {"no 31 February in either calendar",
     {"--gregorien", "--julien"},
     "31/02/1702",
     {},
     Expected::RefusedNoSuchDay("31/02/1702", "grégorien") +
         Expected::RefusedNoSuchDay("31/02/1702", "julien")},
    {"no month 13", {}, "2009-13-01", {}, Expected::RefusedNoSuchDay("2009-13-01", "grégorien")},
    {"no day 0", {}, "00/01/2009", {}, Expected::RefusedNoSuchDay("00/01/2009", "grégorien")},
    {"the day before the Gregorian years",
     {},
     "1582-12-31",
     {},
     Expected::RefusedBeforeGregorian("1582-12-31")},
    {"the Julian day before its years",
     {"--julien"},
     "31/12/0531",
     {},
     Expected::RefusedOutsideJulian("31/12/0531")},
    {"the first Julian day",
     {"--julien"},
     "01/01/0532",
     "Calendrier Julien - Jour :  jeudi 1 janvier 532\n",
     {}},
    {"the Julian day before 1583",
     {"--julien"},
     "31/12/1582",
     "Calendrier Julien - Jour :  lundi 31 décembre 1582\n",
     {}},
    {"the day after the range", {}, "01/01/4100", {}, Expected::RefusedOutsideRange("01/01/4100")},
    {"a year of five digits", {}, "1/1/20000", {}, Expected::RefusedOutsideRange("1/1/20000")},
    {"outside the range of each calendar, each with its years",
     {"--gregorien", "--julien"},
     "0531-12-31",
     {},
     Expected::RefusedOutsideRange("0531-12-31") + Expected::RefusedOutsideJulian("0531-12-31")},
    {"a day before 1583 refused in the Gregorian calendar only",
     {"--gregorien", "--julien"},
     "1582-12-31",
     "Calendrier Julien - Jour :  lundi 31 décembre 1582\n",
     Expected::RefusedBeforeGregorian("1582-12-31")},
    {"words", {}, "hier", {}, Expected::RefusedNotADate("hier")},
    {"words once for both calendars",
     {"--gregorien", "--julien"},
     "hier",
     {},
     Expected::RefusedNotADate("hier")},
    {"an empty text", {}, "", {}, Expected::RefusedEmptyDate},
    {"a year alone", {}, "1702", {}, Expected::RefusedNotADate("1702")},
    {"a month of one digit in the ISO form",
     {},
     "1702-4-23",
     {},
     Expected::RefusedNotADate("1702-4-23")},
    {"a year of two digits", {}, "23/04/02", {}, Expected::RefusedNotADate("23/04/02")},
    {"another separator", {}, "23.04.1702", {}, Expected::RefusedNotADate("23.04.1702")},
    {"something after the date", {}, "1702-04-23x", {}, Expected::RefusedNotADate("1702-04-23x")},
    {"digits that are not ASCII",
     {},
     "\xef\xbc\x91\xef\xbc\x97\xef\xbc\x90\xef\xbc\x92-04-23",
     {},
     Expected::RefusedNotADate("\xef\xbc\x91\xef\xbc\x97\xef\xbc\x90\xef\xbc\x92-04-23")},
    {"markup is repeated as text",
     {},
     "<b>1702-04-23</b>",
     {},
     Expected::RefusedNotADate("<b>1702-04-23</b>")},
    {"control characters are repeated escaped",
     {},
     "1702\x1b[31m-04-23\n",
     {},
     Expected::RefusedNotADate("1702\\e[31m-04-23\\n")},
    {"a long text is cut after 40 characters",
     {},
     "1702-04-23abcdefghijklmnopqrstuvwxyz0123456789",
     {},
     Expected::RefusedNotADate("1702-04-23abcdefghijklmnopqrstuvwxyz0123…")},
};

TEST(CommandLineDays, EachTypedDateIsReadOrRefusedWithItsReason)
{
    for (const TypedDate &row : TypedDates) {
        SCOPED_TRACE(row.meaning);
        const ProgramRun run =
            RunDorvix(With(With({"--jour"}, row.calendars), {"--", row.argument}));
        EXPECT_EQ(run.signal, 0);
        // A date one calendar takes and another refuses is written and refused.
        if (!row.header.empty())
            EXPECT_EQ(Text(run.standardOutput).substr(0, row.header.size()), row.header);
        else
            EXPECT_EQ(Text(run.standardOutput), "");
        EXPECT_EQ(run.exitStatus, row.refusal.empty() ? 0 : 1);
        EXPECT_EQ(Text(run.standardError), row.refusal);
    }
}

TEST(CommandLineDays, TheDayOfARegisterWithItsOrthodoxDay)
{
    const ProgramRun run = RunDorvix({"--jour", "--orthodoxe", "23/04/1702"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(Text(run.standardOutput), Expected::DayQuasimodo1702);
    EXPECT_EQ(Text(run.standardError), "");
}

// Each day under the words of its kind: the Trinity of 2009 a movable feast, the Fête des Mères
// on the same Sunday (Pentecost was 31 May) a civil day of France, since the law of 24 May 1950.
TEST(CommandLineDays, EachDayIsNamedByItsKind)
{
    const ProgramRun run = RunDorvix({"--jour", "2009-06-07"});
    EXPECT_EQ(run.exitStatus, 0);
    const std::string output = Text(run.standardOutput);
    EXPECT_NE(output.find("\n  Fête mobile : Trinité\n  Jour civil : Fête des Mères\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Fête mobile : Fête des Mères"), std::string::npos) << output;
}

// The Orthodox cycle asked for says what it gives on a day, even nothing: the Julian 23 April
// 1702, the civil 4 May, is eighteen days after the Orthodox Easter (python3-dateutil: 16 April).
TEST(CommandLineDays, TheOrthodoxCycleSaysItHasNoDayOnADayWithoutOne)
{
    const ProgramRun run = RunDorvix({"--jour", "--julien", "--orthodoxe", "23/04/1702"});
    EXPECT_EQ(run.exitStatus, 0);
    const std::string out = Text(run.standardOutput);
    EXPECT_NE(out.find("  Dans le calendrier grégorien : jeudi 4 mai 1702\n"
                       "  Fête orthodoxe : aucun jour mobile\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(
        Text(RunDorvix({"--jour", "--julien", "23/04/1702"}).standardOutput).find("orthodoxe"),
        std::string::npos);
}

TEST(CommandLineDays, RefusedDatesGoToStandardErrorAfterTheOthersEachDayOnce)
{
    const ProgramRun run = RunDorvix(
        {"--jour", "--orthodoxe", "31/02/1702", "23/04/1702", "1702-04-23", "hier", "23/04/1702"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(Text(run.standardOutput), Expected::DayQuasimodo1702);
    EXPECT_EQ(Text(run.standardError), Expected::RefusedNoSuchDay("31/02/1702", "grégorien") +
                                           Expected::RefusedNotADate("hier"));
}

TEST(CommandLineDays, ADateWithBothCalendarsIsTwoDays)
{
    const ProgramRun run = RunDorvix({"--jour", "--julien", "--gregorien", "1702-04-23"});
    EXPECT_EQ(run.exitStatus, 0);
    const std::string out = Text(run.standardOutput);
    EXPECT_EQ(out.rfind(Gregorian1702, 0), 0u) << out;
    EXPECT_NE(out.find("\n\nCalendrier Julien - Jour :  jeudi 23 avril 1702\n"
                       "  Dans le calendrier grégorien : jeudi 4 mai 1702\n"),
              std::string::npos)
        << out;
}

TEST(CommandLineDays, WithoutADateTodayInEachCalendarRefusedOutsideTheRange)
{
    ProgramSetting setting;
    setting.now = "1702-04-23 12:00:00";
    const ProgramRun today = RunDorvix({"--jour", "--orthodoxe"}, setting);
    EXPECT_EQ(today.exitStatus, 0);
    EXPECT_EQ(Text(today.standardOutput), Expected::DayQuasimodo1702);

    // The Gregorian 20 January 4100 is the Julian 23 December 4099.
    setting.now = "4100-01-20 12:00:00";
    const ProgramRun julian = RunDorvix({"--jour", "--gregorien", "--julien"}, setting);
    EXPECT_EQ(julian.exitStatus, 1);
    EXPECT_EQ(Text(julian.standardOutput)
                  .rfind("Calendrier Julien - Jour :  mercredi 23 décembre 4099\n", 0),
              0u);
    EXPECT_EQ(Text(julian.standardError), Expected::RefusedOutsideRange("4100-01-20"));
}

TEST(CommandLineDays, CommaSeparatedValuesQuoteASundayNameWithAComma)
{
    const ProgramRun run =
        RunDorvix({"--jour", "--csv", "--orthodoxe", "2023-11-26", "19/05/2009"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(Text(run.standardOutput),
              "date,calendrier,jour-de-la-semaine,date-gregorienne,date-julienne,date-republicaine,"
              "fetes-mobiles,fetes-mobiles-orthodoxe,fetes-fixes,dimanche,dimanche-orthodoxe\n"
              "2023-11-26,gregorien,dimanche,2023-11-26,2023-11-13,,christ-roi,,,\"Christ, Roi de "
              "l'Univers ; 34e et dernier dimanche du temps ordinaire\",25e dimanche après la "
              "Pentecôte\n"
              // The Rogations are left to the bishops since 1970, as the Quatre-Temps.
              "2009-05-19,gregorien,mardi,2009-05-19,2009-05-06,,,,,,\n");
}

// ---- The comput ----

TEST(CommandLineComput, TheAlmanacsLineTheTableAndTheCsv)
{
    const ProgramRun texts = RunDorvix({"--comput", "2009"});
    EXPECT_EQ(Text(texts.standardOutput), Expected::ComputGregorian2009);
    const ProgramRun table = RunDorvix({"--comput", "--tableau", "--julien", "1700"});
    EXPECT_EQ(Text(table.standardOutput),
              "Calendrier Julien\n"
              "Année  Nombre d'or  Épacte  Lettres  Cycle solaire  Indiction  Période julienne\n"
              "1700   10           17      GF       1              8          6413\n");
    const ProgramRun csv = RunDorvix({"--comput", "--csv", "--gregorien", "--julien", "2006"});
    // R. Delclos's worked example: the Julian epact of 2006 is 9, the Gregorian one 0.
    EXPECT_EQ(Text(csv.standardOutput), Expected::ComputCsvHeader +
                                            "2006,gregorien,12,0,A,27,14,6719\n"
                                            "2006,julien,12,9,B,27,14,6719\n");
    EXPECT_NE(Text(RunDorvix({"--comput", "2006"}).standardOutput).find(", épacte *, "),
              std::string::npos);
}

TEST(CommandLineComput, TheOrthodoxComputBesideTheJulianOneIsWrittenOnceAsTheJulian)
{
    const std::string julianLine = Text(RunDorvix({"--comput", "--julien", "2009"}).standardOutput);
    const ProgramRun both = RunDorvix({"--comput", "--orthodoxe", "--julien", "2009"});
    EXPECT_EQ(both.exitStatus, 0);
    EXPECT_EQ(Text(both.standardOutput),
              julianLine + "Le comput orthodoxe est celui du calendrier julien.\n");
    const ProgramRun table =
        RunDorvix({"--comput", "--tableau", "--gregorien", "--julien", "--orthodoxe", "2009"});
    EXPECT_EQ(Text(table.standardOutput),
              Text(RunDorvix({"--comput", "--tableau", "--gregorien", "--julien", "2009"})
                       .standardOutput) +
                  "Le comput orthodoxe est celui du calendrier julien.\n");
    // A CSV has no room for the sentence: its rows are the Julian calendar's alone.
    EXPECT_EQ(
        Text(RunDorvix({"--comput", "--csv", "--orthodoxe", "--julien", "2009"}).standardOutput),
        Text(RunDorvix({"--comput", "--csv", "--julien", "2009"}).standardOutput));
    // Asked for alone, it is written under its own name.
    EXPECT_NE(Text(RunDorvix({"--comput", "--orthodoxe", "2009"}).standardOutput)
                  .find("calendrier orthodoxe"),
              std::string::npos);
}

} // namespace
