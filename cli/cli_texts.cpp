// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "cli_texts.h"

#include "calendars.h"
#include "feasts.h"
#include "output_forms.h"
#include "program_output.h"
#include "terminal_text.h"
#include "year_text.h"

#include <QRegularExpression>

namespace CliTexts
{

namespace
{

// "%1" the typed text, quoted; "%2" and "%3" the first and the last year accepted.
const QString RefusedOutsideRange = QStringLiteral("« %1 » est hors de %2–%3");
// After it, for a year another calendar takes: "%1" each calendar's first year,
// CalendarsFirstYears().
const QString RefusedOutsideRangeReason = QStringLiteral(" : %1");
const QString RefusedNotAYear = QStringLiteral("« %1 » n'est pas une année");
const QString RefusedEmpty = QStringLiteral("l'argument vide n'est pas une année");
const QString RefusedNotADate =
    QStringLiteral("« %1 » n'est pas une date (AAAA-MM-JJ ou JJ/MM/AAAA)");
const QString RefusedEmptyDate = QStringLiteral("l'argument vide n'est pas une date");
// "%2" the calendar's name, in lower case.
const QString RefusedNoSuchDay = QStringLiteral("« %1 » n'est pas un jour du calendrier %2");
// "%1" the date as typed, "%2" the year typed, "%3" the style's name.
const QString RefusedNotInStyleYear =
    QStringLiteral("« %1 » n'est pas un jour de l'année %2 du %3");
// "%2" the reason, a sentence of calc/republican.cpp.
const QString RefusedRepublican =
    QStringLiteral("« %1 » n'est pas un jour du calendrier républicain : %2");

// A written date not read (--lire): "%1" the text, "%2" why; then the word and the names.
const QString RefusedWrittenDate = QStringLiteral("« %1 » n'est pas lu : %2");
const QString RefusedEmptyWrittenDate = QStringLiteral("l'argument vide n'est pas une date écrite");
// "%1" the word not understood, as written.
const QString RefusedWord = QStringLiteral(" « %1 »");
// "%1" the nearest names, separated by commas.
const QString NearestNames = QStringLiteral(" ; noms proches : %1");
// "%1" the text, "%2" how it was read.
const QString RefusedWithoutYear =
    QStringLiteral("« %1 » se lit « %2 », mais sans année : ajoutez l'année au texte");
// "%1" how it was read, "%2" its rule.
const QString ReadingAndRule = QStringLiteral("%1 », soit « %2");

// The usage's lines of the forms chosen by an option, from their table: the option in its column,
// then its lines, each after the column.
QString FormLines()
{
    constexpr qsizetype OptionColumn = 19;
    QString lines;
    for (const FormFacts &facts : FormTable) {
        if (facts.option.isEmpty())
            continue;
        const QString flag = QStringLiteral("  --") + facts.option.toString();
        QString indent = flag.leftJustified(OptionColumn);
        for (QStringView line : facts.usage.split(u'\n', Qt::SkipEmptyParts)) {
            lines += indent;
            lines += line;
            lines += u'\n';
            indent = QString(OptionColumn, u' ');
        }
    }
    return lines;
}

// The words, as lines of the usage: indented, each line within 80 columns.
template <typename Cycle> QString WrappedFeastWords(const Cycle &cycle)
{
    QString lines;
    QString line = QStringLiteral(" ");
    for (const auto &day : cycle) {
        const QString word = FactsOf(day).word.toString() + u',';
        if (line.size() + 1 + word.size() > 79) {
            lines += line + u'\n';
            line = QStringLiteral(" ");
        }
        line += u' ' + word;
    }
    line.chop(1);
    return lines + line + u'\n';
}

QString OutsideRangeText(const QString &typed, YearRange accepted, OtherCalendars others)
{
    // One arg() for all three, so that a "%2" in the typed text stays as it is.
    QString text = RefusedOutsideRange.arg(TerminalEcho(typed), QString::number(accepted.first),
                                           QString::number(accepted.last));
    if (others == OtherCalendars::TakeIt)
        text += RefusedOutsideRangeReason.arg(CalendarsFirstYears());
    return text;
}

// Every fixed day, in the order of their table.
constexpr auto EveryFixedDay()
{
    std::array<FixedDay, FixedDayTable.size()> days{};
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i] = FixedDayTable[i].day;
    return days;
}

} // namespace

