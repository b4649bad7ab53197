#pragma once

#include "selection.h"

#include <QString>

// The window's texts for each year, as its labels would hold them after a click: the header,
// the five feast lines and, for the Julian calendar, the status text, one per line, an empty
// line between two years.
QString TextsForm(const Selection &selection);
