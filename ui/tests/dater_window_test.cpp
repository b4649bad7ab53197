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
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>

namespace
{

// What --jour writes of one day: the weekday, the day in the calendar it was read in and in the
// other, the movable days' names and their lines under their kind's label ("Fête mobile :
// Quasimodo", "Jour civil : Fête des Mères"), and a Sunday's names.
struct JourBlock {
    QString ownDate;
    QString otherDate;
    QStringList feasts;
    QStringList feastLines;
    QStringList sundayNames;
};

const QString HeaderDay = QStringLiteral(" - Jour :  ");
const QString OtherPrefix = QStringLiteral("  Dans le calendrier ");
// The movable days' lines, each under its kind's label (calc/day_kinds.h).
const QStringList FeastPrefixes = {QStringLiteral("  Fête mobile : "),
                                   QStringLiteral("  Jour civil : ")};
const QString SundayPrefix = QStringLiteral("  Place du dimanche : ");
// A Sunday's other names stand under the first, in its column; --jour's other lines (the fixed
// days, a weekday's place) are not the window's reading.
const QString SundayOtherNamesIndent = QString(SundayPrefix.size(), u' ');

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
            blocks.append({line.section(HeaderDay, 1), {}, {}, {}, {}});
        } else if (blocks.isEmpty() || line.isEmpty()) {
            continue;
        } else if (line.startsWith(OtherPrefix)) {
            blocks.last().otherDate = line.section(QStringLiteral(" : "), 1);
        } else if (std::any_of(FeastPrefixes.begin(), FeastPrefixes.end(),
                               [&](const QString &prefix) { return line.startsWith(prefix); })) {
            blocks.last().feasts.append(line.section(QStringLiteral(" : "), 1));
            blocks.last().feastLines.append(line.trimmed());
        } else if (line.startsWith(SundayPrefix)) {
            blocks.last().sundayNames.append(line.mid(SundayPrefix.size()));
        } else if (line.startsWith(SundayOtherNamesIndent)) {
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
    lines += block.feastLines;
    if (!block.sundayNames.isEmpty())
        lines.append(QStringLiteral("Place du dimanche : ") + block.sundayNames.join(u" ; "));
    return lines;
}

// French settings, a fixed clock (15 April 2009 at noon) and `actsFile`, none unless told.
DaterEnvironment TestEnvironment(const QString &actsFile = {})
{
    return {QLocale(QLocale::French, QLocale::France), actsFile,
            [] { return QDateTime(QDate(2009, 4, 15), QTime(12, 0)); }};
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [](const QWidget *widget) {
        return qobject_cast<const QMessageBox *>(widget) && widget->isVisible();
    });
}

// The button of Qt's own file dialog that saves: the one that accepts.
QAbstractButton *SaveButton(const QFileDialog &dialog)
{
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    if (!buttons)
        return nullptr;
    const QList<QAbstractButton *> all = buttons->buttons();
    const auto accepting = std::ranges::find_if(all, [buttons](QAbstractButton *button) {
        return buttons->buttonRole(button) == QDialogButtonBox::AcceptRole;
    });
    return accepting == all.end() ? nullptr : *accepting;
}

// A user before the next file dialog: once it is on the screen, found among the top-level
// widgets, the user notes what it offers, types `typed` as the file's name and clicks the button
// that saves, or presses Escape when `typed` is empty.
class FileDialogUser : public QObject
{
public:
    explicit FileDialogUser(QString typed) : typed_(std::move(typed))
    {
        qApp->installEventFilter(this);
    }
    ~FileDialogUser() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(FileDialogUser)

    // Whether a dialog was answered, one drawn by Qt itself that asks where to save; the name
    // and the types of file it offered; whether it was still shown once answered.
    bool answered = false;
    bool savesWithQtsOwnDialog = false;
    QString offeredName;
    QStringList offeredTypes;
    bool stillShownAfterwards = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QFileDialog *>(watched) && !answered)
            QMetaObject::invokeMethod(this, &FileDialogUser::answer, Qt::QueuedConnection);
        return false;
    }

