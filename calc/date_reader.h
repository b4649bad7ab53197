// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// A date as a document writes it ("le mardi après la Quasimodo 1702", "le vingt-troisième jour
// d'avril mil sept cent deux", "le 11 9bre 1702", "feria tertia post Pascha 1702", "v idus
// octobris 1702", "12 pluviôse an III"), read into the real days it names.
//
// The reader is a small grammar. The text is first cut into tokens (date_reader.cpp, Tokenize):
// words folded to lower case without accents, the ligatures œ and æ written out, apostrophes,
// hyphens and punctuation as gaps; numbers, ordinals ("4e", "1er"), the months of the registers
// (7bre, 8bre, 9bre, Xbre) and the slash of a dual year ("1701/02"). The tokens are then read by
// the rows of a table of patterns (ReadingRules), each a few slots (a relation, an ordinal, a
// weekday, a day, a month...) and what the match means. The names of the days come from the
// tables: the movable days' FeastTable, in every era, with their other names (FeastOtherNames),
// the fixed days' FixedDayTable, and the reader's own table of the Latin cases and the Introits
// of the Sundays that have no row; a day or a name added to a table is read at once.

#include "calendars.h"
#include "year_styles.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <variant>

struct ReadingOptions {
    // The calendar the document's dates are written in: the Gregorian, or the Julian for a
    // register kept in Old Style. The Orthodox reads the days of the Orthodox cycle.
    Calendar calendar = Calendar::Gregorian;
    // The day the document's year begins on: a date written "15 février 1563" in the style de
    // Pâques is 15 February 1564 of today's count, its "Mardi-Gras 1563" that of 1564. The year
    // written beside a day is the style's year of that day; a relation ("le mardi après la
    // Saint-Martin 1402") counts from the day so found. A dual year ("1563/64") is read as
    // written, whatever the style.
    YearStyle style = YearStyle::Circoncision;
};

// One day a text names.
struct DateReading {
    // The real day; invalid when the text gives no year (yearMissing).
    QDate day;
    Calendar calendar = Calendar::Gregorian;
    // How it was read, in French words: "mardi après Quasimodo (Pâques + 9 jours), 1702".
    QString reading;
    // The rule that gives the day in any year ("Pâques + 9 jours", "23 avril"), what a text
    // without a year is answered with.
    QString rule;
    // The text names no year: `day` is invalid and the reader asks for one.
    bool yearMissing = false;
    // The text is a date of the Republican calendar ("12 pluviôse an III"), whose day is a
    // civil one.
    bool republican = false;
    // The year was written as two ("15 février 1701/02"): `day` is in the later one, which is
    // today's count.
    bool dualYear = false;
    // A date written as such ("20 mars 1563", "20/03/1563"), not a day's name.
    bool dateWritten = false;
};

// A text that names no day: the word where the reading stopped (as written, empty when the
// whole text is at fault), the nearest names the reader knows, and why, in French.
struct ReadingRefusal {
    QString word;
    QStringList nearest;
    QString reason;
};

// The longest text read; a longer one is refused at once, so that reading takes bounded time.
inline constexpr qsizetype LongestWrittenDate = 400;

// The days `text` names: one for most texts, each day of a feast of several days (the
// Rogations, the Quatre-Temps), each reading of an ambiguous text, the usual one first; or why
// it names none.
std::variant<QList<DateReading>, ReadingRefusal> ReadWrittenDate(QStringView text,
                                                                 const ReadingOptions &options);

// Every name of a day the reader knows, as the tables write them, for lists and help.
QStringList KnownDayNames(Calendar calendar);
