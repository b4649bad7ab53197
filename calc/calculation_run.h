// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "calendars.h"
#include "feast_lines.h"
#include "regional_settings.h"
#include "year_text.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

// A typed year that is not a number of the range: the warning to show, and why.
struct Rejection {
    // The message as the window's box shows it, its lines broken by "\r\n".
    QString message;
    QString title;
    RejectionReason reason = RejectionReason::NotAYear;
    // What the window's status line shows once the box is closed; nothing: it keeps its text.
    std::optional<QString> statusLine;
};

// At most this many characters of a typed text, as the user sees them (grapheme clusters: a
// letter with its accents, an emoji sequence, a flag), are repeated in a message; a longer text
// is cut there and followed by "…".
inline constexpr qsizetype EchoedCharacters = 40;
// No character as the user sees it is longer than a few code points, but a pasted text can pile
// thousands of combining marks on one letter: a character longer than this ends the echo after
// this many code points, so that a message stays short and quick to write whatever was typed.
inline constexpr qsizetype LongestEchoedCharacter = 32;

// The typed text as a message repeats it: whole when short, otherwise its first EchoedCharacters
// characters and "…". A character is never split, unless it is longer than
// LongestEchoedCharacter.
QString EchoedText(const QString &typed);

// The echo as the window's message shows it, inside its sentence: EchoedText with every
// character that would be invisible or act on the text shown as a visible mark, its direction
// kept to itself. A line break (CR, LF, CR LF, VT, FF, NEL, U+2028, U+2029 and the other
// paragraph separators) is shown as "↵"; any other control or format character (C0, DEL, C1,
// zero-width space, soft hyphen, direction marks and controls, word joiner, byte order mark...)
// and a lone half of a surrogate pair as its code in guillemets, "‹U+200B›". The joiners inside
// an emoji sequence and the tags of a regional flag stay, being part of the character shown. The
// whole is put in a bidirectional isolate (U+2068 .. U+2069), so that the sentence reads in its
// own order whatever was typed; the "…" of a cut text ends the isolate's text, where the text was
// cut, whatever its direction.
QString IsolatedEcho(const QString &typed);

// Either the warning for a bad year or every text of a computed year.
using CalculationOutcome = std::variant<Rejection, FeastTexts>;

// Reads the year as the window's box does (WindowYears) and writes its texts, or the warning.
// `now` is the local current time; its date is today. Either form carries what the window's
// status line shows after the run, as the calendar's row of CalendarTable has it
// (CalendarFacts::statusAfterRun).
CalculationOutcome RunCalculation(const QString &yearText, const CalendarOption &option,
                                  const QDateTime &now, const RegionalSettings &regional);
