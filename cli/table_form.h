// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "selection.h"

#include <QString>

// A table of the years for each calendar, one section each, an empty line between the two: a
// title naming the calendar, a heading row, then one row per year with the year and the feasts
// as short regional dates, in columns aligned with blanks. At most five dates stand on a line,
// so that every day of the table of feasts fits in 80 columns: with more, each year takes a
// second line, under headings of two lines. A Julian feast is given by its civil (Gregorian)
// date, the day it falls on in today's calendar. No year, no table.
QString TableForm(const Selection &selection);
