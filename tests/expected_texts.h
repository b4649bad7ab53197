#pragma once

// The program's texts as the tests expect them, written out here once and never taken from the
// program's own constants, so that a wrong text in the program fails the tests.

#include <QList>
#include <QString>
#include <QStringList>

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

// The window's status line (Label10) as the user goes along.
inline const QString StatusAtStart = QStringLiteral("Indiquez une année pour la recherche ...");
inline const QString StatusAfterGregorian = QStringLiteral("Choisissez une Option de Calcul ...");
inline const QString StatusAfterJulian = QStringLiteral(
    " Pour les calculs dans le Calendrier Julien, la correspondance avec le Grégorien est "
    "indiquée entre parenthèses, soit 13 jours plus tard.");
inline const QString StatusAfterRefresh =
    QStringLiteral("Choisissez une Année et une Option de Calcul ...");

// The warning box's buttons, left to right.
inline const QStringList WarningButtons = {QStringLiteral("Annuler"), QStringLiteral("Réessayer"),
                                           QStringLiteral("Continuer")};
// The warning of "Explications" when the help document cannot be shown.
inline const QString HelpMissingText =
    QStringLiteral("Le Fichier d'Explications dorvix.chm est introuvable ou n'est pas associé "
                   "correctement\r\navec un visualiseur de fichiers html");
inline const QString HelpMissingTitle =
    QStringLiteral(" Fichier Explications absent ou non associé.");
inline const QString AboutTitle = QStringLiteral(" A Propos");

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
