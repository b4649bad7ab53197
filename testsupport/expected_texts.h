// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The program's texts as the tests expect them, written out here once and never taken from the
// program's own constants, so that a wrong text in the program fails the tests.

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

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

// Whether the window's echo shows a typed character by a visible mark rather than as it is: the
// controls, format characters, line and paragraph separators and lone surrogates of Unicode's
// general categories Cc, Cf, Zl, Zp and Cs, which would show nothing or act on the text around
// them. Their code points, first and last of each run, from the Unicode Character Database of
// Unicode 14.0 (UnicodeData.txt, as Python 3.11's unicodedata has it), the Unicode of Debian 12's
// Qt: the program's own test of a character (IsInvisible, from Qt's tables) is checked against
// them, not against a copy of itself.
struct CodePointRun {
    char32_t first;
    char32_t last;
};
inline constexpr CodePointRun ShownByAMark[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xD800, 0xDFFF},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x13438},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

inline bool IsShownByAMark(char32_t c)
{
    for (const CodePointRun &run : ShownByAMark) {
        if (c >= run.first && c <= run.last)
            return true;
    }
    return false;
}

// The window's rejection message around an echo written out by the test, as the box shows it
// (between U+2068 and U+2069, marks and all), with its "\r\n" between the two lines.
inline QString RejectionShowing(const QString &shownEcho)
{
    return RejectionStart + shownEcho + RejectionEnd;
}

// How a feast's line words its day against today, before the date.
inline QString Verb(QDate day, QDate today)
{
    if (day == today)
        return QStringLiteral("est le ");
    return day < today ? QStringLiteral("était le ") : QStringLiteral("sera le ");
}

// A day dated from Easter as the program names it.
struct Feast {
    const char *name;
    int daysFromEaster;
    int weekday; // Qt's numbering: 1 Monday .. 7 Sunday
    const char16_t *linePrefix;
    const char16_t *summary;
    const char *uidWord;
    bool publicHoliday;
    bool movable; // one of the five the window shows
};

// Every day, in date order.
inline const Feast Feasts[] = {
    {"MardiGras", -47, 2, u"  Le Mardi-Gras ", u"Mardi-Gras", "mardi-gras", false, true},
    {"JourDesCendres", -46, 3, u"  Le Jour des Cendres ", u"Jour des Cendres", "jour-des-cendres",
     false, true},
    {"DimancheDesRameaux", -7, 7, u"  Le Dimanche des Rameaux ", u"Dimanche des Rameaux", "rameaux",
     false, false},
    {"VendrediSaint", -2, 5, u"  Le Vendredi saint ", u"Vendredi saint", "vendredi-saint", false,
     false},
    {"Paques", 0, 7, u"  Pâques ", u"Pâques", "paques", false, true},
    {"LundiDePaques", 1, 1, u"  Le Lundi de Pâques ", u"Lundi de Pâques", "lundi-de-paques", true,
     false},
    {"Ascension", 39, 4, u"  L'Ascension ", u"Ascension", "ascension", true, true},
    {"Pentecote", 49, 7, u"  La Pentecôte ", u"Pentecôte", "pentecote", false, true},
    {"LundiDePentecote", 50, 1, u"  Le Lundi de Pentecôte ", u"Lundi de Pentecôte",
     "lundi-de-pentecote", true, false},
};

// The days of the Orthodox cycle, dated from the Julian Easter, in date order: their offsets,
// weekdays, the start of their lines and their names (of the Orthodox Church in France).
struct OrthodoxDay {
    const char *word;
    int daysFromEaster;
    int weekday; // Qt's numbering: 1 Monday .. 7 Sunday
    const char16_t *linePrefix;
    const char16_t *summary;
};

