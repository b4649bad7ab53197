#pragma once

// The program's texts as the tests expect them, written out here once and never taken from the
// program's own constants, so that a wrong text in the program fails the tests.

#include <QList>
#include <QString>

#include <string>

namespace Expected
{

inline const QString RejectionTitle = QStringLiteral(" Saisie erronée de l'Année.");
inline const QString RejectionStart = QStringLiteral("L'Année indiquée : ");
inline const QString RejectionEnd =
    QStringLiteral(" ne semble pas être comprise entre 1950 et 2100\r\n"
                   "Ou bien la valeur n'est pas numérique. - Revoir");

// The typed text as a message repeats it: its first 40 code points, then "…" if it is longer.
// The text itself is cut, not a decoded copy, so that a lone surrogate (one code point, as
// toUcs4 counts it) stays as typed.
inline QString Echo(const QString &typed)
{
    if (typed.toUcs4().size() <= 40)
        return typed;
    qsizetype end = 0;
    while (QStringView(typed).first(end).toUcs4().size() < 40)
        ++end;
    // The 40th code point may be a pair: never keep only its first half.
    if (typed[end - 1].isHighSurrogate() && typed[end].isLowSurrogate())
        ++end;
    return typed.first(end) + QStringLiteral("…");
}

// The window's rejection message for a typed text, with its "\r\n" between the two lines.
inline QString RejectionMessage(const QString &typed)
{
    return RejectionStart + Echo(typed) + RejectionEnd;
}

// ---- The command line, as its streams give it (UTF-8, "\n" line ends) ----

// The line of a refused argument; `quoted` is the text as the line repeats it, escaped and cut.
inline std::string RefusedNotAYear(const std::string &quoted)
{
    return "dorvix : « " + quoted + " » n'est pas une année\n";
}
inline std::string RefusedOutsideRange(const std::string &quoted)
{
    return "dorvix : « " + quoted + " » est hors de 1950–2100\n";
}
inline const std::string RefusedEmpty = "dorvix : l'argument vide n'est pas une année\n";

// dorvix --version after its first line.
inline const std::string VersionAfterFirstLine =
    "Copyright © 2026 Équipe Dorvix <equipe@dorvix.org>\n"
    "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ce logiciel est libre : vous êtes libre de le modifier et de le redistribuer.\n"
    "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";

inline const std::string ClockOutsideIcs =
    "dorvix : l'horloge du système n'est pas entre 1970 et 9999, or un fichier iCalendar doit "
    "porter la date et l'heure où il est écrit ; rien n'est écrit.\n";

} // namespace Expected
