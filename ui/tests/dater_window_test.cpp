// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The window "Dater un acte" driven as a user drives it, on Qt's offscreen platform: dates typed
// and read back, refusals said in the window, the reading copied, the month page. What it shows
// of a day is compared with what the built program's --jour writes of the same day.
#include "calendars.h"
#include "dater_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <random>

namespace
{

// What --jour writes of one day: the weekday, the day in the calendar it was read in and in the
// other, the movable days and a Sunday's names.
struct JourBlock {
    QString ownDate;
    QString otherDate;
    QStringList feasts;
    QStringList sundayNames;
};

const QString HeaderDay = QStringLiteral(" - Jour :  ");
const QString OtherPrefix = QStringLiteral("  Dans le calendrier ");
const QString FeastPrefix = QStringLiteral("  Fête mobile : ");
const QString SundayPrefix = QStringLiteral("  Place du dimanche : ");

// Runs the built program's --jour on `dates` in `calendar`, under a fixed locale.
QList<JourBlock> JourOf(const QStringList &dates, Calendar calendar)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    QStringList arguments = {QStringLiteral("--jour")};
    if (calendar == Calendar::Julian)
        arguments.append(QStringLiteral("--julien"));
    program.start(QStringLiteral(DORVIX_PROGRAM), arguments + dates);
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return {};
    QList<JourBlock> blocks;
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        if (line.contains(HeaderDay)) {
            blocks.append({line.section(HeaderDay, 1), {}, {}, {}});
        } else if (blocks.isEmpty() || line.isEmpty()) {
            continue;
        } else if (line.startsWith(OtherPrefix)) {
            blocks.last().otherDate = line.section(QStringLiteral(" : "), 1);
        } else if (line.startsWith(FeastPrefix)) {
            blocks.last().feasts.append(line.mid(FeastPrefix.size()));
        } else if (line.startsWith(SundayPrefix)) {
            blocks.last().sundayNames.append(line.mid(SundayPrefix.size()));
        } else {
            // A Sunday's other names, under the first.
            blocks.last().sundayNames.append(line.trimmed());
        }
    }
    return blocks;
}

QString LowerName(Calendar calendar)
{
    return FactsOf(calendar).name.toString().toLower();
}

Calendar Other(Calendar calendar)
{
    return calendar == Calendar::Julian ? Calendar::Gregorian : Calendar::Julian;
}

// The lines a reading of that day must hold, from --jour's words.
QStringList ExpectedLines(const JourBlock &block, Calendar calendar)
{
    QStringList lines = {
        QStringLiteral("Calendrier %1 : %2").arg(LowerName(calendar), block.ownDate),
        QStringLiteral("Calendrier %1 : %2").arg(LowerName(Other(calendar)), block.otherDate)};
    for (const QString &feast : block.feasts)
        lines.append(QStringLiteral("Fête mobile : ") + feast);
    if (!block.sundayNames.isEmpty())
        lines.append(QStringLiteral("Place du dimanche : ") + block.sundayNames.join(u" ; "));
    return lines;
}

DaterEnvironment TestEnvironment()
{
    return {QLocale(QLocale::French, QLocale::France)};
}

struct DaterControls {
    explicit DaterControls(DaterWindow &window)
        : date(window.findChild<QLineEdit *>("actDate")),
          calendar(window.findChild<QComboBox *>("calendar")),
          style(window.findChild<QComboBox *>("yearStyle")),
          read(window.findChild<QPushButton *>("read")),
          refusal(window.findChild<QLabel *>("refusal")),
          readings(window.findChild<QPlainTextEdit *>("readings")),
          pages(window.findChild<QTabWidget *>("pages")),
          monthTitle(window.findChild<QLabel *>("monthTitle")),
          days(window.findChild<QTableWidget *>("monthDays")),
          chosenFacts(window.findChild<QPlainTextEdit *>("chosenDayFacts")),
          announcer(window.findChild<QWidget *>("announcer"))
    {
    }
    QLineEdit *date;
    QComboBox *calendar, *style;
    QPushButton *read;
    QLabel *refusal;
    QPlainTextEdit *readings;
    QTabWidget *pages;
    QLabel *monthTitle;
    QTableWidget *days;
    QPlainTextEdit *chosenFacts;
    QWidget *announcer;
};