inline const OrthodoxDay OrthodoxDays[] = {
    {"publicain-et-pharisien", -70, 7, u"  Le Dimanche du Publicain et du Pharisien ",
     u"Dimanche du Publicain et du Pharisien"},
    {"fils-prodigue", -63, 7, u"  Le Dimanche du Fils prodigue ", u"Dimanche du Fils prodigue"},
    {"samedi-des-defunts", -57, 6, u"  Le Samedi des défunts ", u"Samedi des défunts"},
    {"jugement-dernier", -56, 7, u"  Le Dimanche du Jugement dernier ",
     u"Dimanche du Jugement dernier"},
    {"pardon", -49, 7, u"  Le Dimanche du Pardon ", u"Dimanche du Pardon"},
    {"lundi-pur", -48, 1, u"  Le Lundi pur ", u"Lundi pur"},
    {"orthodoxie", -42, 7, u"  Le Dimanche de l'Orthodoxie ", u"Dimanche de l'Orthodoxie"},
    {"gregoire-palamas", -35, 7, u"  Le Dimanche de saint Grégoire Palamas ",
     u"Dimanche de saint Grégoire Palamas"},
    {"veneration-de-la-croix", -28, 7, u"  Le Dimanche de la Vénération de la Croix ",
     u"Dimanche de la Vénération de la Croix"},
    {"jean-climaque", -21, 7, u"  Le Dimanche de saint Jean Climaque ",
     u"Dimanche de saint Jean Climaque"},
    {"jeudi-du-grand-canon", -17, 4, u"  Le Jeudi du Grand Canon ", u"Jeudi du Grand Canon"},
    {"samedi-de-l-acathiste", -15, 6, u"  Le Samedi de l'Acathiste ", u"Samedi de l'Acathiste"},
    {"marie-l-egyptienne", -14, 7, u"  Le Dimanche de sainte Marie l'Égyptienne ",
     u"Dimanche de sainte Marie l'Égyptienne"},
    {"samedi-de-lazare", -8, 6, u"  Le Samedi de Lazare ", u"Samedi de Lazare"},
    {"rameaux", -7, 7, u"  Le Dimanche des Rameaux ", u"Dimanche des Rameaux"},
    {"grand-jeudi", -3, 4, u"  Le Grand Jeudi ", u"Grand Jeudi"},
    {"grand-vendredi", -2, 5, u"  Le Grand Vendredi ", u"Grand Vendredi"},
    {"grand-samedi", -1, 6, u"  Le Grand Samedi ", u"Grand Samedi"},
    {"paques", 0, 7, u"  Pâques ", u"Pâques"},
    {"lundi-du-renouveau", 1, 1, u"  Le Lundi du Renouveau ", u"Lundi du Renouveau"},
    {"thomas", 7, 7, u"  Le Dimanche de Thomas ", u"Dimanche de Thomas"},
    {"myrophores", 14, 7, u"  Le Dimanche des Myrophores ", u"Dimanche des Myrophores"},
    {"paralytique", 21, 7, u"  Le Dimanche du Paralytique ", u"Dimanche du Paralytique"},
    {"mi-pentecote", 24, 3, u"  Le Mercredi de la Mi-Pentecôte ", u"Mercredi de la Mi-Pentecôte"},
    {"samaritaine", 28, 7, u"  Le Dimanche de la Samaritaine ", u"Dimanche de la Samaritaine"},
    {"aveugle-ne", 35, 7, u"  Le Dimanche de l'Aveugle-né ", u"Dimanche de l'Aveugle-né"},
    {"ascension", 39, 4, u"  L'Ascension ", u"Ascension"},
    {"peres-du-premier-concile", 42, 7, u"  Le Dimanche des Pères du Ier Concile œcuménique ",
     u"Dimanche des Pères du Ier Concile œcuménique"},
    {"samedi-des-defunts-de-la-pentecote", 48, 6, u"  Le Samedi des défunts de la Pentecôte ",
     u"Samedi des défunts de la Pentecôte"},
    {"pentecote", 49, 7, u"  La Pentecôte ", u"Pentecôte"},
    {"lundi-du-saint-esprit", 50, 1, u"  Le Lundi du Saint-Esprit ", u"Lundi du Saint-Esprit"},
    {"tous-les-saints", 56, 7, u"  Le Dimanche de Tous les Saints ",
     u"Dimanche de Tous les Saints"},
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
    return "dorvix : « " + quoted + " » est hors de 1583–4099\n";
}
// A year or a date before 1583 in a run of the Gregorian calendar, which the Julian one takes:
// each calendar's first year named.
inline std::string RefusedBeforeGregorian(const std::string &quoted)
{
    return "dorvix : « " + quoted +
           " » est hors de 1583–4099 : le calendrier grégorien commence en 1583, le julien en "
           "532, l'orthodoxe en 532\n";
}
// A year or a date outside the years of the Julian calendar, or of the Orthodox one.
inline std::string RefusedOutsideJulian(const std::string &quoted)
{
    return "dorvix : « " + quoted + " » est hors de 532–4099\n";
}
inline const std::string RefusedEmpty = "dorvix : l'argument vide n'est pas une année\n";
// The same for a typed date (--jour); `calendar` its name in lower case.
inline std::string RefusedNotADate(const std::string &quoted)
{
    return "dorvix : « " + quoted + " » n'est pas une date (AAAA-MM-JJ ou JJ/MM/AAAA)\n";
}
inline std::string RefusedNoSuchDay(const std::string &quoted, const std::string &calendar)
{
    return "dorvix : « " + quoted + " » n'est pas un jour du calendrier " + calendar + "\n";
}
inline const std::string RefusedEmptyDate = "dorvix : l'argument vide n'est pas une date\n";

