#pragma once

// The French texts that only assistive tools (screen readers) read: names of the controls that
// show no words of their own, and short descriptions of what a control does.

#include <QString>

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