// Types `text` in the box, as a user does, and presses Enter.
void TypeAndRead(DaterControls &controls, const QString &text)
{
    controls.date->setFocus();
    controls.date->selectAll();
    QTest::keyClick(controls.date, Qt::Key_Delete);
    // What no key types (control characters, letters beyond ASCII) comes as pasted.
    const bool typable = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f;
    });
    if (typable)
        QTest::keyClicks(controls.date, text);
    else
        controls.date->insert(text);
    QTest::keyClick(controls.date, Qt::Key_Return);
}

// Shows the window and waits until it has the keyboard, as a user's window has.
bool ShowAndActivate(DaterWindow &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool MessageBoxShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

} // namespace

class DaterWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void readingsAgreeWithTheCommandLine_data();
    void readingsAgreeWithTheCommandLine();
    void refusalsAreSaidInTheWindow_data();
    void refusalsAreSaidInTheWindow();
    void enterReadsFromTheChoices();
    void readingIsCopiedWithOneCommand();
    void readingIsAnnounced();
    void textGivenAtStartIsRead();
    void monthPageAgreesWithTheCommandLine();
    void monthPageStopsAtTheCalendarsYears();
    void choosingADayShowsItsFacts();
};

void DaterWindowTest::readingsAgreeWithTheCommandLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("calendar");
    QTest::newRow("a Sunday after Easter, French form") << "23/04/1702" << int(Calendar::Gregorian);
    QTest::newRow("the same day in Julian numbers") << "12/04/1702" << int(Calendar::Julian);
    QTest::newRow("ISO form, a Rogation day") << "1702-05-29" << int(Calendar::Gregorian);
    QTest::newRow("a weekday without feast") << "2009-07-15" << int(Calendar::Gregorian);
    QTest::newRow("the first day of the years") << "01/01/1583" << int(Calendar::Gregorian);
    QTest::newRow("the last day of the years") << "31/12/4099" << int(Calendar::Julian);
    QTest::newRow("Julian leap day") << "29/02/1700" << int(Calendar::Julian);
    QTest::newRow("blanks around it") << "  1789-07-14 " << int(Calendar::Gregorian);
}

void DaterWindowTest::readingsAgreeWithTheCommandLine()
{
    QFETCH(QString, text);
    QFETCH(int, calendar);
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    controls.calendar->setCurrentIndex(calendar);
    TypeAndRead(controls, text);
    const QList<JourBlock> jour = JourOf({text.trimmed()}, Calendar(calendar));
    QCOMPARE(jour.size(), 1);
    const QStringList shown = controls.readings->toPlainText().split(u'\n');
    for (const QString &line : ExpectedLines(jour.first(), Calendar(calendar)))
        QVERIFY2(shown.contains(line),
                 qPrintable(line + QStringLiteral(" not in:\n") + shown.join(u'\n')));
    QVERIFY(controls.refusal->isHidden());
    QCOMPARE(window.readingText(), controls.readings->toPlainText());
}

void DaterWindowTest::refusalsAreSaidInTheWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("calendar");
    QTest::newRow("no such day") << "31/02/1702" << int(Calendar::Gregorian);
    QTest::newRow("a Julian leap day the Gregorian lacks")
        << "29/02/1700" << int(Calendar::Gregorian);
    QTest::newRow("before the years") << "31/12/1582" << int(Calendar::Gregorian);
    QTest::newRow("after the years") << "01/01/4100" << int(Calendar::Julian);
    QTest::newRow("words") << "le jour de la Saint-Martin" << int(Calendar::Gregorian);
    QTest::newRow("markup") << "<b>1702</b>" << int(Calendar::Gregorian);
    QTest::newRow("control characters")
        << QStringLiteral("12\x01/04/1702") << int(Calendar::Gregorian);
    QTest::newRow("nothing") << "" << int(Calendar::Gregorian);
}

