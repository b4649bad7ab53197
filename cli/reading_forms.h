// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The written dates read (--lire), each day a text names in its order: the text as given, the
// day, how the text was read, then the day's place in its year as --jour writes it.

#include "output_forms.h"
#include "selection.h"

// A block for each day read, an empty line between two:
//   « le mardi après la Quasimodo 1702 » : mardi 25 avril 1702
//     Lu : mardi après Quasimodo (Pâques + 9 jours), 1702
//   Calendrier Grégorien - Jour :  mardi 25 avril 1702
//     ...
// the text cut with "…" where its line would pass 80 columns, its control characters shown as
// escapes.
bool WriteReadingTexts(const Selection &selection, const OutputSink &sink);

// Comma-separated values: "texte,date,calendrier,jour-de-la-semaine,date-gregorienne,
// date-julienne,lecture", then the further columns of --jour --csv; a row per day read.
bool WriteReadingCsv(const Selection &selection, const OutputSink &sink);

// An iCalendar file: one all-day event per day read, its summary how it was read, its
// description the text. No day read, no file.
bool WriteReadingIcs(const Selection &selection, const OutputSink &sink);
