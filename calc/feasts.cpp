// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "feasts.h"

#include "easter_date.h"

FeastDays YearFeastDays(qint16 year, Calendar calendar)
{
    return {year, calendar, ComputeEasterDate(year, calendar).EasterDay};
}
