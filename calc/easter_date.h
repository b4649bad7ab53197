// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "calendars.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

struct EasterResult {
    // Day, " MARS " or " AVRIL ", year, in the numbering of the chosen calendar: "12 AVRIL 2009".
    QString EasterText;
    // The real day: for the Julian calendar, the day those Julian numbers name.
    QDate EasterDay;
};

// Easter by the Gauss formula. The year must lie in EasterYears (the caller checks it).
// A Gregorian run uses the century's constants and Gauss's two April exceptions, so the result
// is the true Gregorian Easter; the Julian formula is exact as it stands.
EasterResult ComputeEasterDate(qint16 year, Calendar calendar);
