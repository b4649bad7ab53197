// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Typed years given more than once ("2009 2009", or "2009" and "2009,4", which read as the same
// year): each accepted year is kept once, in the place of its first appearance, so that no
// output form repeats it (an iCalendar file wants each UID once). A refused text keeps its own
// line every time it is given.

#include <QSet>
#include <QString>
#include <QtGlobal>

class RepeatedYears
{
public:
    // True when this very text was accepted before: it names a year already kept, so there is
    // nothing to read for it (a script may give one year thousands of times).
    bool isAcceptedAgain(const QString &yearText) const;

    // Notes an accepted text and its year; true the first time the year is met, false ever
    // after: the year is then left out.
    bool isFirst(const QString &yearText, qint16 year);

private:
    QSet<QString> acceptedTexts_;
    QSet<qint16> years_;
};
