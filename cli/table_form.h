#pragma once

#include "selection.h"

#include <QString>

// A table of the years: a title naming the calendar, a heading row, then one row per year with
// the year and the five feasts as short regional dates, in columns aligned with blanks. A
// Julian feast is given by its civil (Gregorian) date, the day it falls on in today's calendar. No
// year, no table.
QString TableForm(const Selection &selection);
