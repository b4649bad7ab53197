#pragma once

// The program's texts as the tests expect them, written out here once and never taken from the
// program's own constants, so that a wrong text in the program fails the tests.

#include <QList>
#include <QString>

#include <string>
#include <vector>

namespace Expected
{

inline const QString RejectionTitle = QStringLiteral(" Saisie erronée de l'Année.");
inline const QString RejectionStart = QStringLiteral("L'Année indiquée : ");
// The end of the first line, after the typed text, and the second line.
inline const QString RejectionRange =
    QStringLiteral(" ne semble pas être comprise entre 1950 et 2100");
inline const QString RejectionSecondLine =
    QStringLiteral("Ou bien la valeur n'est pas numérique. - Revoir");
inline const QString RejectionEnd = RejectionRange + QStringLiteral("\r\n") + RejectionSecondLine;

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

// A day dated from Easter as the program names it.
struct Feast {
    const char *name;
    int daysFromEaster;
    int weekday; // Qt's numbering: 1 Monday .. 7 Sunday
    const char16_t *linePrefix;
    const char16_t *heading;
    const char16_t *summary;
    const char *uidWord;
    bool publicHoliday;
    bool movable; // one of the five the window shows
};

// Every day, in date order.
inline const Feast Feasts[] = {
    {"MardiGras", -47, 2, u"  Le Mardi-Gras ", u"Mardi-Gras", u"Mardi-Gras", "mardi-gras", false,
     true},
    {"JourDesCendres", -46, 3, u"  Le Jour des Cendres ", u"Cendres", u"Jour des Cendres",
     "jour-des-cendres", false, true},
    {"DimancheDesRameaux", -7, 7, u"  Le Dimanche des Rameaux ", u"Rameaux",
     u"Dimanche des Rameaux", "rameaux", false, false},
    {"VendrediSaint", -2, 5, u"  Le Vendredi saint ", u"Ven. saint", u"Vendredi saint",
     "vendredi-saint", false, false},
    {"Paques", 0, 7, u"  Pâques ", u"Pâques", u"Pâques", "paques", false, true},
    {"LundiDePaques", 1, 1, u"  Le Lundi de Pâques ", u"Lun. Pâques", u"Lundi de Pâques",
     "lundi-de-paques", true, false},
    {"Ascension", 39, 4, u"  L'Ascension ", u"Ascension", u"Ascension", "ascension", true, true},
    {"Pentecote", 49, 7, u"  La Pentecôte ", u"Pentecôte", u"Pentecôte", "pentecote", false, true},
    {"LundiDePentecote", 50, 1, u"  Le Lundi de Pentecôte ", u"Lun. Pent.", u"Lundi de Pentecôte",
     "lundi-de-pentecote", true, false},
};

// The five movable feasts, in date order: the window's lines, the table's columns, the events
// of a calendar file.
inline std::vector<Feast> MovableFeasts()
{
    std::vector<Feast> movable;
    for (const Feast &feast : Feasts) {
        if (feast.movable)
            movable.push_back(feast);
    }
    return movable;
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
