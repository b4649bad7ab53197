// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The window "Dater un acte": the date as an act writes it, the calendar and the year style it
// is read in; below, each reading in full, and the month around the day read.

#include "accessibility.h"
#include "dater_reading.h"
#include "regional_settings.h"

#include <QMainWindow>
#include <QString>

#include <optional>

class DaterMonthPage;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// What the window takes from the desktop; tests give their own.
struct DaterEnvironment {
    // The regional settings its long dates follow.
    RegionalSettings regional;
};

// The user's regional settings (French unless they are French already).
DaterEnvironment DaterDesktopEnvironment();

class DaterWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit DaterWindow(DaterEnvironment environment, QWidget *parent = nullptr);

    // Puts `text` in the date box and reads it, as Enter would.
    void readText(const QString &text);
    // The readings shown, as they are copied.
    QString readingText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createMenus();
    void createEntry(QWidget *client);
    void createPages(QWidget *client);
    void read();
    void showReadings(const QList<ActReading> &readings);
    void showRefusal(const ActRefusal &refusal);
    void copyReading();

    DaterEnvironment environment_;
    QLineEdit *dateBox_ = nullptr;
    QComboBox *calendarChoice_ = nullptr;
    QComboBox *styleChoice_ = nullptr;
    QPushButton *readButton_ = nullptr;
    QLabel *refusal_ = nullptr;
    QTabWidget *pages_ = nullptr;
    QPlainTextEdit *readings_ = nullptr;
    DaterMonthPage *month_ = nullptr;
    std::optional<Announcer> announcer_;
};
