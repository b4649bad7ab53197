// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// How the main window presents itself to assistive tools. Qt already exposes most of it: labels
// by their text, buttons by their caption. The window adds descriptions and plain names
// (AccessibleTexts in texts.h); what is done here: the prompt label names the year box, which is
// an editable text read whole, the result lines are named by what they say, the status line is a
// status bar, the decorations stay out of what a screen reader reads, and what a run changed is
// said through a notification, without moving the focus.

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QMenuBar;
class QWidget;

// Makes `prompt` the buddy of `yearBox`, and gives both the prompt's words as their name.
void LabelYearBox(QLabel *prompt, QLineEdit *yearBox);

// Presents `yearBox` to assistive tools as an editable text, its text and selection as the box
// has them, and its whole text one run of the same attributes. (Qt's own interface gives runs of
// no length, which Orca reads as the text without its last character: "1949" heard as "194".)
void PresentAsEditableText(QLineEdit *yearBox);

// Presents `line` as a line of text named by what SetTextAnnounced says it says: its text, or
// the words a screen reader should say for it.
void PresentAsSpokenLine(QLabel *line);

// Shows `text` in `label` and announces it as the label's new name: `spoken`, where a line
// presented as a spoken line is said otherwise than it reads (a date spelt out), else the text
// itself. QLabel announces a changed text itself; a line that a calculation writes again
// unchanged is announced here, so that a screen reader confirms every run. An empty line that
// stays empty says nothing.
void SetTextAnnounced(QLabel *label, const QString &text, const QString &spoken = {});

// Presents `statusLine` to assistive tools as the window's status bar, named by its text (a
// screen reader's status-bar command finds it there).
void PresentAsStatusBar(QLabel *statusLine);

// Leaves `decoration` out of the children of `area` that assistive tools read, so that a screen
// reader's review passes over it. Call it before the area is first shown.
void LeaveOutOfReadingOrder(QWidget *area, QWidget *decoration);

// Presents the entries now in `bar` to assistive tools as menu items with their states: focusable
// and selectable, focused and selected while the bar's highlight is on one, by Alt or the
// arrows, and each named by its caption, its access key as its shortcut ("Alt+E").
void PresentMenuBarEntries(QMenuBar *bar);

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

private:
    QWidget *notification_;
};
