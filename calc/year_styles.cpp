// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "year_styles.h"

#include "easter_date.h"

#include <QLocale>

namespace
{

// The real day the year `writtenYear` of `style` begins on.
QDate FirstDayOfStyleYear(int writtenYear, YearStyle style, Calendar calendar)
{
    const YearStyleFacts &facts = FactsOf(style);
    const QCalendar numbering = NumberingOf(calendar);
    switch (facts.start) {
    case YearStart::SameYear:
        return QDate(writtenYear, facts.startMonth, facts.startDay, numbering);
    case YearStart::YearBefore:
        return QDate(writtenYear - 1, facts.startMonth, facts.startDay, numbering);
    case YearStart::Easter:
        return ComputeEasterDate(static_cast<qint16>(writtenYear), calendar)
            .EasterDay.addDays(facts.easterOffset);
    }
    Q_UNREACHABLE();
    return QDate();
}

} // namespace

std::optional<YearStyle> YearStyleNamed(QStringView word)
{
    for (const YearStyleFacts &facts : YearStyleTable) {
        if (facts.word == word)
            return facts.style;
    }
    return std::nullopt;
}

StyleYearSpan SpanOfStyleYear(int writtenYear, YearStyle style, Calendar calendar)
{
    return {FirstDayOfStyleYear(writtenYear, style, calendar),
            FirstDayOfStyleYear(writtenYear + 1, style, calendar).addDays(-1)};
}

QList<QDate> DaysInStyle(int day, int month, int writtenYear, YearStyle style, Calendar calendar)
{
    const StyleYearSpan span = SpanOfStyleYear(writtenYear, style, calendar);
    const QCalendar numbering = NumberingOf(calendar);
    // Every style's year begins within a year of the 1 January of its number, so a day and month
    // it names lie in that year, the one before or the one after.
    QList<QDate> days;
    for (int year = writtenYear - 1; year <= writtenYear + 1; ++year) {
        const QDate candidate(year, month, day, numbering);
        if (candidate.isValid() && candidate >= span.first && candidate <= span.last)
            days.append(candidate);
    }
    return days;
}

int YearInStyle(QDate day, YearStyle style, Calendar calendar)
{
    const int year = day.year(NumberingOf(calendar));
    if (day >= FirstDayOfStyleYear(year + 1, style, calendar))
        return year + 1;
    if (day >= FirstDayOfStyleYear(year, style, calendar))
        return year;
    return year - 1;
}

QString DualYearNumbers(int earlier, int later)
{
    constexpr int Century = 100;
    const QString laterText = earlier / Century == later / Century
                                  ? QStringLiteral("%1").arg(later % Century, 2, 10, QChar(u'0'))
                                  : QString::number(later);
    return QString::number(earlier) + u'/' + laterText;
}

QString DualYearText(QDate day, YearStyle style, Calendar calendar)
{
    const QCalendar numbering = NumberingOf(calendar);
    static const QLocale French(QLocale::French, QLocale::France);
    const QString dayAndMonth = French.toString(day, QStringLiteral("d MMMM"), numbering);
    const int styleYear = YearInStyle(day, style, calendar);
    const int newStyleYear = day.year(numbering);
    if (styleYear == newStyleYear)
        return dayAndMonth + u' ' + QString::number(styleYear);
    return dayAndMonth + u' ' +
           DualYearNumbers(qMin(styleYear, newStyleYear), qMax(styleYear, newStyleYear));
}