QString FeastWords(const QList<Tradition> &traditions)
{
    QStringList words;
    for (const FeastFacts &facts : FeastTable) {
        const QString word = facts.word.toString();
        if (traditions.contains(facts.tradition) && !words.contains(word))
            words.append(word);
    }
    return words.join(QStringLiteral(", "));
}

QString Usage()
{
    return QStringLiteral(
               "Utilisation :\n"
               "  dorvix                                  ouvre la fenêtre\n"
               "  dorvix --dater [TEXTE]                  la fenêtre « Dater un acte », qui lit\n"
               "                                          aussitôt TEXTE s'il est donné\n"
               "  dorvix [OPTION...] [ANNEE...]           les fêtes des années indiquées,\n"
               "                                          sans année celles de l'année en cours\n"
               "  dorvix [OPTION...] --de ANNEE --a ANNEE de même pour un intervalle\n"
               "  dorvix [OPTION...] --jour [DATE...]     la place de chaque date dans l'année,\n"
               "                                          sans date celle d'aujourd'hui\n"
               "  dorvix [OPTION...] --lire TEXTE...      chaque date écrite comme dans un acte,\n"
               "                                          « - » pour les lignes de l'entrée\n"
               "                                          standard\n"
               "  dorvix --republicain [ANNEE...]         la concordance du calendrier\n"
               "                                          républicain (1792 à 1805, 1871)\n"
               "  dorvix -h | --help                      cette aide\n"
               "  dorvix -v | --version                   la version\n"
               "\n"
               "Calcule le jour de Pâques (formule de Gauss) et les fêtes qui en dépendent :\n"
               "Mardi-Gras, Jour des Cendres, Ascension et Pentecôte, de %1 à %2 sur la\n"
               "ligne de commande (de %3 à %4 dans la fenêtre). Sans ANNEE ni intervalle,\n"
               "c'est l'année de la date du jour : « dorvix --julien », « dorvix --tableau »...\n"
               "Sans aucun argument, la fenêtre s'ouvre. Les calendriers julien et orthodoxe\n"
               "prennent aussi les années de %8 à 1582 (dorvix --julien 1402).\n"
               "\n"
               "Options :\n"
               "  --gregorien      calendrier grégorien (sans --julien ni --orthodoxe, c'est\n"
               "                   lui)\n"
               "  --julien         calendrier julien, avec la date grégorienne correspondante ;\n"
               "                   avec --gregorien, chaque année dans les deux calendriers\n"
               "  --orthodoxe      le cycle orthodoxe, de Pâques julienne, en dates juliennes\n"
               "                   avec la date grégorienne ; avec --gregorien ou --julien, à\n"
               "                   la suite du cycle latin\n"
               "  --toutes         aussi les Rameaux, le Vendredi saint, le Lundi de Pâques et\n"
               "                   le Lundi de Pentecôte\n"
               "  --cycle          tout le cycle des fêtes mobiles, de la Septuagésime aux\n"
               "                   Quatre-Temps de décembre, puis les dimanches comptés après\n"
               "                   l'Épiphanie, Pâques et la Pentecôte (depuis 1970, ceux de\n"
               "                   Pâques et du temps ordinaire), chaque jour dans son époque\n"
               "                   (--toutes et --cycle choisissent des jours du cycle latin :\n"
               "                   refusées avec --orthodoxe seul, dont le cycle est entier)\n"
               "  --fete NOM       seulement ces jours-là (l'option répétée, ou des NOM séparés\n"
               "                   par des virgules ; les NOM sont plus bas) ; un jour hors de\n"
               "                   son époque dit pourquoi, un calendrier sans aucun de ces\n"
               "                   jours n'est pas écrit\n"
               "  --fixes          toutes les fêtes fixes (Saint-Martin, Chandeleur...), dans\n"
               "                   leur époque ; avec --toutes ou --cycle, parmi les fêtes\n"
               "                   mobiles, dans l'ordre des dates\n"
               "  --de ANNEE       première année d'un intervalle\n"
               "  --a ANNEE        dernière année d'un intervalle, comprise\n"
               "  --comput         le comput de chaque année : nombre d'or, épacte, lettres\n"
               "                   dominicales, cycle solaire, indiction romaine et année de\n"
               "                   la période julienne (textes, --tableau ou --csv) ; celui du\n"
               "                   calendrier orthodoxe est le julien, écrit une fois avec\n"
               "                   --julien\n"
               "  --jour           des DATE au lieu des années, AAAA-MM-JJ ou JJ/MM/AAAA\n"
               "                   (juliennes avec --julien) : chacune en toutes lettres, dans\n"
               "                   l'autre calendrier, les fêtes mobiles qui y tombent\n"
               "                   (orthodoxes aussi avec --orthodoxe) et la place du dimanche\n"
               "                   (textes, --csv ou --gedcom) ; de 1792 à 1805 et en mai\n"
               "                   1871, sa date du calendrier républicain ; une DATE peut\n"
               "                   aussi en être une (« 12 pluviôse an III », « 2e jour\n"
               "                   complémentaire an II »)\n"
               "  --lutherien      avec --jour, la place du dimanche des registres luthériens\n"
               "                   (Alsace, Montbéliard) : les dimanches après la Trinité, ceux\n"
               "                   de la Septuagésime à l'Exaudi nommés par leur introït\n"
               "                   (Estomihi, Invocavit...), sans Quatre-Temps ; en dates\n"
               "                   juliennes avec --julien (Strasbourg jusqu'en 1682) ; avec\n"
               "                   --cycle, le cycle luthérien au lieu du latin, dans toutes\n"
               "                   les formes : ces dimanches, Jeudi et Vendredi saint, Pâques,\n"
               "                   Ascension, Pentecôte, Trinité, les dimanches après\n"
               "                   l'Épiphanie et de l'Avent, sans Quatre-Temps, Rogations ni\n"
               "                   fêtes seulement latines ; avec --fete, les jours de ce cycle\n"
               "                   nommés (estomihi, 4e-dimanche-apres-la-trinite...) ; avec un\n"
               "                   autre sujet, refusé\n"
               "  --republicain    la concordance du calendrier républicain dans chaque ANNEE\n"
               "                   où il servait, de 1792 à 1805 et 1871 : le 1er de chaque\n"
               "                   mois et les jours complémentaires (textes, --csv ou --ics)\n"
               "  --lire           des TEXTE au lieu des années, des dates comme les actes les\n"
               "                   écrivent (« le mardi après la Quasimodo 1702 », « le 11 9bre\n"
               "                   1702 », « v idus octobris 1702 ») : le jour, comment il est\n"
               "                   lu, puis sa place comme --jour (textes, --csv, --ics ou\n"
               "                   --gedcom)\n"
               "  --style NOM      avec --jour ou --lire, les dates sont lues dans le style\n"
               "                   de l'année NOM : circoncision (1er janvier, le défaut),\n"
               "                   paques (jour de Pâques), paques-samedi (Samedi saint),\n"
               "                   noel (25 décembre), annonciation (25 mars après le 1er\n"
               "                   janvier) ou pisan (25 mars avant) ; la réponse donne les\n"
               "                   deux comptes (avant 1567, --jour donne l'année de chaque\n"
               "                   style)\n"
               "  --dater          la fenêtre « Dater un acte » au lieu de celle de Pâques ;\n"
               "                   avec un TEXTE, elle le lit aussitôt (elle ne prend que les\n"
               "                   options de la fenêtre, comme -style)\n"
               "%9"
               "  -h, --help       affiche cette aide\n"
               "  -v, --version    affiche la version\n"
               "  --               la suite n'est faite que d'années, même commençant par « - »\n"
               "Sans --tableau, --csv, --ics ni --gedcom, ce sont les textes de la fenêtre ;\n"
               "sans --toutes, --cycle ni --fete, les cinq fêtes.\n"
               "\n"
               "Les NOM de --fete, qui s'écrivent aussi comme on les dit (« Fête-Dieu »,\n"
               "« QUASIMODO ») :\n"
               "%5"
               "\n"
               "Avec --orthodoxe, ceux du cycle orthodoxe (rameaux, paques, ascension et\n"
               "pentecote y nomment les fêtes orthodoxes) :\n"
               "%6"
               "\n"
               "Et ceux des fêtes fixes, qui s'écrivent aussi comme les actes les nomment\n"
               "(« la Saint-Martin d'hiver », « Notre-Dame de mars ») :\n"
               "%7"
               "\n"
               "Une ANNEE est lue comme dans la fenêtre, avec les réglages régionaux\n"
               "(« 2009,7 » donne 2009), mais de %8 à %2 dans les calendriers julien et\n"
               "orthodoxe, de %1 à %2 dans le grégorien ; la fenêtre n'accepte que les\n"
               "années de %3 à %4. Une année refusée est signalée sur la sortie d'erreur ;\n"
               "les autres sont écrites, chacune une fois. Une DATE l'est de même, dans les\n"
               "années de son calendrier. Les options de Qt pour la fenêtre (-platform,\n"
               "-style...) ne valent que pour elle, sans année. Un signe et une puissance de\n"
               "dix sont permis (« +2009 » et « 20090e-1 » donnent 2009), le point décimal\n"
               "jamais (« 2.009e3 » est refusé).\n"
               "\n"
               "Les dates suivent LC_ALL, sinon LC_TIME, sinon LANG ; les années tapées LC_ALL,\n"
               "sinon LC_NUMERIC, sinon LANG ; en français, sinon comme en France. Le CSV est\n"
               "le même partout.\n"
               "\n"
               "Codes de retour : 0 tout est écrit ; 1 une année ou une date refusée (l'année\n"
               "en cours aussi, hors de %1–%2), pas d'affichage pour la fenêtre, sortie\n"
               "impossible à écrire, mémoire insuffisante ou, pour --ics, horloge hors de\n"
               "1970–9999 ; 2 ligne de commande incorrecte ; 3 rien à écrire : --ics sans\n"
               "aucun des jours demandés dans ces années.\n")
        .arg(CommandLineYears.first)
        .arg(CommandLineYears.last)
        .arg(WindowYears.first)
        .arg(WindowYears.last)
        .arg(WrappedFeastWords(LatinCycle), WrappedFeastWords(OrthodoxCycle),
             WrappedFeastWords(EveryFixedDay()))
        .arg(JulianYears.first)
        .arg(FormLines());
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

QString RefusalLine(const QString &typed, RejectionReason reason, YearRange accepted,
                    OtherCalendars others)
{
    if (typed.isEmpty())
        return ErrorLine(RefusedEmpty);
    if (reason == RejectionReason::OutsideRange)
        return ErrorLine(OutsideRangeText(typed, accepted, others));
    return ErrorLine(RefusedNotAYear.arg(TerminalEcho(typed)));
}

QString DateRefusalLine(const QString &typed, DateRefusal refusal, Calendar calendar,
                        OtherCalendars others)
{
    if (typed.isEmpty())
        return ErrorLine(RefusedEmptyDate);
    switch (refusal) {
    case DateRefusal::NotADate:
        return ErrorLine(RefusedNotADate.arg(TerminalEcho(typed)));
    case DateRefusal::OutsideRange:
        return ErrorLine(OutsideRangeText(typed, YearsOf(calendar), others));
    case DateRefusal::NoSuchDay:
        return ErrorLine(
            RefusedNoSuchDay.arg(TerminalEcho(typed), FactsOf(calendar).name.toString().toLower()));
    }
    Q_UNREACHABLE();
}

QString StyleRefusalLine(const QString &typed, YearStyle style)
{
    static const QRegularExpression year(QStringLiteral("[0-9]{4,}"));
    const QString written = year.match(typed).captured();
    return ErrorLine(
        RefusedNotInStyleYear.arg(TerminalEcho(typed.trimmed()), written, FactsOf(style).name));
}

QString ReadingRefusalLine(const QString &typed, const QString &word, const QStringList &nearest,
                           const QString &reason)
{
    if (typed.trimmed().isEmpty())
        return ErrorLine(RefusedEmptyWrittenDate);
    QString line = RefusedWrittenDate.arg(TerminalEcho(typed), reason);
    if (!word.isEmpty())
        line += RefusedWord.arg(TerminalEcho(word));
    if (!nearest.isEmpty())
        line += NearestNames.arg(nearest.join(QStringLiteral(", ")));
    return ErrorLine(line);
}

QString YearMissingLine(const QString &typed, const QString &reading, const QString &rule)
{
    const QString said =
        rule.isEmpty() || rule == reading ? reading : ReadingAndRule.arg(reading, rule);
    return ErrorLine(RefusedWithoutYear.arg(TerminalEcho(typed), said));
}

QString RepublicanRefusalLine(const QString &typed, const QString &reason)
{
    return ErrorLine(RefusedRepublican.arg(TerminalEcho(typed), reason));
}

} // namespace CliTexts
