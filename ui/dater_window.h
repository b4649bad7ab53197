// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The window "Dater un acte": the date as an act writes it, the calendar and the year style it
// is read in; below, each reading in full, and the month around the day read.

#include "accessibility.h"
#include "dater_acts.h"
#include "dater_reading.h"
#include "regional_settings.h"

#include <QDateTime>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>

class DaterMonthPage;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// What the window takes from the desktop; tests give their own.
struct DaterEnvironment {
    // The regional settings its long dates follow.
    RegionalSettings regional;
    // The file the acts dated are kept in.
    QString actsFile;
    // The current local time.
    std::function<QDateTime()> clock;
};

// The user's regional settings (French unless they are French already), the acts' file in the
// user's data folder, the system clock.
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
    // The acts dated, in their order.
    const QList<DatedAct> &acts() const { return acts_; }
    // Writes the acts to `path` as CSV or iCalendar; false when it could not be written. The
    // menu's entries ask for the path first.
    bool exportCsv(const QString &path);
    bool exportICalendar(const QString &path);
    // Writes the month page or the almanac of the month page's year as a PDF file at `path`;
    // false when it could not be written. The menu's entries ask for the path first.
    bool saveMonthPdf(const QString &path);
    bool saveAlmanacPdf(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createMenus();
    void createEntry(QWidget *client);
    void createPages(QWidget *client);
    void read();
    void showReadings(const QList<ActReading> &readings);
    void showRefusal(const ActRefusal &refusal);
    void copyReading() const;
    void createActsPage();
    void loadActs();
    void keepActs(const QList<ActReading> &readings);
    void saveActs();
    void fillActs();
    void noteEdited(int row, int column);
    void removeAct();
    bool writeExport(const QString &path, const QByteArray &contents);
    void askExport(const QString &filter, const QString &name,
                   bool (DaterWindow::*write)(const QString &));
    void showNotice(const QString &text);
    QString monthHtml() const;
    QString almanacHtml() const;
    void preview(const QString &html);
    void askPdf(const QString &html, const QString &name);

    DaterEnvironment environment_;
    QLineEdit *dateBox_ = nullptr;
    QComboBox *calendarChoice_ = nullptr;
    QComboBox *styleChoice_ = nullptr;
    QPushButton *readButton_ = nullptr;
    QLabel *refusal_ = nullptr;
    QTabWidget *pages_ = nullptr;
    QPlainTextEdit *readings_ = nullptr;
    DaterMonthPage *month_ = nullptr;
    QLabel *notice_ = nullptr;
    QTableWidget *actsTable_ = nullptr;
    QList<DatedAct> acts_;
    // While the table is filled, its changes are no edits of the user.
    bool fillingActs_ = false;
    std::optional<Announcer> announcer_;
};
