// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>

// A rule's day built when compiling, given as DORVIX_DAY and DORVIX_MONTH: the tests compile it
// with days every year has, which must compile, and with days some year lacks, which must not.

#include "month_day.h"

constexpr MonthDay Checked{DORVIX_DAY, Month::DORVIX_MONTH};
static_assert(Checked.day == DORVIX_DAY);