private:
    void answer()
    {
        QFileDialog *dialog = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<QFileDialog *>(widget); shown && shown->isVisible())
                dialog = shown;
        }
        // The box of the file's name, the dialog's one line of text.
        auto *name = dialog ? dialog->findChild<QLineEdit *>() : nullptr;
        if (!name)
            return;
        answered = true;
        savesWithQtsOwnDialog =
            dialog->acceptMode() == QFileDialog::AcceptSave && SaveButton(*dialog) != nullptr;
        offeredName = name->text();
        offeredTypes = dialog->nameFilters();
        // The dialog has the keyboard, its name box the focus, as on a user's desktop.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            return;
        name->setFocus();
        if (!QTest::qWaitFor([name] { return name->hasFocus(); }))
            return;
        if (typed_.isEmpty()) {
            QTest::keyClick(name, Qt::Key_Escape);
        } else {
            name->selectAll();
            QTest::keyClicks(name, typed_);
            // A list of completions shown under the name is closed with Escape, then the
            // dialog's button that saves is clicked.
            if (QWidget *completions = QApplication::activePopupWidget())
                QTest::keyClick(completions, Qt::Key_Escape);
            if (QAbstractButton *save = SaveButton(*dialog))
                QTest::mouseClick(save, Qt::LeftButton);
        }
        stillShownAfterwards = dialog->isVisible();
    }

    QString typed_;
};

// The files in `folder`, hidden ones too (a temporary file left behind).
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class DaterWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void readingsAgreeWithTheCommandLine_data();
    void readingsAgreeWithTheCommandLine();
    void yearStylesGiveTheRealDays_data();
    void yearStylesGiveTheRealDays();
    void refusalsAreSaidInTheWindow_data();
    void refusalsAreSaidInTheWindow();
    void republicanDateIsGivenWhereThereIsOne();
    void fixedDaysAreGiven();
    void dayTheStyleSkipsIsRefused();
    void enterReadsFromTheChoices();
    void readingIsCopiedWithOneCommand();
    void readingIsAnnounced();
    void textGivenAtStartIsRead();
    void monthPageAgreesWithTheCommandLine();
    void monthPageStopsAtTheCalendarsYears();
    void monthPageGoesBackTo532InTheJulianCalendar();
    void choosingADayShowsItsFacts();
    void actsAreKeptBetweenRuns();
    void damagedActsFileIsSetAside_data();
    void damagedActsFileIsSetAside();
    void unwritableActsFileIsSaid();
    void actsAreExported();
    void pagesAreWrittenAsPdf();
    void fileDialogsSaveWhereTheUserSays_data();
    void fileDialogsSaveWhereTheUserSays();
    void fitsASmallScreen();
    void everyControlIsNamedAndReachable();
};

void DaterWindowTest::readingsAgreeWithTheCommandLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("calendar");
    // The same day as --jour is given it.
    QTest::addColumn<QString>("day");
    QTest::newRow("a Sunday after Easter, French form")
        << "23/04/1702" << int(Calendar::Gregorian) << "23/04/1702";
    QTest::newRow("the same day in Julian numbers")
        << "12/04/1702" << int(Calendar::Julian) << "12/04/1702";
    QTest::newRow("ISO form, a Rogation day")
        << "1702-05-29" << int(Calendar::Gregorian) << "1702-05-29";
    QTest::newRow("a weekday without feast")
        << "2009-07-15" << int(Calendar::Gregorian) << "2009-07-15";
    QTest::newRow("the first day of the years")
        << "01/01/1583" << int(Calendar::Gregorian) << "01/01/1583";
    QTest::newRow("the last day of the years")
        << "31/12/4099" << int(Calendar::Julian) << "31/12/4099";
    QTest::newRow("Julian leap day") << "29/02/1700" << int(Calendar::Julian) << "29/02/1700";
    QTest::newRow("blanks around it")
        << "  1789-07-14 " << int(Calendar::Gregorian) << "1789-07-14";
    // Easter 1702 fell on 16 April (python3-dateutil): its Tuesday after Quasimodo is the 25th.
    QTest::newRow("a day named from Easter")
        << "le mardi après la Quasimodo 1702" << int(Calendar::Gregorian) << "25/04/1702";
    QTest::newRow("a register's month")
        << "le 11 9bre 1702" << int(Calendar::Gregorian) << "11/11/1702";
    // ncal -J 11 1402: Saint Martin's day a Saturday, the Tuesday after it the 14th.
    QTest::newRow("a charter before the Gregorian calendar")
        << "le mardi après la Saint-Martin d'hiver 1402" << int(Calendar::Julian) << "14/11/1402";
    QTest::newRow("a Julian fixed day before 1583")
        << "11/11/1402" << int(Calendar::Julian) << "11/11/1402";
    QTest::newRow("the first day of the Julian years")
        << "01/01/0532" << int(Calendar::Julian) << "01/01/0532";
    // Pentecost 2009 fell on 31 May (python3-dateutil's Easter, 12 April, and 49 days): the
    // Fête des Mères, a civil day, moved to the first Sunday of June by the law of 1950.
    QTest::newRow("a civil day") << "07/06/2009" << int(Calendar::Gregorian) << "07/06/2009";
}

