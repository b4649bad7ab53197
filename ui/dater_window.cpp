// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_window.h"

#include "dater_facts.h"
#include "dater_month.h"
#include "dater_print.h"
#include "dater_texts.h"
#include "regional_settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace
{

// The calendars a user chooses from, in the order of the list.
constexpr Calendar ChosenCalendars[] = {Calendar::Gregorian, Calendar::Julian};

const QString &StyleCaption(YearStyle style)
{
    switch (style) {
    case YearStyle::Circoncision:
        return DaterTexts::StyleCircumcision;
    case YearStyle::Paques:
        return DaterTexts::StyleEaster;
    case YearStyle::Noel:
        return DaterTexts::StyleChristmas;
    case YearStyle::Annonciation:
        return DaterTexts::StyleAnnunciation;
    case YearStyle::Pisan:
        return DaterTexts::StylePisan;
    case YearStyle::PaquesSamedi:
        break;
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
    return {RegionalSettingsFromEnvironment(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                .filePath(DaterTexts::ActsFile),
            [] { return QDateTime::currentDateTime(); }};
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
    loadActs();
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
    const auto addPrint = [this, file](const char *name, const QString &caption, auto handler,
                                       const QKeySequence &keys = {}) {
        QAction *action = file->addAction(caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
    };
    addPrint(
        "printMonth", DaterTexts::MenuPrintMonth, [this] { preview(monthHtml()); },
        QKeySequence::Print);
    addPrint("printAlmanac", DaterTexts::MenuPrintAlmanac, [this] { preview(almanacHtml()); });
    addPrint("monthPdf", DaterTexts::MenuMonthPdf, [this] {
        askPdf(monthHtml(), DaterTexts::MonthPdfName.arg(month_->year())
                                .arg(month_->month(), 2, 10, QLatin1Char('0')));
    });
    addPrint("almanacPdf", DaterTexts::MenuAlmanacPdf,
             [this] { askPdf(almanacHtml(), DaterTexts::AlmanacPdfName.arg(month_->year())); });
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
    for (const YearStyle style : ActYearStyles)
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
    // What became of the acts' file, or of an export.
    notice_ = new QLabel(client);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notice_->setTextFormat(Qt::PlainText);
    notice_->hide();
    client->layout()->addWidget(notice_);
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
    createActsPage();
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
    // Enter reads, as the default button of a dialog does, from the date's box and choices and
    // from the readings; in the tables Enter chooses a day or ends the writing of a note.
    const QWidget *focus = focusWidget();
    const bool fromEntry = focus == dateBox_ || focus == calendarChoice_ || focus == styleChoice_ ||
                           focus == readButton_ || focus == readings_;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && fromEntry) {
        read();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void DaterWindow::read()
{
    const Calendar calendar = ChosenCalendars[std::max(calendarChoice_->currentIndex(), 0)];
    const YearStyle style = ActYearStyles[std::max(styleChoice_->currentIndex(), 0)];
    const ActReadOutcome outcome = ReadAct(dateBox_->text(), calendar, style);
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
        lines +=
            FactLines(ShownFactsOf(reading.day, reading.calendar, environment_.regional.dates));
        blocks.append(lines.join(u'\n'));
        spoken += lines;
    }
    readings_->setPlainText(blocks.join(QStringLiteral("\n\n")));
    if (!readings.isEmpty())
        month_->showDay(readings.first().day, readings.first().calendar);
    keepActs(readings);
    announcer_->announce(spoken);
}

void DaterWindow::showRefusal(const ActRefusal &refusal)
{
    QStringList lines;
    if (!refusal.word.isEmpty())
        lines.append(DaterTexts::NotUnderstood.arg(refusal.word));
    // The reason as a sentence of its own.
    QString reason = refusal.reason;
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    if (!reason.isEmpty() && !reason.endsWith(u'.'))
        reason += u'.';
    lines.append(reason);
    if (!refusal.nearest.isEmpty())
        lines.append(
            DaterTexts::NearestNames.arg(refusal.nearest.join(DaterTexts::NearestBetween)));
    refusal_->setText(lines.join(u'\n'));
    refusal_->setAccessibleName(refusal_->text());
    refusal_->show();
    readings_->clear();
    announcer_->announce(lines);
}

void DaterWindow::copyReading() const
{
    QGuiApplication::clipboard()->setText(readingText());
}

void DaterWindow::createActsPage()
{
    auto *page = new QWidget(pages_);
    auto *layout = new QVBoxLayout(page);
    actsTable_ = new QTableWidget(0, 5, page);
    actsTable_->setObjectName(QStringLiteral("acts"));
    actsTable_->setAccessibleName(DaterTexts::ActsTableName);
    actsTable_->setHorizontalHeaderLabels({DaterTexts::ActTextColumn, DaterTexts::ActDayColumn,
                                           DaterTexts::ActCalendarColumn,
                                           DaterTexts::ActStyleColumn, DaterTexts::ActNoteColumn});
    actsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    actsTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    actsTable_->setTabKeyNavigation(false);
    actsTable_->verticalHeader()->hide();
    actsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    actsTable_->horizontalHeader()->setStretchLastSection(true);
    // Only the note is the user's to write (F2, or a double click).
    actsTable_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    connect(actsTable_, &QTableWidget::cellChanged, this, &DaterWindow::noteEdited);
    layout->addWidget(actsTable_);
    auto *buttons = new QHBoxLayout;
    const auto addButton = [this, page, buttons](const char *name, const QString &caption,
                                                 auto handler) {
        auto *button = new QPushButton(caption, page);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(SpokenCaption(caption).remove(QStringLiteral("…")));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    };
    addButton("removeAct", DaterTexts::RemoveAct, &DaterWindow::removeAct);
    buttons->addStretch(1);
    addButton("exportCsv", DaterTexts::ExportCsv, [this] {
        askExport(DaterTexts::CsvFilter, DaterTexts::CsvFileName, &DaterWindow::exportCsv);
    });
    addButton("exportICalendar", DaterTexts::ExportICalendar, [this] {
        askExport(DaterTexts::ICalendarFilter, DaterTexts::ICalendarFileName,
                  &DaterWindow::exportICalendar);
    });
    layout->addLayout(buttons);
    pages_->addTab(page, DaterTexts::ActsPage);
}

void DaterWindow::loadActs()
{
    if (environment_.actsFile.isEmpty())
        return;
    const LoadedActs loaded = LoadActs(environment_.actsFile, environment_.clock());
    acts_ = loaded.acts;
    fillActs();
    if (loaded.setAsideAs)
        showNotice(DaterTexts::ActsSetAside.arg(QDir::toNativeSeparators(*loaded.setAsideAs)));
}

void DaterWindow::keepActs(const QList<ActReading> &readings)
{
    const YearStyle style = ActYearStyles[std::max(styleChoice_->currentIndex(), 0)];
    bool added = false;
    for (const ActReading &reading : readings) {
        const DatedAct act{dateBox_->text().trimmed(), reading.day, reading.calendar, style, {}};
        // The same text read again in the same way is kept once.
        const bool kept = std::any_of(acts_.begin(), acts_.end(), [&act](const DatedAct &other) {
            return other.text == act.text && other.day == act.day &&
                   other.calendar == act.calendar && other.style == act.style;
        });
        if (!kept) {
            acts_.append(act);
            added = true;
        }
    }
    if (added) {
        fillActs();
        saveActs();
    }
}

void DaterWindow::saveActs()
{
    if (environment_.actsFile.isEmpty())
        return;
    if (!SaveActs(environment_.actsFile, acts_))
        showNotice(DaterTexts::ActsNotSaved.arg(QDir::toNativeSeparators(environment_.actsFile)));
}

void DaterWindow::fillActs()
{
    fillingActs_ = true;
    actsTable_->setRowCount(int(acts_.size()));
    for (int row = 0; row < int(acts_.size()); ++row) {
        const DatedAct &act = acts_[row];
        const QStringList cells = {
            act.text, LongDateText(act.day, environment_.regional.dates, NumberingOf(act.calendar)),
            act.calendar == Calendar::Julian ? DaterTexts::JulianChoice
                                             : DaterTexts::GregorianChoice,
            StyleCaption(act.style), act.note};
        for (int column = 0; column < int(cells.size()); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column != int(cells.size()) - 1)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            actsTable_->setItem(row, column, item);
        }
    }
    fillingActs_ = false;
}

void DaterWindow::noteEdited(int row, int column)
{
    if (fillingActs_ || row < 0 || row >= acts_.size() || column != 4)
        return;
    acts_[row].note = actsTable_->item(row, column)->text();
    saveActs();
}

void DaterWindow::removeAct()
{
    const int row = actsTable_->currentRow();
    if (row < 0 || row >= acts_.size())
        return;
    acts_.removeAt(row);
    fillActs();
    saveActs();
}

bool DaterWindow::writeExport(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
    showNotice((written ? DaterTexts::ExportWritten : DaterTexts::ExportNotWritten)
                   .arg(QDir::toNativeSeparators(path)));
    return written;
}

bool DaterWindow::exportCsv(const QString &path)
{
    return writeExport(path, ActsCsv(acts_).toUtf8());
}

bool DaterWindow::exportICalendar(const QString &path)
{
    return writeExport(path, ActsICalendar(acts_, environment_.clock()));
}

void DaterWindow::askExport(const QString &filter, const QString &name,
                            bool (DaterWindow::*write)(const QString &))
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        QFileDialog::getSaveFileName(this, {}, QDir(folder).filePath(name), filter);
    if (!path.isEmpty())
        (this->*write)(path);
}

void DaterWindow::showNotice(const QString &text)
{
    notice_->setText(text);
    notice_->setAccessibleName(text);
    notice_->show();
    announcer_->announce({text});
}

QString DaterWindow::monthHtml() const
{
    return MonthPageHtml(month_->year(), month_->month(), month_->calendar(),
                         environment_.regional.dates);
}

QString DaterWindow::almanacHtml() const
{
    return AlmanacPageHtml(month_->year(), month_->calendar(), environment_.regional.dates);
}

bool DaterWindow::saveMonthPdf(const QString &path)
{
    return WritePdf(monthHtml(), path);
}

bool DaterWindow::saveAlmanacPdf(const QString &path)
{
    return WritePdf(almanacHtml(), path);
}

void DaterWindow::preview(const QString &html)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&html](QPrinter *target) { PrintPage(html, target); });
    dialog.exec();
}

void DaterWindow::askPdf(const QString &html, const QString &name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        QFileDialog::getSaveFileName(this, {}, QDir(folder).filePath(name), DaterTexts::PdfFilter);
    if (path.isEmpty())
        return;
    showNotice((WritePdf(html, path) ? DaterTexts::ExportWritten : DaterTexts::ExportNotWritten)
                   .arg(QDir::toNativeSeparators(path)));
}
