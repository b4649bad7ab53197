#pragma once

// The years a request names: each typed text read under the window's rules, a range's years
// from their numbers once its bounds are read.

#include "arguments.h"
#include "calendar_option.h"
#include "feasts.h"
#include "regional_settings.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <variant>

// What every output form is written from: the days of the accepted years in order, with the
// run's calendar, regional settings for dates and current time, and the lines of the refused
// texts.
struct Selection {
    CalendarOption option;
    QLocale regional;
    QDateTime now;
    QList<FeastDays> years;
    // The lines of the refused texts, in their order, without line ends.
    QStringList rejections;
};

// Reads each typed year, or both bounds of the range, at `now`. A refused bound leaves no
// year; a range whose first year comes after its last is a usage error.
std::variant<Selection, UsageError> SelectYears(const YearRequest &request, const QDateTime &now,
                                                const RegionalSettings &regional);