void DaterWindowTest::readingsAgreeWithTheCommandLine()
{
    QFETCH(QString, text);
    QFETCH(int, calendar);
    QFETCH(QString, day);
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    controls.calendar->setCurrentIndex(calendar);
    TypeAndRead(controls, text);
    const QList<JourBlock> jour = JourOf({day}, Calendar(calendar));
    QCOMPARE(jour.size(), 1);
    const QStringList shown = controls.readings->toPlainText().split(u'\n');
    for (const QString &line : ExpectedLines(jour.first(), Calendar(calendar)))
        QVERIFY2(shown.contains(line),
                 qPrintable(line + QStringLiteral(" not in:\n") + shown.join(u'\n')));
    QVERIFY(controls.refusal->isHidden());
    QCOMPARE(window.readingText(), controls.readings->toPlainText());
}

// The real days from the styles' rules: Easter 1701, 1702, 1703 and 1704 fell on 27 March,
// 16 April, 8 April and 23 March (python3-dateutil's Gregorian Easter).
void DaterWindowTest::yearStylesGiveTheRealDays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("days");
    // The style's place in the list: 1er janvier, Pâques, Noël, Annonciation, pisan.
    QTest::newRow("Pâques: before Easter, the next year")
        << "05/04/1702" << 1 << QStringList{"05/04/1703"};
    QTest::newRow("Pâques: after Easter, the same year")
        << "20/04/1703" << 1 << QStringList{"20/04/1703"};
    QTest::newRow("Pâques: a day the year holds twice")
        << "01/04/1701" << 1 << QStringList{"01/04/1701", "01/04/1702"};
    QTest::newRow("Noël: the last days of December, the year before")
        << "28/12/1702" << 2 << QStringList{"28/12/1701"};
    QTest::newRow("Noël: before Christmas, the same year")
        << "24/12/1702" << 2 << QStringList{"24/12/1702"};
    QTest::newRow("Annonciation: before 25 March, the next year")
        << "10/02/1702" << 3 << QStringList{"10/02/1703"};
    QTest::newRow("pisan: from 25 March, the year before")
        << "10/04/1702" << 4 << QStringList{"10/04/1701"};
    QTest::newRow("1er janvier") << "10/04/1702" << 0 << QStringList{"10/04/1702"};
    // A day's name with the year of its style: Mardi-Gras, 47 days before Easter 1703;
    // 11 November 1701 was a Friday (Python's datetime).
    QTest::newRow("Pâques: Mardi-Gras before Easter, of the next year")
        << "mardi gras 1702" << 1 << QStringList{"20/02/1703"};
    QTest::newRow("Noël: Noël opens the year") << "Noël 1702" << 2 << QStringList{"25/12/1701"};
    QTest::newRow("pisan: the Tuesday after the Saint-Martin of the year before")
        << "le mardi après la Saint-Martin 1702" << 4 << QStringList{"15/11/1701"};
}

void DaterWindowTest::yearStylesGiveTheRealDays()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(QStringList, days);
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    controls.style->setCurrentIndex(style);
    TypeAndRead(controls, text);
    QVERIFY(controls.refusal->isHidden());
    const QStringList blocks = controls.readings->toPlainText().split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), days.size());
    const QList<JourBlock> jour = JourOf(days, Calendar::Gregorian);
    QCOMPARE(jour.size(), days.size());
    for (qsizetype i = 0; i < days.size(); ++i) {
        const QStringList shown = blocks[i].split(u'\n');
        for (const QString &line : ExpectedLines(jour[i], Calendar::Gregorian))
            QVERIFY2(shown.contains(line), qPrintable(line));
        // A day's name read in a style says the style beside the year written.
        if (style > 0 && text.front().isLetter())
            QVERIFY2(blocks[i].contains(text.right(4) + QStringLiteral(" (") +
                                        FactsOf(ActYearStyles[style]).name.toString() + u')'),
                     qPrintable(blocks[i]));
    }
}

