// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "repeated_years.h"

bool RepeatedYears::isFirst(qint16 year)
{
    const qsizetype before = years_.size();
    years_.insert(year);
    return years_.size() != before;
}
