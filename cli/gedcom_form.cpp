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

QString GedcomDateValue(QDate day, Calendar calendar, bool republican)
{
    if (republican) {
        if (const std::optional<RepublicanDate> date = RepublicanDateOf(day))
            return RepublicanEscape %
                   DayMonthYear(date->day, RepublicanMonthCodes[std::size_t(date->month - 1)],
                                QString::number(date->year));
    }
    const QCalendar::YearMonthDay parts = NumberingOf(calendar).partsFromDate(day);
    QString value = DayMonthYear(parts.day, MonthCodes[std::size_t(parts.month - 1)],
                                 QString::number(parts.year));
    if (FactsOf(calendar).numbering == QCalendar::System::Julian)
        return JulianEscape % value;
    return value;
}

bool WriteDayGedcom(const Selection &selection, const OutputSink &sink)
{
    PiecedOutput out(sink);
    for (const ChosenDate &date : selection.dates) {
        if (!out.add(GedcomDateValue(date.day, date.calendar, date.republican) + u'\n'))
            return false;
    }
    return out.finish();
}