void DaterWindowTest::refusalsAreSaidInTheWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("calendar");
    // The word the refusal names: the whole text when no word is to blame, none for an empty one.
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("nearest");
    QTest::newRow("no such day") << "31/02/1702" << int(Calendar::Gregorian) << "31/02/1702"
                                 << false;
    QTest::newRow("a Julian leap day the Gregorian lacks")
        << "29/02/1700" << int(Calendar::Gregorian) << "29/02/1700" << false;
    QTest::newRow("before the years")
        << "31/12/1582" << int(Calendar::Gregorian) << "31/12/1582" << false;
    QTest::newRow("after the years")
        << "01/01/4100" << int(Calendar::Julian) << "01/01/4100" << false;
    QTest::newRow("a charter's year in the Gregorian calendar")
        << "la Saint-Martin d'hiver 1402" << int(Calendar::Gregorian)
        << "la Saint-Martin d'hiver 1402" << false;
    QTest::newRow("a misspelt month")
        << "le 23 avrill 1702" << int(Calendar::Gregorian) << "avrill" << true;
    QTest::newRow("markup") << "<b>1702</b>" << int(Calendar::Gregorian) << "b" << false;
    QTest::newRow("nothing") << "" << int(Calendar::Gregorian) << "" << false;
    QTest::newRow("blanks only") << " \t " << int(Calendar::Gregorian) << "" << false;
}

void DaterWindowTest::refusalsAreSaidInTheWindow()
{
    QFETCH(QString, text);
    QFETCH(int, calendar);
    QFETCH(QString, word);
    QFETCH(bool, nearest);
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    controls.calendar->setCurrentIndex(calendar);
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    QVERIFY(!controls.readings->toPlainText().isEmpty());
    TypeAndRead(controls, text);
    QVERIFY(!controls.refusal->isHidden());
    const QStringList lines = controls.refusal->text().split(u'\n');
    // The word not understood is named as typed, then why, then the nearest names.
    if (word.isEmpty())
        QVERIFY(!lines.first().startsWith(QStringLiteral("Non compris")));
    else
        QCOMPARE(lines.first(), QStringLiteral("Non compris : « %1 »").arg(word));
    QVERIFY(lines.size() >= (word.isEmpty() ? 1 : 2));
    QCOMPARE(lines.last().startsWith(QStringLiteral("Noms proches : ")), nearest);
    QCOMPARE(controls.refusal->textFormat(), Qt::PlainText);
    QVERIFY(controls.readings->toPlainText().isEmpty());
    QVERIFY(!MessageBoxShown());
    // A good date afterwards clears the refusal.
    TypeAndRead(controls, QStringLiteral("1702-04-23"));
    QVERIFY(controls.refusal->isHidden());
}

// 31 January 1795 is 12 pluviôse an III, 31 December 1805 the calendar's last day, 10 nivôse
// an XIV (the concordance tables of the Annuaire du Bureau des longitudes).
void DaterWindowTest::republicanDateIsGivenWhereThereIsOne()
{
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    const auto republicanLine = [&controls]() {
        for (const QString &line : controls.readings->toPlainText().split(u'\n')) {
            if (line.startsWith(QStringLiteral("Calendrier républicain : ")))
                return line;
        }
        return QString();
    };
    TypeAndRead(controls, QStringLiteral("31/01/1795"));
    QVERIFY2(republicanLine().startsWith(
                 QStringLiteral("Calendrier républicain : 12 pluviôse an III, ")),
             qPrintable(republicanLine()));
    TypeAndRead(controls, QStringLiteral("1805-12-31"));
    QVERIFY(
        republicanLine().startsWith(QStringLiteral("Calendrier républicain : 10 nivôse an XIV")));
    TypeAndRead(controls, QStringLiteral("1806-01-01"));
    QVERIFY(republicanLine().isEmpty());
}

// The feasts of the Roman calendar on their days: the Nativity of Saint John the Baptist on
// 24 June, All Saints on 1 November, Christmas on 25 December.
void DaterWindowTest::fixedDaysAreGiven()
{
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    const auto fixedLines = [&controls]() {
        return controls.readings->toPlainText().split(u'\n').filter(
            QRegularExpression(QStringLiteral("^Fête fixe : ")));
    };
    TypeAndRead(controls, QStringLiteral("24/06/1702"));
    QVERIFY2(fixedLines().join(u'|').contains(QStringLiteral("Saint-Jean-Baptiste")),
             qPrintable(fixedLines().join(u'|')));
    TypeAndRead(controls, QStringLiteral("01/11/1702"));
    QVERIFY(fixedLines().join(u'|').contains(QStringLiteral("Toussaint")));
    controls.calendar->setCurrentIndex(1);
    TypeAndRead(controls, QStringLiteral("25/12/1702"));
    QVERIFY(fixedLines().join(u'|').contains(QStringLiteral("Noël")));
    // Julian 25 December 1702 is Gregorian 5 January 1703, a Friday (Python's datetime).
    QVERIFY(controls.readings->toPlainText().contains(
        QStringLiteral("Calendrier grégorien : vendredi 5 janvier 1703")));
}

