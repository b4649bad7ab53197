// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The written dates read (--lire), each day a text names in its order: the text as given, the
// day, how the text was read, then the day's place in its year as --jour writes it.

#include "output_forms.h"
#include "selection.h"

#include <QList>

#include <memory>

// A block for each day read, an empty line between two:
//   « le mardi après la Quasimodo 1702 » : mardi 25 avril 1702
//     Lu : mardi après Quasimodo (Pâques + 9 jours), 1702
//   Calendrier Grégorien - Jour :  mardi 25 avril 1702
//     ...
// the text cut with "…" where its line would pass 80 columns, its control characters shown as
// escapes.
bool WriteReadingTexts(const Selection &selection, const OutputSink &sink);

// Comma-separated values: "texte,date,calendrier,jour-de-la-semaine,date-gregorienne,
// date-julienne,lecture", then the further columns of --jour --csv; a row per day read.
bool WriteReadingCsv(const Selection &selection, const OutputSink &sink);

// An iCalendar file: one all-day event per day read, its summary how it was read, its
// description the text. No day read, no file.
bool WriteReadingIcs(const Selection &selection, const OutputSink &sink);

// Writes the days read text after text, as the texts come (the lines of standard input one by
// one), so that the memory a run takes does not grow with the number of texts: the texts' blocks
// and the iCalendar events and GEDCOM values go to the sink in pieces as they are made. The CSV's
// columns depend on every day of the run (the styles' years when one lies before 1567): its
// rows wait on a scratch file, the day and what was read of each, and are written at the end.
class ReadingStream
{
public:
    ReadingStream() = default;
    ReadingStream(const ReadingStream &) = delete;
    ReadingStream &operator=(const ReadingStream &) = delete;
    ReadingStream(ReadingStream &&) = delete;
    ReadingStream &operator=(ReadingStream &&) = delete;
    virtual ~ReadingStream() = default;
    // The days the next text names, in their order; false once a piece could not be written.
    virtual bool add(const QList<WrittenDay> &days) = 0;
    // What is left; false when it could not be written, or an earlier piece.
    virtual bool finish() = 0;
};

// The stream of `form` for the run's calendars, regional settings, moment and style; `run`'s own
// written days are not read. The sink must outlive the stream.
std::unique_ptr<ReadingStream> ReadingStreamOf(OutputForm form, const Selection &run,
                                               const OutputSink &sink);
