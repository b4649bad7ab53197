// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The one place where the window "Dater un acte" reads the text of its box: everything else of
// the window takes the readings this gives. The reading itself is calc's reader of written
// dates (ReadWrittenDate); nothing here reads a date of its own.

#include "calendars.h"
#include "year_styles.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// The year styles the window offers, in their order: when the act's year begins.
inline constexpr YearStyle ActYearStyles[] = {YearStyle::Circoncision, YearStyle::Paques,
                                              YearStyle::Noel, YearStyle::Annonciation,
                                              YearStyle::Pisan};

// One way of reading the text: the real day, the calendar its numbers are read in, and how it
// was read, in French words.
struct ActReading {
    QDate day;
    Calendar calendar;
    QString reading;
};

// Why the text was not read: the word not understood (the whole text when no word is to blame),
// the names nearest to it, and the reason in a French sentence.
struct ActRefusal {
    QString word;
    QStringList nearest;
    QString reason;
};

using ActReadOutcome = std::variant<QList<ActReading>, ActRefusal>;

// Reads `text` in `calendar` (Gregorian or Julian) and `style`: every day it may name (two where
// the style de Pâques's year holds the day twice), or why it names none.
ActReadOutcome ReadAct(const QString &text, Calendar calendar, YearStyle style);

// The years a day can be read and shown in, in `calendar`'s numbering.
YearRange ActYears(Calendar calendar);