void DaterWindowTest::dayTheStyleSkipsIsRefused()
{
    // 10 April 1702 came before Easter 1702 (16 April), 10 April 1703 after Easter 1703 (8 April):
    // the year 1702 of the style de Pâques has no 10 April.
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    controls.style->setCurrentIndex(1);
    TypeAndRead(controls, QStringLiteral("10/04/1702"));
    QVERIFY(!controls.refusal->isHidden());
    QVERIFY(controls.refusal->text().contains(QStringLiteral("style de Pâques")));
    QVERIFY(controls.readings->toPlainText().isEmpty());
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

void DaterWindowTest::monthPageGoesBackTo532InTheJulianCalendar()
{
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    auto *previousYear = window.findChild<QPushButton *>("previousYear");
    auto *previousMonth = window.findChild<QPushButton *>("previousMonth");
    controls.calendar->setCurrentIndex(int(Calendar::Julian));
    TypeAndRead(controls, QStringLiteral("11/11/1402"));
    QCOMPARE(controls.monthTitle->text(), QStringLiteral("novembre 1402, calendrier julien"));
    // The Saint-Martin d'hiver on its row, as --jour names it.
    const QList<JourBlock> jour = JourOf({QStringLiteral("11/11/1402")}, Calendar::Julian);
    QCOMPARE(jour.size(), 1);
    QVERIFY(controls.days->item(10, 4)->text().contains(QStringLiteral("Saint-Martin d'hiver")));
    TypeAndRead(controls, QStringLiteral("15/02/0533"));
    QTest::mouseClick(previousYear, Qt::LeftButton);
    QCOMPARE(controls.monthTitle->text(), QStringLiteral("février 532, calendrier julien"));
    QVERIFY(!previousYear->isEnabled());
    QTest::mouseClick(previousMonth, Qt::LeftButton);
    QCOMPARE(controls.monthTitle->text(), QStringLiteral("janvier 532, calendrier julien"));
    QVERIFY(!previousMonth->isEnabled());
    QCOMPARE(controls.days->currentRow(), 14);
    // The same year in the Gregorian calendar is refused, saying where each calendar begins.
    controls.calendar->setCurrentIndex(int(Calendar::Gregorian));
    TypeAndRead(controls, QStringLiteral("la Saint-Martin d'hiver 1402"));
    QVERIFY(!controls.refusal->isHidden());
    QVERIFY2(controls.refusal->text().contains(
                 QStringLiteral("le calendrier grégorien commence en 1583, le julien en 532")),
             qPrintable(controls.refusal->text()));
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
    const QStringList chosen = controls.chosenFacts->toPlainText().split(u'\n');
    for (const QString &line : ExpectedLines(jour.first(), Calendar::Gregorian))
        QVERIFY2(chosen.contains(line), qPrintable(line));
    // 23 April, the Saint-Georges of the calendars.
    QVERIFY(chosen.contains(QStringLiteral("Fête fixe : la Saint-Georges")));
    // Enter on a day does not read the box again.
    QTest::keyClick(controls.days, Qt::Key_Return);
    QCOMPARE(controls.days->currentRow(), 22);
}

void DaterWindowTest::actsAreKeptBetweenRuns()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A folder that does not exist yet, as at the first run.
    const QString path = folder.filePath(QStringLiteral("dorvix/actes.json"));
    {
        DaterWindow window(TestEnvironment(path));
        QVERIFY(ShowAndActivate(window));
        DaterControls controls(window);
        TypeAndRead(controls, QStringLiteral("23/04/1702"));
        controls.calendar->setCurrentIndex(1);
        controls.style->setCurrentIndex(1);
        // Two readings in the style de Pâques (Julian Easter 1700 and 1701 on 31 March and
        // 20 April, from python3-dateutil): two acts.
        TypeAndRead(controls, QStringLiteral("05/04/1700"));
        // The same reading again is kept once.
        TypeAndRead(controls, QStringLiteral("23/04/1702"));
        TypeAndRead(controls, QStringLiteral("31/02/1702"));
        QCOMPARE(window.acts().size(), 4);
        // The note typed in its cell, as a user does.
        auto *acts = window.findChild<QTableWidget *>("acts");
        controls.pages->setCurrentIndex(2);
        acts->setFocus();
        acts->setCurrentCell(0, 4);
        QTest::keyClick(acts, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Saint-Eustache, f. 12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The delegate hands the note over once the key's event is done.
        QTRY_COMPARE(window.acts().first().note, QStringLiteral("Saint-Eustache, f. 12"));
        // A removed act is gone from the file as well.
        acts->setCurrentCell(3, 0);
        QTest::mouseClick(window.findChild<QPushButton *>("removeAct"), Qt::LeftButton);
        QCOMPARE(window.acts().size(), 3);
    }
    // Nothing but the file itself: no file left half-written beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
             QStringList{QStringLiteral("actes.json")});
    DaterWindow again(TestEnvironment(path));
    QCOMPARE(again.acts().size(), 3);
    const DatedAct &first = again.acts().first();
    QCOMPARE(first.text, QStringLiteral("23/04/1702"));
    QCOMPARE(first.day, QDate(1702, 4, 23));
    QCOMPARE(first.calendar, Calendar::Gregorian);
    QCOMPARE(first.style, YearStyle::Circoncision);
    QCOMPARE(first.note, QStringLiteral("Saint-Eustache, f. 12"));
    QCOMPARE(again.acts()[1].calendar, Calendar::Julian);
    QCOMPARE(again.acts()[1].style, YearStyle::Paques);
    auto *acts = again.findChild<QTableWidget *>("acts");
    QCOMPARE(acts->rowCount(), 3);
    QCOMPARE(acts->item(0, 4)->text(), QStringLiteral("Saint-Eustache, f. 12"));
    QVERIFY(again.findChild<QLabel *>("notice")->isHidden());
}

