/*
 * Assembles a fixed French text from an ordered list of pieces, built afresh on each call from
 * constants alone. Line ends are entries of the list like the words, so the order of the entries
 * decides the layout.
 */
#include "explanation.h"

#include <QStringList>

QString ExplanationText()
{
    // Ten of these breaks separate the eleven lines; none follows the last, so the text ends
    // without an empty line.
    const QString lineBreak = QStringLiteral("\r\n");
    // The pieces follow one another; the third line runs on from "Grégorien :" into "M = 24".
    const QStringList pieces = {
        QStringLiteral(
            " Le jour de Pâques change chaque année et se calcule  selon  la  formule  dite  de "),
        QStringLiteral(" Gauss."),
        lineBreak,
        QStringLiteral("  Jusqu'en l'an 2100 Pâques doit tomber entre le 22 MARS et le 25 AVRIL. - "
                       "Voici la formule :"),
        lineBreak,
        QStringLiteral(
            "  Pour Mars: 22+D+E - Pour Avril: D+E-9. Constantes Calendrier Grégorien :"),
        QStringLiteral("M = 24 et N = 5"),
        lineBreak,
        QStringLiteral("  Constantes Calendrier Julien : M = 15 et N = 6"),
        lineBreak,
        QStringLiteral("  ANNEE = Année considérée."),
        lineBreak,
        QStringLiteral("  A = Reste de ANNEE / 19"),
        lineBreak,
        QStringLiteral("  B = Reste de ANNEE / 4"),
        lineBreak,
        QStringLiteral("  C = Reste de ANNEE / 7"),
        lineBreak,
        QStringLiteral("  D = Reste de ((19 * A) + M) / 30"),
        lineBreak,
        QStringLiteral("  E = Reste de (2 * B) + ( 4 * C) + (6 * D) + N / 7       ........... "
                       "Essayons."),
        lineBreak,
        QStringLiteral("  La sélection des Options de Validation peut se faire avec la Souris ou "
                       "avec les Touches TAB et Entrée."),
    };
    // The empty separator adds nothing between pieces, so blanks must be in the pieces themselves:
    // "de " and " Gauss." meet with two blanks on one line.
    return pieces.join(QString());
}
