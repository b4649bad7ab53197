// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "table_form.h"

#include "cli_texts.h"
#include "feasts.h"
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
constexpr std::size_t DatesPerLine = 5;

// The year (or nothing, on a year's next lines), then one column per feast.
using Row = QStringList;

// The feasts of each line of a year, in date order.
using FeastLineList = QList<std::span<const Feast>>;

// The feasts in lines of at most DatesPerLine.
FeastLineList FeastLinesOf(std::span<const Feast> feasts)
{
    FeastLineList lines;
    for (std::size_t at = 0; at < feasts.size(); at += DatesPerLine)
        lines.append(feasts.subspan(at, std::min(DatesPerLine, feasts.size() - at)));
    return lines;
}

void AddHeadingRows(const FeastLineList &lines, QList<Row> &rows)
{
    for (qsizetype line = 0; line < lines.size(); ++line) {
        Row row{line == 0 ? CliTexts::TableYearHeading : QString()};
        for (const Feast feast : lines[line])
            row.append(FactsOf(feast).heading.toString());
        rows.append(row);
    }
}

void AddYearRows(const FeastDays &days, const FeastLineList &lines, const QLocale &regional,
                 QList<Row> &rows)
{
    for (qsizetype line = 0; line < lines.size(); ++line) {
        Row row{line == 0 ? QString::number(days.year) : QString()};
        for (const Feast feast : lines[line])
            row.append(ShortDateText(days.day(feast), regional));
        rows.append(row);
    }
}

// Every column as wide as its widest cell; the last cell of a row is not padded.
QString AlignedRows(const QList<Row> &rows)
{
    QList<qsizetype> widths;
    for (const Row &row : rows) {
        if (widths.size() < row.size())
            widths.resize(row.size(), 0);
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    QString out;
    for (const Row &row : rows) {
        for (qsizetype column = 0; column < row.size() - 1; ++column)
            out += row[column].leftJustified(widths[column]) + ColumnGap;
        out += row.last() + u'\n';
    }
    return out;
}

// One calendar's section: its title, the heading rows, the rows of its years.
QString Section(const Selection &selection, Calendar calendar)
{
    const FeastLineList lines = FeastLinesOf(selection.feasts);
    QList<Row> rows;
    rows.reserve((selection.years.size() + 1) * lines.size());
    AddHeadingRows(lines, rows);
    for (const FeastDays &days : selection.years) {
        if (days.calendar == calendar)
            AddYearRows(days, lines, selection.regional, rows);
    }
    return FactsOf(calendar).tableTitle % u'\n' % AlignedRows(rows);
}

} // namespace

QString TableForm(const Selection &selection)
{
    if (selection.years.isEmpty())
        return {};
    QString out;
    for (const Calendar calendar : selection.calendars) {
        if (!out.isEmpty())
            out += u'\n';
        out += Section(selection, calendar);
    }
    return out;
}
