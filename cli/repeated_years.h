// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Typed years given more than once ("2009 2009", or "2009" and "2009,4", which read as the same
// year): each accepted year is kept once, in the place of its first appearance, so that no
// output form repeats it (an iCalendar file wants each UID once). A refused text keeps its own
// line every time it is given.

#include <QSet>
#include <QtGlobal>

class RepeatedYears
{
public:
    // True the first time a year is met, false ever after: the year is then left out.
    bool isFirst(qint16 year);

private:
    QSet<qint16> years_;
};