void DaterWindowTest::damagedActsFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("not JSON") << QByteArray(R"({ "actes": [ {"texte": )");
    QTest::newRow("not a list of acts") << QByteArray("[1, 2, 3]");
    QTest::newRow("an unknown calendar")
        << QByteArray(R"({"actes": [{"texte": "x", "jour": "1702-04-23", "calendrier": "maya",)"
                      R"( "style": "circoncision", "note": ""}]})");
    QTest::newRow("a day outside the years")
        << QByteArray(R"({"actes": [{"texte": "x", "jour": "1202-04-23", "calendrier":)"
                      R"( "gregorien", "style": "circoncision", "note": ""}]})");
    QTest::newRow("broken UTF-8 and control bytes") << QByteArray("\xff\xfe\x01\x02");
    QTest::newRow("empty") << QByteArray();
}

void DaterWindowTest::damagedActsFileIsSetAside()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("actes.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    DaterWindow window(TestEnvironment(path));
    window.show();
    DaterControls controls(window);
    QVERIFY(window.acts().isEmpty());
    const QString aside = path + QStringLiteral(".endommage-20090415-120000");
    auto *notice = window.findChild<QLabel *>("notice");
    QVERIFY(!notice->isHidden());
    QVERIFY2(notice->text().contains(aside), qPrintable(notice->text()));
    QVERIFY(!MessageBoxShown());
    // Kept as it was, byte for byte.
    QCOMPARE(Contents(aside), contents);
    // The next reading starts a new file beside it.
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    DaterWindow again(TestEnvironment(path));
    QCOMPARE(again.acts().size(), 1);
    QCOMPARE(Contents(aside), contents);
}

void DaterWindowTest::unwritableActsFileIsSaid()
{
    QTemporaryDir folder;
    // A plain file where the acts' folder should be.
    const QString blocker = folder.filePath(QStringLiteral("dorvix"));
    QFile(blocker).open(QIODevice::WriteOnly);
    DaterWindow window(TestEnvironment(blocker + QStringLiteral("/actes.json")));
    window.show();
    DaterControls controls(window);
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    auto *notice = window.findChild<QLabel *>("notice");
    QVERIFY(!notice->isHidden());
    QVERIFY(
        notice->text().startsWith(QStringLiteral("Les actes datés n'ont pas pu être enregistrés")));
    // The reading is shown all the same.
    QVERIFY(controls.readings->toPlainText().contains(QStringLiteral("Quasimodo")));
}

