// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "output_forms.h"
#include "selection.h"

#include <QString>

// The years as comma-separated values (RFC 4180) for scripts and spreadsheets, the same in every
// locale: a header row, then one row per year and calendar, in the order of the selection (year
// after year, the Gregorian row first). The columns: the year, the calendar ("gregorien" or
// "julien"), the civil date of each of the five movable feasts in ISO 8601 (2009-04-12), the
// Easter of a calendar numbered apart in its own numbers in the same form (the Julian Easter
// in Julian numbers; empty on a Gregorian row); with more days (--toutes, --cycle), the other
// days after these, in the order of the table, so that the first columns keep their names and
// places. Days named one by one (--fete) have their columns alone after the year and the
// calendar. A day of several days gives its first; a day not kept that year, an empty field.
// Column names are the days' words. Lines end in "\n", as the other forms. No year, nothing.
bool WriteCsvForm(const Selection &selection, const OutputSink &sink);

// A field as RFC 4180 writes it: as it is, or between double quotes, its own doubled, when it
// holds a comma, a double quote or a line break.
QString CsvField(const QString &text);
