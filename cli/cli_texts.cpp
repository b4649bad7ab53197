#include "cli_texts.h"

#include "terminal_text.h"
#include "year_range.h"

namespace CliTexts
{

namespace
{

// "%1" the typed text, quoted.
const QString RefusedOutsideRange = QStringLiteral("dorvix : « %1 » est hors de ") +
                                    QString::number(FirstYear) + u'–' + QString::number(LastYear);
const QString RefusedNotAYear = QStringLiteral("dorvix : « %1 » n'est pas une année");
const QString RefusedEmpty = QStringLiteral("dorvix : l'argument vide n'est pas une année");

} // namespace

QString Usage()
{
    return QStringLiteral(
               "Utilisation :\n"
               "  dorvix                                  ouvre la fenêtre\n"
               "  dorvix [--julien] ANNEE...              les textes de la fenêtre par année\n"
               "  dorvix [--julien] --de ANNEE --a ANNEE  de même pour un intervalle\n"
               "  dorvix --tableau [--julien] ANNEE... | --de ANNEE --a ANNEE\n"
               "                                          une ligne par année\n"
               "  dorvix --ics [--julien] ANNEE... | --de ANNEE --a ANNEE\n"
               "                                          un fichier iCalendar des fêtes\n"
               "  dorvix -h | --help                      cette aide\n"
               "  dorvix -v | --version                   la version\n"
               "\n"
               "Calcule le jour de Pâques (formule de Gauss) et les fêtes qui en dépendent :\n"
               "Mardi-Gras, Jour des Cendres, Ascension et Pentecôte, de %1 à %2.\n"
               "\n"
               "Options :\n"
               "  --gregorien      calendrier grégorien (sans --julien, c'est lui)\n"
               "  --julien         calendrier julien, avec la date grégorienne correspondante\n"
               "  --de ANNEE       première année d'un intervalle\n"
               "  --a ANNEE        dernière année d'un intervalle, comprise\n"
               "  --tableau        un tableau : l'année et les dates courtes des cinq fêtes\n"
               "  --ics            un fichier iCalendar (RFC 5545) des fêtes, pour un agenda\n"
               "  -h, --help       affiche cette aide\n"
               "  -v, --version    affiche la version\n"
               "  --               la suite n'est faite que d'années, même commençant par « - »\n"
               "\n"
               "Une ANNEE est lue comme dans la fenêtre : un nombre de %1 à %2, avec les\n"
               "réglages régionaux (« 2009,7 » donne 2009). Une année refusée est signalée sur\n"
               "la sortie d'erreur ; les autres sont écrites, chacune une fois. Les options de\n"
               "Qt pour la fenêtre (-platform, -style...) ne valent que pour elle, sans année.\n"
               "\n"
               "Les dates suivent LC_ALL, sinon LC_TIME, sinon LANG ; les années tapées LC_ALL,\n"
               "sinon LC_NUMERIC, sinon LANG ; en français, sinon comme en France.\n"
               "\n"
               "Codes de retour : 0 tout est écrit ; 1 une année refusée, pas d'affichage pour\n"
               "la fenêtre, sortie impossible à écrire ou, pour --ics, horloge hors de\n"
               "1970–9999 ; 2 ligne de commande incorrecte.\n")
        .arg(FirstYear)
        .arg(LastYear);
}

QString Version()
{
    return QStringLiteral(
        "dorvix " DORVIX_VERSION "\n"
        "Copyright © 2026 Équipe Dorvix <equipe@dorvix.org>\n"
        "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
        "Ce logiciel est libre : vous êtes libre de le modifier et de le redistribuer.\n"
        "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n");
}

QString RefusalLine(const QString &typed, RejectionReason reason)
{
    if (typed.isEmpty())
        return RefusedEmpty;
    const QString &line =
        reason == RejectionReason::OutsideRange ? RefusedOutsideRange : RefusedNotAYear;
    return line.arg(TerminalEcho(typed));
}

QString UsageErrorLine(const QString &problem)
{
    return QStringLiteral("dorvix : %1 ; voir « dorvix --help ».").arg(problem);
}

} // namespace CliTexts
