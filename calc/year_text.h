// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "calendars.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

// Why a typed year is refused: its value lies outside the accepted years although the text is
// a number of the regional settings, or the text is not such a number at all.
enum class RejectionReason { OutsideRange, NotAYear };

// A typed year as read: the year, or why it is refused.
using YearReading = std::variant<qint16, RejectionReason>;

// Reads a typed year as the window's box reads it: accepted when the whole text is a number
// of `numbers` and the number it begins with lies in `accepted`; that leading number, rounded
// to the nearest year (a half to the even one), is the year. The separators of thousands that
// French numbers are written with ("2 009": a plain, no-break or narrow no-break space, or what Qt
// writes for a French country, an apostrophe for Switzerland in Qt 6.11) are read alike in every
// French country's settings.
YearReading ReadYear(const QString &typed, const QLocale &numbers, YearRange accepted);

// Each calendar's first year, as a refusal of a year outside one calendar gives it: "le
// calendrier grégorien commence en 1583, le julien en 532, l'orthodoxe en 532".
QString CalendarsFirstYears();

// The text of bytes the process was given (an argument, an environment variable) as UTF-8, as
// the user typed it: broken bytes become U+FFFD, and a leading U+FEFF is a character of the
// text, not a byte order mark to drop (QString::fromLocal8Bit and qEnvironmentVariable drop it),
// so that a text reads the same wherever it was typed.
QString TextAsGiven(QByteArrayView bytes);

// The two readings of a typed year.

// The value of the whole text, blanks around it allowed, read as a number in the regional
// format; nothing when it is not one.
std::optional<double> RegionalNumber(const QString &text, const QLocale &regional);

// The number the text begins with, whatever the regional settings: blanks, tabs and line feeds
// are skipped anywhere; an optional sign, digits, one period and an optional exponent are read
// up to the first character that cannot continue the number. A text that does not begin with a
// number gives 0; a number too large for a double gives an infinity.
double LeadingNumberValue(const QString &text);