void DaterWindowTest::refusalsAreSaidInTheWindow()
{
    QFETCH(QString, text);
    QFETCH(int, calendar);
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    controls.calendar->setCurrentIndex(calendar);
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    QVERIFY(!controls.readings->toPlainText().isEmpty());
    TypeAndRead(controls, text);
    QVERIFY(!controls.refusal->isHidden());
    // The text not understood is named, as typed, and shown as plain text.
    QVERIFY(controls.refusal->text().startsWith(
        QStringLiteral("Non compris : « %1 »").arg(text.trimmed())));
    QCOMPARE(controls.refusal->textFormat(), Qt::PlainText);
    QVERIFY(controls.readings->toPlainText().isEmpty());
    QVERIFY(!MessageBoxShown());
    // The command line refuses it too.
    QVERIFY(text.isEmpty() || JourOf({text}, Calendar(calendar)).isEmpty());
    // A good date afterwards clears the refusal.
    TypeAndRead(controls, QStringLiteral("1702-04-23"));
    QVERIFY(controls.refusal->isHidden());
}

void DaterWindowTest::enterReadsFromTheChoices()
{
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    QVERIFY(controls.read->isDefault());
    controls.date->setText(QStringLiteral("12/04/1702"));
    // The calendar chosen with the keyboard, then Enter where the focus is.
    controls.calendar->setFocus();
    QTest::keyClick(controls.calendar, Qt::Key_Down);
    QCOMPARE(controls.calendar->currentIndex(), 1);
    QTest::keyClick(controls.calendar, Qt::Key_Return);
    QVERIFY(controls.readings->toPlainText().contains(
        QStringLiteral("Calendrier grégorien : dimanche 23 avril 1702")));
    // The button, clicked, reads too.
    controls.date->setText(QStringLiteral("13/04/1702"));
    QTest::mouseClick(controls.read, Qt::LeftButton);
    QVERIFY(controls.readings->toPlainText().contains(
        QStringLiteral("Calendrier grégorien : lundi 24 avril 1702")));
}

void DaterWindowTest::readingIsCopiedWithOneCommand()
{
    DaterWindow window(TestEnvironment());
    QVERIFY(ShowAndActivate(window));
    DaterControls controls(window);
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    QApplication::clipboard()->clear();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), controls.readings->toPlainText());
    QVERIFY(!QApplication::clipboard()->text().isEmpty());
}

void DaterWindowTest::readingIsAnnounced()
{
    DaterWindow window(TestEnvironment());
    QVERIFY(ShowAndActivate(window));
    DaterControls controls(window);
    QVERIFY(controls.announcer);
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    const QString said = controls.announcer->accessibleName();
    QVERIFY2(said.contains(QStringLiteral("Calendrier grégorien : dimanche 23 avril 1702.")),
             qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("Fête mobile : Quasimodo.")));
    TypeAndRead(controls, QStringLiteral("31/02/1702"));
    QVERIFY(controls.announcer->accessibleName().startsWith(
        QStringLiteral("Non compris : « 31/02/1702 ».")));
    // The focus stays where the user typed.
    QCOMPARE(QApplication::focusWidget(), controls.date);
}

void DaterWindowTest::textGivenAtStartIsRead()
{
    DaterWindow window(TestEnvironment());
    window.readText(QStringLiteral("1702-04-23"));
    DaterControls controls(window);
    QCOMPARE(controls.date->text(), QStringLiteral("1702-04-23"));
    QVERIFY(controls.readings->toPlainText().contains(QStringLiteral("Quasimodo")));
    QCOMPARE(controls.monthTitle->text(), QStringLiteral("avril 1702, calendrier grégorien"));
}

