// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the window tests share: a Form1 with a fixed day, French settings and recorded desktop
// services, and a user who answers its message boxes.

#include "box_answerer.h"
#include "form1.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>

// The desktop a test window meets: what it was asked to do, and what it answers.
struct DesktopRecord {
    QStringList openedDocuments;
    int beeps = 0;
    // What the viewer answers: whether it could be started for the document.
    bool viewerStarts = true;
    // What the clock says: 15 April 2009 at noon, unless the test moves it.
    QDateTime now{QDate(2009, 4, 15), QTime(12, 0)};
};

// The record's clock, in French (France), with `programFolder` as the executable's folder.
Form1Environment TestEnvironment(DesktopRecord &record, const QString &programFolder = {});

// The window's controls, found by their design names.
struct Form1Controls {
    explicit Form1Controls(Form1 &window);
    QLineEdit *Text1;
    QPushButton *Command1, *Command2, *Command3, *Command4;
    // Label3 to Label8: header, then the five feasts.
    QList<QLabel *> results;
    QLabel *Label10;
    // The texts of Label3 to Label8.
    QStringList resultTexts() const;
};

// Shows the window and waits until it has the keyboard.
bool ShowAndActivate(Form1 &window);

// Runs the application's event loop as the program does and does `action` inside it. True when
// the loop ended by itself, as the program ends; false when it was still running seconds later.
bool EndsTheProgram(const std::function<void()> &action);
