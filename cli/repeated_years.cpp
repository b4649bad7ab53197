// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "repeated_years.h"

bool RepeatedYears::isAcceptedAgain(const QString &yearText) const
{
    return acceptedTexts_.contains(yearText);
}

bool RepeatedYears::keep(const QString &yearText, const CalculationOutcome &outcome)
{
    const auto *texts = std::get_if<FeastTexts>(&outcome);
    if (!texts)
        return true;
    acceptedTexts_.insert(yearText);
    if (years_.contains(texts->days.year))
        return false;
    years_.insert(texts->days.year);
    return true;
}
