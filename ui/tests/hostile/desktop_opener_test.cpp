// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The program's own way to open the help document, on a real display (.ci/desktop-opener runs
// it under Xvfb; offscreen there is no desktop service at all). A stand-in "xdg-open" first on
// PATH records the arguments it is given: a document in a folder named like shell code arrives
// as one literal argument naming that exact file, and nothing is run; a stand-in "xdg-mime"
// names a viewer for the help's type. Without xdg-open and xdg-mime on PATH, with an xdg-mime
// that names no viewer, or with an xdg-open that fails, the help entry gives the beep and the
// missing-document warning; an xdg-open that succeeds at once, keeps running as it waits for
// its viewer, or ends otherwise than by a failure of its own (a viewer's status, a signal), is a
// viewer that started. Inside a sandbox the document goes through Qt's desktop
// service, which reaches the same xdg-open where no portal answers.

#include "box_answerer.h"
#include "desktop_services.h"
#include "expected_texts.h"
#include "form1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace
{

const QString Planted = QStringLiteral("planted");

// Writes each argument followed by a NUL, so that any argument, line feeds and all, reads back
// exactly; the file appears whole or not at all. Then it ends with the status
// DORVIX_VIEWER_STATUS (0 by default), or, given "running", goes on running as an xdg-open
// does that waits for its viewer to be closed, or, given a signal's name (TERM, SEGV), ends
// by that signal, as an xdg-open does that a signal closes along with its viewer.
const char FakeViewer[] = "#!/bin/sh\n"
                          "for argument in \"$@\"; do printf '%s\\0' \"$argument\"; done "
                          "> \"$DORVIX_VIEWER_LOG.part\"\n"
                          "mv \"$DORVIX_VIEWER_LOG.part\" \"$DORVIX_VIEWER_LOG\"\n"
                          "[ \"$DORVIX_VIEWER_STATUS\" != running ] || exec sleep 3600\n"
                          "case \"$DORVIX_VIEWER_STATUS\" in TERM|SEGV) "
                          "kill -s \"$DORVIX_VIEWER_STATUS\" $$;; esac\n"
                          "exit \"${DORVIX_VIEWER_STATUS:-0}\"\n";

// Names a viewer for any type, or nothing when DORVIX_NO_ASSOCIATION is set.
const char FakeXdgMime[] = "#!/bin/sh\n"
                           "[ -n \"$DORVIX_NO_ASSOCIATION\" ] || echo xchm.desktop\n";

// A shown window over `folder` with the desktop's real opener, each outcome of the viewer's start
// noted once the window has been told it, and the beeps counted.
struct HelpWindow {
    explicit HelpWindow(const QString &folder) : window(Environment(folder)) { window.show(); }
    Form1Environment Environment(const QString &folder)
    {
        Form1Environment environment = DesktopEnvironment(folder);
        environment.openDocument = [this](const QString &path, QObject *owner,
                                          const ViewerOutcome &outcome) {
            OpenWithDesktopViewer(path, owner, [this, outcome](bool started) {
                outcome(started);
                outcomes << started;
            });
        };
        environment.beep = [this] { ++beeps; };
        return environment;
    }
    void openHelp() { window.findChild<QAction *>(QStringLiteral("mnExplications"))->trigger(); }

    QList<bool> outcomes;
    int beeps = 0;
    Form1 window;
};

// An empty help document in `folder`.
bool PlaceDocument(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("dorvix.chm")));
    return file.open(QIODevice::WriteOnly);
}

// The one argument the stand-in viewer was given, as a local file; empty when there was not
// exactly one.
QString RecordedDocument(const QString &log)
{
    QFile recorded(log);
    if (!recorded.open(QIODevice::ReadOnly))
        return {};
    QByteArray arguments = recorded.readAll();
    if (!arguments.endsWith('\0'))
        return {};
    arguments.chop(1);
    const QList<QByteArray> argv = arguments.split('\0');
    if (argv.size() != 1)
        return {};
    // One argument: the document as a file URL, which names exactly that file.
    const QUrl url(QString::fromUtf8(argv[0]));
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// How a test function run in a process of its own ended, and what it printed.
struct ChildRun {
    bool passed;
    QByteArray output;
};

// Runs this test program's `function` alone in a process of its own with `environment`, behind
// `launcher` when one is given; it passed when the process ended normally with status 0.
ChildRun RunChild(const QProcessEnvironment &environment, const QString &function,
                  const QString &launcher = {})
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString program = QCoreApplication::applicationFilePath();
    if (launcher.isEmpty())
        child.start(program, {function});
    else
        child.start(launcher, {QStringLiteral("--"), program, function});
    const bool finished = child.waitForFinished(60000);
    return {finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
            child.readAll()};
}

bool WriteScript(const QString &path, const char *text)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(text);
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class DesktopOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentReachesTheViewerLiterally_data();
    void documentReachesTheViewerLiterally();
    void noViewerInstalled_data();
    void noViewerInstalled();
    void noViewerChild();
    void viewerStartIsWatched_data();
    void viewerStartIsWatched();
    void sandboxGoesThroughTheDesktopService();
    void sandboxChild();

