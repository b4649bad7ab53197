// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Typed years given more than once ("2009 2009", or "2009" and "2009,4", which read as the same
// year): each accepted year is kept once, in the place of its first appearance, so that no
// output form repeats it (an iCalendar file wants each UID once). A refused text keeps its own
// line every time it is given.

#include "calculation_run.h"

#include <QSet>
#include <QString>

class RepeatedYears
{
public:
    // True when this very text was accepted before: it names a year already kept, so there is
    // nothing to compute for it.
    bool isAcceptedAgain(const QString &yearText) const;

    // Notes the outcome of a text; false when it is a year already kept, to be left out.
    bool keep(const QString &yearText, const CalculationOutcome &outcome);

private:
    QSet<QString> acceptedTexts_;
    QSet<qint16> years_;
};
