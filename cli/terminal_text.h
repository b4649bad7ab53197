// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Typed text repeated in a message on a terminal. A terminal acts on control characters (an
// escape sequence retitles or clears it, a line feed forges a new message line) and a
// bidirectional control reorders what follows, so such characters are shown as escapes, never
// written raw.

#include <QString>

// The typed text as a command-line message quotes it: cut as every message cuts it (EchoedText),
// then with every character a terminal would act on shown as an escape: "\n", "\t", "\r", "\e"
// (ESC), "\xHH" for the other C0 and C1 controls and DEL, "\u{HHHH}" for the line and paragraph
// separators, the format characters (bidirectional controls and marks, zero-width characters,
// ...) and a lone half of a surrogate pair; a backslash of the text is doubled. Everything else,
// U+FFFD of broken input included, stays as it is.
QString TerminalEcho(const QString &typed);
