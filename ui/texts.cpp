#include "texts.h"

namespace Texts
{

QString AboutText(const QString &version)
{
    return QStringLiteral("Dorvix - Calcul du Jour de Pâques\r\n"
                          "Calendriers Grégorien et Julien, de 1950 à 2100.\r\n"
                          "Version ") +
           version;
}

} // namespace Texts
