#include "date_texts.h"

const QCalendar &JulianCalendar()
{
    static const QCalendar julian(QCalendar::System::Julian);
    return julian;
}

QString LongDateText(QDate day, const QLocale &regional, QCalendar numbering)
{
    return regional.toString(day, QLocale::LongFormat, numbering);
}

QString ShortDateText(QDate day, const QLocale &regional, QCalendar numbering)
{
    return regional.toString(day, QLocale::ShortFormat, numbering);
}
