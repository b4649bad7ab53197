// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "comput_forms.h"

#include "cli_texts.h"
#include "comput.h"
#include "feast_lines.h"
#include "table_form.h"

#include <QStringBuilder>

namespace
{

// "%1" the year, "%2" the calendar's name in lower case, "%3" the golden number, "%4" the
// épacte, "%5" the letters' words and "%6" the letters, "%7" the solar cycle, "%8" the
// indiction, "%9" the year of the Julian period.
const QString ComputLine =
    QStringLiteral("Année %1, calendrier %2 : nombre d'or %3, épacte %4, %5 %6, cycle solaire "
                   "%7, indiction romaine %8, période julienne %9");
const QString OneLetter = QStringLiteral("lettre dominicale");
const QString TwoLetters = QStringLiteral("lettres dominicales");
// The épacte 0, as the tables of epacts write it.
const QString EpactZero = QStringLiteral("*");

const QStringList TableHeadings{CliTexts::TableYearHeading,        QStringLiteral("Nombre d'or"),
                                QStringLiteral("Épacte"),          QStringLiteral("Lettres"),
                                QStringLiteral("Cycle solaire"),   QStringLiteral("Indiction"),
                                QStringLiteral("Période julienne")};

const QString CsvHeader =
    QStringLiteral("annee,calendrier,nombre-d-or,epacte,lettres-dominicales,cycle-solaire,"
                   "indiction,periode-julienne\n");

// After the Julian comput, when the Orthodox one was asked for beside it.
const QString OrthodoxComputIsJulian =
    QStringLiteral("Le comput orthodoxe est celui du calendrier julien.\n");

QString EpactText(int epact)
{
    return epact == 0 ? EpactZero : QString::number(epact);
}

QString Line(const FeastDays &days)
{
    const Comput comput = ComputOf(days.year, days.calendar);
    const bool two = comput.dominicalLetters.isDouble();
    return ComputLine.arg(QString::number(days.year),
                          FactsOf(days.calendar).name.toString().toLower(),
                          QString::number(comput.goldenNumber), EpactText(comput.epact),
                          two ? TwoLetters : OneLetter, comput.dominicalLetters.text(),
                          QString::number(comput.solarCycle), QString::number(comput.indiction),
                          QString::number(comput.julianPeriodYear)) +
           u'\n';
}

QStringList TableRow(const FeastDays &days)
{
    const Comput comput = ComputOf(days.year, days.calendar);
    return {QString::number(days.year),
            QString::number(comput.goldenNumber),
            EpactText(comput.epact),
            comput.dominicalLetters.text(),
            QString::number(comput.solarCycle),
            QString::number(comput.indiction),
            QString::number(comput.julianPeriodYear)};
}

QString CsvRow(const FeastDays &days)
{
    const Comput comput = ComputOf(days.year, days.calendar);
    return QString::number(days.year) % u',' % FactsOf(days.calendar).fileWord % u',' %
           QString::number(comput.goldenNumber) % u',' % QString::number(comput.epact) % u',' %
           comput.dominicalLetters.text() % u',' % QString::number(comput.solarCycle) % u',' %
           QString::number(comput.indiction) % u',' % QString::number(comput.julianPeriodYear) %
           u'\n';
}

} // namespace

bool WriteComputTexts(const Selection &selection, const OutputSink &sink)
{
    PiecedOutput out(sink);
    for (const FeastDays &days : selection.years) {
        if (!out.add(Line(days)))
            return false;
    }
    if (selection.orthodoxComputInJulian && !selection.years.isEmpty() &&
        !out.add(OrthodoxComputIsJulian))
        return false;
    return out.finish();
}

bool WriteComputTable(const Selection &selection, const OutputSink &sink)
{
    if (selection.years.isEmpty())
        return true;
    // Every value is narrower than its heading.
    QList<qsizetype> widths;
    for (const QString &heading : TableHeadings)
        widths.append(heading.size());
    PiecedOutput out(sink);
    bool first = true;
    for (const Calendar calendar : selection.calendars) {
        const QString title = CalendarTitle(calendar) % u'\n';
        if (!out.add(QString(first ? QString() : QStringLiteral("\n")) + title +
                     AlignedRows({TableHeadings}, widths)))
            return false;
        first = false;
        for (const FeastDays &days : selection.years) {
            if (days.calendar == calendar && !out.add(AlignedRows({TableRow(days)}, widths)))
                return false;
        }
        if (calendar == Calendar::Julian && selection.orthodoxComputInJulian &&
            !out.add(OrthodoxComputIsJulian))
            return false;
    }
    return out.finish();
}

bool WriteComputCsv(const Selection &selection, const OutputSink &sink)
{
    if (selection.years.isEmpty())
        return true;
    PiecedOutput out(sink);
    if (!out.add(CsvHeader))
        return false;
    for (const FeastDays &days : selection.years) {
        if (!out.add(CsvRow(days)))
            return false;
    }
    return out.finish();
}
