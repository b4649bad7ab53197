#include "table_form.h"

#include "cli_texts.h"
#include "regional_settings.h"

#include <QList>

#include <algorithm>
#include <array>

namespace
{

constexpr int ColumnCount = 1 + FeastTexts::FeastCount;
const QString ColumnGap = QStringLiteral("  ");

using Row = std::array<QString, ColumnCount>;

Row HeadingRow()
{
    Row row;
    row[0] = CliTexts::TableYearHeading;
    std::copy(std::begin(CliTexts::TableFeastHeadings), std::end(CliTexts::TableFeastHeadings),
              row.begin() + 1);
    return row;
}

Row YearRow(const FeastTexts &texts, const QLocale &regional)
{
    Row row;
    row[0] = QString::number(texts.year);
    for (int i = 0; i < FeastTexts::FeastCount; ++i)
        row[i + 1] = ShortDateText(texts.feastDays[i], regional);
    return row;
}

// Every column as wide as its widest cell; the last one is not padded.
QString AlignedRows(const QList<Row> &rows)
{
    std::array<qsizetype, ColumnCount> widths{};
    for (const Row &row : rows) {
        for (int column = 0; column < ColumnCount; ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    QString out;
    for (const Row &row : rows) {
        for (int column = 0; column < ColumnCount - 1; ++column)
            out += row[column].leftJustified(widths[column]) + ColumnGap;
        out += row[ColumnCount - 1] + u'\n';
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
    rows.append(HeadingRow());
    for (const FeastTexts &texts : selection.years)
        rows.append(YearRow(texts, selection.regional));
    const QString &title =
        IsJulian(selection.option) ? CliTexts::TableTitleJulian : CliTexts::TableTitleGregorian;
    return title + u'\n' + AlignedRows(rows);
}
