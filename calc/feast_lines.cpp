// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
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

QString FeastLine(Feast feast, const FeastDays &days, QDate today, const QLocale &regional,
                  QLocale::FormatType civilForm)
{
    const QDate day = days.day(feast);
    QString line = FactsOf(feast).linePrefix % FeastVerb(day, today) %
                   regional.toString(day, QLocale::LongFormat, NumberingOf(days.calendar));
    if (IsNumberedApart(days.calendar)) {
        const QString civil = civilForm == QLocale::ShortFormat ? ShortDateText(day, regional)
                                                                : regional.toString(day, civilForm);
        line += u"  (" % civil % u')';
    }
    return line;
}

FeastTexts FeastLines(const FeastDays &days, QDate today, const QLocale &regional)
{
    FeastTexts texts;
    texts.days = days;
    texts.header =
        HeaderStart % FactsOf(days.calendar).name % HeaderYear % QString::number(days.year);
    for (std::size_t i = 0; i < MovableFeasts.size(); ++i)
        texts.feastLines[i] = FeastLine(MovableFeasts[i], days, today, regional);
    if (IsNumberedApart(days.calendar))
        texts.status =
            JulianStatusStart % QString::number(JulianLag(days.easter)) % JulianStatusEnd;
    return texts;
}
