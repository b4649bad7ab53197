// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "feasts.h"

#include "easter_date.h"

FeastDays YearFeastDays(qint16 year, const CalendarOption &option)
{
    return {year, option.calendar, ComputeEasterDate(year, option).EasterDay};
}
