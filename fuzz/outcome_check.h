// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "calculation_run.h"

#include <QDate>
#include <QLocale>
#include <QString>

// What must hold for every outcome of the calculation run, whatever the typed text. Each check
// returns an empty text when the outcome is sound, otherwise what is wrong with it.

// A rejection echoes the text between the fixed words, every character kept or visibly marked in
// one isolate and cut where it should be, and has the fixed title; a computed outcome has its
// header for a year of the range and five feast lines whose dates, weekdays, verbs and Gregorian
// counterparts agree with Qt's calendars and an independent Easter reference, spoken with those
// dates in full. Either carries the status line of its calendar's rule.
QString CheckOutcome(const QString &typed, const CalendarOption &option, QDate today,
                     const QLocale &regional, const CalculationOutcome &outcome);
