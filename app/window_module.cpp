#include "window_module.h"

#include "command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace
{

const QString WindowNotLoaded =
    QStringLiteral("dorvix : la fenêtre ne peut pas être chargée (%1) ; la ligne de commande "
                   "reste possible, voir « dorvix --help ».\n");

// The folder of the running executable, links resolved: the module is installed under it.
QString ModulePath()
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder + QStringLiteral("/" DORVIX_WINDOW_MODULE);
}

QtMessageHandler QtOwnHandler = nullptr;

// A display that is named but cannot be reached (a DISPLAY whose server is gone, a Wayland
// socket nobody listens on) makes Qt end the program with a fatal message while the
// application object is being made. The user then gets Qt's own diagnostics and a French line
// that says so, with the status of a missing display, instead of an abort.
void ReportUnreachableDisplay(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    if (type == QtFatalMsg && QCoreApplication::startingUp())
        std::_Exit(ReportDisplayUnreachable());
    QtOwnHandler(type, context, message);
}

} // namespace

int RunWindow(int &argc, char **argv)
{
    using WindowMain = int (*)(int &, char **);
    QLibrary module(ModulePath());
    const auto windowMain = reinterpret_cast<WindowMain>(module.resolve("DorvixWindowMain"));
    if (!windowMain) {
        std::fputs(WindowNotLoaded.arg(module.errorString()).toUtf8().constData(), stderr);
        return 1;
    }
    QtOwnHandler = qInstallMessageHandler(ReportUnreachableDisplay);
    return windowMain(argc, argv);
}
