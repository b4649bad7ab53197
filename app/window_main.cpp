// The window's start, in a module of its own (modules/dorvix-window.so beside the executable): only
// the window loads Qt's GUI libraries, so the command line starts as fast as Qt Core allows.
#include "form1.h"

#include <QApplication>

extern "C" Q_DECL_EXPORT int DorvixWindowMain(int &argc, char **argv)
{
    QApplication app(argc, argv);
    // Lets the desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVIX_APP_ID));
    Form1 window;
    window.show();
    return app.exec();
}
