#pragma once

#include <QLocale>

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
