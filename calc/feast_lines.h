// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "feasts.h"

#include <QCalendar>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <span>

// The texts of one computed year: the header, one line per movable feast in the order of
// MovableFeasts, and for a calendar whose lines give the civil day beside (the Julian) a status
// text. Beside them, the days the lines name, from which other forms (a table, a calendar file)
// are written.
struct FeastTexts {
    static constexpr int FeastCount = int(MovableFeasts.size());
    QString header;
    std::array<QString, FeastCount> feastLines;
    std::optional<QString> status;
    FeastDays days;

    // For the window only, written by RunCalculation (FeastLines leaves them empty): the feast
    // lines as a screen reader says them, every date in its long form, and what the window's
    // status line shows after the run.
    std::array<QString, FeastCount> spokenLines;
    std::optional<QString> statusLine;
};

// The place of a movable feast's line in FeastTexts::feastLines.
constexpr std::size_t LineOf(Feast feast)
{
    return PositionOf(feast, MovableFeasts);
}

// "était le ", "est le " or "sera le ": the feast day compared with today, by day only.
QString FeastVerb(QDate feastDay, QDate today);

// "Calendrier Julien": the start of every heading that names a calendar.
QString CalendarTitle(Calendar calendar);

// "Calendrier Julien - Année :  2009".
QString HeaderText(const FeastDays &days);

// The days `feast` holds this year, in their order (one, or three for the Rogations and the
// Quatre-Temps); none when it is not kept this year.
QList<QDate> HeldDays(Feast feast, const FeastDays &days);

// The long dates of days a feast holds, in the numbers of `numbering`, as its line names them:
// one alone, "du ... au ..." for a span, "les ..., ... et ..." for the Quatre-Temps.
QString LongDatesText(const QList<QDate> &held, Held shape, const QLocale &regional,
                      QCalendar numbering);

// Of `feasts`, those kept this year, in the order of their dates (the table's order between two
// on the same day).
QList<Feast> KeptInDateOrder(std::span<const Feast> feasts, const FeastDays &days);

// One day's line as the window writes it: the prefix of the day's name in its era, the verb and
// the long date in the numbers of its calendar; for a calendar that gives the civil day beside,
// then the same day's Gregorian date in parentheses, in `civilForm`: the short form on the
// screen, the long one for a screen reader. A day of several days (the Rogations,
// the Quatre-Temps) has a plural verb that ends its first line, then a line for each day it
// holds, indented by four blanks ("du lundi 18 mai 2009", "au mercredi 20 mai 2009"; "le
// mercredi 4 mars 2009,", "le vendredi 6 mars 2009", "et le samedi 7 mars 2009"); a day whose
// written line would pass 80 columns (the long names of the Orthodox cycle) ends its first line
// with its verb and has its date on the next, indented alike. So every written line keeps within
// 80 columns; the lines are joined by "\n". None when the day is not kept this year.
std::optional<QString> FeastLine(Feast feast, const FeastDays &days, QDate today,
                                 const QLocale &regional,
                                 QLocale::FormatType civilForm = QLocale::ShortFormat);

// Why `feast`, of the calendar's cycle, has no day this year, as a line of the texts: "  La
// Septuagésime n'est plus au calendrier depuis 1970", "  Le Sacré-Cœur n'est au calendrier que
// depuis 1857"; for a counted Sunday that a short season leaves out, that the year has none
// ("  L'année 1913 n'a pas de 6e dimanche après l'Épiphanie"); for a civil day in a calendar that
// keeps no civil days, that it is given in the civil calendar only. None when the day is kept this
// year, or is of another tradition.
std::optional<QString> AbsenceLine(Feast feast, const FeastDays &days);

// For a calendar that gives the civil day beside its own (the Julian), the status line of the
// lines of `feasts`: how many days later the civil dates in parentheses are. The count is one
// for the whole range of years the window shows (the text then reads as it always has), but the
// Gregorian calendar leaves out the 29 February of three centuries in four, so in those years
// the lines before it and after it are a day apart, and both counts are given; none for
// another calendar. `moreDays` are the days of other lines (the fixed days') the count holds for
// too.
std::optional<QString> StatusText(std::span<const Feast> feasts, const FeastDays &days,
                                  const QLocale &regional, const QList<QDate> &moreDays = {});

// Every text of one computed year: the window's.
FeastTexts FeastLines(const FeastDays &days, QDate today, const QLocale &regional);
