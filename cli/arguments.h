// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Reading the command line. The arguments become one of three things: a request for years or
// dates in one output form, a request for the usage or the version, or a usage error. Nothing
// is computed here: the typed years and dates stay texts, checked later.

#include "calendars.h"
#include "feasts.h"
#include "fixed_days.h"
#include "year_styles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <variant>

// How the chosen years are written on standard output, in the order of FormTable
// (output_forms.h), which holds each one's option.
enum class OutputForm {
    Texts,  // the window's texts, year after year
    Table,  // one row per year, the feasts as short dates
    Csv,    // comma-separated values for scripts and spreadsheets, the same in every locale
    Ics,    // an iCalendar file of the feasts, for a calendar program
    Gedcom, // GEDCOM date values of the days read or the dates, for a genealogy program
};
// How many forms there are is the size of FormTable (FormCount, output_forms.h), never kept
// apart from its rows.

// What is written of them, in the order of SubjectTable (output_forms.h), which holds each one's
// option and its writer in each form.
enum class Subject {
    Feasts, // the movable days of each year
    Comput, // the comput of each year (--comput)
    Days,   // each date's place in its year (--jour)
    // The concordance of the Republican calendar in each Gregorian year it was used in
    // (--republicain), whose days are civil ones: no other calendar goes with it.
    Republican,
    Reading, // each written date read, and its place in its year (--lire)
};
// How many subjects there are: the last one's place, plus one.
inline constexpr std::size_t SubjectCount = static_cast<std::size_t>(Subject::Reading) + 1;

// A range of years, both bounds as typed.
struct YearRangeTexts {
    QString first;
    QString last;
};

// Years or dates to write: the typed years, in their order, or a range, neither meaning this
// year; or the typed dates (--jour), none meaning today.
struct YearRequest {
    Subject subject = Subject::Feasts;
    OutputForm form = OutputForm::Texts;
    // The calendars, in the order of their table, the Gregorian first.
    QList<Calendar> calendars{Calendar::Gregorian};
    // The days written for each year, in the order of the table of feasts: of the Latin cycle
    // the five movable feasts, with --toutes their holidays too, with --cycle the whole cycle;
    // with --orthodoxe the whole Orthodox cycle; with --fete the days named, in each cycle.
    QList<Feast> feasts{MovableFeasts.begin(), MovableFeasts.end()};
    // Whether the days were named one by one (--fete): the CSV then has their columns only.
    bool namedDays = false;
    // Whether the Orthodox calendar was asked for with the Julian one for the comput, which is
    // the same in both: it is then written once, as the Julian calendar's.
    bool orthodoxComputInJulian = false;
    // The fixed days written for each year, in the order of their table: every one with
    // --fixes, those --fete names.
    QList<FixedDay> fixedDays;
    // Whether a date's Sunday is placed in the Lutheran reckoning (--lutherien, with --jour).
    bool lutheran = false;
    // The year style the typed dates are read in (--style): today's count by default.
    YearStyle style = YearStyle::Circoncision;
    // The years typed, or the dates.
    QStringList texts;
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

// Every name of the options the command line reads, with its dashes as the usage writes it
// ("--julien", "-h", "--help", "--a"...), for the usage's own check that it lists each one.
QStringList OptionNames();
