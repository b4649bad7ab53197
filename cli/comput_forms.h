// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The comput of the selection's years (--comput), year after year, each in every calendar of the
// selection in their order: the nombre d'or, the épacte, the lettres dominicales, the cycle
// solaire, the indiction romaine and the year of the Julian period (calc/comput.h). The comput of
// the Orthodox calendar is the Julian one, which its Easter follows.

#include "output_forms.h"
#include "selection.h"

// A line for each year and calendar, as an almanac prints it: "Année 2009, calendrier
// grégorien : nombre d'or 15, épacte 3, lettre dominicale D, cycle solaire 2, indiction romaine
// 2, période julienne 6722"; the épacte 0 written "*", as the tables of epacts write it, and a
// leap year's "lettres dominicales ED", the first for January and February.
bool WriteComputTexts(const Selection &selection, const OutputSink &sink);

// A section for each calendar, as the table of dates has, an empty line between two: its title
// ("Calendrier Grégorien"), a heading row, then a row for each year, within 80 columns.
bool WriteComputTable(const Selection &selection, const OutputSink &sink);

// Comma-separated values, the same in every locale: the header
// "annee,calendrier,nombre-d-or,epacte,lettres-dominicales,cycle-solaire,indiction,
// periode-julienne", then a row for each year and calendar; the épacte as its number, 0 to 29.
bool WriteComputCsv(const Selection &selection, const OutputSink &sink);
