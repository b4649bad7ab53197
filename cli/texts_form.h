// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "output_forms.h"
#include "selection.h"

// The window's texts for each year and calendar, as its labels would hold them after a click:
// the header, one line for each day of the selection kept that year, in the order of their
// dates, worded as the window's, and, for a calendar that gives the civil day beside, the
// status text of those lines; one per line, an empty line between two blocks.
bool WriteTextsForm(const Selection &selection, const OutputSink &sink);
