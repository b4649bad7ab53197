// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "calendar_option.h"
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

    // For the window only, written by RunCalculation (FeastLines leaves them empty): the feast
    // lines as a screen reader says them, every date in its long form, and what the window's
    // status line shows after the run.
    std::array<QString, FeastCount> spokenLines;
    std::optional<QString> statusLine;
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
// the same day's Gregorian date in parentheses, in `civilForm`: the short form on the screen, the
// long one for a screen reader. The window's five lines and the command line's other days are
// all written here.
QString FeastLine(Feast feast, const FeastDays &days, QDate today, const QLocale &regional,
                  QLocale::FormatType civilForm = QLocale::ShortFormat);

// Every text of one computed year.
FeastTexts FeastLines(const FeastDays &days, QDate today, const QLocale &regional);