void DaterWindowTest::actsAreExported()
{
    QTemporaryDir folder;
    DaterWindow window(TestEnvironment(folder.filePath(QStringLiteral("actes.json"))));
    window.show();
    DaterControls controls(window);
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    controls.calendar->setCurrentIndex(1);
    TypeAndRead(controls, QStringLiteral("12/04/1702"));
    auto *acts = window.findChild<QTableWidget *>("acts");
    acts->item(1, 4)->setText(QStringLiteral("Mariage; \"Jean, dit Lafleur\""));
    const QString csv = folder.filePath(QStringLiteral("actes.csv"));
    QVERIFY(window.exportCsv(csv));
    QCOMPARE(QString::fromUtf8(Contents(csv)),
             QStringLiteral("texte,jour,calendrier,style,note\r\n"
                            "23/04/1702,1702-04-23,gregorien,circoncision,\r\n"
                            "12/04/1702,1702-04-12,julien,circoncision,"
                            "\"Mariage; \"\"Jean, dit Lafleur\"\"\"\r\n"));
    const QString ics = folder.filePath(QStringLiteral("actes.ics"));
    QVERIFY(window.exportICalendar(ics));
    // Read back by an independent parser: Python's icalendar.
    QProcess python;
    python.start(
        QStringLiteral(DORVIX_SYSTEM_PYTHON),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import icalendar, sys\n"
             "c = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
             "for e in c.walk('VEVENT'):\n"
             "    print(e.decoded('DTSTART').isoformat(), e.decoded('DTEND').isoformat(),\n"
             "          str(e['SUMMARY']), str(e['DESCRIPTION']).split(chr(10))[0])\n"),
         ics});
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()),
             QStringLiteral("1702-04-23 1702-04-24 23/04/1702 Calendrier grégorien : dimanche 23 "
                            "avril 1702\n"
                            "1702-04-23 1702-04-24 12/04/1702 Mariage; \"Jean, dit Lafleur\"\n"));
    for (const QByteArray &line : Contents(ics).split('\n'))
        QVERIFY(line.size() <= 76);
    QVERIFY(!window.exportCsv(folder.filePath(QStringLiteral("absent/actes.csv"))));
    QVERIFY(window.findChild<QLabel *>("notice")->text().endsWith(
        QStringLiteral("n'a pas pu être écrit.")));
}

void DaterWindowTest::pagesAreWrittenAsPdf()
{
    QTemporaryDir folder;
    DaterWindow window(TestEnvironment());
    window.show();
    DaterControls controls(window);
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    for (const auto &[name, write] :
         {std::pair{QStringLiteral("mois.pdf"), &DaterWindow::saveMonthPdf},
          std::pair{QStringLiteral("almanach.pdf"), &DaterWindow::saveAlmanacPdf}}) {
        const QString path = folder.filePath(name);
        QVERIFY((window.*write)(path));
        const QByteArray pdf = Contents(path);
        QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(name));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // Text drawn, not an empty page: a page's content stream with its fonts.
        QVERIFY(pdf.contains("/Font"));
        QVERIFY(pdf.size() > 4000);
    }
    QVERIFY(!window.saveMonthPdf(folder.filePath(QStringLiteral("absent/mois.pdf"))));
}

void DaterWindowTest::fileDialogsSaveWhereTheUserSays_data()
{
    // The command (a button of the acts' page, or an entry of the menu "Fichier"), the name the
    // dialog offers, its type of file, and how the written file begins.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("offeredName");
    QTest::addColumn<QString>("offeredType");
    QTest::addColumn<QByteArray>("beginning");
    QTest::newRow("acts as CSV") << "exportCsv"
                                 << "actes.csv"
                                 << "Valeurs séparées par des virgules (*.csv)"
                                 << QByteArray("texte,jour,calendrier,style,note\r\n");
    QTest::newRow("acts as iCalendar")
        << "exportICalendar"
        << "actes.ics"
        << "Calendrier iCalendar (*.ics)" << QByteArray("BEGIN:VCALENDAR\r\n");
    QTest::newRow("the month as PDF") << "monthPdf"
                                      << "mois-1702-04.pdf"
                                      << "Document PDF (*.pdf)" << QByteArray("%PDF-");
    QTest::newRow("the almanac as PDF") << "almanacPdf"
                                        << "almanach-1702.pdf"
                                        << "Document PDF (*.pdf)" << QByteArray("%PDF-");
}

