// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "gedcom_form.h"

#include "republican.h"

#include <QCalendar>
#include <QStringBuilder>

#include <array>

namespace
{

// GEDCOM's words for the months of the Gregorian and Julian calendars, January first.
constexpr std::array<QStringView, 12> MonthCodes{u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                                 u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
// And those of the Republican calendar, vendémiaire first, the jours complémentaires last.
constexpr std::array<QStringView, ComplementaryMonth> RepublicanMonthCodes{
    u"VEND", u"BRUM", u"FRIM", u"NIVO", u"PLUV", u"VENT", u"GERM",
    u"FLOR", u"PRAI", u"MESS", u"THER", u"FRUC", u"COMP"};
// The escapes that name a calendar other than the Gregorian one, before the date.
const QString JulianEscape = QStringLiteral("@#DJULIAN@ ");
const QString RepublicanEscape = QStringLiteral("@#DFRENCH R@ ");

QString DayMonthYear(int day, QStringView month, const QString &year)
{
    return QString::number(day) % u' ' % month % u' ' % year;
}

} // namespace

QString GedcomDateValue(QDate day, Calendar calendar, bool republican, bool dualYear)
{
    if (republican) {
        if (const std::optional<RepublicanDate> date = RepublicanDateOf(day))
            return RepublicanEscape %
                   DayMonthYear(date->day, RepublicanMonthCodes[std::size_t(date->month - 1)],
                                QString::number(date->year));
    }
    const bool julian = FactsOf(calendar).numbering == QCalendar::System::Julian;
    const QCalendar::YearMonthDay parts = NumberingOf(calendar).partsFromDate(day);
    const QStringView month = MonthCodes[std::size_t(parts.month - 1)];
    if (julian)
        return JulianEscape % DayMonthYear(parts.day, month, QString::number(parts.year));
    // "1701/02": the earlier year whole, the later one's last two digits.
    const QString year = dualYear
                             ? QString::number(parts.year - 1) % u'/' %
                                   QStringLiteral("%1").arg(parts.year % 100, 2, 10, QChar(u'0'))
                             : QString::number(parts.year);
    return DayMonthYear(parts.day, month, year);
}

bool WriteDayGedcom(const Selection &selection, const OutputSink &sink)
{
    PiecedOutput out(sink);
    for (const ChosenDate &date : selection.dates) {
        if (!out.add(GedcomDateValue(date.day, date.calendar, date.republican, false) + u'\n'))
            return false;
    }
    return out.finish();
}

bool WriteReadingGedcom(const Selection &selection, const OutputSink &sink)
{
    PiecedOutput out(sink);
    for (const WrittenDay &written : selection.written) {
        const DateReading &reading = written.reading;
        if (!out.add(GedcomDateValue(reading.day, reading.calendar, reading.republican,
                                     reading.dualYear) +
                     u'\n'))
            return false;
    }
    return out.finish();
}
