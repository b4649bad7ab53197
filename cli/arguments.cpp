// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "arguments.h"

#include "cli_texts.h"
#include "output_forms.h"
#include "terminal_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>
#include <span>

namespace
{

// An output form other than the texts, and the option that chooses it.
struct FormChoice {
    OutputForm form;
    QCommandLineOption option;
};

// A calendar and the option that asks for it.
struct CalendarChoice {
    Calendar calendar;
    QCommandLineOption option;
};

// A set of days beyond the five, and the option that asks for it.
struct DayChoice {
    std::span<const Feast> feasts;
    QCommandLineOption option;
};

QCommandLineOption Flag(QStringView name)
{
    return QCommandLineOption(name.toString());
}

// The options of the command line, each named once: the calendars' and the forms' from their
// tables.
struct Options {
    QList<CalendarChoice> calendars;
    QCommandLineOption first{QStringLiteral("de"), QString(), QStringLiteral("ANNEE")};
    QCommandLineOption last{QStringLiteral("a"), QString(), QStringLiteral("ANNEE")};
    QCommandLineOption usage{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    const std::array<DayChoice, 2> days{{
        {FeastsAndHolidays, Flag(u"toutes")},
        {LatinCycle, Flag(u"cycle")},
    }};
    QCommandLineOption namedDays{QStringLiteral("fete"), QString(), QStringLiteral("NOM")};
    QList<FormChoice> forms;

    Options()
    {
        for (const CalendarFacts &facts : CalendarTable)
            calendars.append({facts.calendar, Flag(facts.option)});
        for (const FormFacts &facts : FormTable) {
            if (!facts.option.isEmpty())
                forms.append({facts.form, Flag(facts.option)});
        }
    }

    QList<const QCommandLineOption *> all() const
    {
        QList<const QCommandLineOption *> options;
        for (const CalendarChoice &choice : calendars)
            options.append(&choice.option);
        options += {&first, &last, &usage, &version};
        for (const DayChoice &choice : days)
            options.append(&choice.option);
        options.append(&namedDays);
        for (const FormChoice &choice : forms)
            options.append(&choice.option);
        return options;
    }

    // The options that take a value: the bounds' years and the days' names.
    QList<const QCommandLineOption *> takingValues() const { return {&first, &last, &namedDays}; }

    // Every name of every option, without dashes.
    QStringList names() const
    {
        QStringList all;
        for (const QCommandLineOption *option : this->all())
            all += option->names();
        return all;
    }

    void addTo(QCommandLineParser &parser) const
    {
        for (const QCommandLineOption *option : all())
            parser.addOption(*option);
    }
};

QString Dashed(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().last();
}

// The form the options choose, the texts when none does; an error when two do.
std::variant<OutputForm, UsageError> ChosenForm(const QCommandLineParser &parser,
                                                const Options &options)
{
    const FormChoice *chosen = nullptr;
    for (const FormChoice &choice : options.forms) {
        if (!parser.isSet(choice.option))
            continue;
        if (chosen)
            return UsageError{
                CliTexts::OptionsConflict.arg(Dashed(chosen->option), Dashed(choice.option))};
        chosen = &choice;
    }
    return chosen ? chosen->form : OutputForm::Texts;
}

// The option's name as the user wrote it: "-x", "--x" or "--x=...", without the value.
QString OptionName(const QString &argument)
{
    const qsizetype equals = argument.indexOf(u'=');
    return equals < 0 ? argument : argument.left(equals);
}

// The name the parser looks up: without the first two dashes of a long option or the one of a
// single-dash word, so that "---x" is the unknown option "-x", never one of ours.
QString WithoutDashes(const QString &name)
{
    return name.mid(name.startsWith(QStringLiteral("--")) ? 2 : 1);
}

// The option that takes a value which `argument` names, if any ("--de", "-a", "--fete").
const QCommandLineOption *TakingValue(const QString &argument, const Options &options)
{
    if (!argument.startsWith(u'-'))
        return nullptr;
    const QString name = WithoutDashes(argument);
    for (const QCommandLineOption *option : options.takingValues()) {
        if (option->names().contains(name))
            return option;
    }
    return nullptr;
}

// The problem of an option whose value is missing, named as it was typed.
UsageError MissingValue(const QString &typed, const QCommandLineOption *option,
                        const Options &options)
{
    const QString &problem =
        option == &options.namedDays ? CliTexts::MissingNameAfter : CliTexts::MissingYearAfter;
    return UsageError{problem.arg(TerminalEcho(typed))};
}

// One of the program's own options, "=value" or not; "-1949" is not.
bool IsOwnOption(const QString &argument, const Options &options)
{
    return argument.startsWith(u'-') && argument != u"--" &&
           options.names().contains(WithoutDashes(OptionName(argument)));
}

// The parser takes whatever follows "--de", "--a" or "--fete" as its value, even another option
// of ours ("--de --a 2000") or the end of the options ("--a --"): that is a missing value, named
// after the option that lacks it.
std::optional<UsageError> OptionForValue(const QStringList &arguments, const Options &options)
{
    for (qsizetype i = 0; i < arguments.size() && arguments[i] != u"--"; ++i) {
        const QCommandLineOption *option = TakingValue(arguments[i], options);
        if (!option)
            continue;
        if (i + 1 < arguments.size() &&
            (IsOwnOption(arguments[i + 1], options) || arguments[i + 1] == u"--"))
            return MissingValue(arguments[i], option, options);
        ++i; // the option's value, whatever it is
    }
    return std::nullopt;
}

// The arguments that stand where options may be: everything before "--".
QStringList OptionArea(const QStringList &arguments)
{
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    return end < 0 ? arguments : arguments.first(end);
}

// Says what the parser refused, naming the argument as it was typed.
UsageError ParseProblem(const QCommandLineParser &parser, const QStringList &arguments,
                        const Options &options)
{
    const QStringList unknown = parser.unknownOptionNames();
    const QStringList area = OptionArea(arguments);
    for (const QString &argument : area) {
        if (!argument.startsWith(u'-'))
            continue;
        const QString name = OptionName(argument);
        if (!unknown.contains(WithoutDashes(name)))
            continue;
        // Without a name before its "=" ("--=", "-=x"), the argument is named whole: its
        // dashes alone would read as the end of the options.
        const bool nameless = WithoutDashes(name).isEmpty();
        return {CliTexts::UnknownOption.arg(TerminalEcho(nameless ? argument : name))};
    }
    // The parser refuses an option only when it is unknown, lacks its value or has one it
    // does not take.
    for (const QString &argument : area) {
        if (argument.startsWith(u'-') && argument.contains(u'=') &&
            !TakingValue(OptionName(argument), options))
            return {CliTexts::OptionTakesNoValue.arg(TerminalEcho(OptionName(argument)))};
    }
    const QString last = area.isEmpty() ? QString() : area.last();
    return MissingValue(last, TakingValue(last, options), options);
}

// The calendars asked for, in the order of their table; the default one when none is.
QList<Calendar> ChosenCalendars(const QCommandLineParser &parser, const Options &options)
{
    QList<Calendar> chosen;
    for (const CalendarChoice &choice : options.calendars) {
        if (parser.isSet(choice.option))
            chosen.append(choice.calendar);
    }
    if (chosen.isEmpty()) {
        for (const CalendarFacts &facts : CalendarTable) {
            if (facts.byDefault)
                chosen.append(facts.calendar);
        }
    }
    return chosen;
}

// The days named by --fete, one or several a time ("trinite,fete-dieu"), in the table's order;
// an error for a name of no day.
std::variant<QList<Feast>, UsageError> NamedDays(const QStringList &values)
{
    std::array<bool, FeastTable.size()> named{};
    for (const QString &value : values) {
        for (const QString &name : value.split(u',')) {
            const std::optional<Feast> feast = FeastNamed(name);
            if (!feast && name.isEmpty())
                return UsageError{CliTexts::EmptyFeastName.arg(CliTexts::FeastWords())};
            if (!feast)
                return UsageError{
                    CliTexts::UnknownFeast.arg(TerminalEcho(name), CliTexts::FeastWords())};
            named[static_cast<std::size_t>(*feast)] = true;
        }
    }
    QList<Feast> feasts;
    for (const FeastFacts &facts : FeastTable) {
        if (named[static_cast<std::size_t>(facts.feast)])
            feasts.append(facts.feast);
    }
    return feasts;
}

// The days the options choose, the five movable feasts when none does; an error when two do.
std::variant<QList<Feast>, UsageError> ChosenDays(const QCommandLineParser &parser,
                                                  const Options &options)
{
    QList<const QCommandLineOption *> given;
    for (const DayChoice &choice : options.days) {
        if (parser.isSet(choice.option))
            given.append(&choice.option);
    }
    if (parser.isSet(options.namedDays))
        given.append(&options.namedDays);
    if (given.size() > 1)
        return UsageError{CliTexts::OptionsConflict.arg(Dashed(*given[0]), Dashed(*given[1]))};
    if (parser.isSet(options.namedDays))
        return NamedDays(parser.values(options.namedDays));
    for (const DayChoice &choice : options.days) {
        if (parser.isSet(choice.option))
            return QList<Feast>(choice.feasts.begin(), choice.feasts.end());
    }
    return QList<Feast>(MovableFeasts.begin(), MovableFeasts.end());
}

} // namespace

ReadArgumentsResult ReadArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-de" reads as "--de", and "-platform" is named whole in the error.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options options;
    options.addTo(parser);
    if (const std::optional<UsageError> error = OptionForValue(arguments, options))
        return *error;
    if (!parser.parse(QStringList{QStringLiteral("dorvix")} + arguments))
        return ParseProblem(parser, arguments, options);

