// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "repeated_years.h"

bool RepeatedYears::isAcceptedAgain(const QString &yearText) const
{
    return acceptedTexts_.contains(yearText);
}

bool RepeatedYears::isFirst(const QString &yearText, qint16 year)
{
    acceptedTexts_.insert(yearText);
    const qsizetype before = years_.size();
    years_.insert(year);
    return years_.size() != before;
}
