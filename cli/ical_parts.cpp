// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Équipe Dorvix <equipe@dorvix.org>
#include "ical_parts.h"

#include <cstdlib>
#include <new>

namespace
{

// Many times what libical takes to build and write one event (a few kibibytes).
constexpr std::size_t LibicalRoom = std::size_t(1) << 20;

// Through a volatile pointer, so that the compiler cannot leave out an allocation whose
// memory is never used: its only purpose is to find whether it can be made.
void *(*volatile const TryAllocate)(std::size_t) = std::malloc;

struct BufferFree {
    void operator()(char *buffer) const { icalmemory_free_buffer(buffer); }
};
using Buffer = std::unique_ptr<char, BufferFree>;

} // namespace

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
    void *room = TryAllocate(LibicalRoom);
    if (room == nullptr)
        throw std::bad_alloc();
    std::free(room);
}

QByteArray IcalText(icalcomponent *component)
{
    EnsureRoomForLibical();
    const Buffer text(icalcomponent_as_ical_string_r(component));
    if (!text)
        throw std::bad_alloc();
    return QByteArray(text.get());
}
