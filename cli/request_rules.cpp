// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "request_rules.h"

#include "cli_texts.h"
#include "output_forms.h"

#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <array>

QString Dashed(const QString &word)
{
    return QStringLiteral("--") + word;
}

QString SubjectOptionOf(Subject subject)
{
    const QStringView option = FactsOf(subject).option;
    return option.isEmpty() ? QString() : Dashed(option.toString());
}

QString CalendarOptionsOf(Tradition tradition)
{
    QStringList options;
    for (const CalendarFacts &facts : CalendarTable) {
        if (facts.tradition == tradition)
            options.append(QStringLiteral("« --") % facts.option % QStringLiteral(" »"));
    }
    return options.join(QStringLiteral(", "));
}

namespace
{

UsageError Conflict(const QString &one, const QString &other)
{
    return UsageError{CliTexts::OptionsConflict.arg(one, other)};
}

bool HasTradition(const QList<Calendar> &calendars, Tradition tradition)
{
    return std::any_of(calendars.begin(), calendars.end(),
                       [&](Calendar calendar) { return FactsOf(calendar).tradition == tradition; });
}

// Every subject writes the first form (output_forms.cpp checks it): a pair without a writer has
// its form's option typed, and its subject's unless it is the movable days, which some forms
// are not written for; those name the subjects they are written for.
std::optional<UsageError> FormOfTheSubject(const GivenRequest &given)
{
    if (WriterOf(given.subject, given.form))
        return std::nullopt;
    if (!given.subjectOption.isEmpty())
        return Conflict(given.subjectOption, given.formOption);
    QStringList writtenFor;
    for (const SubjectFacts &facts : SubjectTable) {
        if (!facts.option.isEmpty() && WriterOf(facts.subject, given.form))
            writtenFor.append(CliTexts::QuotedOption.arg(SubjectOptionOf(facts.subject)));
    }
    return UsageError{CliTexts::FormWithoutItsSubject.arg(given.formOption,
                                                          writtenFor.join(CliTexts::OptionsOr))};
}

std::optional<UsageError> DaysOfTheSubject(const GivenRequest &given)
{
    if (!given.dayChoice.isEmpty() && !FactsOf(given.subject).writesChosenDays)
        return Conflict(given.subjectOption, given.dayChoice);
    return std::nullopt;
}

// --fete names the fixed days it wants; --fixes asks for them all.
std::optional<UsageError> FixedDaysOfTheSubject(const GivenRequest &given)
{
    if (given.fixedDays && !FactsOf(given.subject).writesChosenDays)
        return Conflict(given.subjectOption, Dashed(OptionWords::FixedDays));
    return std::nullopt;
}

std::optional<UsageError> FixedDaysOrNamedDays(const GivenRequest &given)
{
    if (given.fixedDays && given.namedDays)
        return Conflict(Dashed(OptionWords::NamedDays), Dashed(OptionWords::FixedDays));
    return std::nullopt;
}

// The Lutheran reckoning names a date's Sunday (--jour), or gives the Lutheran cycle's days,
// the whole cycle (--cycle) or those named (--fete), without the fixed days.
std::optional<UsageError> LutheranOfDays(const GivenRequest &given)
{
    const bool lutheranDays =
        given.subject == Subject::Feasts && !given.fixedDays &&
        (given.namedDays || given.dayChoice == Dashed(OptionWords::WholeCycle));
    if (given.lutheran && given.subject != Subject::Days && !lutheranDays)
        return UsageError{CliTexts::LutheranWithoutDays.arg(
            Dashed(OptionWords::Lutheran), SubjectOptionOf(Subject::Days),
            Dashed(OptionWords::WholeCycle), Dashed(OptionWords::NamedDays))};
    return std::nullopt;
}

// The Republican calendar's concordance is with the civil calendar.
std::optional<UsageError> RepublicanInTheCivilCalendar(const GivenRequest &given)
{
    if (given.subject != Subject::Republican)
        return std::nullopt;
    for (const Calendar calendar : given.calendarOptions) {
        if (calendar != Calendar::Gregorian)
            return Conflict(given.subjectOption, Dashed(FactsOf(calendar).option.toString()));
    }
    return std::nullopt;
}

// The year style is that of typed dates.
std::optional<UsageError> StyleOfDates(const GivenRequest &given)
{
    const ArgumentKind arguments = FactsOf(given.subject).arguments;
    if (!given.style.isEmpty() && arguments != ArgumentKind::Dates &&
        arguments != ArgumentKind::WrittenDates)
        return UsageError{CliTexts::StyleWithoutDates.arg(given.style)};
    return std::nullopt;
}

// Without a date, --jour answers for today, which no document's style has dated.
std::optional<UsageError> StyleOfTypedDates(const GivenRequest &given)
{
    if (!given.style.isEmpty() && FactsOf(given.subject).arguments == ArgumentKind::Dates &&
        !given.textsTyped)
        return UsageError{CliTexts::StyleWithoutTypedDate.arg(given.style)};
    return std::nullopt;
}

// --toutes and --cycle choose days of the Latin cycle, --fixes the Latin calendar's fixed days.
std::optional<UsageError> LatinDaysInALatinCalendar(const GivenRequest &given)
{
    if (HasTradition(given.calendars, Tradition::Latin) || given.namedDays)
        return std::nullopt;
    if (!given.dayChoice.isEmpty())
        return UsageError{CliTexts::LatinDaysWithoutLatinCalendar.arg(
            given.dayChoice, CalendarOptionsOf(Tradition::Latin))};
    if (given.fixedDays)
        return UsageError{CliTexts::LatinDaysWithoutLatinCalendar.arg(
            Dashed(OptionWords::FixedDays), CalendarOptionsOf(Tradition::Latin))};
    return std::nullopt;
}

// A range is of years.
std::optional<UsageError> RangeOfYears(const GivenRequest &given)
{
    if ((given.first || given.last) && FactsOf(given.subject).arguments != ArgumentKind::Years)
        return Conflict(given.subjectOption,
                        Dashed(given.first ? OptionWords::First : OptionWords::Last));
    return std::nullopt;
}

std::optional<UsageError> RangeOfBothBounds(const GivenRequest &given)
{
    if (given.first != given.last)
        return UsageError{given.first ? CliTexts::RangeWithoutLast : CliTexts::RangeWithoutFirst};
    return std::nullopt;
}

std::optional<UsageError> RangeOrYears(const GivenRequest &given)
{
    if (given.first && given.textsTyped)
        return UsageError{CliTexts::YearsAndRange};
    return std::nullopt;
}

constexpr std::array WritingRuleTable{RequestRule{FormOfTheSubject}};
constexpr std::array ChoiceRuleTable{
    RequestRule{DaysOfTheSubject},
    RequestRule{FixedDaysOfTheSubject},
    RequestRule{FixedDaysOrNamedDays},
    RequestRule{LutheranOfDays},
    RequestRule{RepublicanInTheCivilCalendar},
    RequestRule{StyleOfDates},
    RequestRule{StyleOfTypedDates},
};
constexpr std::array CalendarRuleTable{RequestRule{LatinDaysInALatinCalendar}};
constexpr std::array RangeRuleTable{RequestRule{RangeOfYears}, RequestRule{RangeOfBothBounds},
                                    RequestRule{RangeOrYears}};

} // namespace

const std::span<const RequestRule> WritingRules = WritingRuleTable;
const std::span<const RequestRule> ChoiceRules = ChoiceRuleTable;
const std::span<const RequestRule> CalendarRules = CalendarRuleTable;
const std::span<const RequestRule> RangeRules = RangeRuleTable;

std::optional<UsageError> FirstProblem(std::span<const RequestRule> rules,
                                       const GivenRequest &given)
{
    for (const RequestRule &rule : rules) {
        if (std::optional<UsageError> problem = rule.problem(given))
            return problem;
    }
    return std::nullopt;
}
