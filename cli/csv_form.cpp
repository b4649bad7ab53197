// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "csv_form.h"

#include "calendar_option.h"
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
// these words.
constexpr bool IsPlainWord(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word.utf16()[i];
        if (!((c >= u'a' && c <= u'z') || c == u'-'))
            return false;
    }
    return !word.isEmpty();
}
constexpr bool EveryWordIsPlain()
{
    return std::ranges::all_of(
               FeastTable, [](const FeastFacts &facts) { return IsPlainWord(facts.uidWord); }) &&
           std::ranges::all_of(CalendarTable, [](const CalendarFacts &facts) {
               return IsPlainWord(facts.fileWord);
           });
}
static_assert(EveryWordIsPlain());

// The days asked for beyond the five movable feasts, in date order.
QList<Feast> OtherFeasts(std::span<const Feast> feasts)
{
    QList<Feast> others;
    for (const Feast feast : feasts) {
        if (PositionOf(feast, MovableFeasts) == MovableFeasts.size())
            others.append(feast);
    }
    return others;
}

} // namespace

QString CsvForm(const Selection &selection)
{
    if (selection.years.isEmpty())
        return {};
    const QList<Feast> others = OtherFeasts(selection.feasts);
    const QCalendar civil;

    QString out = YearColumn + u',' + CalendarColumn;
    for (const Feast feast : MovableFeasts)
        out += u',' % FactsOf(feast).uidWord;
    out += u',' + JulianEasterColumn;
    for (const Feast feast : others)
        out += u',' % FactsOf(feast).uidWord;
    out += u'\n';

    for (const FeastDays &days : selection.years) {
        out += QString::number(days.year) % u',' % FactsOf(days.calendar).fileWord;
        for (const Feast feast : MovableFeasts)
            out += u',' + days.day(feast).toString(IsoDate, civil);
        // Easter in its own calendar's numbers, for a calendar numbered apart.
        out += u',';
        if (IsNumberedApart(days.calendar))
            out += days.easter.toString(IsoDate, NumberingOf(days.calendar));
        for (const Feast feast : others)
            out += u',' + days.day(feast).toString(IsoDate, civil);
        out += u'\n';
    }
    return out;
}
