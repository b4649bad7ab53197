// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_print.h"

#include "comput.h"
#include "dater_facts.h"
#include "dater_texts.h"
#include "feasts.h"
#include "fixed_days.h"
#include "regional_settings.h"

#include <QFileInfo>
#include <QPrinter>
#include <QStringBuilder>
#include <QTextDocument>

namespace
{

QString LowerName(Calendar calendar)
{
    return FactsOf(calendar).name.toString().toLower();
}

QString Cell(const QString &text)
{
    return QStringLiteral("<td>") % text.toHtmlEscaped() % QStringLiteral("</td>");
}

QString HeaderCells(const QStringList &titles)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &title : titles)
        row +=
            QStringLiteral("<th align=\"left\">") % title.toHtmlEscaped() % QStringLiteral("</th>");
    return row + QStringLiteral("</tr>");
}

QString Page(const QString &title, const QString &body)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><h2>") %
           title.toHtmlEscaped() % QStringLiteral("</h2>") % body %
           QStringLiteral("</body></html>");
}

const QString TableStart =
    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
const QString TableEnd = QStringLiteral("</table>");

} // namespace

QString MonthPageHtml(int year, int month, Calendar calendar, const QLocale &dates)
{
    const QCalendar numbering = NumberingOf(calendar);
    const Calendar other = calendar == Calendar::Julian ? Calendar::Gregorian : Calendar::Julian;
    const QString title = DaterTexts::MonthTitle.arg(
        numbering.standaloneMonthName(dates, month, year) + u' ' + QString::number(year),
        LowerName(calendar));
    QString body =
        TableStart % HeaderCells({DaterTexts::DayColumn, DaterTexts::WeekdayColumn,
                                  DaterTexts::OtherCalendarColumn.arg(LowerName(other)),
                                  DaterTexts::FeastsColumn, DaterTexts::FixedDaysColumn});
    for (int d = 1; d <= numbering.daysInMonth(month, year); ++d) {
        const QDate day = numbering.dateFromParts(year, month, d);
        body += QStringLiteral("<tr>") % Cell(QString::number(d)) %
                Cell(dates.dayName(day.dayOfWeek())) %
                Cell(LongDateText(day, dates, NumberingOf(other))) %
                Cell(MovableDayNames(FeastsOn(day, calendar)).join(DaterTexts::FeastsBetween)) %
                Cell(FixedDayNames(day, calendar).join(DaterTexts::FeastsBetween)) %
                QStringLiteral("</tr>");
    }
    return Page(title, body + TableEnd);
}

QString AlmanacPageHtml(int year, Calendar calendar, const QLocale &dates)
{
    const QCalendar numbering = NumberingOf(calendar);
    const QString title = DaterTexts::AlmanacTitle.arg(year).arg(LowerName(calendar));
    const Comput comput = ComputOf(qint16(year), calendar);
    QString body = QStringLiteral("<h3>") % DaterTexts::ComputHeading.toHtmlEscaped() %
                   QStringLiteral("</h3>") % TableStart;
    const QList<std::pair<QString, QString>> computRows = {
        {DaterTexts::GoldenNumber, QString::number(comput.goldenNumber)},
        {DaterTexts::Epact,
         comput.epact == 0 ? QStringLiteral("*") : QString::number(comput.epact)},
        {DaterTexts::DominicalLetters, comput.dominicalLetters.text()},
        {DaterTexts::SolarCycle, QString::number(comput.solarCycle)},
        {DaterTexts::Indiction, QString::number(comput.indiction)},
        {DaterTexts::JulianPeriod, QString::number(comput.julianPeriodYear)},
    };
    for (const auto &[label, value] : computRows)
        body += QStringLiteral("<tr>") % Cell(label) % Cell(value) % QStringLiteral("</tr>");
    body += TableEnd;

    // The year's movable and fixed days, day after day.
    body += QStringLiteral("<h3>") % DaterTexts::DaysHeading.toHtmlEscaped() %
            QStringLiteral("</h3>") % TableStart %
            HeaderCells(
                {DaterTexts::ActDayColumn, DaterTexts::FeastsColumn, DaterTexts::FixedDaysColumn});
    const QDate first = numbering.dateFromParts(year, 1, 1);
    const QDate last = numbering.dateFromParts(year, 12, 31);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const QStringList movable = MovableDayNames(FeastsOn(day, calendar));
        const QStringList fixed = FixedDayNames(day, calendar);
        if (movable.isEmpty() && fixed.isEmpty())
            continue;
        body += QStringLiteral("<tr>") % Cell(LongDateText(day, dates, numbering)) %
                Cell(movable.join(DaterTexts::FeastsBetween)) %
                Cell(fixed.join(DaterTexts::FeastsBetween)) % QStringLiteral("</tr>");
    }
    return Page(title, body + TableEnd);
}

void PrintPage(const QString &html, QPrinter *printer)
{
    QTextDocument document;
    document.setHtml(html);
    document.print(printer);
}

bool WritePdf(const QString &html, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QFileInfo(path).completeBaseName());
    PrintPage(html, &printer);
    return QFileInfo(path).size() > 0;
}
