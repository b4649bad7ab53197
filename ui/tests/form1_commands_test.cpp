// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The window driven as a user drives it: typing, clicks, Tab and Enter, Escape, the menus' access
// keys, and what the status line and the result labels show after each step.

#include "expected_texts.h"
#include "form1_harness.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace
{

const QString &GregorianStatus = Expected::StatusAfterGregorian;
const QString &JulianStatus = Expected::StatusAfterJulian;
const QString &StartStatus = Expected::StatusAtStart;
const QString &RefreshStatus = Expected::StatusAfterRefresh;

// 2009 seen on 15 April 2009.
const QStringList Gregorian2009 = Expected::ResultLines(Expected::Gregorian2009);
const QStringList Julian2009 = Expected::ResultLines(Expected::Julian2009);
const QStringList NoResults(6);

// The rejection of a typed text that needs no mark: the text as typed, in its isolate.
QString RejectionOf(const QString &typed)
{
    return Expected::RejectionShowing(QStringLiteral("\u2068") + typed + QStringLiteral("\u2069"));
}

// Records the keys a control receives itself.
class KeyRecorder : public QObject
{
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
};

} // namespace

class Form1CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        record_ = {};
        window_ = std::make_unique<Form1>(TestEnvironment(record_));
        controls_ = std::make_unique<Form1Controls>(*window_);
        QVERIFY(ShowAndActivate(*window_));
    }
    void cleanup()
    {
        controls_.reset();
        window_.reset();
    }

    void startsWithFocusInYearBoxAndNothingComputed()
    {
        QCOMPARE(QApplication::focusWidget(), controls_->Text1);
        QCOMPARE(controls_->Text1->text(), QString());
        QCOMPARE(controls_->resultTexts(), NoResults);
        QCOMPARE(controls_->Label10->text(), StartStatus);
        QCOMPARE(window_->calendarOption().CalendarName, QString());
        QCOMPARE(window_->calendarOption().M, 0);
        QCOMPARE(window_->calendarOption().N, 0);
    }

    void typedYearAndClickShowResults_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("n");
        QTest::newRow("Gregorian 2009")
            << "2009"
            << "Command1" << Gregorian2009 << GregorianStatus << "Grégorien" << 24 << 5;
        QTest::newRow("Julian 2009")
            << "2009"
            << "Command2" << Julian2009 << JulianStatus << "Julien" << 15 << 6;
        QTest::newRow("blanks around the year")
            << "  2009 "
            << "Command1" << Gregorian2009 << GregorianStatus << "Grégorien" << 24 << 5;
        QTest::newRow("French decimal comma keeps the year")
            << "2009,7"
            << "Command2" << Julian2009 << JulianStatus << "Julien" << 15 << 6;
    }
    void typedYearAndClickShowResults()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QStringList, results);
        QFETCH(QString, status);
        QFETCH(QString, calendar);
        QFETCH(int, m);
        QFETCH(int, n);

        BoxAnswerer user(Press(QStringLiteral("Annuler")));
        QTest::keyClicks(controls_->Text1, typed);
        QTest::mouseClick(window_->findChild<QPushButton *>(button), Qt::LeftButton);

        QVERIFY(user.answered().empty());
        QCOMPARE(controls_->resultTexts(), results);
        QCOMPARE(controls_->Label10->text(), status);
        QCOMPARE(controls_->Text1->text(), typed);
        QCOMPARE(window_->calendarOption().CalendarName, calendar);
        QCOMPARE(window_->calendarOption().M, m);
        QCOMPARE(window_->calendarOption().N, n);
    }

    void tabVisitsYearBoxAndButtonsInOrder()
    {
        const QList<QWidget *> order = {controls_->Command1, controls_->Command2,
                                        controls_->Command3, controls_->Command4,
                                        controls_->Text1,    controls_->Command1};
        for (QWidget *expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }

    // Alt alone puts the keyboard on the menu bar's first entry; Tab and Shift+Tab leave it, as
    // they leave a menu, back to the control the user was in, and the menu bar is out of its
    // keyboard mode: the digits typed next reach that control.
    void tabLeavesTheMenuBar_data()
    {
        QTest::addColumn<int>("tabsBefore");
        QTest::addColumn<int>("leavingKey");
        QTest::newRow("Tab, from the year box") << 0 << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab, from the year box") << 0 << int(Qt::Key_Backtab);
        QTest::newRow("Tab, from Calcul Julien") << 2 << int(Qt::Key_Tab);
    }
    void tabLeavesTheMenuBar()
    {
        QFETCH(int, tabsBefore);
        QFETCH(int, leavingKey);
        for (int tab = 0; tab < tabsBefore; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *const control = QApplication::focusWidget();
        QTest::keyClick(control, Qt::Key_Alt);
        QCOMPARE(QApplication::focusWidget(), window_->menuBar());
        QCOMPARE(window_->menuBar()->activeAction(), window_->menuBar()->actions().front());

        QTest::keyClick(window_->menuBar(), Qt::Key(leavingKey));
        QCOMPARE(QApplication::focusWidget(), control);
        QCOMPARE(window_->menuBar()->activeAction(), nullptr);
        if (control == controls_->Text1) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2009"));
            QCOMPARE(controls_->Text1->text(), QStringLiteral("2009"));
        }
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("windowOpen");
        QTest::newRow("Return on Calcul Grégorien")
            << 1 << int(Qt::Key_Return) << Gregorian2009 << GregorianStatus << true;
        QTest::newRow("keypad Enter on Calcul Grégorien")
            << 1 << int(Qt::Key_Enter) << Gregorian2009 << GregorianStatus << true;
        QTest::newRow("Return on Calcul Julien")
            << 2 << int(Qt::Key_Return) << Julian2009 << JulianStatus << true;
        QTest::newRow("Return on Rafraîchir")
            << 3 << int(Qt::Key_Return) << NoResults << RefreshStatus << true;
        QTest::newRow("Return on Quitter")
            << 4 << int(Qt::Key_Return) << NoResults << StartStatus << false;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QStringList, results);
        QFETCH(QString, status);
        QFETCH(bool, windowOpen);

        QTest::keyClicks(controls_->Text1, QStringLiteral("2009"));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        QCOMPARE(controls_->resultTexts(), results);
        QCOMPARE(controls_->Label10->text(), status);
        QCOMPARE(window_->isVisible(), windowOpen);
    }

    void returnInYearBoxStartsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a good year") << "2009";
        QTest::newRow("a year out of range") << "1949";
    }
    void returnInYearBoxStartsNothing()
    {
        QFETCH(QString, typed);
        BoxAnswerer user(Press(QStringLiteral("Annuler")));
        QTest::keyClicks(controls_->Text1, typed);
        QTest::keyClick(controls_->Text1, Qt::Key_Return);
        QTest::keyClick(controls_->Text1, Qt::Key_Enter);

        QVERIFY(user.answered().empty());
        QCOMPARE(controls_->resultTexts(), NoResults);
        QCOMPARE(controls_->Label10->text(), StartStatus);
        QCOMPARE(window_->calendarOption().CalendarName, QString());
        QVERIFY(window_->isVisible());
        QCOMPARE(QApplication::focusWidget(), controls_->Text1);
    }

    void escapeEndsTheProgramFromAnyControl_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("typed");
        // Calcul Grégorien pressed before Escape: a rejected year shows a box first.
        QTest::addColumn<bool>("boxClosedBefore");
        QTest::newRow("year box, mid-edit") << 0 << "20" << false;
        QTest::newRow("year box, empty") << 0 << "" << false;
        QTest::newRow("year box, after a rejection box was closed") << 0 << "abc" << true;
        QTest::newRow("Calcul Grégorien") << 1 << "2009" << false;
        QTest::newRow("Calcul Julien") << 2 << "2009" << false;
        QTest::newRow("Rafraîchir") << 3 << "" << false;
        QTest::newRow("Quitter") << 4 << "" << false;
    }
    void escapeEndsTheProgramFromAnyControl()
    {
        QFETCH(int, tabs);
        QFETCH(QString, typed);
        QFETCH(bool, boxClosedBefore);
        QTest::keyClicks(controls_->Text1, typed);
        if (boxClosedBefore) {
            BoxAnswerer user(Press(QStringLiteral("Annuler")));
            QTest::mouseClick(controls_->Command1, Qt::LeftButton);
            QCOMPARE(user.answered().size(), std::size_t(1));
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        }
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        KeyRecorder recorder;
        focused->installEventFilter(&recorder);

        QVERIFY(EndsTheProgram([focused] { QTest::keyClick(focused, Qt::Key_Escape); }));

        QVERIFY(!window_->isVisible());
        // The focused control left the key to the window, and the typed text as it was.
        QVERIFY(recorder.keys.contains(Qt::Key_Escape));
        QCOMPARE(controls_->Text1->text(), typed);
        focused->removeEventFilter(&recorder);
    }

    // Every key that gives the character code 27, on the year box and on a button.
    void keysOfCharacter27EndTheProgram_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tabs");
        const QString escape(1, QChar(27));
        struct Key {
            const char *name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        const Key keys[] = {
            {"Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier},
            {"Ctrl+Escape", Qt::Key_Escape, Qt::ControlModifier},
            {"Alt+Escape", Qt::Key_Escape, Qt::AltModifier},
            {"Ctrl+Shift+Escape", Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier},
            // A US layout's Ctrl+[ is the character code 27 under another key.
            {"Ctrl+[", Qt::Key_BracketLeft, Qt::ControlModifier},
            {"a key unknown to Qt giving 27", Qt::Key_unknown, Qt::NoModifier},
        };
        for (const Key &key : keys) {
            for (const auto &[where, tabs] : {std::pair{"year box", 0}, std::pair{"Rafraîchir", 3}})
                QTest::addRow("%s on %s", key.name, where)
                    << int(key.key) << int(key.modifiers) << escape << tabs;
        }
    }
    void keysOfCharacter27EndTheProgram()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, tabs);
        QTest::keyClicks(controls_->Text1, QStringLiteral("20"));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(EndsTheProgram([=] {
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(key), text,
                                Qt::KeyboardModifiers(modifiers));
        }));
        QVERIFY(!window_->isVisible());
    }

    // While a box is open the key is the box's: the program goes on.
    void aBoxTakesTheKeysOfCharacter27_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << int(Qt::ControlModifier);
    }
    void aBoxTakesTheKeysOfCharacter27()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        BoxAnswerer user([=](const QStringList &) {
            QWidget *box = QApplication::activeModalWidget();
            QTest::sendKeyEvent(QTest::Click, box->focusWidget() ? box->focusWidget() : box,
                                Qt::Key(key), QString(1, QChar(27)),
                                Qt::KeyboardModifiers(modifiers));
            return 0;
        });
        QTest::keyClicks(controls_->Text1, QStringLiteral("abc"));
        QTest::mouseClick(controls_->Command1, Qt::LeftButton);
        QCOMPARE(user.answered().size(), std::size_t(1));
        QVERIFY(window_->isVisible());
        QCOMPARE(controls_->Text1->text(), QStringLiteral("abc"));
    }

    void otherKeysReachTheYearBox()
    {
        QTest::keyClicks(controls_->Text1, QStringLiteral("2019"));
        QTest::keyClick(controls_->Text1, Qt::Key_Backspace);
        QTest::keyClick(controls_->Text1, Qt::Key_8);
        QCOMPARE(controls_->Text1->text(), QStringLiteral("2018"));
        QVERIFY(window_->isVisible());
    }

    void quitCommandsCloseTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Quitter button clicked") << "Command4";
        QTest::newRow("Quitter menu entry") << "mnQuitter";
        QTest::newRow("Alt+Q") << "Alt+Q";
    }
    void quitCommandsCloseTheWindow()
    {
        QFETCH(QString, how);
        auto *quitEntry = window_->findChild<QAction *>("mnQuitter");
        QVERIFY(quitEntry != nullptr);
        QVERIFY(EndsTheProgram([&] {
            if (how == QLatin1String("Command4"))
                QTest::mouseClick(controls_->Command4, Qt::LeftButton);
            else if (how == QLatin1String("mnQuitter"))
                quitEntry->trigger();
            else
                QTest::keyClick(controls_->Text1, Qt::Key_Q, Qt::AltModifier);
        }));
        QVERIFY(!window_->isVisible());
    }

    void accessKeysOpenTheirEntries_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("Alt+E, Explications")
            << int(Qt::Key_E) << " Fichier Explications absent ou non associé.";
        QTest::newRow("Alt+A, A Propos") << int(Qt::Key_A) << " A Propos";
    }
    void accessKeysOpenTheirEntries()
    {
        QFETCH(int, key);
        QFETCH(QString, title);
        BoxAnswerer user(Press(QStringLiteral("Continuer")));
        QTest::keyClick(controls_->Text1, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(user.answered().size(), std::size_t(1));
        QCOMPARE(user.answered().front().title, title);
        QVERIFY(window_->isVisible());
    }

    void rejectionIsAnsweredAndFocusReturns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        // Rows with Command1 press it by Tab and Return, those with Command2 by the mouse.
        QTest::newRow("markup shown as typed, Annuler") << "<b>2009</b>"
                                                        << "Command1"
                                                        << "Annuler";
        QTest::newRow("year before the range, Réessayer") << "1949"
                                                          << "Command1"
                                                          << "Réessayer";
        QTest::newRow("year after the range, Continuer") << "2101"
                                                         << "Command2"
                                                         << "Continuer";
        QTest::newRow("empty year") << ""
                                    << "Command2"
                                    << "Annuler";
        QTest::newRow("trailing letters") << "2009abc"
                                          << "Command1"
                                          << "Continuer";
    }
    void rejectionIsAnsweredAndFocusReturns()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, answer);

        BoxAnswerer user(Press(answer));
        QTest::keyClicks(controls_->Text1, typed);
        auto *pressed = window_->findChild<QPushButton *>(button);
        if (pressed == controls_->Command1) {
            QTest::keyClick(controls_->Text1, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controls_->Command1);
            QTest::keyClick(controls_->Command1, Qt::Key_Return);
        } else {
            QTest::mouseClick(pressed, Qt::LeftButton);
        }

        QCOMPARE(user.answered().size(), std::size_t(1));
        const AnsweredBox &box = user.answered().front();
        QCOMPARE(box.text, RejectionOf(typed));
        QCOMPARE(box.title, Expected::RejectionTitle);
        QCOMPARE(box.icon, MessageBox::Icon::Warning);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.buttons, Expected::WarningButtons);

        QCOMPARE(controls_->Text1->text(), typed);
        QCOMPARE(controls_->resultTexts(), NoResults);
        // The focus is in the year box once the user is back in the window.
        QCOMPARE(window_->focusWidget(), controls_->Text1);
        window_->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), controls_->Text1);
    }

    // Each row is a sequence of "typed year|button" steps; the last step decides Label10.
    void statusLineFollowsTheUser_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("Gregorian rejected")
            << QStringList{"1800|Command1"} << GregorianStatus << NoResults;
        QTest::newRow("Julian rejected keeps the start text")
            << QStringList{"abc|Command2"} << StartStatus << NoResults;
        QTest::newRow("Julian rejected keeps the Gregorian text")
            << QStringList{"2009|Command1", "abc|Command2"} << GregorianStatus << Gregorian2009;
        QTest::newRow("Julian, then Gregorian rejected keeps the Julian results")
            << QStringList{"2009|Command2", "3000|Command1"} << GregorianStatus << Julian2009;
        QTest::newRow("Gregorian after Julian replaces the results")
            << QStringList{"2009|Command2", "2009|Command1"} << GregorianStatus << Gregorian2009;
        QTest::newRow("Rafraîchir at start")
            << QStringList{"|Command3"} << RefreshStatus << NoResults;
    }
    void statusLineFollowsTheUser()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, status);
        QFETCH(QStringList, results);

        BoxAnswerer user(Press(QStringLiteral("Continuer")));
        for (const QString &step : steps) {
            const QStringList parts = step.split(u'|');
            controls_->Text1->clear();
            QTest::keyClicks(controls_->Text1, parts[0]);
            QTest::mouseClick(window_->findChild<QPushButton *>(parts[1]), Qt::LeftButton);
        }
        QCOMPARE(controls_->Label10->text(), status);
        QCOMPARE(controls_->resultTexts(), results);
    }

    void rejectedGregorianAfterJulianStoresTheGregorianOption()
    {
        BoxAnswerer user(Press(QStringLiteral("Annuler")));
        QTest::keyClicks(controls_->Text1, QStringLiteral("2009"));
        QTest::mouseClick(controls_->Command2, Qt::LeftButton);
        controls_->Text1->setText(QStringLiteral("2101"));
        QTest::mouseClick(controls_->Command1, Qt::LeftButton);
        QCOMPARE(user.answered().size(), std::size_t(1));
        QCOMPARE(window_->calendarOption().CalendarName, QStringLiteral("Grégorien"));
        QCOMPARE(controls_->resultTexts(), Julian2009);
    }

    void refreshClearsButKeepsTheOption()
    {
        QTest::keyClicks(controls_->Text1, QStringLiteral("2009"));
        QTest::mouseClick(controls_->Command2, Qt::LeftButton);
        QTest::mouseClick(controls_->Command3, Qt::LeftButton);

        QCOMPARE(controls_->resultTexts(), NoResults);
        QCOMPARE(controls_->Text1->text(), QString());
        QCOMPARE(controls_->Label10->text(), RefreshStatus);
        QCOMPARE(QApplication::focusWidget(), controls_->Text1);
        QCOMPARE(window_->calendarOption().CalendarName, QStringLiteral("Julien"));
        QCOMPARE(window_->calendarOption().M, 15);
        QCOMPARE(window_->calendarOption().N, 6);

        // Nothing is computed until a calculation button is pressed again.
        QTest::keyClicks(controls_->Text1, QStringLiteral("2009"));
        QCOMPARE(controls_->resultTexts(), NoResults);
        QTest::mouseClick(controls_->Command2, Qt::LeftButton);
        QCOMPARE(controls_->resultTexts(), Julian2009);
    }

private:
    DesktopRecord record_;
    std::unique_ptr<Form1> window_;
    std::unique_ptr<Form1Controls> controls_;
};

QTEST_MAIN(Form1CommandsTest)
#include "form1_commands_test.moc"
