// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>

// The regional settings a run follows: one locale for the dates it writes (long and short forms,
// day and month names), one for reading typed years (decimal and group separators). The
// process environment may name different ones for the two.
struct RegionalSettings {
    // Both uses from one locale.
    RegionalSettings(const QLocale &both) : dates(both), numbers(both) {}
    RegionalSettings(const QLocale &dates, const QLocale &numbers) : dates(dates), numbers(numbers)
    {
    }

    QLocale dates;
    QLocale numbers;
};

// Every text of the program is French, so its dates and numbers follow the user's settings only
// when these are French (France, Belgium, Canada, Switzerland, ...); otherwise French (France).
QLocale ChooseRegionalSettings(const QLocale &userSettings);

// The values of the locale variables of the process environment that name the categories the
// program uses; an unset variable and an empty one are alike.
struct LocaleVariables {
    QString all;     // LC_ALL
    QString time;    // LC_TIME
    QString numeric; // LC_NUMERIC
    QString lang;    // LANG
};

// The settings those variables choose, in the order of the C library: dates from LC_ALL, else
// LC_TIME, else LANG; numbers from LC_ALL, else LC_NUMERIC, else LANG. Each named locale
// ("fr_CA.UTF-8") is taken from Qt's own data, whether or not the system has generated it, and
// each use falls back to French (France) on its own. The language of messages (LC_MESSAGES,
// LANGUAGE) plays no part: the program speaks French only, and a date never mixes the day and
// month names of one locale with the forms of another.
RegionalSettings RegionalSettingsFor(const LocaleVariables &variables);

// The same from the variables of this process.
RegionalSettings RegionalSettingsFromEnvironment();

// A day as a short date of the regional settings, always with a four-digit year: the settings'
// own short form, its year widened where it has two digits (fr_CH "03.03.2009", not "03.03.09"),
// since over the program's range two digits name two different years. `numbering` is the
// calendar that numbers the day (Gregorian unless told).
QString ShortDateText(QDate day, const QLocale &regional, QCalendar numbering = QCalendar());

// A day as a long date of the regional settings ("jeudi 1 janvier 1583"), its year as a number
// is written: a year before 1000 without the zeros the settings' four-digit form would put
// before it ("jeudi 1 janvier 532", not "0532").
QString LongDateText(QDate day, const QLocale &regional, QCalendar numbering = QCalendar());
