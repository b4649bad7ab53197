// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The month around a day, as a perpetual calendar prints it: each day with its weekday, its
// date in the other calendar and its movable days, a month or a year back or on over every year
// the calendar allows; choosing a day shows its facts as a reading does.

#include "calendars.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class DaterMonthPage : public QWidget
{
    Q_OBJECT

public:
    explicit DaterMonthPage(const QLocale &dates, QWidget *parent = nullptr);

    // Shows the month of `day` in `calendar`'s numbering, that day chosen.
    void showDay(QDate day, Calendar calendar);
    // The month shown, in its calendar's numbering, and the calendar.
    int year() const { return year_; }
    int month() const { return month_; }
    Calendar calendar() const { return calendar_; }
    // The day chosen, or an invalid date.
    QDate chosenDay() const;

private:
    // Moves by `months` months, within the calendar's years.
    void move(int months);
    void fill();
    void showChosenFacts();
    int monthIndex() const { return year_ * 12 + month_ - 1; }

    QLocale dates_;
    Calendar calendar_ = Calendar::Gregorian;
    int year_ = 0;
    int month_ = 0;
    QLabel *title_ = nullptr;
    QPushButton *previousYear_ = nullptr;
    QPushButton *previousMonth_ = nullptr;
    QPushButton *nextMonth_ = nullptr;
    QPushButton *nextYear_ = nullptr;
    QTableWidget *days_ = nullptr;
    QPlainTextEdit *facts_ = nullptr;
};
