#include "feast_lines.h"

#include "regional_settings.h"

#include <QStringBuilder>

namespace
{

const QString HeaderStart = QStringLiteral("Calendrier ");
const QString HeaderYear = QStringLiteral(" - Année :  ");
const QString JulianStatusStart =
    QStringLiteral(" Pour les calculs dans le Calendrier Julien, la correspondance avec le "
                   "Grégorien est indiquée entre parenthèses, soit ");
const QString JulianStatusEnd = QStringLiteral(" jours plus tard.");

// How many days the Gregorian numbering of `day` runs ahead of its Julian numbering.
qint64 JulianLag(QDate day)
{
    const QCalendar::YearMonthDay julian = JulianCalendar().partsFromDate(day);
    return QDate(julian.year, julian.month, julian.day).daysTo(day);
}

} // namespace

QString FeastVerb(QDate feastDay, QDate today)
{
    if (feastDay == today)
        return QStringLiteral("est le ");
    return feastDay < today ? QStringLiteral("était le ") : QStringLiteral("sera le ");
}

FeastTexts FeastLines(const CalendarOption &option, qint16 year, const EasterResult &easter,
                      QDate today, const QLocale &regional)
{
    const bool julian = IsJulian(option);
    const QCalendar numbering = julian ? JulianCalendar() : QCalendar();

    FeastTexts texts;
    texts.days = {year, option.calendar, easter.EasterDay};
    texts.header = HeaderStart % option.CalendarName % HeaderYear % QString::number(year);
    for (std::size_t i = 0; i < MovableFeasts.size(); ++i) {
        const Feast feast = MovableFeasts[i];
        const QDate day = texts.days.day(feast);
        // A Julian line writes the day in Julian numbers, then the same day in Gregorian ones.
        QString line = FactsOf(feast).linePrefix % FeastVerb(day, today) %
                       regional.toString(day, QLocale::LongFormat, numbering);
        if (julian)
            line += u"  (" % ShortDateText(day, regional) % u')';
        texts.feastLines[i] = line;
    }
    if (julian)
        texts.status =
            JulianStatusStart % QString::number(JulianLag(easter.EasterDay)) % JulianStatusEnd;
    return texts;
}
