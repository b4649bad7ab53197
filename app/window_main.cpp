// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The window's start, in a module of its own (lib/dorvix/dorvix-window.so): only the window
// loads Qt's GUI libraries, so the command line starts as fast as Qt Core allows.
#include "dater_window.h"
#include "face_choice.h"
#include "form1.h"
#include "program_folder.h"
#include "qt_translation.h"
#include "start_failures.h"

#include <QApplication>
#include <QStringList>

#include <cstdlib>

namespace
{

// Qt's platforms that show Vulkan surfaces only: a window of widgets never appears on them,
// while the program would go on running.
const QStringList VulkanOnlyPlatforms = {QStringLiteral("vkkhrdisplay")};

} // namespace

// The module's one export: every other symbol is hidden.
extern "C" Q_DECL_EXPORT int DorvixWindowMain(int &argc, char **argv)
{
    QApplication app(argc, argv);
    // A platform without a screen (linuxfb without a framebuffer) would end the program in an
    // assertion as soon as the window is made. The program ends at once, as for a display that
    // does not answer: such a platform is not taken down (vkkhrdisplay leaves its half-made input
    // devices behind when it is), and nothing of the window exists yet.
    const QString platform = QGuiApplication::platformName();
    if (!QGuiApplication::primaryScreen() || VulkanOnlyPlatforms.contains(platform))
        std::_Exit(ReportStartFailure(StartFailures::NoScreen.arg(platform)));
    InstallQtTranslation(app);
    // Lets the desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVIX_APP_ID));
    // What the toolkit left of the arguments, in their bytes as given: "--dater" opens the
    // window "Dater un acte", reading the text after it at once.
    const DaterRequest dater = DaterUse(ProgramArguments(argc, argv));
    if (dater.asked) {
        QGuiApplication::setDesktopFileName(QStringLiteral(DORVIX_DATER_ID));
        DaterWindow window(DaterDesktopEnvironment());
        window.show();
        if (!dater.text.isEmpty())
            window.readText(dater.text);
        return QApplication::exec();
    }
    Form1 window(DesktopEnvironment(ExecutableFolder()));
    window.show();
    return QApplication::exec();
}