// Each command that saves a file asks where in Qt's own file dialog (the offscreen platform has
// no desktop's): the name typed there is where the file goes, Escape writes nothing, and a
// folder that cannot be written is said in the window, with nothing left in it.
void DaterWindowTest::fileDialogsSaveWhereTheUserSays()
{
    QFETCH(QString, command);
    QFETCH(QString, offeredName);
    QFETCH(QString, offeredType);
    QFETCH(QByteArray, beginning);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    DaterWindow window(TestEnvironment(folder.filePath(QStringLiteral("actes.json"))));
    QVERIFY(ShowAndActivate(window));
    DaterControls controls(window);
    TypeAndRead(controls, QStringLiteral("23/04/1702"));
    auto *notice = window.findChild<QLabel *>("notice");
    const auto give = [&window, &command] {
        if (auto *button = window.findChild<QPushButton *>(command))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (auto *entry = window.findChild<QAction *>(command))
            entry->trigger();
        else
            QFAIL(qPrintable(command + QStringLiteral(": no such command")));
    };

    // Escape: nothing written, nothing said.
    const QString before = notice->text();
    {
        FileDialogUser user({});
        give();
        QVERIFY(user.answered);
        QVERIFY(user.savesWithQtsOwnDialog);
        QCOMPARE(user.offeredName, offeredName);
        QCOMPARE(user.offeredTypes, QStringList{offeredType});
        QVERIFY(!user.stillShownAfterwards);
    }
    QCOMPARE(notice->text(), before);
    QCOMPARE(FilesIn(folder.path()), QStringList{"actes.json"});

    // A name of the user's own, typed whole with its folder.
    const QString chosen = folder.filePath(QStringLiteral("choisi-") + offeredName);
    {
        FileDialogUser user(chosen);
        give();
        QVERIFY(user.answered);
        QVERIFY(!user.stillShownAfterwards);
    }
    QVERIFY2(Contents(chosen).startsWith(beginning), qPrintable(chosen));
    QCOMPARE(notice->text(),
             QStringLiteral("Exporté dans %1.").arg(QDir::toNativeSeparators(chosen)));

    // A folder the user may not write in: read-only, or, for a user whom no permission stops
    // (root), the kernel's /proc, where no file can be made.
    const QString locked = folder.filePath(QStringLiteral("lecture-seule"));
    QVERIFY(QDir().mkdir(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const QString unwritable = QFileInfo(locked).isWritable() ? QStringLiteral("/proc") : locked;
    const QString refused = unwritable + QLatin1Char('/') + offeredName;
    {
        FileDialogUser user(refused);
        give();
        QVERIFY(user.answered);
        QVERIFY(!user.stillShownAfterwards);
    }
    QVERIFY(!QFileInfo::exists(refused));
    QCOMPARE(notice->text(),
             QStringLiteral("%1 n'a pas pu être écrit.").arg(QDir::toNativeSeparators(refused)));
    QCOMPARE(FilesIn(locked), QStringList());
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// On an 800 x 600 screen, less a desktop's panel and the window's frame. The sizes are the
// window's own pixels: at scale 2 the same layout, twice as large, lays out without clipping.
void DaterWindowTest::fitsASmallScreen()
{
    DaterWindow window(TestEnvironment());
    window.show();
    const QSize least = window.minimumSizeHint();
    QVERIFY2(least.width() <= 780 && least.height() <= 540,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    QVERIFY(window.width() <= 780 && window.height() <= 560);
}

// Tab goes through every control in order, each named for a screen reader.
void DaterWindowTest::everyControlIsNamedAndReachable()
{
    DaterWindow window(TestEnvironment());
    QVERIFY(ShowAndActivate(window));
    DaterControls controls(window);
    controls.date->setFocus();
    QList<QWidget *> reached;
    for (int i = 0; i < 12 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached.append(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget *control :
         {static_cast<QWidget *>(controls.date), static_cast<QWidget *>(controls.read),
          static_cast<QWidget *>(controls.calendar), static_cast<QWidget *>(controls.style),
          static_cast<QWidget *>(controls.readings)})
        QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
    for (QWidget *control : reached) {
        if (!qobject_cast<QTabBar *>(control))
            QVERIFY2(!control->accessibleName().isEmpty() ||
                         !control->property("text").toString().isEmpty(),
                     qPrintable(control->objectName()));
    }
    QCOMPARE(controls.date->accessibleName(), QStringLiteral("Date de l'acte"));
    QCOMPARE(controls.calendar->accessibleName(), QStringLiteral("Calendrier"));
    QCOMPARE(controls.style->accessibleName(), QStringLiteral("Style de l'année"));
    // Alt and the underlined letter reach the box from anywhere.
    controls.calendar->setFocus();
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), controls.date);
}

QTEST_MAIN(DaterWindowTest)
#include "dater_window_test.moc"
