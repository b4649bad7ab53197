// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QLocale>
#include <QString>

// The two readings of a typed year.

#include <optional>

// The value of the whole text, blanks around it allowed, read as a number in the regional
// format; nothing when it is not one.
std::optional<double> RegionalNumber(const QString &text, const QLocale &regional);

// The number the text begins with, whatever the regional settings: blanks, tabs and line feeds
// are skipped anywhere; an optional sign, digits, one period and an optional exponent are read
// up to the first character that cannot continue the number. A text that does not begin with a
// number gives 0; a number too large for a double gives an infinity.
double LeadingNumberValue(const QString &text);
