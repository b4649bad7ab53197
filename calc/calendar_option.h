// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QCalendar>
#include <QString>
#include <QtGlobal>

// The years the program accepts, both included. The Gregorian century constants and the
// Gauss exceptions are only checked for this range.
inline constexpr qint16 FirstYear = 1950;
inline constexpr qint16 LastYear = 2100;

// The two calendars the program computes Easter in.
enum class Calendar { Gregorian, Julian };

// The calendar chosen for a run: which one it is, its name as shown to the user and the two
// constants of the Gauss formula as the window's explanation gives them.
struct CalendarOption {
    QString CalendarName;
    quint8 M = 0;
    quint8 N = 0;
    Calendar calendar = Calendar::Gregorian;
};

inline const QString GregorianName = QStringLiteral("Grégorien");
inline const QString JulianName = QStringLiteral("Julien");

inline CalendarOption GregorianOption()
{
    return {GregorianName, 24, 5, Calendar::Gregorian};
}
inline CalendarOption JulianOption()
{
    return {JulianName, 15, 6, Calendar::Julian};
}

inline CalendarOption OptionOf(Calendar calendar)
{
    return calendar == Calendar::Julian ? JulianOption() : GregorianOption();
}

inline bool IsJulian(const CalendarOption &option)
{
    return option.calendar == Calendar::Julian;
}

// The Julian calendar, whose day, month and year numbers a Julian result is written in.
inline QCalendar JulianCalendar()
{
    return QCalendar(QCalendar::System::Julian);
}
