#pragma once

// Every French text of the window, its menus and its message boxes, each written once.

#include "year_range.h"

#include <QString>

namespace Texts
{

inline const QString Caption =
    QStringLiteral("Calcul du Jour de Pâques - Calendrier Grégorien & Julien.");

// Menu entries; the letter after "&" is the access key (Alt+letter).
inline const QString MenuExplications = QStringLiteral("&Explications");
inline const QString MenuAPropos = QStringLiteral("&A Propos");
inline const QString MenuQuitter = QStringLiteral("&Quitter");

inline const QString GregorianButton = QStringLiteral("Calcul Grégorien");
inline const QString JulianButton = QStringLiteral("Calcul Julien");
inline const QString RefreshButton = QStringLiteral("Rafraîchir");
inline const QString QuitButton = QStringLiteral("Quitter");

inline const QString YearPrompt =
    QStringLiteral(" Indiquez l'Année recherchée (Entre %1 et %2) .....")
        .arg(FirstYear)
        .arg(LastYear);
inline const QString ArrowToYear = QStringLiteral("<-----------------------------");

// The status line (Label10) as the user goes along.
inline const QString StatusAtStart = QStringLiteral("Indiquez une année pour la recherche ...");
inline const QString StatusAfterGregorian = QStringLiteral("Choisissez une Option de Calcul ...");
inline const QString StatusAfterRefresh =
    QStringLiteral("Choisissez une Année et une Option de Calcul ...");

// Buttons of a warning box, left to right, and of the plain box.
inline const QString CancelButton = QStringLiteral("Annuler");
inline const QString RetryButton = QStringLiteral("Réessayer");
inline const QString ContinueButton = QStringLiteral("Continuer");
inline const QString OkButton = QStringLiteral("OK");

// The program's name, the caption of the plain failure box.
inline const QString ProgramTitle = QStringLiteral("Dorvix");

inline const QString HelpDocumentName = QStringLiteral("dorvix.chm");
inline const QString HelpMissingText =
    QStringLiteral("Le Fichier d'Explications dorvix.chm est introuvable ou n'est pas associé "
                   "correctement\r\navec un visualiseur de fichiers html");
inline const QString HelpMissingTitle =
    QStringLiteral(" Fichier Explications absent ou non associé.");

inline const QString AboutTitle = QStringLiteral(" A Propos");
// The About text; its last line is "Version " followed by the program's version.
QString AboutText(const QString &version);

} // namespace Texts
