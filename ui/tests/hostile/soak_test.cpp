// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// A long random walk of user actions on the real window. After every action the window must be
// in the state its commands promise: the status line follows the state table, the result labels
// are all empty or show one complete result, each box says what it should, and the window is
// still there. The walk is the same on every run: a fixed seed and 2000 actions. A longer walk
// on demand: DORVIX_SOAK_SEED=random draws a fresh seed (printed), DORVIX_SOAK_SEED=N replays
// seed N, DORVIX_SOAK_ACTIONS sets the length, DORVIX_SOAK_SECONDS its time. Leaving the program
// (Quitter, its menu entry, Escape) would end the walk, so those are left to the window's own
// tests.

#include "calculation_run.h"
#include "expected_texts.h"
#include "form1_harness.h"
#include "typing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <chrono>
#include <optional>

namespace
{

// The walk that ctest runs.
constexpr quint32 DefaultSeed = 20090412;
constexpr int DefaultActions = 2000;
// The walk ends at its last action or at this time, whichever comes first, so that it is bounded
// by its own time rather than stopped by a watchdog: QtTest's (QTEST_FUNCTION_TIMEOUT, which the
// test's ctest entry sets above it) and ctest's (TIMEOUT, above both). DORVIX_SOAK_SECONDS
// sets it for a longer walk, with the two watchdogs set above it.
constexpr int DefaultSeconds = 840;

using Expected::AboutTitle;
using Expected::HelpMissingText;
using Expected::HelpMissingTitle;
using Expected::StatusAfterGregorian;
using Expected::StatusAfterRefresh;
using Expected::StatusAtStart;
using Expected::WarningButtons;
const QString AboutStart = QStringLiteral("Dorvix - Calcul du Jour de Pâques\r\n"
                                          "Calendriers Grégorien et Julien, de 1950 à 2100.\r\n"
                                          "Version ");

// The six result labels, Label3 (header) to Label8 (Pentecost), as the window should show them.
using Results = std::array<QString, 6>;

Results ResultsOf(const FeastTexts &texts)
{
    Results results{texts.header};
    std::copy(texts.feastLines.begin(), texts.feastLines.end(), results.begin() + 1);
    return results;
}

enum class Action {
    TypeValidYear,
    TypeRandomText,
    ComposeText,
    PasteLongText,
    Backspace,
    ClickGregorian,
    ClickJulian,
    ClickRefresh,
    KeyboardGregorian,
    KeyboardJulian,
    KeyboardRefresh,
    Tab,
    EnterInYearBox,
    MenuHelp,
    MenuAbout,
    ChangeDocument,
    ChangeToday,
    ActionCount
};

const char *ActionName(Action action)
{
    static const char *const names[] = {"type a valid year",
                                        "type random text",
                                        "compose text",
                                        "paste a long text",
                                        "backspace",
                                        "click Calcul Grégorien",
                                        "click Calcul Julien",
                                        "click Rafraîchir",
                                        "Tab and Enter on Calcul Grégorien",
                                        "Tab and Enter on Calcul Julien",
                                        "Tab and Enter on Rafraîchir",
                                        "Tab",
                                        "Enter in the year box",
                                        "menu Explications",
                                        "menu A Propos",
                                        "change the help document",
                                        "change today"};
    static_assert(std::size(names) == std::size_t(Action::ActionCount));
    return names[int(action)];
}

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomUserActions();

private:
    void perform(Action action);
    void typeInto(const QString &text);
    void calculate(const CalendarOption &option, QAbstractButton *button, bool keyboard);
    void refresh(bool keyboard);
    void pressWithKeyboard(QAbstractButton *button);
    void openMenuEntry(const QString &name, Qt::Key accessKey);
    void showHelp();
    void showAbout();
    void changeDocument();
    QString randomText(int length, bool wide);
    void expectBoxes(const std::vector<AnsweredBox> &boxes, int count, const QString &text,
                     const QString &title, bool textIsStart = false);
    void checkWindow();
    void fail(const QString &what);

    quint32 seed_ = 0;
    int index_ = 0;
    Action current_ = Action::Tab;
    QRandomGenerator random_;
    QTemporaryDir folder_;
    QString document_;
    DesktopRecord desktop_;
    const QLocale regional_{QLocale::French, QLocale::France};

    std::unique_ptr<Form1> window_;
    std::unique_ptr<BoxAnswerer> answerer_;
    QLineEdit *yearBox_ = nullptr;
    std::array<QLabel *, 6> results_{};
    QLabel *status_ = nullptr;
    std::array<QPushButton *, 4> buttons_{};

