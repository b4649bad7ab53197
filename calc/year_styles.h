// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The styles of the year: the day on which a document's year begins. Before the edict of
// Roussillon (1564, applied from 1567) a year written in France often began at Easter (the
// kingdom's usage), at Noël, or on 25 March; the same day then bears another year than ours, and
// in the style de Pâques some days occur twice in one year, or not at all. Each style is
// described once in its row of YearStyleTable.

#include "calendars.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

enum class YearStyle {
    // 1 January: today's count, the "nouveau style".
    Circoncision,
    // Easter Day, the year's beginning moving with Easter.
    Paques,
    // Holy Saturday, as some places began the style de Pâques with the blessing of the candle.
    PaquesSamedi,
    // 25 December before 1 January.
    Noel,
    // 25 March after 1 January: the Florentine style.
    Annonciation,
    // 25 March before 1 January: the Pisan style, a year ahead of the Florentine one.
    Pisan,
};

// Where a style's year begins, counted from the 1 January of the same number.
enum class YearStart {
    // On the given day and month of the same year (1 January, 25 March: Florentine).
    SameYear,
    // On the given day and month of the year before (25 December, 25 March: Pisan).
    YearBefore,
    // On the Easter of the same year, moved by `easterOffset` days.
    Easter,
};

struct YearStyleFacts {
    YearStyle style;
    // Its word on the command line: plain lower-case ASCII, never to change.
    QStringView word;
    // Its name in the answers: "style de Pâques".
    QStringView name;
    // When its year begins, as the answers explain it.
    QStringView beginning;
    YearStart start;
    // For SameYear and YearBefore: the day and month the year begins on.
    int startMonth;
    int startDay;
    // For Easter: the days from Easter Day to the year's first day.
    int easterOffset;
};

inline constexpr std::array<YearStyleFacts, 6> YearStyleTable{{
    {YearStyle::Circoncision, u"circoncision", u"style de la Circoncision",
     u"l'année commence le 1er janvier", YearStart::SameYear, 1, 1, 0},
    {YearStyle::Paques, u"paques", u"style de Pâques", u"l'année commence le jour de Pâques",
     YearStart::Easter, 0, 0, 0},
    {YearStyle::PaquesSamedi, u"paques-samedi", u"style de Pâques au Samedi saint",
     u"l'année commence le Samedi saint, veille de Pâques", YearStart::Easter, 0, 0, -1},
    {YearStyle::Noel, u"noel", u"style de Noël",
     u"l'année commence le 25 décembre qui précède le 1er janvier", YearStart::YearBefore, 12, 25,
     0},
    {YearStyle::Annonciation, u"annonciation", u"style florentin de l'Annonciation",
     u"l'année commence le 25 mars qui suit le 1er janvier", YearStart::SameYear, 3, 25, 0},
    {YearStyle::Pisan, u"pisan", u"style pisan",
     u"l'année commence le 25 mars qui précède le 1er janvier", YearStart::YearBefore, 3, 25, 0},
}};

constexpr bool YearStyleTableInOrder()
{
    for (std::size_t i = 0; i < YearStyleTable.size(); ++i) {
        if (static_cast<std::size_t>(YearStyleTable[i].style) != i)
            return false;
    }
    return true;
}
static_assert(YearStyleTableInOrder(), "YearStyleTable follows the order of YearStyle");

constexpr const YearStyleFacts &FactsOf(YearStyle style)
{
    return YearStyleTable[static_cast<std::size_t>(style)];
}

// Today's count, beside a date read in another style: "lundi 20 mars 1564 (nouveau style)".
inline constexpr QStringView NewStyleName = u"nouveau style";

// The style a command-line word names, or nothing.
std::optional<YearStyle> YearStyleNamed(QStringView word);

// The first and the last real day of the year `writtenYear` of `style`, in `calendar` (its
// numbering and its Easter).
struct StyleYearSpan {
    QDate first;
    QDate last;
};
StyleYearSpan SpanOfStyleYear(int writtenYear, YearStyle style, Calendar calendar);

// The real days that the day and month written with the year `writtenYear` name in `style` and
// `calendar`, earliest first: none (a day the style's year skips, or numbers naming no day),
// one, or two (a day the style de Pâques's year holds twice). The year must lie in the
// calendar's years; the day and month are `calendar`'s numbers.
QList<QDate> DaysInStyle(int day, int month, int writtenYear, YearStyle style, Calendar calendar);

// The year `style` counts the real day `day` in, in `calendar`.
int YearInStyle(QDate day, YearStyle style, Calendar calendar);

// The day as a register writes it in `style`, the day and month in `calendar`'s numbers: the
// style's year alone when both counts agree ("20 mars 1564"), else both, the earlier first and
// the later by the digits that differ from it ("20 mars 1563/64", "10 février 1599/1600").
QString DualYearText(QDate day, YearStyle style, Calendar calendar);

// Two years as a register writes them together: "1563/64", "1599/1600".
QString DualYearNumbers(int earlier, int later);
