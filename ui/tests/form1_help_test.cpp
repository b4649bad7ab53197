// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The help and About entries: the help document looked up in the program folder, the warning
// when it is missing, the plain box when opening it fails, and the About box.

#include "expected_texts.h"
#include "form1_harness.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <system_error>

namespace
{

using Expected::HelpMissingText;
using Expected::HelpMissingTitle;
using Expected::WarningButtons;

void Trigger(Form1 &window, const char *entry)
{
    auto *action = window.findChild<QAction *>(entry);
    QVERIFY(action != nullptr);
    action->trigger();
}

} // namespace

class Form1HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void helpDocumentMissingWarns_data()
    {
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty program folder") << ""
                                              << "Annuler";
        QTest::newRow("another document only") << "autre.chm"
                                               << "Réessayer";
        QTest::newRow("name in other letter case") << "DORVIX.CHM"
                                                   << "Continuer";
        QTest::newRow("a folder named dorvix.chm") << "dorvix.chm/"
                                                   << "Annuler";
    }
    void helpDocumentMissingWarns()
    {
        QFETCH(QString, placed);
        QFETCH(QString, answer);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (placed.endsWith(u'/'))
            QVERIFY(QDir(folder.path()).mkdir(placed.chopped(1)));
        else if (!placed.isEmpty())
            QVERIFY(QFile(folder.filePath(placed)).open(QIODevice::WriteOnly));

        DesktopRecord record;
        Form1 window(TestEnvironment(record, folder.path()));
        Form1Controls controls(window);
        QVERIFY(ShowAndActivate(window));
        controls.Text1->setText(QStringLiteral("2009"));
        QTest::mouseClick(controls.Command2, Qt::LeftButton);
        const QStringList resultsBefore = controls.resultTexts();
        const QString statusBefore = controls.Label10->text();

        BoxAnswerer user(Press(answer));
        Trigger(window, "mnExplications");

        QCOMPARE(record.beeps, 1);
        QVERIFY(record.openedDocuments.isEmpty());
        QCOMPARE(user.answered().size(), std::size_t(1));
        const AnsweredBox &box = user.answered().front();
        QCOMPARE(box.text, HelpMissingText);
        QCOMPARE(box.title, HelpMissingTitle);
        QCOMPARE(box.icon, MessageBox::Icon::Warning);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.buttons, WarningButtons);
        // The window is as it was.
        QVERIFY(window.isVisible());
        QCOMPARE(controls.resultTexts(), resultsBefore);
        QCOMPARE(controls.Label10->text(), statusBefore);
        QCOMPARE(controls.Text1->text(), QStringLiteral("2009"));
        QCOMPARE(window.calendarOption().CalendarName, QStringLiteral("Julien"));
    }

    // Alt+E under a screen reader slow to answer: the accessibility bridge hands the Alt press and
    // release that came with it back to the window late, once Explications is under way, and they
    // put the menu bar in its keyboard mode, which takes the focus. When the warning box (or the
    // viewer) is gone and the window comes back, the keyboard must be back in the year box, or
    // the digits typed next are lost.
    void keyboardComesBackAfterLateAltKeys()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile(folder.filePath("dorvix.chm")).open(QIODevice::WriteOnly));
        DesktopRecord record;
        Form1Environment environment = TestEnvironment(record, folder.path());
        ViewerOutcome starting;
        environment.openDocument = [&starting](const QString &, QObject *,
                                               const ViewerOutcome &outcome) {
            starting = outcome;
        };
        Form1 window(std::move(environment));
        Form1Controls controls(window);
        QVERIFY(ShowAndActivate(window));
        QTest::keyClicks(controls.Text1, QStringLiteral("20"));

        QTest::keyClick(controls.Text1, Qt::Key_E, Qt::AltModifier);
        QVERIFY(starting);
        // As the bridge hands them back: posted, not spontaneous.
        QCoreApplication::postEvent(controls.Text1,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
        QCoreApplication::postEvent(controls.Text1,
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QApplication::focusWidget(), window.menuBar());

        BoxAnswerer user;
        starting(false); // no viewer could be started: the warning
        QCOMPARE(user.answered().size(), std::size_t(1));
        // The desktop gives the window back its activation.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), controls.Text1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("09"));
        QCOMPARE(controls.Text1->text(), QStringLiteral("2009"));
    }

    void helpDocumentPresentIsHandedToTheViewer_data()
    {
        QTest::addColumn<bool>("trailingSeparator");
        QTest::newRow("folder given without a final /") << false;
        QTest::newRow("folder given with a final /") << true;
    }
    void helpDocumentPresentIsHandedToTheViewer()
    {
        QFETCH(bool, trailingSeparator);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile(folder.filePath("dorvix.chm")).open(QIODevice::WriteOnly));

        DesktopRecord record;
        const QString given = folder.path() + (trailingSeparator ? "/" : "");
        Form1 window(TestEnvironment(record, given));
        QVERIFY(ShowAndActivate(window));
        QCOMPARE(window.appFolder(), folder.path() + "/");

        BoxAnswerer user(Press(QStringLiteral("OK")));
        Trigger(window, "mnExplications");

        QCOMPARE(record.openedDocuments, QStringList{folder.path() + "/dorvix.chm"});
        QCOMPARE(record.beeps, 0);
        QVERIFY(user.answered().empty());
        QVERIFY(window.isVisible());
    }

    // A viewer that cannot be started, told by the opener (the injected one), or found missing
    // by the desktop's own opener where PATH holds neither xdg-mime nor xdg-open.
    void noViewerWarnsAsAMissingDocument_data()
    {
        QTest::addColumn<bool>("realOpener");
        QTest::newRow("the opener answers that no viewer starts") << false;
        QTest::newRow("the desktop's opener without xdg-utils on PATH") << true;
    }
    void noViewerWarnsAsAMissingDocument()
    {
        QFETCH(bool, realOpener);
        QTemporaryDir folder;
        QVERIFY(QFile(folder.filePath("dorvix.chm")).open(QIODevice::WriteOnly));
        QTemporaryDir emptyBin;
        const QByteArray path = qgetenv("PATH");
        DesktopRecord record;
        record.viewerStarts = false;
        Form1Environment environment = TestEnvironment(record, folder.path());
        if (realOpener) {
            qputenv("PATH", QFile::encodeName(emptyBin.path()));
            environment.openDocument = OpenWithDesktopViewer;
        }
        Form1 window(std::move(environment));
        QVERIFY(ShowAndActivate(window));

        BoxAnswerer user;
        Trigger(window, "mnExplications");
        qputenv("PATH", path);

        if (!realOpener)
            QCOMPARE(record.openedDocuments, QStringList{folder.path() + "/dorvix.chm"});
        // The real opener learns it from the event loop.
        QTRY_COMPARE(user.answered().size(), std::size_t(1));
        QCOMPARE(record.beeps, 1);
        QCOMPARE(user.answered().front().text, HelpMissingText);
        QCOMPARE(user.answered().front().title, HelpMissingTitle);
        QVERIFY(window.isVisible());
    }

    void failingViewerShowsThePlainBox_data()
    {
        QTest::addColumn<int>("thrown");
        QTest::addColumn<QString>("number");
        QTest::newRow("system error: permission denied") << 13 << "13";
        QTest::newRow("system error: no such file") << 2 << "2";
        QTest::newRow("failure without a number") << 0 << "1";
    }
    void failingViewerShowsThePlainBox()
    {
        QFETCH(int, thrown);
        QFETCH(QString, number);
        QTemporaryDir folder;
        QVERIFY(QFile(folder.filePath("dorvix.chm")).open(QIODevice::WriteOnly));
        DesktopRecord record;
        Form1Environment environment = TestEnvironment(record, folder.path());
        environment.openDocument = [thrown](const QString &, QObject *, const ViewerOutcome &) {
            if (thrown != 0)
                throw std::system_error(thrown, std::generic_category());
            throw std::runtime_error("viewer lost");
        };
        Form1 window(std::move(environment));
        QVERIFY(ShowAndActivate(window));

        BoxAnswerer user(Press(QStringLiteral("OK")));
        Trigger(window, "mnExplications");

        QCOMPARE(user.answered().size(), std::size_t(1));
        const AnsweredBox &box = user.answered().front();
        QCOMPARE(box.text, number);
        QCOMPARE(box.title, QStringLiteral("Dorvix"));
        QCOMPARE(box.icon, MessageBox::Icon::None);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(record.beeps, 0);
        QVERIFY(window.isVisible());
    }

    void aboutBoxBeepsAndLeavesTheWindowAlone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("at start, Annuler") << ""
                                           << "Annuler";
        QTest::newRow("after a Julian run, Réessayer") << "2009"
                                                       << "Réessayer";
        QTest::newRow("after a Julian run, Continuer") << "2009"
                                                       << "Continuer";
    }
    void aboutBoxBeepsAndLeavesTheWindowAlone()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        DesktopRecord record;
        Form1 window(TestEnvironment(record));
        Form1Controls controls(window);
        QVERIFY(ShowAndActivate(window));
        if (!typed.isEmpty()) {
            QTest::keyClicks(controls.Text1, typed);
            QTest::mouseClick(controls.Command2, Qt::LeftButton);
        }
        const QStringList resultsBefore = controls.resultTexts();
        const QString statusBefore = controls.Label10->text();

        BoxAnswerer user(Press(answer));
        Trigger(window, "MnApropos");

        QCOMPARE(record.beeps, 1);
        QCOMPARE(user.answered().size(), std::size_t(1));
        const AnsweredBox &box = user.answered().front();
        QCOMPARE(box.title, Expected::AboutTitle);
        QCOMPARE(box.text, QStringLiteral("Dorvix - Calcul du Jour de Pâques\r\n"
                                          "Calendriers Grégorien et Julien, de 1950 à 2100.\r\n"
                                          "Version " DORVIX_VERSION));
        QCOMPARE(box.icon, MessageBox::Icon::Warning);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.buttons, WarningButtons);
        QCOMPARE(controls.resultTexts(), resultsBefore);
        QCOMPARE(controls.Label10->text(), statusBefore);
        QCOMPARE(controls.Text1->text(), typed);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(Form1HelpTest)
#include "form1_help_test.moc"
