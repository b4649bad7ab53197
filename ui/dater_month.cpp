// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_month.h"

#include "dater_facts.h"
#include "dater_reading.h"
#include "dater_texts.h"
#include "day_facts.h"
#include "regional_settings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

enum Column { DayNumber, Weekday, OtherDate, Feasts, FixedDays, ColumnCount };

QString LowerName(Calendar calendar)
{
    return FactsOf(calendar).name.toString().toLower();
}

} // namespace

DaterMonthPage::DaterMonthPage(const QLocale &dates, QWidget *parent)
    : QWidget(parent), dates_(dates), title_(new QLabel(this)),
      days_(new QTableWidget(0, ColumnCount, this)), facts_(new QPlainTextEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *steps = new QHBoxLayout;
    const auto addStep = [this, steps](const char *name, const QString &caption,
                                       const QString &spoken, int months) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(spoken);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, months] { move(months); });
        steps->addWidget(button);
        return button;
    };
    previousYear_ =
        addStep("previousYear", DaterTexts::PreviousYear, DaterTexts::PreviousYearName, -12);
    previousMonth_ =
        addStep("previousMonth", DaterTexts::PreviousMonth, DaterTexts::PreviousMonthName, -1);
    title_->setObjectName(QStringLiteral("monthTitle"));
    title_->setAlignment(Qt::AlignCenter);
    steps->addWidget(title_, 1);
    nextMonth_ = addStep("nextMonth", DaterTexts::NextMonth, DaterTexts::NextMonthName, 1);
    nextYear_ = addStep("nextYear", DaterTexts::NextYear, DaterTexts::NextYearName, 12);
    layout->addLayout(steps);

    days_->setObjectName(QStringLiteral("monthDays"));
    days_->setAccessibleName(DaterTexts::MonthTableName);
    days_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    days_->setSelectionBehavior(QAbstractItemView::SelectRows);
    days_->setSelectionMode(QAbstractItemView::SingleSelection);
    days_->setTabKeyNavigation(false);
    days_->verticalHeader()->hide();
    days_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    days_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(days_, 3);
    connect(days_, &QTableWidget::currentCellChanged, this, &DaterMonthPage::showChosenFacts);

    facts_->setObjectName(QStringLiteral("chosenDayFacts"));
    facts_->setAccessibleName(DaterTexts::ChosenDayName);
    facts_->setReadOnly(true);
    facts_->setTabChangesFocus(true);
    layout->addWidget(facts_, 1);
}

void DaterMonthPage::showDay(QDate day, Calendar calendar)
{
    const QCalendar numbering = NumberingOf(calendar);
    const QCalendar::YearMonthDay parts = numbering.partsFromDate(day);
    calendar_ = calendar;
    year_ = parts.year;
    month_ = parts.month;
    fill();
    days_->setCurrentCell(parts.day - 1, DayNumber);
}

QDate DaterMonthPage::chosenDay() const
{
    const int row = days_->currentRow();
    if (row < 0)
        return {};
    return NumberingOf(calendar_).dateFromParts(year_, month_, row + 1);
}

void DaterMonthPage::move(int months)
{
    const YearRange years = ActYears(calendar_);
    const int index = std::clamp(monthIndex() + months, years.first * 12, years.last * 12 + 11);
    const int chosenRow = std::max(days_->currentRow(), 0);
    year_ = index / 12;
    month_ = index % 12 + 1;
    fill();
    days_->setCurrentCell(std::min(chosenRow, days_->rowCount() - 1), DayNumber);
}

void DaterMonthPage::fill()
{
    const QCalendar numbering = NumberingOf(calendar_);
    const Calendar other = OtherLatinCalendar(calendar_);
    title_->setText(DaterTexts::MonthTitle.arg(
        numbering.standaloneMonthName(dates_, month_, year_) + u' ' + QString::number(year_),
        LowerName(calendar_)));
    title_->setAccessibleName(title_->text());
    days_->setHorizontalHeaderLabels({DaterTexts::DayColumn, DaterTexts::WeekdayColumn,
                                      DaterTexts::OtherCalendarColumn.arg(LowerName(other)),
                                      DaterTexts::FeastsColumn, DaterTexts::FixedDaysColumn});
    const int count = numbering.daysInMonth(month_, year_);
    days_->clearContents();
    days_->setRowCount(count);
    for (int d = 1; d <= count; ++d) {
        const QDate day = numbering.dateFromParts(year_, month_, d);
        const QStringList cells = {
            QString::number(d), dates_.dayName(day.dayOfWeek()),
            LongDateText(day, dates_, NumberingOf(other)),
            MovableDayNames(FeastsOn(day, calendar_)).join(DaterTexts::FeastsBetween),
            FixedDayNames(day, calendar_).join(DaterTexts::FeastsBetween)};
        for (int column = 0; column < ColumnCount; ++column)
            days_->setItem(d - 1, column, new QTableWidgetItem(cells[column]));
    }
    const YearRange years = ActYears(calendar_);
    previousYear_->setEnabled(year_ > years.first);
    previousMonth_->setEnabled(monthIndex() > years.first * 12);
    nextMonth_->setEnabled(monthIndex() < years.last * 12 + 11);
    nextYear_->setEnabled(year_ < years.last);
}

void DaterMonthPage::showChosenFacts()
{
    const QDate day = chosenDay();
    facts_->setPlainText(day.isValid() ? FactLines(ShownFactsOf(day, calendar_, dates_)).join(u'\n')
                                       : QString());
}
