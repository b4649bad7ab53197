// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// How the main window presents itself to assistive tools. Qt already exposes most of it: labels
// by their text, buttons by their caption, the year box as an editable text. The window adds
// descriptions and plain names (AccessibleTexts in texts.h); what is done here: the prompt label
// names the year box, the status line is a status bar, the decorations stay out of what a screen
// reader reads, and what a run changed is said through a notification, without moving the focus.

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

// Makes `prompt` the buddy of `yearBox`, and gives both the prompt's words as their name.
void LabelYearBox(QLabel *prompt, QLineEdit *yearBox);

// Shows `text` in `label` and announces it as the label's new name. QLabel announces a changed
// text itself; a line that a calculation writes again unchanged is announced here, so that a
// screen reader confirms every run. An empty line that stays empty says nothing.
void SetTextAnnounced(QLabel *label, const QString &text);

// Presents `statusLine` to assistive tools as the window's status bar, named by its text (a
// screen reader's status-bar command finds it there).
void PresentAsStatusBar(QLabel *statusLine);

// Leaves `decoration` out of the children of `area` that assistive tools read, so that a screen
// reader's review passes over it. Call it before the area is first shown.
void LeaveOutOfReadingOrder(QWidget *area, QWidget *decoration);

// Says texts to the screen reader without taking the focus: a notification that appears with
// the texts as its name, as a screen reader presents a desktop notification. It is not drawn and
// not in the reading order, whose own lines already hold what it says.
class Announcer
{
public:
    // The notification becomes a child of `area`, left out of its reading order.
    explicit Announcer(QWidget *area);

    // Says the non-empty `lines` in their order, as one utterance: a line that does not end a
    // sentence gets a full stop, so that a speech synthesiser pauses between lines.
    void announce(const QStringList &lines);

    // What the last announcement said; empty before the first.
    QString lastAnnouncement() const;

private:
    QWidget *notification_;
};
