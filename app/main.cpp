#include "command_line.h"
#include "face_choice.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Chosen before any application object: the command line never connects to a display.
    const QStringList arguments = ProgramArguments(argc, argv);
    if (!IsWindowUse(arguments))
        return RunCommandLine(arguments);
    if (!IsDisplayNamed(arguments))
        return ReportNoDisplay();

    QApplication app(argc, argv);
    // Lets the desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVIX_APP_ID));
    Form1 window;
    window.show();
    return app.exec();
}
