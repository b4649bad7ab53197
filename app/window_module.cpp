#include "window_module.h"

#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include <cstdio>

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
    return windowMain(argc, argv);
}
