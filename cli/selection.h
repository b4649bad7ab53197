#pragma once

// The years a request names, each typed text run through the window's calculation.

#include "arguments.h"
#include "calendar_option.h"
#include "feast_lines.h"
#include "regional_settings.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <variant>

// What every output form is written from: the accepted years in order, with the run's
// calendar, regional settings for dates and current time, and the messages of the refused texts.
struct Selection {
    CalendarOption option;
    QLocale regional;
    QDateTime now;
    QList<FeastTexts> years;
    // The lines of the refused texts, in their order, without line ends.
    QStringList rejections;
};

// Runs each typed year, or both bounds of the range and the years between, at `now`. A
// refused bound leaves no year; a range whose first year comes after its last is a usage
// error.
std::variant<Selection, UsageError> SelectYears(const YearRequest &request, const QDateTime &now,
                                                const RegionalSettings &regional);