// --jour: the block of the Gregorian 23 April 1702, with the Orthodox day.
inline const std::string DayQuasimodo1702 =
    "Calendrier Grégorien - Jour :  dimanche 23 avril 1702\n"
    "  Dans le calendrier julien : dimanche 12 avril 1702\n"
    "  Fête mobile : Quasimodo\n"
    "  Fête orthodoxe : Dimanche de Thomas\n"
    "  Fête fixe : la Saint-Georges\n"
    "  Place du dimanche : dimanche de Quasimodo\n"
    "                      1er dimanche après Pâques\n"
    "  Place du dimanche orthodoxe : 2e dimanche de Pâques\n"
    "                                dimanche de Thomas\n"
    "                                dimanche de l'Antipâque\n";
// --comput: the almanac's line of 2009, and its CSV.
inline const std::string ComputGregorian2009 =
    "Année 2009, calendrier grégorien : nombre d'or 15, épacte 3, lettre dominicale D, cycle "
    "solaire 2, indiction romaine 2, période julienne 6722\n";
inline const std::string ComputCsvHeader =
    "annee,calendrier,nombre-d-or,epacte,lettres-dominicales,"
    "cycle-solaire,indiction,periode-julienne\n";

// dorvix --version after its first line.
inline const std::string VersionAfterFirstLine =
    "Copyright © 2026 Équipe Dorvix <equipe@dorvix.org>\n"
    "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ce logiciel est libre : vous êtes libre de le modifier et de le redistribuer.\n"
    "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";

// The window's texts of 2009 at 15 April 2009, Gregorian and Julian, and with every day of the
// table of feasts (--toutes).
inline const std::string Gregorian2009 = "Calendrier Grégorien - Année :  2009\n"
                                         "  Le Mardi-Gras était le mardi 24 février 2009\n"
                                         "  Le Jour des Cendres était le mercredi 25 février 2009\n"
                                         "  Pâques était le dimanche 12 avril 2009\n"
                                         "  L'Ascension sera le jeudi 21 mai 2009\n"
                                         "  La Pentecôte sera le dimanche 31 mai 2009\n";
inline const std::string Julian2009 =
    "Calendrier Julien - Année :  2009\n"
    "  Le Mardi-Gras était le mardi 18 février 2009  (03/03/2009)\n"
    "  Le Jour des Cendres était le mercredi 19 février 2009  (04/03/2009)\n"
    "  Pâques sera le dimanche 6 avril 2009  (19/04/2009)\n"
    "  L'Ascension sera le jeudi 15 mai 2009  (28/05/2009)\n"
    "  La Pentecôte sera le dimanche 25 mai 2009  (07/06/2009)\n"
    " Pour les calculs dans le Calendrier Julien, la correspondance avec le Grégorien est "
    "indiquée entre parenthèses, soit 13 jours plus tard.\n";
// The window's result lines of one of the texts above: its title, then the five feasts.
inline QStringList ResultLines(const std::string &text)
{
    return QString::fromStdString(text).split(u'\n').first(6);
}
inline const std::string Gregorian2009AllDays =
    "Calendrier Grégorien - Année :  2009\n"
    "  Le Mardi-Gras était le mardi 24 février 2009\n"
    "  Le Jour des Cendres était le mercredi 25 février 2009\n"
    "  Le Dimanche des Rameaux était le dimanche 5 avril 2009\n"
    "  Le Vendredi saint était le vendredi 10 avril 2009\n"
    "  Pâques était le dimanche 12 avril 2009\n"
    "  Le Lundi de Pâques était le lundi 13 avril 2009\n"
    "  L'Ascension sera le jeudi 21 mai 2009\n"
    "  La Pentecôte sera le dimanche 31 mai 2009\n"
    "  Le Lundi de Pentecôte sera le lundi 1 juin 2009\n";
