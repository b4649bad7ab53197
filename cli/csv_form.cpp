// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "csv_form.h"

#include "calendars.h"
#include "feasts.h"
#include "fixed_days.h"

#include <QList>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <optional>

namespace
{

const QString YearColumn = QStringLiteral("annee");
const QString CalendarColumn = QStringLiteral("calendrier");
const QString JulianEasterColumn = QStringLiteral("paques-julien");
const QString IsoDate = QStringLiteral("yyyy-MM-dd");

// RFC 4180 quotes a field only when it holds a comma, a quote or a line break. No field
// written here can: the dates and the year are digits and dashes, and every name is one of
// these words: lower-case letters, digits and hyphens.
constexpr bool IsPlainWord(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word.utf16()[i];
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'))
            return false;
    }
    return !word.isEmpty();
}
constexpr bool EveryWordIsPlain()
{
    return std::ranges::all_of(FeastTable,
                               [](const FeastFacts &facts) { return IsPlainWord(facts.word); }) &&
           std::ranges::all_of(
               CalendarTable,
               [](const CalendarFacts &facts) { return IsPlainWord(facts.fileWord); }) &&
           std::ranges::all_of(FixedDayTable,
                               [](const FixedDayFacts &facts) { return IsPlainWord(facts.word); });
}
static_assert(EveryWordIsPlain());

// A column of days: its word, and the day it names in each tradition among the days asked
// for ("paques" both Easters; "mardi-gras" only the Latin one).
struct Column {
    QStringView word;
    std::array<std::optional<Feast>, EveryTradition.size()> feastOf;
};

// The columns, in their order: the five movable feasts first when the Latin days were not named
// one by one, then the others asked for, in the table's order, each word once; whether the
// Easter in its own numbers stands after the five.
struct Columns {
    QList<Column> first;
    bool ownEaster = false;
    QList<Column> others;
    // The fixed days' columns, after every movable one.
    QList<FixedDay> fixedDays;
};

Columns ColumnsOf(const Selection &selection)
{
    Columns columns;
    const auto add = [&](QList<Column> &to, Feast feast) {
        const FeastFacts &facts = FactsOf(feast);
        for (QList<Column> *list : {&columns.first, &columns.others}) {
            for (Column &column : *list) {
                if (column.word == facts.word) {
                    column.feastOf[static_cast<std::size_t>(facts.tradition)] = feast;
                    return;
                }
            }
        }
        Column column{facts.word, {}};
        column.feastOf[static_cast<std::size_t>(facts.tradition)] = feast;
        to.append(column);
    };
    const bool movableFirst =
        !selection.namedDays && selection.feasts.contains(MovableFeasts.front());
    if (movableFirst) {
        for (const Feast feast : MovableFeasts)
            add(columns.first, feast);
        columns.ownEaster = true;
    }
    for (const Feast feast : selection.feasts)
        add(columns.others, feast);
    columns.fixedDays = selection.fixedDays;
    return columns;
}

QString Header(const Columns &columns)
{
    QString header = YearColumn + u',' + CalendarColumn;
    for (const Column &column : columns.first)
        header += u',' % column.word;
    if (columns.ownEaster)
        header += u',' + JulianEasterColumn;
    for (const Column &column : columns.others)
        header += u',' % column.word;
    for (const FixedDay fixed : columns.fixedDays)
        header += u',' % FactsOf(fixed).word;
    return header + u'\n';
}

QString Field(const Column &column, const FeastDays &days)
{
    const std::optional<Feast> feast = column.feastOf[static_cast<std::size_t>(days.tradition)];
    const std::optional<QDate> day = feast ? days.day(*feast) : std::nullopt;
    return day ? day->toString(IsoDate, QCalendar()) : QString();
}

QString Row(const Columns &columns, const FeastDays &days)
{
    QString row = QString::number(days.year) % u',' % FactsOf(days.calendar).fileWord;
    for (const Column &column : columns.first)
        row += u',' + Field(column, days);
    if (columns.ownEaster) {
        // Easter in its own calendar's numbers, for a calendar whose days are numbered apart.
        row += u',';
        if (FactsOf(days.calendar).civilDayBeside)
            row += days.easter.toString(IsoDate, NumberingOf(days.calendar));
    }
    for (const Column &column : columns.others)
        row += u',' + Field(column, days);
    for (const FixedDay fixed : columns.fixedDays) {
        const std::optional<QDate> day = FixedDayDate(fixed, days.year, days.calendar);
        row += u',' + (day ? day->toString(IsoDate, QCalendar()) : QString());
    }
    return row + u'\n';
}

} // namespace

bool WriteCsvForm(const Selection &selection, const OutputSink &sink)
{
    if (selection.years.isEmpty())
        return true;
    const Columns columns = ColumnsOf(selection);
    PiecedOutput out(sink);
    if (!out.add(Header(columns)))
        return false;
    for (const FeastDays &days : selection.years) {
        if (!out.add(Row(columns, days)))
            return false;
    }
    return out.finish();
}

QString CsvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    return u'"' + quoted.replace(u'"', QStringLiteral("\"\"")) + u'"';
}
