// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Standard input, output and error that the program was started without (`2>&-`) are opened
// again on /dev/null, before any library opens a file: otherwise the next file or socket opened
// takes the free number, and what is written to standard error goes into it (Qt's warnings
// into the X connection, which then freezes the window).
//
// Each is opened in the direction its stream is never used in, so that it keeps the memory of
// having been closed: writing to a closed standard output or error fails as before (the command
// line still says it cannot write, with status 1), reading a closed standard input too.
void ReopenClosedStandardStreams();