void DaterWindowTest::monthPageAgreesWithTheCommandLine()
{
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    // Months on a fixed walk over the years, and the first and last ones, in both calendars.
    std::mt19937 walk(1702);
    std::uniform_int_distribution<int> years(CommandLineYears.first, CommandLineYears.last);
    std::uniform_int_distribution<int> months(1, 12);
    int compared = 0;
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Julian}) {
        QList<std::pair<int, int>> chosen = {
            {CommandLineYears.first, 1}, {CommandLineYears.last, 12}, {1700, 2}, {1702, 4}};
        for (int i = 0; i < 6; ++i)
            chosen.append({years(walk), months(walk)});
        controls.calendar->setCurrentIndex(int(calendar));
        for (const auto &[year, month] : chosen) {
            const QString first =
                QStringLiteral("01/%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
            TypeAndRead(controls, first);
            const QCalendar numbering = NumberingOf(calendar);
            const int count = numbering.daysInMonth(month, year);
            QStringList dates;
            for (int d = 1; d <= count; ++d)
                dates.append(QStringLiteral("%1/%2/%3")
                                 .arg(d, 2, 10, QLatin1Char('0'))
                                 .arg(month, 2, 10, QLatin1Char('0'))
                                 .arg(year));
            const QList<JourBlock> jour = JourOf(dates, calendar);
            QCOMPARE(jour.size(), count);
            QCOMPARE(controls.days->rowCount(), count);
            for (int row = 0; row < count; ++row) {
                const JourBlock &block = jour[row];
                QCOMPARE(controls.days->item(row, 0)->text(), QString::number(row + 1));
                QCOMPARE(controls.days->item(row, 1)->text(), block.ownDate.section(u' ', 0, 0));
                QCOMPARE(controls.days->item(row, 2)->text(), block.otherDate);
                QCOMPARE(controls.days->item(row, 3)->text(), block.feasts.join(u", "));
                ++compared;
            }
        }
    }
    qInfo("%d days of the month page compared with --jour", compared);
}

void DaterWindowTest::monthPageStopsAtTheCalendarsYears()
{
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    auto *previousYear = window.findChild<QPushButton *>("previousYear");
    auto *previousMonth = window.findChild<QPushButton *>("previousMonth");
    auto *nextMonth = window.findChild<QPushButton *>("nextMonth");
    auto *nextYear = window.findChild<QPushButton *>("nextYear");
    TypeAndRead(controls, QStringLiteral("15/02/1584"));
    QTest::mouseClick(previousYear, Qt::LeftButton);
    QCOMPARE(controls.monthTitle->text(), QStringLiteral("février 1583, calendrier grégorien"));
    QVERIFY(!previousYear->isEnabled());
    QTest::mouseClick(previousMonth, Qt::LeftButton);
    QCOMPARE(controls.monthTitle->text(), QStringLiteral("janvier 1583, calendrier grégorien"));
    QVERIFY(!previousMonth->isEnabled());
    // The chosen day's rank is kept, within the month's days.
    QCOMPARE(controls.days->currentRow(), 14);
    TypeAndRead(controls, QStringLiteral("31/01/4099"));
    QTest::mouseClick(nextMonth, Qt::LeftButton);
    QCOMPARE(controls.monthTitle->text(), QStringLiteral("février 4099, calendrier grégorien"));
    QCOMPARE(controls.days->currentRow(), controls.days->rowCount() - 1);
    QVERIFY(!nextYear->isEnabled());
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(nextMonth, Qt::LeftButton);
    QCOMPARE(controls.monthTitle->text(), QStringLiteral("décembre 4099, calendrier grégorien"));
    QVERIFY(!nextMonth->isEnabled());
}

void DaterWindowTest::choosingADayShowsItsFacts()
{
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    TypeAndRead(controls, QStringLiteral("01/04/1702"));
    controls.pages->setCurrentIndex(1);
    controls.days->setFocus();
    for (int i = 0; i < 22; ++i)
        QTest::keyClick(controls.days, Qt::Key_Down);
    const QList<JourBlock> jour = JourOf({QStringLiteral("23/04/1702")}, Calendar::Gregorian);
    QCOMPARE(jour.size(), 1);
    QCOMPARE(controls.chosenFacts->toPlainText(),
             ExpectedLines(jour.first(), Calendar::Gregorian).join(u'\n'));
    // Enter on a day does not read the box again.
    QTest::keyClick(controls.days, Qt::Key_Return);
    QCOMPARE(controls.days->currentRow(), 22);
}

QTEST_MAIN(DaterWindowTest)
#include "dater_window_test.moc"
