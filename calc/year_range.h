#pragma once

#include <QtGlobal>

// The years the program accepts, both included. The Gregorian century constants and the
// Gauss exceptions are only checked for this range.
inline constexpr qint16 FirstYear = 1950;
inline constexpr qint16 LastYear = 2100;
