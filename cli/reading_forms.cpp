// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "reading_forms.h"

#include "csv_form.h"
#include "day_facts.h"
#include "day_forms.h"
#include "gedcom_form.h"
#include "ical_parts.h"
#include "regional_settings.h"
#include "terminal_text.h"

#include <libical/ical.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QStringBuilder>
#include <QTemporaryFile>

#include <algorithm>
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

const QByteArray CalendarName = QByteArrayLiteral("X-WR-CALNAME:Dates lues\r\n");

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

class TextsStream : public ReadingStream
{
public:
    TextsStream(const Selection &run, const OutputSink &sink)
        : others_(OtherCyclesOf(run)), regional_(run.regional), style_(run.style), out_(sink)
    {
    }

    bool add(const QList<WrittenDay> &days) override
    {
        return std::ranges::all_of(days, [this](const WrittenDay &written) {
            const bool added =
                out_.add((first_ ? QString() : QStringLiteral("\n")) + Header(written, regional_) +
                         DayTextBlock(FactsOfRead(written, others_, style_), regional_));
            first_ = false;
            return added;
        });
    }

    bool finish() override { return out_.finish(); }

private:
    QList<Calendar> others_;
    QLocale regional_;
    YearStyle style_;
    PiecedOutput out_;
    bool first_ = true;
};

class CsvStream : public ReadingStream
{
public:
    CsvStream(const Selection &run, const OutputSink &sink)
        : others_(OtherCyclesOf(run)),
          style_(run.style), extras_{run.style != YearStyle::Circoncision, false}, out_(sink)
    {
        // Without a scratch file (a read-only or missing temporary folder), the rows wait in
        // memory, as they would all be in any case.
        if (scratch_.open())
            kept_.setDevice(&scratch_);
        else {
            memory_.open(QIODevice::ReadWrite);
            kept_.setDevice(&memory_);
        }
    }

    bool add(const QList<WrittenDay> &days) override
    {
        for (const WrittenDay &written : days) {
            extras_.oldStyles =
                extras_.oldStyles || HasOldStyles(written.reading.day, written.reading.calendar);
            kept_ << written.text << written.reading.day << qint32(written.reading.calendar)
                  << written.reading.reading;
            ++count_;
        }
        // A full scratch file is a write that failed, as a full disk is for the output.
        return kept_.status() == QDataStream::Ok;
    }

    bool finish() override
    {
        if (count_ == 0)
            return kept_.status() == QDataStream::Ok;
        if (!kept_.device()->seek(0) ||
            !out_.add(CsvHeaderStart + DayColumnsAfterOwn(DayCsvHeader(others_, extras_))))
            return false;
        for (qint64 i = 0; i < count_; ++i) {
            WrittenDay written;
            qint32 calendar = 0;
            kept_ >> written.text >> written.reading.day >> calendar >> written.reading.reading;
            written.reading.calendar = Calendar(calendar);
            if (kept_.status() != QDataStream::Ok)
                return false;
            const QString day = DayCsvRow(FactsOfRead(written, others_, style_), extras_);
            const QString own = day.left(day.size() - DayColumnsAfterOwn(day).size());
            const QString row = CsvField(written.text) % u',' % own % u',' %
                                CsvField(written.reading.reading) % DayColumnsAfterOwn(day);
            if (!out_.add(row))
                return false;
        }
        return out_.finish();
    }

private:
    QList<Calendar> others_;
    YearStyle style_;
    DayCsvExtras extras_;
    PiecedOutput out_;
    QTemporaryFile scratch_;
    QBuffer memory_;
    QDataStream kept_;
    qint64 count_ = 0;
};

class IcsStream : public ReadingStream
{
public:
    IcsStream(const Selection &run, const OutputSink &sink)
        : stamp_(StampProperty(run.now)), sink_(sink)
    {
    }

    bool add(const QList<WrittenDay> &days) override
    {
        return std::ranges::all_of(days,
                                   [this](const WrittenDay &written) { return addEvent(written); });
    }

    bool finish() override
    {
        // No day read, no file: a calendar without an event is not a valid one.
        if (!started_)
            return true;
        pending_ += CalendarEnd;
        return sink_(pending_);
    }

private:
    bool addEvent(const WrittenDay &written)
    {
        if (!started_) {
            // The calendar's own lines, once there is an event to put in it.
            const Component calendar(
                icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                    icalproperty_new_prodid(ProductId.toUtf8().constData()),
                                    icalproperty_new_calscale("GREGORIAN"), nullptr));
            const QByteArray shell = IcalText(calendar.get());
            pending_ = shell.first(shell.lastIndexOf(CalendarEnd)) + CalendarName;
            started_ = true;
        }
        pending_ += Event(written);
        if (pending_.size() < HandedOver)
            return true;
        const bool handed = sink_(pending_);
        pending_.clear();
        return handed;
    }

    QByteArray Event(const WrittenDay &written) const
    {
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
            icalproperty_new_clone(stamp_.get()), DayProperty(ICAL_DTSTART_PROPERTY, day),
            DayProperty(ICAL_DTEND_PROPERTY, day.addDays(1)),
            icalproperty_new_summary(written.reading.reading.toUtf8().constData()),
            icalproperty_new_description(written.text.toUtf8().constData()),
            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr));
        return IcalText(event.get());
    }

    Property stamp_;
    const OutputSink &sink_;
    QByteArray pending_;
    bool started_ = false;
};

class GedcomStream : public ReadingStream
{
public:
    explicit GedcomStream(const OutputSink &sink) : out_(sink) {}

    bool add(const QList<WrittenDay> &days) override
    {
        return std::ranges::all_of(days, [this](const WrittenDay &written) {
            const DateReading &reading = written.reading;
            return out_.add(GedcomDateValue(reading.day, reading.calendar, reading.republican) +
                            u'\n');
        });
    }

    bool finish() override { return out_.finish(); }

private:
    PiecedOutput out_;
};

// A form's writer for a selection whose days are all there: the same stream, given them at once.
bool WriteThroughStream(OutputForm form, const Selection &selection, const OutputSink &sink)
{
    const std::unique_ptr<ReadingStream> stream = ReadingStreamOf(form, selection, sink);
    return stream->add(selection.written) && stream->finish();
}

} // namespace

std::unique_ptr<ReadingStream> ReadingStreamOf(OutputForm form, const Selection &run,
                                               const OutputSink &sink)
{
    switch (form) {
    case OutputForm::Texts:
        return std::make_unique<TextsStream>(run, sink);
    case OutputForm::Csv:
        return std::make_unique<CsvStream>(run, sink);
    case OutputForm::Ics:
        return std::make_unique<IcsStream>(run, sink);
    case OutputForm::Gedcom:
        return std::make_unique<GedcomStream>(sink);
    case OutputForm::Table:
        break;
    }
    // The reader of the arguments refuses --lire --tableau.
    Q_UNREACHABLE();
}

bool WriteReadingTexts(const Selection &selection, const OutputSink &sink)
{
    return WriteThroughStream(OutputForm::Texts, selection, sink);
}

bool WriteReadingCsv(const Selection &selection, const OutputSink &sink)
{
    return WriteThroughStream(OutputForm::Csv, selection, sink);
}

bool WriteReadingIcs(const Selection &selection, const OutputSink &sink)
{
    return WriteThroughStream(OutputForm::Ics, selection, sink);
}

bool WriteReadingGedcom(const Selection &selection, const OutputSink &sink)
{
    return WriteThroughStream(OutputForm::Gedcom, selection, sink);
}
