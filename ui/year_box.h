// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The year box: a line edit that keeps whatever is typed or pasted, whole, for the calculation
// and its refusal's echo, but never lays out more of it than a year box can show.

#include <QLineEdit>

class YearBox : public QLineEdit
{
public:
    // Beyond this many code units a text is no year: the box shows its beginning only, so that
    // what it costs to show (at each cursor blink, at each keystroke) stays that of a short text
    // however much was pasted (a megabyte of combining marks took seconds a keystroke).
    static constexpr qsizetype LongestLaidOutText = 1024;

    explicit YearBox(QWidget *parent);

    // Whether the box shows only the beginning of its text.
    bool showsBeginningOnly() const { return echoMode() == QLineEdit::NoEcho; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A text too long to lay out is held without being laid out (Qt's "no echo" mode, which
    // lays out nothing), and its beginning drawn by paintEvent; a shorter one as usual.
    void followLength();
};