    // What the window should show.
    std::optional<Results> expectedResults_;
    QString expectedStatus_ = StatusAtStart;
    bool failed_ = false;
    QString failure_;
};

void SoakTest::initTestCase()
{
    const QString seed = qEnvironmentVariable("DORVIX_SOAK_SEED");
    bool given = false;
    seed_ = seed.toUInt(&given);
    if (seed == QLatin1StringView("random"))
        seed_ = QRandomGenerator::system()->generate();
    else if (!given)
        seed_ = DefaultSeed;
    random_.seed(seed_);
    qInfo("soak seed %u (replay with DORVIX_SOAK_SEED=%u)", seed_, seed_);

    QVERIFY(folder_.isValid());
    document_ = QDir(folder_.path()).filePath(QStringLiteral("dorvix.chm"));
    desktop_.now = QDateTime(QDate(2009, 4, 12), QTime(10, 0));
    window_ = std::make_unique<Form1>(TestEnvironment(desktop_, folder_.path()));
    QVERIFY(ShowAndActivate(*window_));

    const Form1Controls controls(*window_);
    yearBox_ = controls.Text1;
    std::copy(controls.results.begin(), controls.results.end(), results_.begin());
    status_ = controls.Label10;
    buttons_ = {controls.Command1, controls.Command2, controls.Command3, controls.Command4};
    answerer_ = std::make_unique<BoxAnswerer>([this](const QStringList &buttons) {
        // Now and then Escape, otherwise any of the buttons.
        const int count = int(buttons.size());
        const int pick = int(random_.bounded(count + 1));
        return pick == count ? -1 : pick;
    });
}

void SoakTest::randomUserActions()
{
    const int actions = qEnvironmentVariableIsSet("DORVIX_SOAK_ACTIONS")
                            ? qEnvironmentVariableIntValue("DORVIX_SOAK_ACTIONS")
                            : DefaultActions;
    const int seconds = qEnvironmentVariableIsSet("DORVIX_SOAK_SECONDS")
                            ? qEnvironmentVariableIntValue("DORVIX_SOAK_SECONDS")
                            : DefaultSeconds;
    QDeadlineTimer deadline(std::chrono::seconds{seconds});
    checkWindow();
    for (index_ = 0; index_ < actions && !failed_ && !deadline.hasExpired(); ++index_) {
        current_ = Action(random_.bounded(int(Action::ActionCount)));
        perform(current_);
        if (!failed_)
            checkWindow();
    }
    QVERIFY2(!failed_, qPrintable(failure_));
    qInfo("soak: %d actions, %d beeps, %lld documents opened", index_, desktop_.beeps,
          static_cast<long long>(desktop_.openedDocuments.size()));
    if (index_ < actions)
        qInfo("soak: the walk reached its %d seconds after %d of its %d actions", seconds, index_,
              actions);
}

void SoakTest::fail(const QString &what)
{
    if (failed_)
        return;
    failed_ = true;
    failure_ = QStringLiteral("soak seed %1 (replay with DORVIX_SOAK_SEED=%1), action %2 (%3): %4")
                   .arg(seed_)
                   .arg(index_)
                   .arg(QString::fromUtf8(ActionName(current_)), what);
}

QString SoakTest::randomText(int length, bool wide)
{
    // Characters that matter to the year rules, and a few that a keyboard rarely gives.
    static const QString narrow = QStringLiteral("0123456789 ,.+-eE19502100abc");
    static const QString extra = QStringLiteral("\t\n\u00A0\u202F\u200F<>&é٢２");
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        const QString &from = wide && random_.bounded(4) == 0 ? extra : narrow;
        text += from[int(random_.bounded(int(from.size())))];
    }
    return text;
}

void SoakTest::typeInto(const QString &text)
{
    if (random_.bounded(2))
        yearBox_->selectAll(); // the typed text replaces what was there
    yearBox_->setFocus();
    TypeText(yearBox_, text);
}

