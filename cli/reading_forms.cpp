// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "reading_forms.h"

#include "csv_form.h"
#include "day_facts.h"
#include "day_forms.h"
#include "regional_settings.h"
#include "terminal_text.h"

#include <libical/ical.h>

#include <QCryptographicHash>
#include <QStringBuilder>

#include <memory>

namespace
{

// "%1" the text, "%2" the long date.
const QString ReadHeader = QStringLiteral("« %1 » : %2\n");
const QString ReadLabel = QStringLiteral("  Lu : ");
const QString Cut = QStringLiteral("…");
constexpr qsizetype Columns = 80;
const QString CsvHeaderStart = QStringLiteral(
    "texte,date,calendrier,jour-de-la-semaine,date-gregorienne,date-julienne,lecture");
// The columns of --jour --csv that come before the further ones: its five first.
constexpr int DayCsvOwnColumns = 5;

const QString ProductId = QStringLiteral("-//Dorvix//Dorvix " DORVIX_VERSION "//FR");
const QByteArray CalendarName = QByteArrayLiteral("X-WR-CALNAME:Dates lues\r\n");
const QByteArray UidDomain = QByteArrayLiteral("@dorvix.org");

// The text of a line that would pass `room` columns, cut with "…".
QString Fitted(const QString &text, qsizetype room)
{
    if (text.size() <= room)
        return text;
    return text.left(std::max<qsizetype>(room - 1, 1)) + Cut;
}

QString Header(const WrittenDay &written, const QLocale &regional)
{
    const QString date =
        LongDateText(written.reading.day, regional, NumberingOf(written.reading.calendar));
    const qsizetype room = Columns - (ReadHeader.size() - 4) - date.size() - 1;
    return ReadHeader.arg(Fitted(TerminalEcho(written.text), room), date) % ReadLabel %
           Fitted(written.reading.reading, Columns - ReadLabel.size()) % u'\n';
}

// The part of a --jour row after its first columns.
QString DayColumnsAfterOwn(const QString &row)
{
    qsizetype at = 0;
    for (int i = 0; i < DayCsvOwnColumns; ++i)
        at = row.indexOf(u',', at) + 1;
    return row.mid(at - 1);
}

DayFacts FactsOfRead(const WrittenDay &written, const QList<Calendar> &others, YearStyle style)
{
    return DayFactsOf(written.reading.day, written.reading.calendar, others, SundayReckoning::Roman,
                      style);
}

struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

QByteArray Text(icalcomponent *component)
{
    char *text = icalcomponent_as_ical_string_r(component);
    QByteArray written(text);
    icalmemory_free_buffer(text);
    return written;
}

icalproperty *DayProperty(icalproperty_kind kind, QDate day)
{
    icalproperty *property = icalproperty_new(kind);
    const QByteArray text = QByteArray::number(day.year() * 10000 + day.month() * 100 + day.day());
    icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATE_VALUE, text.constData()));
    return property;
}

QByteArray Stamp(const QDateTime &now)
{
    return now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

} // namespace

bool WriteReadingTexts(const Selection &selection, const OutputSink &sink)
{
    const QList<Calendar> others = OtherCyclesOf(selection);
    PiecedOutput out(sink);
    bool first = true;
    for (const WrittenDay &written : selection.written) {
        if (!out.add(
                (first ? QString() : QStringLiteral("\n")) + Header(written, selection.regional) +
                DayTextBlock(FactsOfRead(written, others, selection.style), selection.regional)))
            return false;
        first = false;
    }
    return out.finish();
}

bool WriteReadingCsv(const Selection &selection, const OutputSink &sink)
{
    if (selection.written.isEmpty())
        return true;
    const QList<Calendar> others = OtherCyclesOf(selection);
    PiecedOutput out(sink);
    DayCsvExtras extras{selection.style != YearStyle::Circoncision, false};
    for (const WrittenDay &written : selection.written)
        extras.oldStyles =
            extras.oldStyles || HasOldStyles(written.reading.day, written.reading.calendar);
    if (!out.add(CsvHeaderStart + DayColumnsAfterOwn(DayCsvHeader(others, extras))))
        return false;
    for (const WrittenDay &written : selection.written) {
        const QString day = DayCsvRow(FactsOfRead(written, others, selection.style), extras);
        const QString own = day.left(day.size() - DayColumnsAfterOwn(day).size());
        const QString row = CsvField(written.text) % u',' % own % u',' %
                            CsvField(written.reading.reading) % DayColumnsAfterOwn(day);
        if (!out.add(row))
            return false;
    }
    return out.finish();
}

bool WriteReadingIcs(const Selection &selection, const OutputSink &sink)
{
    if (selection.written.isEmpty())
        return true;
    const Component calendar(
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid(ProductId.toUtf8().constData()),
                            icalproperty_new_calscale("GREGORIAN"), nullptr));
    QByteArray shell = Text(calendar.get());
    const QByteArray end = QByteArrayLiteral("END:VCALENDAR\r\n");
    const qsizetype at = shell.lastIndexOf(end);
    QByteArray pending = shell.first(at) + CalendarName;
    const QByteArray stamp = QByteArrayLiteral("DTSTAMP:") + Stamp(selection.now);
    for (const WrittenDay &written : selection.written) {
        const QDate day = written.reading.day;
        // The same text and day make the same event again.
        const QByteArray uid =
            QByteArray::number(day.toJulianDay()) + '-' +
            QCryptographicHash::hash(written.text.toUtf8(), QCryptographicHash::Sha1)
                .toHex()
                .first(12) +
            '-' + FactsOf(written.reading.calendar).fileWord.toString().toLatin1() + UidDomain;
        const Component event(icalcomponent_vanew(
            ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()),
            icalproperty_new_from_string(stamp.constData()),
            DayProperty(ICAL_DTSTART_PROPERTY, day),
            DayProperty(ICAL_DTEND_PROPERTY, day.addDays(1)),
            icalproperty_new_summary(written.reading.reading.toUtf8().constData()),
            icalproperty_new_description(written.text.toUtf8().constData()),
            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr));
        pending += Text(event.get());
        if (pending.size() >= qsizetype(64) * 1024) {
            if (!sink(pending))
                return false;
            pending.clear();
        }
    }
    pending += end;
    return sink(pending);
}
