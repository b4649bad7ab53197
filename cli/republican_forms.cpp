// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "republican_forms.h"

#include "ics_form.h"
#include "program_output.h"
#include "republican.h"
#include "sunday_place.h"
#include "terminal_text.h"

#include <QSet>
#include <QStringBuilder>

namespace
{

// After the title, the Gregorian year, as the years' header of the feasts has it.
const QString Header = QStringLiteral("Calendrier Républicain - Année :  %1\n");
// "%1" the Republican date, "%2" the long date of the real day.
const QString DayLine = QStringLiteral("  %1 : %2");
// "%1" the Republican year.
const QString ComplementaryHeading = QStringLiteral("  Jours complémentaires de l'an %1 :\n");
// "%1" the rank, "%2" the day's name, "%3" the long date.
const QString ComplementaryLine = QStringLiteral("    %1, %2 : %3");
const QString FirstDayOfTheRepublic = QStringLiteral(", premier jour du calendrier");
const QString LastDayOfTheRepublic = QStringLiteral(", dernier jour du calendrier");
const QString FirstDayOfTheCommune = QStringLiteral(", premier jour daté par la Commune");
const QString LastDayOfTheCommune = QStringLiteral(", dernier jour daté par la Commune");

const QString CsvHeader =
    QStringLiteral("annee,date-gregorienne,date-republicaine,nom-du-jour,usage\n");
const QString FirstDayWord = QStringLiteral("premier-jour");
const QString LastDayWord = QStringLiteral("dernier-jour");
const QString IsoDate = QStringLiteral("yyyy-MM-dd");

const QString IcsName = QStringLiteral("Concordance du calendrier républicain");
// "%1" the Republican date and its décade's place, "%2" the day's name, "%3" the long date.
const QString IcsDescription = QStringLiteral("%1, %2 : %3 dans le calendrier grégorien.");
// "%1" the Republican date.
const QString IcsDatePlace = QStringLiteral("%1 (%2)");
const QByteArray UidEnd = QByteArrayLiteral("-republicain");

// "%1" the typed year or range.
const QString RefusedYear = QStringLiteral(
    "« %1 » : le calendrier républicain n'était pas en usage cette année-là (il l'a été de 1792 "
    "à 1805, et en 1871 par la Commune de Paris)");
const QString RefusedRange = QStringLiteral(
    "« %1 » : le calendrier républicain n'était en usage en aucune de ces années (il l'a été de "
    "1792 à 1805, et en 1871 par la Commune de Paris)");

// The Gregorian years of the selection, each once, in their order.
QList<int> Years(const Selection &selection)
{
    QList<int> years;
    QSet<int> seen;
    for (const FeastDays &days : selection.years) {
        if (!seen.contains(days.year)) {
            seen.insert(days.year);
            years.append(days.year);
        }
    }
    return years;
}

QString MarkText(const ConcordanceDay &day)
{
    const bool commune = day.date.year > 14;
    switch (day.mark) {
    case UseMark::None:
        return {};
    case UseMark::FirstDay:
        return commune ? FirstDayOfTheCommune : FirstDayOfTheRepublic;
    case UseMark::LastDay:
        return commune ? LastDayOfTheCommune : LastDayOfTheRepublic;
    }
    Q_UNREACHABLE();
}

QString Block(int year, const QLocale &regional)
{
    QString block = Header.arg(year);
    int complementaryOf = 0;
    for (const ConcordanceDay &day : ConcordanceOf(year)) {
        const QString date = regional.toString(day.real, QLocale::LongFormat);
        if (day.date.month == ComplementaryMonth) {
            if (complementaryOf != day.date.year) {
                complementaryOf = day.date.year;
                block += ComplementaryHeading.arg(RepublicanYearText(day.date.year));
            }
            block +=
                ComplementaryLine.arg(FrenchOrdinal(day.date.day), DayNameText(day.date), date) %
                MarkText(day) % u'\n';
        } else {
            block += DayLine.arg(RepublicanDateText(day.date), date) % MarkText(day) % u'\n';
        }
    }
    return block;
}

QString MarkWord(UseMark mark)
{
    switch (mark) {
    case UseMark::None:
        return {};
    case UseMark::FirstDay:
        return FirstDayWord;
    case UseMark::LastDay:
        return LastDayWord;
    }
    Q_UNREACHABLE();
}

} // namespace

bool WriteRepublicanTexts(const Selection &selection, const OutputSink &sink)
{
    PiecedOutput out(sink);
    bool first = true;
    for (const int year : Years(selection)) {
        if (!out.add(QString(first ? QString() : QStringLiteral("\n")) +
                     Block(year, selection.regional)))
            return false;
        first = false;
    }
    return out.finish();
}

bool WriteRepublicanCsv(const Selection &selection, const OutputSink &sink)
{
    const QList<int> years = Years(selection);
    if (years.isEmpty())
        return true;
    PiecedOutput out(sink);
    if (!out.add(CsvHeader))
        return false;
    for (const int year : years) {
        QString rows;
        for (const ConcordanceDay &day : ConcordanceOf(year))
            rows += QString::number(year) % u',' % day.real.toString(IsoDate) % u',' %
                    RepublicanDateText(day.date) % u',' % DayNameText(day.date) % u',' %
                    MarkWord(day.mark) % u'\n';
        if (!out.add(rows))
            return false;
    }
    return out.finish();
}

bool WriteRepublicanIcs(const Selection &selection, const OutputSink &sink)
{
    QList<IcsDay> days;
    for (const int year : Years(selection)) {
        for (const ConcordanceDay &day : ConcordanceOf(year)) {
            const QString date = RepublicanDateText(day.date);
            const QString place = day.date.month == ComplementaryMonth
                                      ? date
                                      : IcsDatePlace.arg(date, DecadePlaceText(day.date));
            days.append(
                {day.real, day.real.toString(IsoDate).toUtf8() + UidEnd, date,
                 IcsDescription.arg(place, DayNameText(day.date),
                                    selection.regional.toString(day.real, QLocale::LongFormat))});
        }
    }
    return WriteIcsDays(days, IcsName, selection.now, sink);
}

QString RepublicanYearRefusal(const QString &typed)
{
    return ErrorLine(RefusedYear.arg(TerminalEcho(typed)));
}

QString RepublicanRangeRefusal(const QString &first, const QString &last)
{
    return ErrorLine(RefusedRange.arg(TerminalEcho(first) + u'–' + TerminalEcho(last)));
}
