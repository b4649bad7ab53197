// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "outcome_check.h"

#include "calendars.h"
#include "expected_texts.h"
#include "reference_easter.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <vector>

namespace
{

const QString JulianStatus =
    QStringLiteral(" Pour les calculs dans le Calendrier Julien, la correspondance avec le "
                   "Grégorien est indiquée entre parenthèses, soit %1 jours plus tard.");

const std::vector<Expected::Feast> Feasts = Expected::MovableFeasts();

// Weekday, an optional comma, day, month name and four-digit year, as every long form we meet
// writes them ("dimanche 12 avril 2009", "dimanche, 12 avril 2009", "Sunday, 12 April 2009").
const QRegularExpression &LongDatePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\S+?),? ([1-9]|[12][0-9]|3[01]) (\\S+) ([0-9]{4})$"));
    return pattern;
}

int MonthNumber(const QString &name, const QLocale &regional)
{
    for (int month = 1; month <= 12; ++month) {
        if (regional.monthName(month, QLocale::LongFormat) == name)
            return month;
    }
    return 0;
}

// The regional short form of the (Gregorian) day, its year always in four digits: Qt's own short
// form where that has four, or the same with the year cut back to two where Qt's has two.
bool IsFourDigitShortDate(const QString &text, QDate day, const QLocale &regional)
{
    const QString year = QString::number(day.year());
    if (year.size() != 4 || text.count(year) != 1)
        return false;
    const QString own = regional.toString(day, QLocale::ShortFormat);
    return text == own || QString(text).replace(year, year.right(2)) == own;
}

QString CheckRejection(const QString &typed, const Rejection &rejection)
{
    if (rejection.title != Expected::RejectionTitle)
        return QStringLiteral("rejection title");
    if (rejection.message != Expected::RejectionMessage(typed))
        return QStringLiteral("rejection message does not echo the text");
    return {};
}

// One feast line: prefix, verb, long date and, for the Julian calendar, "  (short date)".
// Returns the real day it names, or an invalid date with `problem` set.
QDate CheckLine(const QString &line, const Expected::Feast &feast, bool julian, QDate today,
                const QLocale &regional, QString &problem)
{
    const QString prefix = QString::fromUtf16(feast.linePrefix);
    if (!line.startsWith(prefix)) {
        problem = QStringLiteral("line prefix");
        return {};
    }
    QString rest = line.mid(prefix.size());
    QString parenthesis;
    if (julian) {
        const qsizetype open = rest.lastIndexOf(QStringLiteral("  ("));
        if (open < 0 || !rest.endsWith(u')')) {
            problem = QStringLiteral("Julian line without its Gregorian date");
            return {};
        }
        parenthesis = rest.mid(open + 3, rest.size() - open - 4);
        rest.truncate(open);
    }
    const qsizetype verbEnd = rest.indexOf(QStringLiteral(" le ")) + 4;
    const QString verb = rest.left(verbEnd);
    const QRegularExpressionMatch date = LongDatePattern().match(rest.mid(verbEnd));
    if (verbEnd < 4 || !date.hasMatch()) {
        problem = QStringLiteral("line shape");
        return {};
    }
    const QCalendar numbering = julian ? JulianCalendar() : QCalendar();
    const int month = MonthNumber(date.captured(3), regional);
    const QDate day(date.captured(4).toInt(), month, date.captured(2).toInt(), numbering);
    if (!day.isValid()) {
        problem = QStringLiteral("line names no date");
        return {};
    }
    if (date.captured(1) != regional.dayName(feast.weekday, QLocale::LongFormat) ||
        day.dayOfWeek() != feast.weekday) {
        problem = QStringLiteral("weekday");
        return {};
    }
    if (verb != Expected::Verb(day, today)) {
        problem = QStringLiteral("verb");
        return {};
    }
    if (julian && !IsFourDigitShortDate(parenthesis, day, regional)) {
        problem = QStringLiteral("Gregorian date in parentheses");
        return {};
    }
    return day;
}

QString CheckComputed(const CalendarOption &option, QDate today, const QLocale &regional,
                      const FeastTexts &texts)
{
    const bool julian = IsJulian(option);
    const QString headerStart =
        QStringLiteral("Calendrier ") + option.CalendarName + QStringLiteral(" - Année :  ");
    if (!texts.header.startsWith(headerStart))
        return QStringLiteral("header");
    bool plainYear = false;
    const QString yearText = texts.header.mid(headerStart.size());
    const int year = yearText.toInt(&plainYear);
    if (!plainYear || yearText != QString::number(year) || year < WindowYears.first ||
        year > WindowYears.last)
        return QStringLiteral("header year");

    std::array<QDate, 5> days;
    for (std::size_t i = 0; i < Feasts.size(); ++i) {
        QString problem;
        days[i] = CheckLine(texts.feastLines[i], Feasts[i], julian, today, regional, problem);
        if (!days[i].isValid())
            return problem + QStringLiteral(" in line ") + QString::number(i + 1);
    }
    const QDate easter = days[2];
    for (std::size_t i = 0; i < Feasts.size(); ++i) {
        if (easter.daysTo(days[i]) != Feasts[i].daysFromEaster)
            return QStringLiteral("feast offset in line ") + QString::number(i + 1);
    }
    if (easter != ReferenceEaster(year, julian))
        return QStringLiteral("Easter day");

    if (julian != texts.status.has_value())
        return QStringLiteral("status text present iff Julian");
    if (julian && *texts.status != JulianStatus.arg(year == 2100 ? 14 : 13))
        return QStringLiteral("status text");
    return {};
}

} // namespace

QString CheckOutcome(const QString &typed, const CalendarOption &option, QDate today,
                     const QLocale &regional, const CalculationOutcome &outcome)
{
    if (const auto *rejection = std::get_if<Rejection>(&outcome))
        return CheckRejection(typed, *rejection);
    const bool anyDigit =
        std::any_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!anyDigit)
        return QStringLiteral("a text without digits was accepted");
    return CheckComputed(option, today, regional, std::get<FeastTexts>(outcome));
}
