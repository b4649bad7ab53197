// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// A typed date: read in one calendar, checked as a typed year is, given back as the real day.

#include "calendars.h"
#include "year_styles.h"

#include <QDate>
#include <QList>
#include <QString>

#include <variant>

// Why a typed date is refused.
enum class DateRefusal {
    // The text is not a date of either form.
    NotADate,
    // A date of either form whose year, in the calendar it is read in, lies outside the
    // accepted years: 31/12/1582, 01/01/4100.
    OutsideRange,
    // Numbers that name no day of that calendar: 31/02/1702, 29/02/1700 in the Gregorian
    // calendar (a day of the Julian one), a 13th month, a day 0.
    NoSuchDay,
};

// A typed date as read: the real day it names, or why it is refused.
using TypedDateReading = std::variant<QDate, DateRefusal>;

// Reads a date written AAAA-MM-JJ (ISO 8601: four digits, two, two) or JJ/MM/AAAA (as French
// writes it: the day and the month of one or two digits), in the numbering of `calendar`.
// Blanks, tabs and line feeds around it are allowed, as around a typed year; the digits are
// ASCII ones, and nothing else may come in between. A year of more than four digits, leading
// zeros aside, is read as the number it is, and so outside the years; the year is checked in
// `calendar`'s numbering, as a year typed for that calendar is.
TypedDateReading ReadDate(const QString &text, Calendar calendar, YearRange accepted);

// A typed date read in a year style: the real days the day and month name in the style's year of
// the number typed, earliest first (none when that year of the style skips the day, two when it
// holds it twice), or why the text names no day.
using StyledDateReading = std::variant<QList<QDate>, DateRefusal>;

// Reads a date as ReadDate does, its year the one `style` counts: "1563-03-20" in the style de
// Pâques is 20 March 1564 of today's count. The year typed must lie in `accepted`, and so must
// the real days; numbers that name no day of `calendar` in any year near the one typed are
// refused as NoSuchDay.
StyledDateReading ReadDateInStyle(const QString &text, Calendar calendar, YearRange accepted,
                                  YearStyle style);
