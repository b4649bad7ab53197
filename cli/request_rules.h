// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The rules of a request, apart from the reading of its arguments (arguments.cpp): which options
// go with which subject, form and calendars, and the bounds of a range. The reader gives what
// the arguments asked for (GivenRequest); each table of rules, checked at its moment of the
// reading, gives the first rule it breaks, in the table's order, as the usage error to say.

#include "arguments.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>

// The names of the options the rules name in their messages, without their dashes, that the
// reader gives the parser too.
namespace OptionWords
{
inline const QString First = QStringLiteral("de");
inline const QString Last = QStringLiteral("a");
inline const QString AllHolidays = QStringLiteral("toutes");
inline const QString WholeCycle = QStringLiteral("cycle");
inline const QString NamedDays = QStringLiteral("fete");
inline const QString FixedDays = QStringLiteral("fixes");
inline const QString Lutheran = QStringLiteral("lutherien");
inline const QString Style = QStringLiteral("style");
} // namespace OptionWords

// What the arguments asked for, each option as typed ("--cycle"), before the rules judge it.
struct GivenRequest {
    Subject subject = Subject::Feasts;
    // The subject's and the form's options as typed; empty for the default ones.
    QString subjectOption;
    OutputForm form = OutputForm::Texts;
    QString formOption;
    // The choice of days (--toutes, --cycle or --fete), empty for none.
    QString dayChoice;
    bool namedDays = false; // the choice is --fete
    bool fixedDays = false;
    bool lutheran = false;
    // --style as typed ("-style" too), empty when not given.
    QString style;
    // The calendars' options given, in the order of their table, and the calendars chosen.
    QList<Calendar> calendarOptions;
    QList<Calendar> calendars;
    bool first = false;
    bool last = false;
    // Whether years or dates were typed.
    bool textsTyped = false;
};

// One rule: the problem of a request that breaks it, none when the request keeps it.
struct RequestRule {
    std::optional<UsageError> (*problem)(const GivenRequest &);
};

// The subject and the form together: checked once both are read.
extern const std::span<const RequestRule> WritingRules;
// The days, the fixed days, the Lutheran reckoning, the calendars and the style against the
// subject: checked before the days' names and the style's are read, so that a wrong
// combination is said first.
extern const std::span<const RequestRule> ChoiceRules;
// The days asked for against the calendars chosen: checked before the days are chosen.
extern const std::span<const RequestRule> CalendarRules;
// --de and --a: checked last.
extern const std::span<const RequestRule> RangeRules;

// The problem of the first rule of `rules` that `given` breaks, none when it keeps them all.
std::optional<UsageError> FirstProblem(std::span<const RequestRule> rules,
                                       const GivenRequest &given);

// "--" and the option: "--cycle".
QString Dashed(const QString &word);
// The option of `subject` as typed, "--jour"; empty for the movable days, which have none.
QString SubjectOptionOf(Subject subject);
// The options of the calendars that keep `tradition`'s cycle: "« --gregorien », « --julien »".
QString CalendarOptionsOf(Tradition tradition);
