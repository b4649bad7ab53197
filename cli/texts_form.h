// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "selection.h"

#include <QString>

// The window's texts for each year and calendar, as its labels would hold them after a click:
// the header, the feast lines (the five of the window, or with every day of the table one line
// each in date order, worded as the window's) and, for the Julian calendar, the status text,
// one per line, an empty line between two blocks.
QString TextsForm(const Selection &selection);
