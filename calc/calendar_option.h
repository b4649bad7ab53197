#pragma once

#include <QString>
#include <QtGlobal>

// The calendar chosen for a run: its name as shown to the user and the two constants of the
// Gauss formula as the window's explanation gives them.
struct CalendarOption {
    QString CalendarName;
    quint8 M = 0;
    quint8 N = 0;
};

inline const QString GregorianName = QStringLiteral("Grégorien");
inline const QString JulianName = QStringLiteral("Julien");

inline CalendarOption GregorianOption()
{
    return {GregorianName, 24, 5};
}
inline CalendarOption JulianOption()
{
    return {JulianName, 15, 6};
}

inline bool IsJulian(const CalendarOption &option)
{
    return option.CalendarName == JulianName;
}
