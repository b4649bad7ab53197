#pragma once

// The program's texts as the tests expect them, written out here once and never taken from the
// program's own constants, so that a wrong text in the program fails the tests.

#include <QList>
#include <QString>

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

} // namespace Expected
