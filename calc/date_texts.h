#pragma once

#include "calendar_option.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>

// Long and short date forms of the regional settings. `numbering` chooses the calendar whose
// day, month and year numbers are written; the weekday is always the real day's.
QString LongDateText(QDate day, const QLocale &regional, QCalendar numbering = QCalendar());
QString ShortDateText(QDate day, const QLocale &regional, QCalendar numbering = QCalendar());
