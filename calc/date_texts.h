#pragma once

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>

// The Julian calendar, built once: constructing a QCalendar looks it up by name.
const QCalendar &JulianCalendar();

// Long and short date forms of the regional settings. `numbering` chooses the calendar whose
// day, month and year numbers are written; the weekday is always the real day's.
QString LongDateText(QDate day, const QLocale &regional, QCalendar numbering = QCalendar());
QString ShortDateText(QDate day, const QLocale &regional, QCalendar numbering = QCalendar());