    if (parser.isSet(options.usage))
        return InformationRequest::Usage;
    if (parser.isSet(options.version))
        return InformationRequest::Version;

    for (const QCommandLineOption *bound : {&options.first, &options.last}) {
        if (parser.values(*bound).size() > 1)
            return UsageError{CliTexts::BoundGivenTwice.arg(Dashed(*bound))};
    }
    const auto form = ChosenForm(parser, options);
    if (const auto *error = std::get_if<UsageError>(&form))
        return *error;

    const auto days = ChosenDays(parser, options);
    if (const auto *error = std::get_if<UsageError>(&days))
        return *error;

    YearRequest request;
    request.form = std::get<OutputForm>(form);
    request.calendars = ChosenCalendars(parser, options);
    request.feasts = std::get<QList<Feast>>(days);
    request.namedDays = parser.isSet(options.namedDays);
    request.yearTexts = parser.positionalArguments();

    const bool first = parser.isSet(options.first);
    const bool last = parser.isSet(options.last);
    if (first != last)
        return UsageError{first ? CliTexts::RangeWithoutLast : CliTexts::RangeWithoutFirst};
    if (first) {
        if (!request.yearTexts.isEmpty())
            return UsageError{CliTexts::YearsAndRange};
        request.range = YearRangeTexts{parser.value(options.first), parser.value(options.last)};
    }
    return request;
}
