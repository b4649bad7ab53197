// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "regional_settings.h"

#include <gtest/gtest.h>

#include <QCalendar>
#include <QDate>

namespace
{

// Checks how the locales for dates and numbers are chosen, and how short dates are written with
// them. ChooseRegionalSettings keeps a French locale or falls back to France, RegionalSettingsFor
// makes that choice separately for each use from the environment variables, and ShortDateText
// writes a date with a four-digit year. The variables are passed in as values, so the tests never
// touch the real environment. These constants must stay above the tables that copy them, because
// globals of one file are initialized in order.
const QLocale France(QLocale::French, QLocale::France);
const QLocale Canada(QLocale::French, QLocale::Canada);
const QLocale Switzerland(QLocale::French, QLocale::Switzerland);
const QLocale Belgium(QLocale::French, QLocale::Belgium);

TEST(RegionalSettings, FrenchSettingsAreKept)
{
    for (const QLocale::Territory territory :
         {QLocale::France, QLocale::Belgium, QLocale::Canada, QLocale::Switzerland}) {
        // The territory must survive the choice, since it decides the date forms: comparing with
        // France alone would miss a Belgian user being given French forms.
        const QLocale user(QLocale::French, territory);
        EXPECT_EQ(ChooseRegionalSettings(user), user) << user.name().toStdString();
    }
}

TEST(RegionalSettings, OtherSettingsFallBackToFrance)
{
    for (const QLocale &user :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        // Both the language and the territory are replaced: an American user gets France, not
        // French with an American territory.
        EXPECT_EQ(ChooseRegionalSettings(user), France) << user.name().toStdString();
    }
}

struct VariablesCase {
    const char *meaning;
    // Filled by position, so a row's meaning depends on this order; {} leaves a variable unset.
    LocaleVariables variables; // LC_ALL, LC_TIME, LC_NUMERIC, LANG
    // Expected from LC_ALL, else LC_TIME, else LANG.
    QLocale dates;
    // Expected from LC_ALL, else LC_NUMERIC, else LANG.
    QLocale numbers;
};

// A variable is picked first and its language judged afterwards, so a name that is not French
// leads to France and not to the next variable. With LC_TIME de_DE, LC_NUMERIC fr_CA and LANG C,
// dates get France and numbers get Canada. With LC_ALL en_US both get France, although the
// variables below it are French.
const VariablesCase VariablesCases[] = {
    {"nothing set", {}, France, France},
    {"LANG alone names both", {{}, {}, {}, QStringLiteral("fr_CA.UTF-8")}, Canada, Canada},
    {"LANG without codeset", {{}, {}, {}, QStringLiteral("fr_CH")}, Switzerland, Switzerland},
    {"LANG with a modifier", {{}, {}, {}, QStringLiteral("fr_BE.UTF-8@euro")}, Belgium, Belgium},
    {"an English LANG falls back to France",
     {{}, {}, {}, QStringLiteral("en_US.UTF-8")},
     France,
     France},
    {"C falls back to France", {{}, {}, {}, QStringLiteral("C")}, France, France},
    {"POSIX falls back to France", {{}, {}, {}, QStringLiteral("POSIX")}, France, France},
    {"a name Qt does not know falls back to France",
     {{}, {}, {}, QStringLiteral("klingon")},
     France,
     France},
    {"LC_TIME names the dates only",
     {{}, QStringLiteral("fr_CA.UTF-8"), {}, QStringLiteral("en_US.UTF-8")},
     Canada,
     France},
    {"LC_NUMERIC names the numbers only",
     {{}, {}, QStringLiteral("fr_CH.UTF-8"), QStringLiteral("fr_BE.UTF-8")},
     Belgium,
     Switzerland},
    {"each category falls back on its own",
     {{}, QStringLiteral("de_DE.UTF-8"), QStringLiteral("fr_CA.UTF-8"), QStringLiteral("C")},
     France,
     Canada},
    {"LC_ALL outranks every other",
     {QStringLiteral("fr_CH.UTF-8"), QStringLiteral("fr_CA.UTF-8"), QStringLiteral("fr_BE.UTF-8"),
      QStringLiteral("fr_FR.UTF-8")},
     Switzerland,
     Switzerland},
    {"an English LC_ALL outranks French categories",
     {QStringLiteral("en_US.UTF-8"), QStringLiteral("fr_CA.UTF-8"), QStringLiteral("fr_CH.UTF-8"),
      QStringLiteral("fr_BE.UTF-8")},
     France,
     France},
    {"an empty LC_ALL counts as unset",
     {QString(""), QStringLiteral("fr_CA.UTF-8"), {}, QStringLiteral("fr_BE.UTF-8")},
     Canada,
     Belgium},
    {"an empty LC_TIME and LC_NUMERIC count as unset",
     {{}, QString(""), QString(""), QStringLiteral("fr_CH.UTF-8")},
     Switzerland,
     Switzerland},
};

TEST(RegionalSettings, EachUseTakesItsOwnCategory)
{
    for (const VariablesCase &row : VariablesCases) {
        // Names the row in a failure, as one test runs the whole table.
        SCOPED_TRACE(row.meaning);
        const RegionalSettings settings = RegionalSettingsFor(row.variables);
        EXPECT_EQ(settings.dates, row.dates) << settings.dates.name().toStdString();
        EXPECT_EQ(settings.numbers, row.numbers) << settings.numbers.name().toStdString();
    }
}

struct ShortDateCase {
    const char *meaning;
    QLocale locale;
    QDate day;
    // The whole expected text, so the order, separators and zero padding of the locale are checked
    // along with the year.
    const char16_t *text;
};

// Only the year may be widened: Belgium keeps its day without a leading zero, as in 3/03/2009. The
// years 1950 and 2050 would both end in 50 with two digits, so those rows show that the century is
// the date's own.
const ShortDateCase ShortDateCases[] = {
    {"France keeps its four digits", France, QDate(2009, 3, 3), u"03/03/2009"},
    {"Canada keeps its four digits", Canada, QDate(2009, 3, 3), u"2009-03-03"},
    {"Switzerland's two digits become four", Switzerland, QDate(2009, 3, 3), u"03.03.2009"},
    {"Belgium's two digits become four", Belgium, QDate(2009, 3, 3), u"3/03/2009"},
    {"1950 and 2050 differ in Switzerland (1950)", Switzerland, QDate(1950, 2, 21), u"21.02.1950"},
    {"1950 and 2050 differ in Switzerland (2050)", Switzerland, QDate(2050, 2, 22), u"22.02.2050"},
    {"the last year in Belgium", Belgium, QDate(2100, 5, 2), u"2/05/2100"},
    {"English forms, if ever given, get four digits too",
     QLocale(QLocale::English, QLocale::UnitedStates), QDate(2009, 3, 3), u"3/3/2009"},
};

TEST(RegionalSettings, ShortDatesHaveFourDigitYears)
{
    for (const ShortDateCase &row : ShortDateCases) {
        SCOPED_TRACE(row.meaning);
        EXPECT_EQ(ShortDateText(row.day, row.locale), QString::fromUtf16(row.text));
    }
}

TEST(RegionalSettings, AShortDateIsNumberedInTheCalendarGiven)
{
    // Gregorian 19 April 2009 is Julian 6 April 2009.
    const QCalendar julian(QCalendar::System::Julian);
    // Only the numbering changes, by 13 days here; the form stays the locale's, so the day is
    // padded in Switzerland (06) and not in Belgium (6).
    EXPECT_EQ(ShortDateText(QDate(2009, 4, 19), Switzerland, julian), QStringLiteral("06.04.2009"));
    EXPECT_EQ(ShortDateText(QDate(2009, 4, 19), Belgium, julian), QStringLiteral("6/04/2009"));
    // With no calendar given, the same day is written in its Gregorian numbers.
    EXPECT_EQ(ShortDateText(QDate(2009, 4, 19), France), QStringLiteral("19/04/2009"));
}

} // namespace
