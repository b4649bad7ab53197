// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "csv_form.h"

#include "calendars.h"
#include "feasts.h"

#include <QList>
#include <QStringBuilder>

#include <algorithm>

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
           std::ranges::all_of(CalendarTable, [](const CalendarFacts &facts) {
               return IsPlainWord(facts.fileWord);
           });
}
static_assert(EveryWordIsPlain());

// The days of the columns, in their order: the five movable feasts first unless the days were
// named one by one, then the others asked for, in the table's order; whether the Easter in
// its own numbers stands after the five.
struct Columns {
    QList<Feast> first;
    bool ownEaster = true;
    QList<Feast> others;
};

Columns ColumnsOf(const Selection &selection)
{
    if (selection.namedDays)
        return {{}, false, selection.feasts};
    Columns columns{{MovableFeasts.begin(), MovableFeasts.end()}, true, {}};
    for (const Feast feast : selection.feasts) {
        if (PositionOf(feast, MovableFeasts) == MovableFeasts.size())
            columns.others.append(feast);
    }
    return columns;
}

QString Header(const Columns &columns)
{
    QString header = YearColumn + u',' + CalendarColumn;
    for (const Feast feast : columns.first)
        header += u',' % FactsOf(feast).word;
    if (columns.ownEaster)
        header += u',' + JulianEasterColumn;
    for (const Feast feast : columns.others)
        header += u',' % FactsOf(feast).word;
    return header + u'\n';
}

QString Field(Feast feast, const FeastDays &days)
{
    const std::optional<QDate> day = days.day(feast);
    return day ? day->toString(IsoDate, QCalendar()) : QString();
}

QString Row(const Columns &columns, const FeastDays &days)
{
    QString row = QString::number(days.year) % u',' % FactsOf(days.calendar).fileWord;
    for (const Feast feast : columns.first)
        row += u',' + Field(feast, days);
    if (columns.ownEaster) {
        // Easter in its own calendar's numbers, for a calendar whose days are numbered apart.
        row += u',';
        if (FactsOf(days.calendar).civilDayBeside)
            row += days.easter.toString(IsoDate, NumberingOf(days.calendar));
    }
    for (const Feast feast : columns.others)
        row += u',' + Field(feast, days);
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
