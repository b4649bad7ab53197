// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes the help page "Tableau des dates": every year of the range with its Gregorian Easter
// and feasts, and its Julian Easter with the civil date it falls on, from the same calculation
// as the window's, in French (France) forms.
//   dates_table_page OUTPUT.html

#include "calendars.h"
#include "feasts.h"
#include "regional_settings.h"

#include <QFile>
#include <QLocale>
#include <QString>

#include <cstdio>

namespace
{

const QString PageStart = QStringLiteral(
    "<!DOCTYPE html>\n"
    "<html lang=\"fr\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<title>Tableau des dates</title>\n"
    "<link rel=\"stylesheet\" href=\"dorvix.css\">\n"
    "</head>\n"
    "<body>\n"
    "<h1>Tableau des dates, de %1 à %2</h1>\n"
    "\n"
    "<p>Pour chaque année, Pâques et les quatre fêtes qui en dépendent dans le calendrier "
    "grégorien, puis Pâques dans le calendrier julien : sa date julienne et la date civile "
    "(grégorienne) du même jour. Ce tableau est écrit par le programme lui-même, avec le calcul "
    "de la fenêtre ; <code>dorvix --tableau --de %1 --a %2</code> donne les mêmes dates "
    "grégoriennes (voir <a href=\"ligne_de_commande.html\">la ligne de commande</a>).</p>\n"
    "\n"
    "<table>\n"
    "<tr><th rowspan=\"2\">Année</th><th colspan=\"%3\">Calendrier grégorien</th>"
    "<th colspan=\"2\">Pâques julienne</th></tr>\n"
    "<tr>%4<th>date julienne</th><th>date civile</th></tr>\n");
const QString PageEnd = QStringLiteral("</table>\n"
                                       "\n"
                                       "<p><a href=\"index.html\">Sommaire</a></p>\n"
                                       "</body>\n"
                                       "</html>\n");

QString Cell(const QString &text)
{
    return QStringLiteral("<td>%1</td>").arg(text);
}

QString FeastHeadings()
{
    QString headings;
    for (const Feast feast : MovableFeasts)
        headings += QStringLiteral("<th>%1</th>").arg(FactsOf(feast).eras[0].names.heading);
    return headings;
}

QString Row(qint16 year, const QLocale &regional)
{
    const FeastDays gregorian = YearFeastDays(year, Calendar::Gregorian);
    const QDate julianEaster = YearFeastDays(year, Calendar::Julian).easter;
    QString row = QStringLiteral("<tr>") + Cell(QString::number(year));
    for (const Feast feast : MovableFeasts)
        row += Cell(ShortDateText(*gregorian.day(feast), regional));
    row += Cell(ShortDateText(julianEaster, regional, JulianCalendar()));
    row += Cell(ShortDateText(julianEaster, regional));
    return row + QStringLiteral("</tr>\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.html\n", argv[0]);
        return 2;
    }
    const QLocale french(QLocale::French, QLocale::France);
    QString page = PageStart.arg(WindowYears.first)
                       .arg(WindowYears.last)
                       .arg(MovableFeasts.size())
                       .arg(FeastHeadings());
    for (int year = WindowYears.first; year <= WindowYears.last; ++year)
        page += Row(qint16(year), french);
    page += PageEnd;

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page.toUtf8()) < 0 ||
        !out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
