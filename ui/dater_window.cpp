// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_window.h"

#include "dater_facts.h"
#include "dater_month.h"
#include "dater_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace
{

// The calendars a user chooses from, in the order of the list.
constexpr Calendar ChosenCalendars[] = {Calendar::Gregorian, Calendar::Julian};

const QString &StyleCaption(ActYearStyle style)
{
    switch (style) {
    case ActYearStyle::Circoncision:
        return DaterTexts::StyleCircumcision;
    case ActYearStyle::Paques:
        return DaterTexts::StyleEaster;
    case ActYearStyle::Noel:
        return DaterTexts::StyleChristmas;
    case ActYearStyle::Annonciation:
        return DaterTexts::StyleAnnunciation;
    case ActYearStyle::Pisan:
        return DaterTexts::StylePisan;
    }
    Q_UNREACHABLE();
}

// The name a screen reader gives a control: its label's words without the access key's "&".
QString SpokenCaption(const QString &caption)
{
    return QString(caption).remove(u'&');
}

} // namespace

DaterEnvironment DaterDesktopEnvironment()
{
    return {RegionalSettingsFromEnvironment()};
}

DaterWindow::DaterWindow(DaterEnvironment environment, QWidget *parent)
    : QMainWindow(parent), environment_(std::move(environment))
{
    setObjectName(QStringLiteral("DaterWindow"));
    setWindowTitle(DaterTexts::Caption);
    QIcon icon;
    for (const int size : {32, 64})
        icon.addFile(QStringLiteral(":/images/dorvix-dater-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    createMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    new QVBoxLayout(client);
    createEntry(client);
    createPages(client);
    setCentralWidget(client);
    announcer_.emplace(client);
    // Fits an 800 x 600 screen with the desktop's frame and panels.
    resize(760, 540);
}

void DaterWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(DaterTexts::MenuFile);
    QAction *copy = file->addAction(DaterTexts::MenuCopy, this, &DaterWindow::copyReading);
    copy->setObjectName(QStringLiteral("copyReading"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    file->addSeparator();
    QAction *quit = file->addAction(DaterTexts::MenuQuit, this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence::Quit);
}

void DaterWindow::createEntry(QWidget *client)
{
    auto *grid = new QGridLayout;
    const auto addPrompt = [client, grid](const QString &caption, QWidget *control, int row) {
        auto *prompt = new QLabel(caption, client);
        prompt->setBuddy(control);
        control->setAccessibleName(SpokenCaption(caption));
        grid->addWidget(prompt, row, 0);
    };

    dateBox_ = new QLineEdit(client);
    dateBox_->setObjectName(QStringLiteral("actDate"));
    dateBox_->setPlaceholderText(DaterTexts::DatePlaceholder);
    // Whatever is typed or pasted is read, and named in a refusal, whole.
    dateBox_->setMaxLength(std::numeric_limits<int>::max());
    PresentAsEditableText(dateBox_);
    addPrompt(DaterTexts::DatePrompt, dateBox_, 0);
    grid->addWidget(dateBox_, 0, 1);
    dateBox_->setAccessibleName(DaterTexts::DateName);
    readButton_ = new QPushButton(DaterTexts::ReadButton, client);
    readButton_->setObjectName(QStringLiteral("read"));
    readButton_->setDefault(true);
    connect(readButton_, &QPushButton::clicked, this, &DaterWindow::read);
    grid->addWidget(readButton_, 0, 2);

    calendarChoice_ = new QComboBox(client);
    calendarChoice_->setObjectName(QStringLiteral("calendar"));
    calendarChoice_->addItem(DaterTexts::GregorianChoice);
    calendarChoice_->addItem(DaterTexts::JulianChoice);
    addPrompt(DaterTexts::CalendarPrompt, calendarChoice_, 1);
    grid->addWidget(calendarChoice_, 1, 1, 1, 2);

    styleChoice_ = new QComboBox(client);
    styleChoice_->setObjectName(QStringLiteral("yearStyle"));
    for (const ActYearStyle style : ActYearStyles)
        styleChoice_->addItem(StyleCaption(style));
    addPrompt(DaterTexts::StylePrompt, styleChoice_, 2);
    grid->addWidget(styleChoice_, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    client->layout()->addItem(grid);

    // A refusal is said here, in the window: no box to dismiss.
    refusal_ = new QLabel(client);
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->setWordWrap(true);
    refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->hide();
    client->layout()->addWidget(refusal_);
}

void DaterWindow::createPages(QWidget *client)
{
    pages_ = new QTabWidget(client);
    pages_->setObjectName(QStringLiteral("pages"));
    auto *readingPage = new QWidget(pages_);
    auto *readingLayout = new QVBoxLayout(readingPage);
    readings_ = new QPlainTextEdit(readingPage);
    readings_->setObjectName(QStringLiteral("readings"));
    readings_->setAccessibleName(DaterTexts::ReadingName);
    readings_->setReadOnly(true);
    readings_->setTabChangesFocus(true);
    readings_->setPlaceholderText(DaterTexts::ReadingAtStart);
    readingLayout->addWidget(readings_);
    auto *copy = new QPushButton(DaterTexts::CopyButton, readingPage);
    copy->setObjectName(QStringLiteral("copy"));
    copy->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &DaterWindow::copyReading);
    readingLayout->addWidget(copy, 0, Qt::AlignRight);
    pages_->addTab(readingPage, DaterTexts::ReadingPage);

    month_ = new DaterMonthPage(environment_.regional.dates, pages_);
    month_->setObjectName(QStringLiteral("month"));
    month_->showDay(QDate(1702, 4, 23), Calendar::Gregorian);
    pages_->addTab(month_, DaterTexts::MonthPage);
    client->layout()->addWidget(pages_);
}

void DaterWindow::readText(const QString &text)
{
    dateBox_->setText(text);
    read();
}

QString DaterWindow::readingText() const
{
    return readings_->toPlainText();
}

void DaterWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter reads, as the default button of a dialog does, wherever the focus is but on the
    // month's days, where Enter chooses a day.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !month_->isAncestorOf(focusWidget())) {
        read();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void DaterWindow::read()
{
    const Calendar calendar = ChosenCalendars[std::max(calendarChoice_->currentIndex(), 0)];
    const ActYearStyle style = ActYearStyles[std::max(styleChoice_->currentIndex(), 0)];
    const ActReadOutcome outcome =
        ReadAct(dateBox_->text(), calendar, style, environment_.regional.dates);
    if (const auto *refusal = std::get_if<ActRefusal>(&outcome))
        showRefusal(*refusal);
    else
        showReadings(std::get<QList<ActReading>>(outcome));
}

void DaterWindow::showReadings(const QList<ActReading> &readings)
{
    refusal_->clear();
    refusal_->hide();
    QStringList blocks;
    QStringList spoken;
    for (qsizetype i = 0; i < readings.size(); ++i) {
        const ActReading &reading = readings[i];
        QStringList lines;
        if (readings.size() > 1)
            lines.append(DaterTexts::ReadingHeader.arg(i + 1));
        lines.append(DaterTexts::LabelValue.arg(DaterTexts::ReadAsLabel, reading.reading));
        lines += FactLines(DayFactsOf(reading.day, reading.calendar, environment_.regional.dates));
        blocks.append(lines.join(u'\n'));
        spoken += lines;
    }
    readings_->setPlainText(blocks.join(QStringLiteral("\n\n")));
    if (!readings.isEmpty())
        month_->showDay(readings.first().day, readings.first().calendar);
    announcer_->announce(spoken);
}

void DaterWindow::showRefusal(const ActRefusal &refusal)
{
    QStringList lines = {DaterTexts::NotUnderstood.arg(refusal.word), refusal.reason};
    if (!refusal.nearest.isEmpty())
        lines.append(
            DaterTexts::NearestNames.arg(refusal.nearest.join(DaterTexts::NearestBetween)));
    refusal_->setText(lines.join(u'\n'));
    refusal_->setAccessibleName(refusal_->text());
    refusal_->show();
    readings_->clear();
    announcer_->announce(lines);
}

void DaterWindow::copyReading()
{
    QGuiApplication::clipboard()->setText(readingText());
}
