// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "selection.h"

#include <QString>

// The years as comma-separated values (RFC 4180) for scripts and spreadsheets, the same in every
// locale: a header row, then one row per year and calendar, in the order of the selection (year
// after year, the Gregorian row first). The columns: the year, the calendar ("gregorien" or
// "julien"), the civil date of each of the five movable feasts in ISO 8601 (2009-04-12), the
// Julian Easter in Julian numbers in the same form (empty on a Gregorian row); with every day
// of the table of feasts, the other days after these, in date order, so that the first columns
// keep their names and places. Column names are the feasts' words of the calendar file's UIDs.
// Lines end in "\n", as the other forms. No year, nothing.
QString CsvForm(const Selection &selection);