private:
    QTemporaryDir fakeBin_;
    QString log_;
};

bool IsChild()
{
    return qEnvironmentVariableIsSet("DORVIX_NO_VIEWER") || qEnvironmentVariableIsSet("SNAP");
}

void DesktopOpenerTest::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1StringView("offscreen"))
        QSKIP("needs a display with its desktop services; .ci/desktop-opener runs it");
    if (IsChild())
        return;
    // Set before the first document is opened: Qt looks for the viewer once per process.
    QVERIFY(fakeBin_.isValid());
    QVERIFY(WriteScript(QDir(fakeBin_.path()).filePath(QStringLiteral("xdg-open")), FakeViewer));
    QVERIFY(WriteScript(QDir(fakeBin_.path()).filePath(QStringLiteral("xdg-mime")), FakeXdgMime));
    qputenv("PATH", (fakeBin_.path() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    log_ = QDir(fakeBin_.path()).filePath(QStringLiteral("arguments"));
    qputenv("DORVIX_VIEWER_LOG", log_.toLocal8Bit());
}

void DesktopOpenerTest::documentReachesTheViewerLiterally_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("command substitution") << QStringLiteral("$(touch planted)");
    QTest::newRow("back quotes") << QStringLiteral("`touch planted`");
    QTest::newRow("semicolon") << QStringLiteral("a;touch planted;b");
    QTest::newRow("quotes and blanks") << QStringLiteral("l'an \"2009\" && touch planted");
    QTest::newRow("line feed") << QStringLiteral("deux\nlignes");
    QTest::newRow("non-ASCII letters") << QStringLiteral("Pâques Ünïcødé 復活祭");
    QTest::newRow("percent and hash") << QStringLiteral("100% #1 ?x=1&y");
    QTest::newRow("leading dash") << QStringLiteral("-rf");
}

void DesktopOpenerTest::documentReachesTheViewerLiterally()
{
    if (IsChild())
        QSKIP("the child only runs noViewerChild");
    QFETCH(QString, folderName);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = QDir(base.path()).filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    const QString document = QDir(folder).filePath(QStringLiteral("dorvix.chm"));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFile::remove(log_);

    HelpWindow help(folder);
    BoxAnswerer answerer;
    help.openHelp();

    QTRY_COMPARE_WITH_TIMEOUT(help.outcomes.size(), 1, 30000);
    QCOMPARE(help.outcomes.front(), true);
    QCOMPARE(RecordedDocument(log_), document);

    QCOMPARE(answerer.takeAnswered().size(), std::size_t(0));
    QCOMPARE(help.beeps, 0);
    for (const QString &place : {folder, base.path(), QDir::currentPath(), fakeBin_.path()})
        QVERIFY2(!QFileInfo::exists(QDir(place).filePath(Planted)), qPrintable(place));
}

void DesktopOpenerTest::noViewerInstalled_data()
{
    QTest::addColumn<bool>("standIns");
    QTest::newRow("neither xdg-open nor xdg-mime on PATH") << false;
    QTest::newRow("xdg-mime names no viewer for the type") << true;
}

void DesktopOpenerTest::noViewerInstalled()
{
    if (IsChild())
        QSKIP("the child only runs noViewerChild");
    QFETCH(bool, standIns);
    // A process of its own, whose PATH holds no viewer and whose desktop is unnamed from the
    // start, since Qt looks for the viewer only once.
    QTemporaryDir emptyBin;
    QVERIFY(emptyBin.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), standIns ? fakeBin_.path() : emptyBin.path());
    environment.insert(QStringLiteral("DORVIX_NO_VIEWER"), QStringLiteral("1"));
    environment.insert(QStringLiteral("DORVIX_NO_ASSOCIATION"), QStringLiteral("1"));
    environment.insert(QStringLiteral("DORVIX_VIEWER_LOG"), log_);
    for (const char *desktop :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        environment.remove(QString::fromLatin1(desktop));
    QFile::remove(log_);
    const ChildRun child = RunChild(environment, QStringLiteral("noViewerChild"));
    QVERIFY2(child.passed, child.output.constData());
    QVERIFY2(child.output.contains("PASS   : DesktopOpenerTest::noViewerChild()"),
             child.output.constData());
    // Nothing was handed to the stand-in viewer.
    QVERIFY(!QFileInfo::exists(log_));
}

void DesktopOpenerTest::noViewerChild()
{
    if (!qEnvironmentVariableIsSet("DORVIX_NO_VIEWER"))
        QSKIP("run by noViewerInstalled in a process of its own");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(PlaceDocument(folder.path()));

    HelpWindow help(folder.path());
    BoxAnswerer answerer;
    help.openHelp();
    // No viewer can be started: the warning of the missing document.
    QTRY_COMPARE_WITH_TIMEOUT(help.outcomes.size(), 1, 30000);
    QCOMPARE(help.outcomes.front(), false);
    const std::vector<AnsweredBox> boxes = answerer.takeAnswered();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes.front().text, Expected::HelpMissingText);
    QCOMPARE(boxes.front().title, Expected::HelpMissingTitle);
    QCOMPARE(help.beeps, 1);
    QVERIFY(help.window.isVisible());
}

