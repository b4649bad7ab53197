// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "calendars.h"
#include "feast_lines.h"
#include "regional_settings.h"
#include "year_text.h"

#include <QDateTime>
#include <QString>

#include <variant>

// A typed year that is not a number of the range: the warning to show, and why.
struct Rejection {
    // The message as the window's box shows it, its lines broken by "\r\n".
    QString message;
    QString title;
    RejectionReason reason = RejectionReason::NotAYear;
};

// At most this many characters (code points) of a typed text are repeated in a message; a
// longer text is cut there and followed by "…".
inline constexpr qsizetype EchoedCharacters = 40;

// The typed text as a message repeats it: whole when short, otherwise its first
// EchoedCharacters code points and "…". A surrogate pair is never split.
QString EchoedText(const QString &typed);

// The echo as the window's message shows it, inside its sentence: EchoedText, its line breaks
// (CR, LF, CRLF, VT, FF, NEL, U+2028, U+2029 and the other paragraph separators) each shown as
// "↵", and its direction kept to itself. The text is put in a bidirectional isolate (U+2068 ..
// U+2069) in which every embedding, override or isolate it opens is closed, and in which a
// closing isolate that it has no opening for closes an isolate of its own, never the echo's: so
// the sentence reads in its own order whatever was typed, and every typed character is kept.
QString IsolatedEcho(const QString &typed);

// Either the warning for a bad year or every text of a computed year.
using CalculationOutcome = std::variant<Rejection, FeastTexts>;

// Reads the year as the window's box does (WindowYears) and writes its texts, or the warning.
// `now` is the local current time; its date is today.
CalculationOutcome RunCalculation(const QString &yearText, const CalendarOption &option,
                                  const QDateTime &now, const RegionalSettings &regional);
