#pragma once

// The program's texts as the tests expect them, written out here once and never taken from the
// program's own constants, so that a wrong text in the program fails the tests.

#include <QList>
#include <QString>

namespace Expected
{

inline const QString RejectionTitle = QStringLiteral(" Saisie erronée de l'Année.");
inline const QString RejectionStart = QStringLiteral("L'Année indiquée : ");
inline const QString RejectionEnd =
    QStringLiteral(" ne semble pas être comprise entre 1950 et 2100\r\n"
                   "Ou bien la valeur n'est pas numérique. - Revoir");

// The typed text as a message repeats it: its first 40 code points, then "…" if it is longer.
inline QString Echo(const QString &typed)
{
    const QList<uint> codePoints = typed.toUcs4();
    if (codePoints.size() <= 40)
        return typed;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), 40) +
           QStringLiteral("…");
}

// The window's rejection message for a typed text, with its "\r\n" between the two lines.
inline QString RejectionMessage(const QString &typed)
{
    return RejectionStart + Echo(typed) + RejectionEnd;
}

// Why the window could not start: each a whole line on standard error.
inline const QString NoDisplayLine =
    QStringLiteral("dorvix : aucun affichage graphique n'a été trouvé (DISPLAY et WAYLAND_DISPLAY "
                   "sont vides) ; pour la ligne de commande, voir « dorvix --help ».");
inline const QString DisplayUnreachableLine =
    QStringLiteral("dorvix : l'affichage graphique indiqué ne répond pas ; pour la ligne de "
                   "commande, voir « dorvix --help ».");
// "%1": the platform's name.
inline const QString NoScreenLine =
    QStringLiteral("dorvix : la plateforme graphique « %1 » n'offre aucun écran à la fenêtre ; "
                   "pour la ligne de commande, voir « dorvix --help ».");
// Followed by the loader's reason, then the same end as the others.
inline const QString WindowNotLoadedStart =
    QStringLiteral("dorvix : la fenêtre ne peut pas être chargée (");
inline const QString WindowNotLoadedEnd =
    QStringLiteral(") ; pour la ligne de commande, voir « dorvix --help ».");
inline const QString WriteFailedLine =
    QStringLiteral("dorvix : impossible d'écrire sur la sortie standard.");

} // namespace Expected
