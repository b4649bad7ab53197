/*
 * Composes the About text from the year bounds and the caller's version.
 */
#include "texts.h"

namespace Texts
{

QString AboutText(const QString &version)
{
    // One multi-argument arg() call substitutes in a single pass, so a "%1" within version stays
    // literal.
    return QStringLiteral("Dorvix - Calcul du Jour de Pâques\r\n"
                          "Calendriers Grégorien et Julien, de %1 à %2.\r\n"
                          "Version %3")
        .arg(QString::number(FirstYear), QString::number(LastYear), version);
}

} // namespace Texts