void SoakTest::perform(Action action)
{
    if (!window_->isActiveWindow()) {
        // As above: after a box the desktop gives the window its activation back.
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get()))
            fail(QStringLiteral("the window cannot be activated"));
    }
    const std::vector<AnsweredBox> stray = answerer_->takeAnswered();
    if (!stray.empty())
        fail(QStringLiteral("a box opened between actions"));

    switch (action) {
    case Action::TypeValidYear:
        typeInto(QString::number(1950 + random_.bounded(151)));
        break;
    case Action::TypeRandomText:
        typeInto(randomText(int(random_.bounded(1, 12)), false));
        break;
    case Action::ComposeText: {
        // An input method can hand over any text, blanks and line feeds included.
        QInputMethodEvent composed;
        composed.setCommitString(randomText(int(random_.bounded(1, 12)), true));
        if (random_.bounded(2))
            yearBox_->selectAll();
        QApplication::sendEvent(yearBox_, &composed);
        break;
    }
    case Action::PasteLongText:
        QApplication::clipboard()->setText(randomText(int(random_.bounded(100, 40000)), true));
        if (random_.bounded(2))
            yearBox_->selectAll();
        QTest::keyClick(yearBox_, Qt::Key_V, Qt::ControlModifier);
        break;
    case Action::Backspace:
        for (int i = random_.bounded(1, 4); i > 0; --i)
            QTest::keyClick(yearBox_, Qt::Key_Backspace);
        break;
    case Action::ClickGregorian:
        calculate(GregorianOption(), buttons_[0], false);
        break;
    case Action::ClickJulian:
        calculate(JulianOption(), buttons_[1], false);
        break;
    case Action::ClickRefresh:
        refresh(false);
        break;
    case Action::KeyboardGregorian:
        calculate(GregorianOption(), buttons_[0], true);
        break;
    case Action::KeyboardJulian:
        calculate(JulianOption(), buttons_[1], true);
        break;
    case Action::KeyboardRefresh:
        refresh(true);
        break;
    case Action::Tab:
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            fail(QStringLiteral("nothing has the focus"));
        break;
    case Action::EnterInYearBox: {
        // No default button: Return in the year box starts nothing.
        const QString before = yearBox_->text();
        QTest::keyClick(yearBox_, random_.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
        expectBoxes(answerer_->takeAnswered(), 0, {}, {});
        if (yearBox_->text() != before)
            fail(QStringLiteral("Enter changed the year box"));
        break;
    }
    case Action::MenuHelp:
        showHelp();
        break;
    case Action::MenuAbout:
        showAbout();
        break;
    case Action::ChangeDocument:
        changeDocument();
        break;
    case Action::ChangeToday:
        desktop_.now =
            QDateTime(QDate(1940 + int(random_.bounded(180)), 1, 1).addDays(random_.bounded(366)),
                      QTime(int(random_.bounded(24)), int(random_.bounded(60))));
        break;
    case Action::ActionCount:
        break;
    }
}

void SoakTest::pressWithKeyboard(QAbstractButton *button)
{
    // Tab from wherever the focus is until it reaches the button, then Return, Enter or Space.
    for (int step = 0; step < 6 && QApplication::focusWidget() != button; ++step) {
        if (!QApplication::focusWidget()) {
            fail(QStringLiteral("nothing has the focus"));
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    if (QApplication::focusWidget() != button) {
        fail(QStringLiteral("Tab never reached the button %1").arg(button->objectName()));
        return;
    }
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    QTest::keyClick(button, keys[random_.bounded(3)]);
}

void SoakTest::calculate(const CalendarOption &option, QAbstractButton *button, bool keyboard)
{
    const QString typed = yearBox_->text();
    const CalculationOutcome outcome = RunCalculation(typed, option, desktop_.now, regional_);
    if (keyboard)
        pressWithKeyboard(button);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    if (failed_)
        return;

    const std::vector<AnsweredBox> boxes = answerer_->takeAnswered();
    if (const auto *rejection = std::get_if<Rejection>(&outcome)) {
        expectBoxes(boxes, 1, rejection->message, rejection->title);
        if (window_->focusWidget() != yearBox_)
            fail(QStringLiteral("the focus is not back in the year box after a rejection"));
        // The offscreen platform has no window manager to give the window back its activation
        // when the box closes; do what the desktop would.
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get()) || QApplication::focusWidget() != yearBox_)
            fail(QStringLiteral("the window did not take the focus back after the box"));
    } else {
        const auto &texts = std::get<FeastTexts>(outcome);
        expectBoxes(boxes, 0, {}, {});
        expectedResults_ = ResultsOf(texts);
        if (texts.status)
            expectedStatus_ = *texts.status;
    }
    if (!IsJulian(option))
        expectedStatus_ = StatusAfterGregorian;
    if (yearBox_->text() != typed)
        fail(QStringLiteral("a calculation changed the year box"));
    if (window_->calendarOption().CalendarName != option.CalendarName)
        fail(QStringLiteral("the calendar option was not stored"));
}

