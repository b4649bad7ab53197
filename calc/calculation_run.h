#pragma once

#include "calendar_option.h"
#include "feast_lines.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <variant>

// A typed year that is not a number of the range: the warning to show.
struct Rejection {
    QString message;
    QString title;
};

// Either the warning for a bad year or every text of a computed year.
using CalculationOutcome = std::variant<Rejection, FeastTexts>;

// Checks the year as typed and computes it. `now` is the local current time; its date is today.
CalculationOutcome RunCalculation(const QString &yearText, const CalendarOption &option,
                                  const QDateTime &now, const QLocale &regional);
