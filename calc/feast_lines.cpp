#include "feast_lines.h"

#include "regional_settings.h"

#include <QStringBuilder>

namespace
{

struct Feast {
    QStringView prefix;
    int daysFromEaster;
};

// The Ascension is five weeks and four days after Easter, Pentecost ten days after the Ascension.
constexpr std::array<Feast, FeastTexts::FeastCount> Feasts{{
    {u"  Le Mardi-Gras ", -47},
    {u"  Le Jour des Cendres ", -46},
    {u"  Pâques ", 0},
    {u"  L'Ascension ", 5 * 7 + 4},
    {u"  La Pentecôte ", 5 * 7 + 4 + 10},
}};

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

std::array<QDate, FeastTexts::FeastCount> FeastDays(QDate easterDay)
{
    std::array<QDate, FeastTexts::FeastCount> days;
    for (std::size_t i = 0; i < Feasts.size(); ++i)
        days[i] = easterDay.addDays(Feasts[i].daysFromEaster);
    return days;
}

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
    texts.year = year;
    texts.feastDays = FeastDays(easter.EasterDay);
    texts.header = HeaderStart % option.CalendarName % HeaderYear % QString::number(year);
    for (std::size_t i = 0; i < Feasts.size(); ++i) {
        const QDate day = texts.feastDays[i];
        // A Julian line writes the day in Julian numbers, then the same day in Gregorian ones.
        QString line = Feasts[i].prefix % FeastVerb(day, today) %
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
