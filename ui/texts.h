// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Every French text of the window, its menus and its message boxes, and those that only
// assistive tools read, each written once.

#include "calendars.h"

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

// The explanation of the Gauss formula at the top of the window (Label1): eleven lines, the
// longer ones wrapped by the label. The third runs on from "Grégorien :" into "M = 24".
inline const QString Explanation = QStringLiteral(
    " Le jour de Pâques change chaque année et se calcule  selon  la  formule  dite  de  Gauss.\r\n"
    "  Jusqu'en l'an 2100 Pâques doit tomber entre le 22 MARS et le 25 AVRIL. - Voici la formule "
    ":\r\n"
    "  Pour Mars: 22+D+E - Pour Avril: D+E-9. Constantes Calendrier Grégorien :M = 24 et N = 5\r\n"
    "  Constantes Calendrier Julien : M = 15 et N = 6\r\n"
    "  ANNEE = Année considérée.\r\n"
    "  A = Reste de ANNEE / 19\r\n"
    "  B = Reste de ANNEE / 4\r\n"
    "  C = Reste de ANNEE / 7\r\n"
    "  D = Reste de ((19 * A) + M) / 30\r\n"
    "  E = Reste de (2 * B) + ( 4 * C) + (6 * D) + N / 7       ........... Essayons.\r\n"
    "  La sélection des Options de Validation peut se faire avec la Souris ou avec les Touches "
    "TAB et Entrée.");

inline const QString YearPrompt =
    QStringLiteral(" Indiquez l'Année recherchée (Entre %1 et %2) .....")
        .arg(WindowYears.first)
        .arg(WindowYears.last);
inline const QString ArrowToYear = QStringLiteral("<-----------------------------");

// The status line (Label10) as the user goes along.
inline const QString StatusAtStart = QStringLiteral("Indiquez une année pour la recherche ...");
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
inline QString AboutText(const QString &version)
{
    return QStringLiteral("Dorvix - Calcul du Jour de Pâques\r\n"
                          "Calendriers Grégorien et Julien, de %1 à %2.\r\n"
                          "Version %3")
        .arg(QString::number(WindowYears.first), QString::number(WindowYears.last), version);
}

} // namespace Texts

// Read by assistive tools (screen readers) only: names of the controls that show no words of
// their own, and short descriptions of what a control does.
namespace AccessibleTexts
{

inline const QString Banner = QStringLiteral("Bandeau décoratif");
inline const QString Separator = QStringLiteral("Trait de séparation");
inline const QString Arrow = QStringLiteral("Flèche vers la zone de saisie de l'année");

// Takes the first and the last year of the range.
inline const QString YearBoxDescription =
    QStringLiteral("Tapez une année de %1 à %2, puis choisissez un calcul.");
inline const QString GregorianDescription =
    QStringLiteral("Pâques et les fêtes mobiles de l'année dans le calendrier grégorien.");
inline const QString JulianDescription =
    QStringLiteral("Pâques et les fêtes mobiles de l'année dans le calendrier julien, avec les "
                   "dates grégoriennes entre parenthèses.");
inline const QString RefreshDescription = QStringLiteral("Efface les résultats et l'année.");
inline const QString QuitDescription = QStringLiteral("Ferme le programme.");

} // namespace AccessibleTexts
