// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The program's one window. It holds the year box, the result labels and the four buttons,
// keeps the calendar option of the last run and the program folder, and hands the typed year to
// RunCalculation (calc), showing either its rejection in a warning box or its texts in the labels.

#include "accessibility.h"
#include "calculation_run.h"
#include "calendars.h"
#include "desktop_services.h"
#include "layout.h"
#include "regional_settings.h"

#include <QDateTime>
#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// What the window takes from the desktop; tests give their own.
struct Form1Environment {
    // The regional settings the dates and the number test follow.
    RegionalSettings regional;
    // The current local time.
    std::function<QDateTime()> clock;
    // The folder of the running executable, from which the help document is found.
    QString programFolder;
    // Hands the help document to its viewer and tells whether one started.
    DocumentOpener openDocument;
    std::function<void()> beep;
};

// The real ones: the user's regional settings (French unless they are French already), the
// system clock, the given executable's folder, the desktop's viewer and the system beep.
Form1Environment DesktopEnvironment(const QString &programFolder);

class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(Form1Environment environment, QWidget *parent = nullptr);

    // The option the last calculation button stored; empty name and zeros before the first.
    const CalendarOption &calendarOption() const { return calendarOption_; }
    // The program's folder, where "dorvix.chm" is looked up first; always ends with "/".
    const QString &appFolder() const { return AppFolder; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFrame();
    void createMenus();
    void createBanner();
    void createYearEntry();
    void createResults();
    void createButtons();
    void load();

    // "Calcul Grégorien" and "Calcul Julien": the typed year in that calendar.
    void calculate(Calendar calendar);
    void showRejection(const Rejection &rejection);
    void showTexts(const FeastTexts &texts);
    void showResult(std::size_t index, const QString &text, const QString &spoken);
    void refresh();
    void quitProgram();
    void showHelp();
    QString helpDocument() const;
    void warnHelpMissing();
    void showAbout();

    Form1Environment environment_;
    CalendarOption calendarOption_;
    QString AppFolder;

    QWidget *client_ = nullptr;
    QLabel *explanation_ = nullptr;
    QLineEdit *yearBox_ = nullptr;
    // Label3 to Label8: the header, then one line per movable feast.
    std::array<QLabel *, Layout::ResultLabels.size()> results_{};
    QLabel *status_ = nullptr;
    std::optional<Announcer> announcer_;
};
