#pragma once

// A desktop that tests control: French (France) settings, a clock stopped on a given day, a
// program folder that does not exist (so no help document), and no viewer or beep.

#include "form1.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QTime>

inline Form1Environment FixedEnvironment(QDate today)
{
    const QDateTime now(today, QTime(12, 0));
    return {
        QLocale(QLocale::French, QLocale::France),
        [now] { return now; },
        QDir::temp().filePath(QStringLiteral("dorvix-no-program-folder")),
        [](const QString &) {},
        [] {},
    };
}
