// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The acts dated in the window "Dater un acte": each reading kept with the text it was read
// from and a note, saved whole on each change and given back at the next start. A file that
// cannot be read back is set aside under another name, never written over.

#include "calendars.h"
#include "year_styles.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct DatedAct {
    // The text as typed, the real day read, the calendar and style it was read in.
    QString text;
    QDate day;
    Calendar calendar = Calendar::Gregorian;
    YearStyle style = YearStyle::Circoncision;
    // What the user wrote about it.
    QString note;

    friend bool operator==(const DatedAct &, const DatedAct &) = default;
};

// The acts read back from a file, and the name a damaged file was set aside under.
struct LoadedActs {
    QList<DatedAct> acts;
    std::optional<QString> setAsideAs;
};

// Reads the acts of `path`: none when there is no file. A file that is not a list of acts as
// SaveActs writes it is renamed beside itself ("actes.json.endommage-20270104-213000"), and the
// list starts empty. `now` names the set-aside file.
LoadedActs LoadActs(const QString &path, const QDateTime &now);

// Writes the acts to `path` at once or not at all (QSaveFile), making its folder if need be;
// false when it could not be written.
bool SaveActs(const QString &path, const QList<DatedAct> &acts);

// The acts as comma-separated values, the same in every locale: the header
// "texte,jour,calendrier,style,note", then a row for each act, its day in ISO 8601 in the
// calendar's own numbers, quoted as RFC 4180 wants it where a field holds a comma, a quote or a
// line end.
QString ActsCsv(const QList<DatedAct> &acts);

// The acts as an iCalendar file (RFC 5545): an all-day event on each act's day (in civil,
// Gregorian, dates as iCalendar has them), its text as the summary, its reading and note as the
// description; lines of at most 75 octets, ended by CRLF. `now` is the files' DTSTAMP.
QByteArray ActsICalendar(const QList<DatedAct> &acts, const QDateTime &now);
