// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The French Republican calendar, as it was used: its days, both ways, their names, and the
// reading of a typed Republican date.
//
// Twelve months of thirty days, each of three décades (primidi … décadi), then five jours
// complémentaires (the sansculottides), six in a sextile year. A year began on the day of the
// autumn equinox at Paris, which made III, VII and XI sextile: 1 vendémiaire an I is
// 22 September 1792. The calendar was used until 10 nivôse an XIV (31 December 1805), and again
// by the Commune of Paris from 16 floréal to 4 prairial an 79 (6 to 24 May 1871), the first and
// the last days its acts and posters were dated in it. Outside those days no day has a
// Republican date here, and a typed one is refused with the reason.
//
// The calendar is no row of CalendarTable: that table's rows are calendars Easter is computed
// in, over the command line's years, each form writing every row's movable days; a Republican
// row would make each of them compute an Easter of a calendar that kept none, over years it
// was not used in. Its days are given beside the others' instead.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

// A day of the Republican calendar: the year of the Republic (1 for an I, 79 for the
// Commune's), the month (1 vendémiaire … 12 fructidor, 13 for the jours complémentaires) and
// the day in it (1 to 30, or 1 to 6 among the jours complémentaires).
struct RepublicanDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const RepublicanDate &, const RepublicanDate &) = default;
};

// The month number of the jours complémentaires.
inline constexpr int ComplementaryMonth = 13;

// The Republican date of a real day, when the calendar was used on that day.
std::optional<RepublicanDate> RepublicanDateOf(QDate day);

// The real day of a Republican date that was used, or an invalid QDate.
QDate RealDayOf(const RepublicanDate &date);

// The first and the last real days of each time the calendar was used, in their order.
struct RepublicanUse {
    QDate first;
    QDate last;
};
QList<RepublicanUse> RepublicanUses();

// The concordance of a Gregorian year, as the tables of the time printed it: the real day of
// each Republican month's first day and of each jour complémentaire that fell in it, and the
// first and the last days of each time the calendar was used, in their order.
enum class UseMark { None, FirstDay, LastDay };
struct ConcordanceDay {
    QDate real;
    RepublicanDate date;
    UseMark mark = UseMark::None;
};
// The Gregorian years a concordance has days in: 1792 to 1805, and 1871.
bool HasConcordance(int gregorianYear);
QList<ConcordanceDay> ConcordanceOf(int gregorianYear);

// Whether the year had six jours complémentaires.
bool IsSextile(int year);

// The real day of 1 vendémiaire of a year the calendar numbered (I to XIV, 79), or an invalid
// QDate for another year.
QDate NewYearOf(int year);

// The year as it was written: in Roman numerals for an I to XIV ("III"), in Arabic ones for the
// Commune's ("79").
QString RepublicanYearText(int year);

// The date as registers write it: "12 pluviôse an III", "1er vendémiaire an II",
// "2e jour complémentaire an II".
QString RepublicanDateText(const RepublicanDate &date);

// The day's place in its décade: "duodi de la 2e décade"; for a jour complémentaire, its name:
// "jour de la Vertu".
QString DecadePlaceText(const RepublicanDate &date);

// The name the decree of 4 frimaire an II gives the day, as it spells it: "Brocoli", "Vertu".
QStringView DecreeDayName(const RepublicanDate &date);

// The day's name with its article, as a line names it: "jour du brocoli", "jour de la Vertu".
QString DayNameText(const RepublicanDate &date);

// The name of the décade's day: "primidi" … "décadi"; empty for a jour complémentaire.
QStringView DecadeDayName(const RepublicanDate &date);

// The month's name in lower case: "pluviôse"; for 13, "jours complémentaires".
QStringView RepublicanMonthName(int month);

// Why a typed Republican date names no day: a French clause, to follow "« typed » n'est pas un
// jour du calendrier républicain : ".
struct RepublicanRefusal {
    QString reason;
};

// A text that is not written as a Republican date at all (no month, no jour complémentaire),
// to be read otherwise.
struct NotRepublican {
};

using RepublicanReading = std::variant<QDate, RepublicanRefusal, NotRepublican>;

// Reads a Republican date as registers and users write it: "12 pluviôse an III",
// "12 pluviose an 3", "le 1er vendémiaire de l'an II", "duodi 12 pluviôse an III",
// "le 2e jour complémentaire de l'an II", "deuxième jour complémentaire an II",
// "jour de la Vertu an II", "16 floréal an 79"; with or without accents, the article and
// "de la République", in any case, the year in Roman or Arabic numerals. The real day it
// names, or the reason it names none (a day of a year the calendar was not used in, a 31st of a
// month, a sixth jour complémentaire in a year that had five, a décade's day that is not the
// date's); NotRepublican for a text that names no Republican month nor jour complémentaire.
RepublicanReading ReadRepublicanDate(QStringView text);
