// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Reading the command line. The arguments become one of three things: a request for years in
// one output form, a request for the usage or the version, or a usage error. Nothing is
// computed here: the typed years stay texts, checked later under the window's rules.

#include "calendars.h"
#include "feasts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// How the chosen years are written on standard output, in the order of FormTable
// (output_forms.h), which holds each one's option and writer.
enum class OutputForm {
    Texts, // the window's texts, year after year
    Table, // one row per year, the feasts as short dates
    Csv,   // comma-separated values for scripts and spreadsheets, the same in every locale
    Ics,   // an iCalendar file of the feasts, for a calendar program
};

// A range of years, both bounds as typed.
struct YearRangeTexts {
    QString first;
    QString last;
};

// Years to write: the typed years, in their order, or a range; neither means this year.
struct YearRequest {
    OutputForm form = OutputForm::Texts;
    // One calendar or both, the Gregorian first.
    QList<Calendar> calendars{Calendar::Gregorian};
    // The days written for each year, in the order of the table of feasts: the five movable
    // feasts, with --toutes their holidays too, with --cycle the whole cycle, with --fete the
    // days named.
    QList<Feast> feasts{MovableFeasts.begin(), MovableFeasts.end()};
    // Whether the days were named one by one (--fete): the CSV then has their columns only.
    bool namedDays = false;
    QStringList yearTexts;
    std::optional<YearRangeTexts> range;
};

enum class InformationRequest { Usage, Version };

// A command line that cannot be carried out: what is wrong, in French, as one short phrase.
struct UsageError {
    QString problem;
};

using ReadArgumentsResult = std::variant<YearRequest, InformationRequest, UsageError>;

// `arguments` are the program's arguments without the program name. Options end at "--": what
// follows is years only, so that a text beginning with "-" can be typed as a year.
ReadArgumentsResult ReadArguments(const QStringList &arguments);