void DesktopOpenerTest::viewerStartIsWatched_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("started");
    // xdg-open's own failures: a wrong command line, no such file, no tool, the opening failed.
    QTest::newRow("xdg-open ends with status 1: no viewer") << "1" << false;
    QTest::newRow("xdg-open ends with status 2: no viewer") << "2" << false;
    QTest::newRow("xdg-open ends with status 3: no viewer") << "3" << false;
    QTest::newRow("xdg-open ends with status 4: no viewer") << "4" << false;
    QTest::newRow("xdg-open ends with status 0 at once") << "0" << true;
    QTest::newRow("xdg-open keeps running with its viewer") << "running" << true;
    // The viewer opened the document and failed afterwards: its affair, not a missing help.
    QTest::newRow("the viewer's status after a signal closed it (143)") << "143" << true;
    QTest::newRow("the viewer's own failing status (5)") << "5" << true;
    QTest::newRow("xdg-open closed by a signal with its viewer") << "TERM" << true;
    QTest::newRow("xdg-open crashing with its viewer on close") << "SEGV" << true;
}

void DesktopOpenerTest::viewerStartIsWatched()
{
    if (IsChild())
        QSKIP("the child only runs its own function");
    QFETCH(QString, status);
    QFETCH(bool, started);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(PlaceDocument(folder.path()));
    QFile::remove(log_);
    qputenv("DORVIX_VIEWER_STATUS", status.toLatin1());

    HelpWindow help(folder.path());
    BoxAnswerer answerer;
    help.openHelp();
    // The entry returns at once: how the viewer's start ends is learnt from the event loop.
    QVERIFY(help.outcomes.isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log_), 30000);
    qunsetenv("DORVIX_VIEWER_STATUS");
    QCOMPARE(RecordedDocument(log_), QDir(folder.path()).filePath(QStringLiteral("dorvix.chm")));
    // Meanwhile the window answers.
    auto *year = help.window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    year->setText(QStringLiteral("2009"));
    help.window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QVERIFY(!help.window.findChild<QLabel *>(QStringLiteral("Label3"))->text().isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(help.outcomes.size(), 1, 30000);
    QCOMPARE(help.outcomes.front(), started);
    const std::vector<AnsweredBox> boxes = answerer.takeAnswered();
    if (started) {
        QCOMPARE(boxes.size(), std::size_t(0));
        QCOMPARE(help.beeps, 0);
    } else {
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes.front().text, Expected::HelpMissingText);
        QCOMPARE(boxes.front().title, Expected::HelpMissingTitle);
        QCOMPARE(help.beeps, 1);
    }
    QVERIFY(help.window.isVisible());
}

void DesktopOpenerTest::sandboxGoesThroughTheDesktopService()
{
    if (IsChild())
        QSKIP("the child only runs its own function");
    // A process of its own that takes itself for a Snap: Qt's desktop service asks the portal,
    // and, where the session bus has none, the xdg-open on PATH. A session bus of its own, so
    // that no portal of this machine answers.
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (session.isEmpty())
        QSKIP("needs dbus-run-session (dbus-daemon)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SNAP"), QStringLiteral("/snap/dorvix/current"));
    environment.insert(QStringLiteral("DORVIX_VIEWER_LOG"), log_);
    QFile::remove(log_);
    const ChildRun child = RunChild(environment, QStringLiteral("sandboxChild"), session);
    QVERIFY2(child.passed, child.output.constData());
    QVERIFY2(child.output.contains("PASS   : DesktopOpenerTest::sandboxChild()"),
             child.output.constData());
}

void DesktopOpenerTest::sandboxChild()
{
    if (!qEnvironmentVariableIsSet("SNAP"))
        QSKIP("run by sandboxGoesThroughTheDesktopService in a process of its own");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(PlaceDocument(folder.path()));
    HelpWindow help(folder.path());
    BoxAnswerer answerer;
    help.openHelp();

    QTRY_COMPARE_WITH_TIMEOUT(help.outcomes.size(), 1, 30000);
    QCOMPARE(help.outcomes.front(), true);
    const QString log = qEnvironmentVariable("DORVIX_VIEWER_LOG");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log), 30000);
    QCOMPARE(RecordedDocument(log), QDir(folder.path()).filePath(QStringLiteral("dorvix.chm")));
    QCOMPARE(answerer.takeAnswered().size(), std::size_t(0));
    QCOMPARE(help.beeps, 0);
}

} // namespace

QTEST_MAIN(DesktopOpenerTest)
#include "desktop_opener_test.moc"
