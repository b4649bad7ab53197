// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "table_form.h"

#include "cli_texts.h"
#include "feast_lines.h"
#include "feasts.h"
#include "fixed_days.h"
#include "regional_settings.h"

#include <QList>
#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <span>

namespace
{

const QString ColumnGap = QStringLiteral("  ");
// The year and five short dates fit in 80 columns; more dates go on the year's next lines.
constexpr qsizetype DatesPerLine = 5;
// Up to two lines of dates a year, the days stand in columns; more, each has a line.
constexpr qsizetype MostColumnDays = 2 * DatesPerLine;
// The heading of the days' names in a table of one line per day.
const QString DayHeading = QStringLiteral("Fête");

// The year (or nothing, on a year's next lines), then one cell per column.
using Row = QStringList;

// The feasts of each line of a year, in the table's order.
using DateLines = QList<QList<Feast>>;

// The feasts in lines of at most DatesPerLine.
DateLines DateLinesOf(const QList<Feast> &feasts)
{
    DateLines lines;
    for (qsizetype at = 0; at < feasts.size(); at += DatesPerLine)
        lines.append(feasts.mid(at, DatesPerLine));
    return lines;
}

QList<Row> HeadingRows(const DateLines &lines, int year)
{
    QList<Row> rows;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        Row row{line == 0 ? CliTexts::TableYearHeading : QString()};
        for (const Feast feast : lines[line]) {
            const Era *era = EraOf(FactsOf(feast), year);
            row.append((era ? *era : FactsOf(feast).eras[0]).names.heading.toString());
        }
        rows.append(row);
    }
    return rows;
}

QString ShortDate(Feast feast, const FeastDays &days, const QLocale &regional)
{
    const std::optional<QDate> day = days.day(feast);
    return day ? ShortDateText(*day, regional) : QString();
}

QList<Row> YearRows(const FeastDays &days, const DateLines &lines, const QLocale &regional)
{
    QList<Row> rows;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        Row row{line == 0 ? QString::number(days.year) : QString()};
        for (const Feast feast : lines[line])
            row.append(ShortDate(feast, days, regional));
        rows.append(row);
    }
    return rows;
}

void Widen(QList<qsizetype> &widths, const QList<Row> &rows)
{
    for (const Row &row : rows) {
        if (widths.size() < row.size())
            widths.resize(row.size(), 0);
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
}

// One calendar's section in columns: the widths are those of every year's cells, so the years
// are read once for them and once to be written.
bool ColumnSection(const Selection &selection, Calendar calendar, const QList<Feast> &feasts,
                   PiecedOutput &out)
{
    const DateLines lines = DateLinesOf(feasts);
    // The headings of the names of the first year shown.
    int firstYear = 0;
    QList<qsizetype> widths;
    for (const FeastDays &days : selection.years) {
        if (days.calendar != calendar)
            continue;
        if (!firstYear)
            firstYear = days.year;
        Widen(widths, YearRows(days, lines, selection.regional));
    }
    const QList<Row> headings = HeadingRows(lines, firstYear);
    Widen(widths, headings);
    if (!out.add(QString(FactsOf(calendar).tableTitle % u'\n' % AlignedRows(headings, widths))))
        return false;
    for (const FeastDays &days : selection.years) {
        if (days.calendar == calendar &&
            !out.add(AlignedRows(YearRows(days, lines, selection.regional), widths)))
            return false;
    }
    return true;
}

// The widest name a day of the selection can bear, in any era.
qsizetype NameWidth(const QList<Feast> &feasts, const QList<FixedDay> &fixedDays)
{
    qsizetype width = DayHeading.size();
    for (const Feast feast : feasts) {
        const FeastFacts &facts = FactsOf(feast);
        for (std::size_t i = 0; i < facts.eraCount; ++i)
            width = std::max(width, facts.eras[i].names.summary.size());
    }
    for (const FixedDay fixed : fixedDays)
        width = std::max(width, SummaryName(FactsOf(fixed)).size());
    return width;
}

// One calendar's section of one line per day, the fixed days among the movable ones in the
// order of their dates: every width is known from the tables.
bool DayLineSection(const Selection &selection, Calendar calendar, const QList<Feast> &feasts,
                    PiecedOutput &out)
{
    const QList<qsizetype> widths{CliTexts::TableYearHeading.size(),
                                  NameWidth(feasts, selection.fixedDays)};
    const QList<Row> headings{{CliTexts::TableYearHeading, DayHeading, QStringLiteral("Date")}};
    if (!out.add(QString(FactsOf(calendar).tableTitle % u'\n' % AlignedRows(headings, widths))))
        return false;
    for (const FeastDays &days : selection.years) {
        if (days.calendar != calendar)
            continue;
        QList<std::pair<QDate, Row>> dated;
        for (const Feast feast : KeptInDateOrder(feasts, days)) {
            dated.append({*days.day(feast),
                          {QString(), days.era(feast)->names.summary.toString(),
                           ShortDate(feast, days, selection.regional)}});
        }
        for (const FixedDay fixed : selection.fixedDays) {
            if (const std::optional<QDate> day = FixedDayDate(fixed, days.year, calendar))
                dated.append({*day,
                              {QString(), SummaryName(FactsOf(fixed)),
                               ShortDateText(*day, selection.regional)}});
        }
        std::stable_sort(dated.begin(), dated.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<Row> rows;
        for (auto &[day, row] : dated) {
            if (rows.isEmpty())
                row[0] = QString::number(days.year);
            rows.append(row);
        }
        if (!out.add(AlignedRows(rows, widths)))
            return false;
    }
    return true;
}

// Below a calendar's section of days named one by one, why some have no date in some of its
// years: each reason once, in the order it is first met.
QString AbsenceNotes(const Selection &selection, Calendar calendar, const QList<Feast> &feasts)
{
    if (!selection.namedDays)
        return QString();
    QStringList notes;
    for (const FeastDays &days : selection.years) {
        if (days.calendar != calendar)
            continue;
        for (const Feast feast : feasts) {
            const std::optional<QString> absence = AbsenceLine(feast, days);
            if (absence && !notes.contains(*absence))
                notes.append(*absence);
        }
    }
    return notes.isEmpty() ? QString() : notes.join(u'\n') + u'\n';
}

} // namespace

bool WriteTableForm(const Selection &selection, const OutputSink &sink)
{
    if (selection.years.isEmpty())
        return true;
    PiecedOutput out(sink);
    bool first = true;
    for (const Calendar calendar : selection.calendars) {
        if (!first && !out.add(u"\n"))
            return false;
        first = false;
        // Each calendar's days are those of its cycle: in columns when they are few.
        const QList<Feast> feasts = selection.feastsOf(calendar);
        const auto section = feasts.size() <= MostColumnDays && selection.fixedDays.isEmpty()
                                 ? ColumnSection
                                 : DayLineSection;
        if (!section(selection, calendar, feasts, out) ||
            !out.add(AbsenceNotes(selection, calendar, feasts)))
            return false;
    }
    return out.finish();
}

QString AlignedRows(const QList<QStringList> &rows, const QList<qsizetype> &widths)
{
    QString out;
    for (const Row &row : rows) {
        QString line;
        for (qsizetype column = 0; column < row.size() - 1; ++column)
            line += row[column].leftJustified(widths[column]) + ColumnGap;
        line += row.last();
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u'\n';
    }
    return out;
}
