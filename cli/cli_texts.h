// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Every French text of the command line that is not one of the window's, each written once.

#include "calendars.h"
#include "date_text.h"
#include "fixed_days.h"
#include "year_text.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace CliTexts
{

// The usage (dorvix --help), whole.
QString Usage();
// dorvix --version, in the form of GNU programs: "dorvix " and the version, the copyright, the
// licence and the absence of warranty.
QString Version();

// The words of the days --fete names in the cycles of `traditions`, in the table's order, each
// once, separated by ", ".
QString FeastWords(const QList<Tradition> &traditions);

// Whether a year refused as outside the run's years lies in the years of another calendar,
// whose first years the refusal then names.
enum class OtherCalendars { TakeNone, TakeIt };

// The error line of a refused year, without its line end: the typed text quoted (cut and
// escaped as every echo) or named when it is empty, and why it is refused; `accepted` the
// years of the run's calendars.
QString RefusalLine(const QString &typed, RejectionReason reason, YearRange accepted,
                    OtherCalendars others = OtherCalendars::TakeNone);
// The same for a typed date, refused when read in `calendar`.
QString DateRefusalLine(const QString &typed, DateRefusal refusal, Calendar calendar,
                        OtherCalendars others = OtherCalendars::TakeNone);
// The same for a typed date whose day and month the year of `style` typed does not hold (the
// style de Pâques skips some days of April in a short year).
QString StyleRefusalLine(const QString &typed, YearStyle style);
// The same for a typed Republican date that names no day, with the reason it names none.
QString RepublicanRefusalLine(const QString &typed, const QString &reason);
// A written date not read (--lire): why, the word not understood and the nearest names known.
QString ReadingRefusalLine(const QString &typed, const QString &word, const QStringList &nearest,
                           const QString &reason);
// A written date without a year (--lire): how it was read and its rule, asking for the year.
QString YearMissingLine(const QString &typed, const QString &reading, const QString &rule);
// The text of --lire given no text.
inline const QString NoWrittenDate =
    QStringLiteral("« --lire » attend des dates écrites, ou « - » pour les lire sur l'entrée "
                   "standard");

// The problems of a usage error; "%1" is the option or the year as typed, escaped for the
// terminal.
inline const QString UnknownOption = QStringLiteral("option inconnue « %1 »");
inline const QString OptionTakesNoValue = QStringLiteral("l'option « %1 » ne prend pas de valeur");
inline const QString MissingYearAfter = QStringLiteral("il manque l'année après « %1 »");
inline const QString MissingNameAfter = QStringLiteral("il manque le nom d'une fête après « %1 »");
inline const QString MissingStyleAfter = QStringLiteral("il manque le nom d'un style après « %1 »");
// "%2": the styles' words, or the nearest of them (NearestNames), separated by ", ".
inline const QString UnknownStyle =
    QStringLiteral("« %1 » n'est le nom d'aucun style ; les noms sont : %2");
inline const QString UnknownStyleNearest =
    QStringLiteral("« %1 » n'est le nom d'aucun style ; les noms les plus proches sont : %2");
// --style with a subject that reads no typed date; "%1" the option as typed.
inline const QString StyleWithoutDates =
    QStringLiteral("« %1 » choisit le style des dates lues par « --jour » ou « --lire »");
// --style with --jour and no date: today is no date typed in a style; "%1" the option as typed.
inline const QString StyleWithoutTypedDate =
    QStringLiteral("« %1 » choisit le style des dates tapées, et « --jour » n'en a aucune");
// "%2": the days' words, FeastWords().
inline const QString UnknownFeast =
    QStringLiteral("« %1 » n'est le nom d'aucune fête ; les noms sont : %2");
// "%2": the nearest names (NearestNames), separated by ", ".
inline const QString UnknownFeastNearest =
    QStringLiteral("« %1 » n'est le nom d'aucune fête ; les noms les plus proches sont : %2");
// A day of a cycle the run does not write; "%2" the options of the calendars that keep it, "%3"
// the days' words.
inline const QString FeastOfAnotherCalendar =
    QStringLiteral("« %1 » est une fête d'un autre calendrier (%2) ; les noms sont : %3");
// A choice of Latin days (--toutes, --cycle) with only calendars of another cycle; "%1" the
// option, "%2" the options of the calendars that keep the Latin cycle.
inline const QString LatinDaysWithoutLatinCalendar =
    QStringLiteral("« %1 » choisit des jours du cycle latin, que seuls gardent %2 ; le cycle "
                   "orthodoxe est toujours écrit en entier");
// "%1": the days' words.
inline const QString EmptyFeastName =
    QStringLiteral("un nom vide n'est celui d'aucune fête ; les noms sont : %1");
// Two options that exclude each other: two output forms, two choices of days, or an option and
// a subject that has no use for it ("--comput" and "--ics", "--jour" and "--de").
inline const QString OptionsConflict = QStringLiteral("« %1 » et « %2 » ne vont pas ensemble");
// A form typed without a subject, which the movable days are not written in: "%1" the form's
// option, "%2" the options of the subjects written in it, each quoted (QuotedOption), joined
// by OptionsOr: "« --gedcom » ne s'écrit qu'avec « --jour » ou « --lire »".
inline const QString FormWithoutItsSubject = QStringLiteral("« %1 » ne s'écrit qu'avec %2");
inline const QString QuotedOption = QStringLiteral("« %1 »");
inline const QString OptionsOr = QStringLiteral(" ou ");
// The Lutheran reckoning of the Sundays without a date's place to give; "%1" the option, "%2"
// the subject's option that gives one.
inline const QString LutheranWithoutDays = QStringLiteral(
    "« %1 » donne la place luthérienne d'un dimanche et ne va qu'avec « %2 », ou les jours du "
    "cycle luthérien avec « %3 » ou « %4 »");
// Where a day of the Latin cycle is asked for in a Lutheran run; "%1" the option left out.
inline const QString WithoutOption = QStringLiteral("sans « %1 »");
inline const QString BoundGivenTwice = QStringLiteral("« %1 » est donné plus d'une fois");
inline const QString RangeWithoutLast =
    QStringLiteral("l'intervalle n'a pas de dernière année (« --a ANNEE »)");
inline const QString RangeWithoutFirst =
    QStringLiteral("l'intervalle n'a pas de première année (« --de ANNEE »)");
inline const QString YearsAndRange =
    QStringLiteral("des années et un intervalle ne vont pas ensemble");
// "%1" and "%2": the first and the last year of the range, as computed.
inline const QString RangeBackwards =
    QStringLiteral("la première année de l'intervalle (%1) vient après la dernière (%2)");

// Other failures, each the problem of an error line.
inline const QString WriteFailed = QStringLiteral("impossible d'écrire sur la sortie standard.");
// The memory ran out half-way; what was written could be taken back, or could not (a pipe).
inline const QString OutOfMemory = QStringLiteral("mémoire insuffisante ; rien n'est écrit.");
inline const QString OutOfMemoryPartlyWritten = QStringLiteral(
    "mémoire insuffisante ; ce qui est déjà écrit sur la sortie standard est incomplet.");
// None of the days asked for falls in the years asked for, and a calendar file without any event
// is not a valid one.
inline const QString NoEventToWrite =
    QStringLiteral("aucun des jours demandés n'a lieu dans ces années ; il n'y a pas de fichier "
                   "iCalendar à écrire.");
// An iCalendar file is stamped with the moment it is written (IcsCanStamp).
inline const QString ClockOutsideIcs =
    QStringLiteral("l'horloge du système n'est pas entre 1970 et 9999, or un fichier "
                   "iCalendar doit porter la date et l'heure où il est écrit ; rien n'est écrit.");

// The heading of a table's years' column (the feasts' headings are in their table, FeastTable,
// the calendars' titles in CalendarTable).
inline const QString TableYearHeading = QStringLiteral("Année");

} // namespace CliTexts
