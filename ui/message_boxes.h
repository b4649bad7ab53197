// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The program's message boxes, built on QDialog: an icon from the style, the message as plain
// text, and the buttons in the order given. The box is as wide as the message's longest line,
// up to the screen's width, so each line of the message stays one line, and as high as its
// lines: nothing scrolls, nothing is left empty. The first button has the keyboard focus.
// The box is our own because QMessageBox does none of this: it wraps a long line at a share of
// the screen's width, puts its buttons in the platform's order rather than the one given, and
// names its label only by a private object name.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QWidget;

class MessageBox : public QDialog
{
    Q_OBJECT

public:
    enum class Icon { None, Warning };

    // The first button is the default one; Escape closes the box like any button does.
    MessageBox(QWidget *owner, const QString &text, const QString &title, Icon icon,
               const QStringList &buttons);

    // In the order the user sees them, left to right.
    const QList<QPushButton *> &buttons() const { return buttons_; }
    // The label holding the message.
    QLabel *messageLabel() const { return label_; }

protected:
    // Screen readers read an alert out as soon as it appears, as they do for Qt's own boxes.
    void showEvent(QShowEvent *event) override;

private:
    QList<QPushButton *> buttons_;
    QLabel *label_ = nullptr;
};

// The warning box: warning icon, "Annuler", "Réessayer", "Continuer" from left to right.
// Whichever button is pressed only closes it, so nothing is returned. Modal; returns once closed.
void ShowWarningBox(QWidget *owner, const QString &text, const QString &title);

// The plain box: no icon, one "OK" button, the program's title as caption.
void ShowPlainBox(QWidget *owner, const QString &text);
