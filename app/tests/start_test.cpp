// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>

// The program's start as a user meets it: the built dorvix run without a display, without its
// window's module, on platforms without a screen, and with standard streams closed. Every run
// is bounded in time and killed if it outlasts it, so that a start that hangs fails instead.

#include "expected_texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr int Bound = 30000; // ms

struct StartRun {
    // False when the program was killed or crashed (a signal, an abort, a core dump).
    bool exitedNormally = false;
    int status = -1;
    std::string output;
    std::string error;
};

struct Start {
    QStringList arguments;
    // Over an environment without any display or platform.
    QList<QPair<QString, QString>> environment;
    // A standard stream (0, 1 or 2) the program is started without, or -1.
    int closed = -1;
    QString program = QStringLiteral(DORVIX_PROGRAM);
};

StartRun RunDorvix(const Start &start)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : start.environment)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    const int closed = start.closed;
    if (closed >= 0)
        process.setChildProcessModifier([closed] { ::close(closed); });
    process.start(start.program, start.arguments);
    StartRun run;
    if (!process.waitForFinished(Bound)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitedNormally = process.exitStatus() == QProcess::NormalExit;
    run.status = process.exitCode();
    run.output = process.readAllStandardOutput().toStdString();
    run.error = process.readAllStandardError().toStdString();
    return run;
}

std::string LastLine(const std::string &text)
{
    const QList<QByteArray> lines = QByteArray::fromStdString(text).trimmed().split('\n');
    return lines.last().toStdString();
}

std::string Line(const QString &text)
{
    return text.toStdString() + '\n';
}

const std::string Gregorian2009Header = "Calendrier Grégorien - Année :  2009\n";

TEST(Start, WithoutADisplayTheWindowSaysSoAndPointsToTheHelp)
{
    for (const QStringList &arguments :
         {QStringList{}, QStringList{"-style", "fusion"}, QStringList{"-reverse"},
          QStringList{"--dater"}, QStringList{"--dater", "23/04/1702"}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const StartRun run = RunDorvix({arguments, {}});
        EXPECT_TRUE(run.exitedNormally);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.error, Line(Expected::NoDisplayLine));
    }
}

// "--dater" takes one text: with two, the arguments are the command line's, which refuses the
// option in French, writing nothing on its output.
TEST(Start, TheDaterWindowTakesOneTextAndTwoAreACommandLine)
{
    const StartRun twoTexts = RunDorvix({{"--dater", "1702", "1703"}, {}});
    EXPECT_TRUE(twoTexts.exitedNormally);
    EXPECT_NE(twoTexts.status, 0);
    EXPECT_EQ(twoTexts.output, "");
    EXPECT_NE(twoTexts.error.find("--dater"), std::string::npos);
}

TEST(Start, ADisplayThatDoesNotAnswerIsSaidInFrench)
{
    // Neither server nor compositor listens on these names.
    for (const auto &display : {QPair<QString, QString>{"DISPLAY", ":98765"},
                                QPair<QString, QString>{"WAYLAND_DISPLAY", "dorvix-no-socket"}}) {
        SCOPED_TRACE(display.first.toStdString());
        const StartRun run = RunDorvix({{}, {display, {"XDG_RUNTIME_DIR", QDir::tempPath()}}});
        EXPECT_TRUE(run.exitedNormally);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "");
        // Qt's own diagnostics may come first; the program's French line ends the output.
        EXPECT_EQ(LastLine(run.error), Expected::DisplayUnreachableLine.toStdString()) << run.error;
    }
}

TEST(Start, WithoutItsModuleTheWindowSaysSoAndTheCommandLineStillWorks)
{
    // A copy of the program alone in a folder: the window's module is not beside it.
    const QTemporaryDir folder;
    const QString lone = folder.filePath(QStringLiteral("dorvix"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DORVIX_PROGRAM), lone));
    const StartRun window = RunDorvix({{}, {{"QT_QPA_PLATFORM", "offscreen"}}, -1, lone});
    EXPECT_TRUE(window.exitedNormally);
    EXPECT_EQ(window.status, 1);
    EXPECT_EQ(window.error.rfind(Expected::WindowNotLoadedStart.toStdString(), 0), 0u)
        << window.error;
    const std::string end = Line(Expected::WindowNotLoadedEnd);
    EXPECT_EQ(window.error.substr(window.error.size() - std::min(window.error.size(), end.size())),
              end);

    const StartRun line = RunDorvix({{"2009"}, {}, -1, lone});
    EXPECT_EQ(line.status, 0);
    EXPECT_EQ(line.output.rfind(Gregorian2009Header, 0), 0u) << line.output;
}

struct ScreenlessCase {
    const char *meaning;
    QStringList arguments;
    QList<QPair<QString, QString>> environment;
    const char *platform;
};

// linuxfb is pointed at a framebuffer that cannot exist, so that the case holds on a machine
// that has one.
const ScreenlessCase ScreenlessCases[] = {
    {"linuxfb without framebuffer", {"-platform", "linuxfb:fb=/nonexistent/fb0"}, {}, "linuxfb"},
    {"the same with an equals sign", {"-platform=linuxfb:fb=/nonexistent/fb0"}, {}, "linuxfb"},
    {"the same chosen by the environment",
     {},
     {{"QT_QPA_PLATFORM", "linuxfb:fb=/nonexistent/fb0"}},
     "linuxfb"},
    {"Vulkan surfaces only", {"-platform", "vkkhrdisplay"}, {}, "vkkhrdisplay"},
};

TEST(Start, APlatformWithoutAScreenForTheWindowIsSaidInFrench)
{
    for (const ScreenlessCase &row : ScreenlessCases) {
        SCOPED_TRACE(row.meaning);
        QList<QPair<QString, QString>> environment = row.environment;
        environment.append({"XDG_RUNTIME_DIR", QDir::tempPath()});
        const StartRun run = RunDorvix({row.arguments, environment});
        EXPECT_TRUE(run.exitedNormally) << "killed, crashed or still running";
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(LastLine(run.error),
                  Expected::NoScreenLine.arg(QString::fromLatin1(row.platform)).toStdString())
            << run.error;
    }
}

struct ClosedStreamCase {
    const char *meaning;
    int closed;
    int status;
    std::string output;
    std::string error;
};

TEST(Start, TheCommandLineWithAStandardStreamClosed)
{
    const ClosedStreamCase cases[] = {
        {"standard output closed: it cannot write, and says so", 1, 1, "",
         Line(Expected::WriteFailedLine)},
        {"standard error closed", 2, 0, Gregorian2009Header, ""},
        {"standard input closed", 0, 0, Gregorian2009Header, ""},
    };
    for (const ClosedStreamCase &row : cases) {
        SCOPED_TRACE(row.meaning);
        const StartRun run = RunDorvix({{"2009"}, {}, row.closed});
        EXPECT_TRUE(run.exitedNormally);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.output.substr(0, row.output.size()), row.output);
        EXPECT_EQ(run.error, row.error);
    }
}

} // namespace
