#pragma once

// Every French text of the command line that is not one of the window's, each written once.

#include <QString>

namespace CliTexts
{

// The usage (dorvix --help), whole.
QString Usage();
// "dorvix " and the version (dorvix --version).
QString Version();

// A usage error: "dorvix : " + the problem + the pointer to the usage.
QString UsageErrorLine(const QString &problem);

// The problems of a usage error; "%1" is the option or the year as typed.
inline const QString UnknownOption = QStringLiteral("option inconnue « %1 »");
inline const QString OptionTakesNoValue = QStringLiteral("l'option « %1 » ne prend pas de valeur");
inline const QString MissingYearAfter = QStringLiteral("il manque l'année après « %1 »");
// Two options that exclude each other: two calendars, two output forms.
inline const QString OptionsConflict = QStringLiteral("« %1 » et « %2 » ne vont pas ensemble");
inline const QString BoundGivenTwice = QStringLiteral("« %1 » est donné plus d'une fois");
inline const QString RangeWithoutLast =
    QStringLiteral("l'intervalle n'a pas de dernière année (« --a ANNEE »)");
inline const QString RangeWithoutFirst =
    QStringLiteral("l'intervalle n'a pas de première année (« --de ANNEE »)");
inline const QString YearsAndRange =
    QStringLiteral("des années et un intervalle ne vont pas ensemble");
inline const QString NoYear = QStringLiteral("aucune année n'est indiquée");
// "%1" and "%2": the first and the last year of the range, as computed.
inline const QString RangeBackwards =
    QStringLiteral("la première année de l'intervalle (%1) vient après la dernière (%2)");

// Other failures, each a whole line.
inline const QString WriteFailed =
    QStringLiteral("dorvix : impossible d'écrire sur la sortie standard.");

// The table: the title line of each calendar and the column headings.
inline const QString TableTitleGregorian = QStringLiteral("Calendrier Grégorien");
inline const QString TableTitleJulian =
    QStringLiteral("Calendrier Julien - dates civiles (grégoriennes) des fêtes juliennes");
inline const QString TableYearHeading = QStringLiteral("Année");
inline const QString TableFeastHeadings[] = {
    QStringLiteral("Mardi-Gras"), QStringLiteral("Cendres"),   QStringLiteral("Pâques"),
    QStringLiteral("Ascension"),  QStringLiteral("Pentecôte"),
};

} // namespace CliTexts
