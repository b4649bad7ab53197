// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "feasts.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// The texts of one computed year: the header, one line per movable feast in the order of
// MovableFeasts, and for the Julian calendar a status text. Beside them, the days the lines
// name, from which other forms (a table, a calendar file) are written.
struct FeastTexts {
    static constexpr int FeastCount = int(MovableFeasts.size());
    QString header;
    std::array<QString, FeastCount> feastLines;
    std::optional<QString> status;
    FeastDays days;
};

// The place of a movable feast's line in FeastTexts::feastLines.
constexpr std::size_t LineOf(Feast feast)
{
    return PositionOf(feast, MovableFeasts);
}

// "était le ", "est le " or "sera le ": the feast day compared with today, by day only.
QString FeastVerb(QDate feastDay, QDate today);

// One day's line as the window writes it: the feast's prefix, the verb and the long date in the
// numbers of its calendar; for a calendar numbered apart from the civil one (the Julian), then
// the same day's Gregorian short date in parentheses. The window's five lines and the command
// line's other days are all written here.
QString FeastLine(Feast feast, const FeastDays &days, QDate today, const QLocale &regional);

// Every text of one computed year.
FeastTexts FeastLines(const FeastDays &days, QDate today, const QLocale &regional);
