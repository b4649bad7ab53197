// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Équipe Dorvix <equipe@dorvix.org>
#include "ical_parts.h"

#include <new>

const QString ProductId = QStringLiteral("-//Dorvix//Dorvix " DORVIX_VERSION "//FR");
// After each event's own key.
const QByteArray UidDomain = QByteArrayLiteral("@dorvix.org");
const QByteArray CalendarEnd = QByteArrayLiteral("END:VCALENDAR\r\n");

namespace
{

// Many times what libical takes to build and write one event (a few kibibytes).
constexpr std::size_t LibicalRoom = std::size_t(1) << 20;

struct BufferFree {
    void operator()(char *buffer) const { icalmemory_free_buffer(buffer); }
};
using Buffer = std::unique_ptr<char, BufferFree>;

} // namespace

// libical writes a date or date-time value it is given as a time only up to the year 3000 (after
// it, "00000000T000000"), but any four-digit year it reads from text: the stamp and the days go
// through their text.
icalproperty *StampProperty(const QDateTime &now)
{
    const QByteArray utc = now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
    return icalproperty_new_from_string((QByteArrayLiteral("DTSTAMP:") + utc).constData());
}

icalproperty *DayProperty(icalproperty_kind kind, QDate day)
{
    icalproperty *property = icalproperty_new(kind);
    // YYYYMMDD: the years before 1000 with their leading zeros, as RFC 5545 writes them.
    const QByteArray text = QByteArray::number(day.year() * 10000 + day.month() * 100 + day.day())
                                .rightJustified(8, '0');
    icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATE_VALUE, text.constData()));
    return property;
}

void EnsureRoomForLibical()
{
    // A call of the allocation function itself, unlike a new-expression, is never left out by
    // the compiler although its memory is not used: finding whether it can be made is its use.
    void *room = ::operator new(LibicalRoom, std::nothrow);
    if (room == nullptr)
        throw std::bad_alloc();
    ::operator delete(room);
}

QByteArray IcalText(icalcomponent *component)
{
    EnsureRoomForLibical();
    const Buffer text(icalcomponent_as_ical_string_r(component));
    if (!text)
        throw std::bad_alloc();
    return QByteArray(text.get());
}