inline const std::string Julian2009AllDays =
    "Calendrier Julien - Année :  2009\n"
    "  Le Mardi-Gras était le mardi 18 février 2009  (03/03/2009)\n"
    "  Le Jour des Cendres était le mercredi 19 février 2009  (04/03/2009)\n"
    "  Le Dimanche des Rameaux était le dimanche 30 mars 2009  (12/04/2009)\n"
    "  Le Vendredi saint sera le vendredi 4 avril 2009  (17/04/2009)\n"
    "  Pâques sera le dimanche 6 avril 2009  (19/04/2009)\n"
    "  Le Lundi de Pâques sera le lundi 7 avril 2009  (20/04/2009)\n"
    "  L'Ascension sera le jeudi 15 mai 2009  (28/05/2009)\n"
    "  La Pentecôte sera le dimanche 25 mai 2009  (07/06/2009)\n"
    "  Le Lundi de Pentecôte sera le lundi 26 mai 2009  (08/06/2009)\n"
    " Pour les calculs dans le Calendrier Julien, la correspondance avec le Grégorien est "
    "indiquée entre parenthèses, soit 13 jours plus tard.\n";

// The table's titles and its sections of 2009.
inline const std::string TableGregorian2009 =
    "Calendrier Grégorien\n"
    "Année  Mardi-Gras  Cendres     Pâques      Ascension   Pentecôte\n"
    "2009   24/02/2009  25/02/2009  12/04/2009  21/05/2009  31/05/2009\n";
inline const std::string TableJulian2009 =
    "Calendrier Julien - dates civiles (grégoriennes) des fêtes juliennes\n"
    "Année  Mardi-Gras  Cendres     Pâques      Ascension   Pentecôte\n"
    "2009   03/03/2009  04/03/2009  19/04/2009  28/05/2009  07/06/2009\n";
// Every day: five dates on a line, the year's other days on its second line.
inline const std::string TableGregorian2009AllDays =
    "Calendrier Grégorien\n"
    "Année  Mardi-Gras   Cendres     Rameaux     Ven. saint  Pâques\n"
    "       Lun. Pâques  Ascension   Pentecôte   Lun. Pent.\n"
    "2009   24/02/2009   25/02/2009  05/04/2009  10/04/2009  12/04/2009\n"
    "       13/04/2009   21/05/2009  31/05/2009  01/06/2009\n";
inline const std::string TableJulian2009AllDays =
    "Calendrier Julien - dates civiles (grégoriennes) des fêtes juliennes\n"
    "Année  Mardi-Gras   Cendres     Rameaux     Ven. saint  Pâques\n"
    "       Lun. Pâques  Ascension   Pentecôte   Lun. Pent.\n"
    "2009   03/03/2009   04/03/2009  12/04/2009  17/04/2009  19/04/2009\n"
    "       20/04/2009   28/05/2009  07/06/2009  08/06/2009\n";

// The comma-separated values: the header, then rows of 2009.
inline const std::string CsvHeader =
    "annee,calendrier,mardi-gras,jour-des-cendres,paques,ascension,pentecote,paques-julien\n";
inline const std::string CsvHeaderAllDays =
    "annee,calendrier,mardi-gras,jour-des-cendres,paques,ascension,pentecote,paques-julien,"
    "rameaux,vendredi-saint,lundi-de-paques,lundi-de-pentecote\n";
inline const std::string CsvGregorian2009 =
    "2009,gregorien,2009-02-24,2009-02-25,2009-04-12,2009-05-21,2009-05-31,\n";
inline const std::string CsvJulian2009 =
    "2009,julien,2009-03-03,2009-03-04,2009-04-19,2009-05-28,2009-06-07,2009-04-06\n";
inline const std::string CsvGregorian2009AllDays =
    "2009,gregorien,2009-02-24,2009-02-25,2009-04-12,2009-05-21,2009-05-31,,"
    "2009-04-05,2009-04-10,2009-04-13,2009-06-01\n";
inline const std::string CsvJulian2009AllDays =
    "2009,julien,2009-03-03,2009-03-04,2009-04-19,2009-05-28,2009-06-07,2009-04-06,"
    "2009-04-12,2009-04-17,2009-04-20,2009-06-08\n";

// The calendar file: the name of one with both calendars, the category of a French public
// holiday.
inline const QString IcsCalendarNameBoth =
    QStringLiteral("Fêtes mobiles (calendriers grégorien et julien)");
inline const QString PublicHolidayCategory = QStringLiteral("Jour férié");

inline const std::string ClockOutsideIcs =
    "dorvix : l'horloge du système n'est pas entre 1970 et 9999, or un fichier iCalendar doit "
    "porter la date et l'heure où il est écrit ; rien n'est écrit.\n";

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
