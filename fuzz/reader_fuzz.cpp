// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// libFuzzer entry of the reader of written dates (--lire): every input is a text, read once as
// UTF-8 and once as raw UTF-16 (NUL, unpaired surrogates, any code unit), then its first
// LongestWrittenDate code units too, so that the grammar itself is reached by long inputs, in
// each calendar and in a year style the input's length chooses. A reading must name a valid day
// (none only when the text gives no year, with its rule or its words said) within its calendar's
// years, a refusal must say why; nothing may crash or take unbounded time.

#include "date_reader.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

[[noreturn]] void Fail(const char *problem, const QString &text)
{
    std::fprintf(stderr, "reader fault: %s (text of %lld code units: %s)\n", problem,
                 static_cast<long long>(text.size()), text.toUtf8().toHex().left(400).constData());
    std::abort();
}

void ReadEverywhere(const QString &text, YearStyle style)
{
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Julian, Calendar::Orthodox}) {
        const auto read = ReadWrittenDate(text, {calendar, style});
        if (const auto *refusal = std::get_if<ReadingRefusal>(&read)) {
            if (refusal->reason.isEmpty())
                Fail("a refusal without its reason", text);
            continue;
        }
        const auto &readings = std::get<QList<DateReading>>(read);
        if (readings.isEmpty())
            Fail("neither a day nor a refusal", text);
        for (const DateReading &reading : readings) {
            if (reading.calendar != calendar)
                Fail("a day of another calendar", text);
            if (reading.reading.isEmpty())
                Fail("a day without its reading", text);
            if (reading.yearMissing == reading.day.isValid())
                Fail("a valid day without a year, or no day with one", text);
            // A year style moves a day by a year at most, never out of the calendar's years.
            if (reading.day.isValid() && !reading.republican &&
                !YearsOf(calendar).contains(reading.day.year(NumberingOf(calendar))))
                Fail("a day outside its calendar's years", text);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const YearStyle style = YearStyleTable[size % YearStyleTable.size()].style;
    const QString utf8 = QString::fromUtf8(QByteArrayView(data, qsizetype(size)));
    ReadEverywhere(utf8, style);
    ReadEverywhere(utf8.left(LongestWrittenDate), style);
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, (size / 2) * 2);
    ReadEverywhere(utf16, style);
    ReadEverywhere(utf16.left(LongestWrittenDate), style);
    return 0;
}