void SoakTest::refresh(bool keyboard)
{
    const QString name = window_->calendarOption().CalendarName;
    if (keyboard)
        pressWithKeyboard(buttons_[2]);
    else
        QTest::mouseClick(buttons_[2], Qt::LeftButton);
    if (failed_)
        return;
    expectBoxes(answerer_->takeAnswered(), 0, {}, {});
    expectedResults_.reset();
    expectedStatus_ = StatusAfterRefresh;
    if (!yearBox_->text().isEmpty())
        fail(QStringLiteral("Rafraîchir left text in the year box"));
    if (QApplication::focusWidget() != yearBox_)
        fail(QStringLiteral("Rafraîchir did not put the focus in the year box"));
    if (window_->calendarOption().CalendarName != name)
        fail(QStringLiteral("Rafraîchir changed the calendar option"));
}

void SoakTest::showHelp()
{
    const bool present = QFileInfo(document_).isFile();
    const int beeps = desktop_.beeps;
    const qsizetype opened = desktop_.openedDocuments.size();
    const QStringList &documents = desktop_.openedDocuments;
    openMenuEntry(QStringLiteral("mnExplications"), Qt::Key_E);
    const std::vector<AnsweredBox> boxes = answerer_->takeAnswered();
    if (present) {
        expectBoxes(boxes, 0, {}, {});
        if (documents.size() != opened + 1 || documents.last() != document_)
            fail(QStringLiteral("the document was not handed over with its exact path"));
        if (desktop_.beeps != beeps)
            fail(QStringLiteral("the help entry beeped with the document present"));
    } else {
        expectBoxes(boxes, 1, HelpMissingText, HelpMissingTitle);
        if (documents.size() != opened)
            fail(QStringLiteral("a missing document was handed over"));
        if (desktop_.beeps != beeps + 1)
            fail(QStringLiteral("no beep for the missing document"));
    }
}

void SoakTest::openMenuEntry(const QString &name, Qt::Key accessKey)
{
    // With the mouse on the menu bar, or with Alt and the entry's access key.
    if (random_.bounded(2)) {
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(window_->findChild<QAction *>(name)).center());
    } else {
        QTest::keyClick(QApplication::focusWidget(), accessKey, Qt::AltModifier);
    }
}

void SoakTest::showAbout()
{
    const int beeps = desktop_.beeps;
    openMenuEntry(QStringLiteral("MnApropos"), Qt::Key_A);
    expectBoxes(answerer_->takeAnswered(), 1, AboutStart, AboutTitle, true);
    if (desktop_.beeps != beeps + 1)
        fail(QStringLiteral("no beep before the About box"));
}

void SoakTest::changeDocument()
{
    // Missing, an ordinary file, or a folder that merely bears the document's name.
    QFile::remove(document_);
    QDir().rmdir(document_);
    switch (random_.bounded(3)) {
    case 0:
        break;
    case 1: {
        QFile file(document_);
        if (!file.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write the help document"));
        break;
    }
    case 2:
        QDir().mkdir(document_);
        break;
    }
}

void SoakTest::expectBoxes(const std::vector<AnsweredBox> &boxes, int count, const QString &text,
                           const QString &title, bool textIsStart)
{
    if (int(boxes.size()) != count) {
        fail(QStringLiteral("%1 boxes shown, %2 expected").arg(boxes.size()).arg(count));
        return;
    }
    for (const AnsweredBox &box : boxes) {
        const bool textRight = textIsStart ? box.text.startsWith(text) : box.text == text;
        if (!textRight || box.title != title)
            fail(QStringLiteral("box \"%1\" said \"%2\"").arg(box.title, box.text.left(200)));
        if (box.buttons != WarningButtons || box.icon != MessageBox::Icon::Warning)
            fail(QStringLiteral("box buttons or icon: %1").arg(box.buttons.join(u',')));
    }
}

void SoakTest::checkWindow()
{
    if (!window_->isVisible()) {
        fail(QStringLiteral("the window is gone"));
        return;
    }
    if (status_->text() != expectedStatus_)
        fail(QStringLiteral("Label10 reads \"%1\", expected \"%2\"")
                 .arg(status_->text(), expectedStatus_));
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const QString expected = expectedResults_ ? (*expectedResults_)[i] : QString();
        if (results_[i]->text() != expected)
            fail(QStringLiteral("Label%1 reads \"%2\", expected \"%3\"")
                     .arg(i + 3)
                     .arg(results_[i]->text(), expected));
    }
}

} // namespace

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
