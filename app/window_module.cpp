// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "window_module.h"

#include "face_choice.h"
#include "program_folder.h"
#include "start_failures.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QString>

#include <cstdlib>
#include <vector>

namespace
{

// Qt calls a plain function as its message handler: the handler it replaces can only be found here.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler QtOwnHandler = nullptr;

// A display that is named but cannot be reached (a DISPLAY whose server is gone, a Wayland
// socket nobody listens on) makes Qt end the program with a fatal message while the
// application object is being made. The user then gets Qt's own diagnostics and a French line
// that says so, with the status of a missing display, instead of an abort.
void ReportUnreachableDisplay(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    if (type == QtFatalMsg && QCoreApplication::startingUp())
        std::_Exit(ReportStartFailure(StartFailures::DisplayUnreachable));
    QtOwnHandler(type, context, message);
}

} // namespace

int RunWindow(char *argv[], const QStringList &arguments)
{
    using WindowMain = int (*)(int &, char **);
    // The module's path from the executable's folder is the same wherever both are installed.
    QLibrary module(
        QDir::cleanPath(QDir(ExecutableFolder()).filePath(QStringLiteral(DORVIX_WINDOW_MODULE))));
    // A symbol comes as a function of no arguments, to be cast to its own type.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto windowMain = reinterpret_cast<WindowMain>(module.resolve("DorvixWindowMain"));
    if (!windowMain)
        return ReportStartFailure(StartFailures::WindowNotLoaded.arg(module.errorString()));

    // The toolkit keeps them for the application's life, which ends before this returns.
    std::vector<QByteArray> handed = ToolkitArguments(argv, arguments);
    std::vector<char *> toolkitArgv;
    toolkitArgv.reserve(handed.size() + 1);
    for (QByteArray &argument : handed)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(handed.size());

    QtOwnHandler = qInstallMessageHandler(ReportUnreachableDisplay);
    return windowMain(toolkitArgc, toolkitArgv.data());
}
