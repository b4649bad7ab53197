#include "form1.h"
#include "qt_translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallQtTranslation(app);
    // Lets the desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVIX_APP_ID));
    Form1 window;
    window.show();
    return app.exec();
}
