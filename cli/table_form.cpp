#include "table_form.h"

#include "cli_texts.h"
#include "feasts.h"
#include "regional_settings.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <span>

namespace
{

const QString ColumnGap = QStringLiteral("  ");

// The year, then one column per feast.
using Row = QStringList;

Row HeadingRow(std::span<const Feast> feasts)
{
    Row row{CliTexts::TableYearHeading};
    for (const Feast feast : feasts)
        row.append(FactsOf(feast).heading.toString());
    return row;
}

Row YearRow(const FeastDays &days, std::span<const Feast> feasts, const QLocale &regional)
{
    Row row{QString::number(days.year)};
    for (const Feast feast : feasts)
        row.append(ShortDateText(days.day(feast), regional));
    return row;
}

// Every column as wide as its widest cell; the last one is not padded.
QString AlignedRows(const QList<Row> &rows)
{
    const qsizetype columns = rows.first().size();
    QList<qsizetype> widths(columns, 0);
    for (const Row &row : rows) {
        for (qsizetype column = 0; column < columns; ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    QString out;
    for (const Row &row : rows) {
        for (qsizetype column = 0; column < columns - 1; ++column)
            out += row[column].leftJustified(widths[column]) + ColumnGap;
        out += row[columns - 1] + u'\n';
    }
    return out;
}

} // namespace

QString TableForm(const Selection &selection)
{
    if (selection.years.isEmpty())
        return {};
    QList<Row> rows;
    rows.reserve(selection.years.size() + 1);
    rows.append(HeadingRow(MovableFeasts));
    for (const FeastDays &days : selection.years)
        rows.append(YearRow(days, MovableFeasts, selection.regional));
    const QString &title =
        IsJulian(selection.option) ? CliTexts::TableTitleJulian : CliTexts::TableTitleGregorian;
    return title + u'\n' + AlignedRows(rows);
}
