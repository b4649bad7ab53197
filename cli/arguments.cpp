// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "arguments.h"

#include "cli_texts.h"
#include "terminal_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace
{

// An output form other than the texts, and the option that chooses it.
struct FormChoice {
    OutputForm form;
    QCommandLineOption option;
};

// The options of the command line, each named once.
struct Options {
    QCommandLineOption julian{QStringLiteral("julien")};
    QCommandLineOption gregorian{QStringLiteral("gregorien")};
    QCommandLineOption first{QStringLiteral("de"), QString(), QStringLiteral("ANNEE")};
    QCommandLineOption last{QStringLiteral("a"), QString(), QStringLiteral("ANNEE")};
    QCommandLineOption usage{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption allFeasts{QStringLiteral("toutes")};
    const std::array<FormChoice, 3> forms{{
        {OutputForm::Table, QCommandLineOption(QStringLiteral("tableau"))},
        {OutputForm::Csv, QCommandLineOption(QStringLiteral("csv"))},
        {OutputForm::Ics, QCommandLineOption(QStringLiteral("ics"))},
    }};

    // Every name of every option, without dashes.
    QStringList names() const
    {
        QStringList all;
        for (const QCommandLineOption *option :
             {&julian, &gregorian, &first, &last, &usage, &version, &allFeasts})
            all += option->names();
        for (const FormChoice &choice : forms)
            all += choice.option.names();
        return all;
    }

    void addTo(QCommandLineParser &parser) const
    {
        for (const QCommandLineOption *option :
             {&julian, &gregorian, &first, &last, &usage, &version, &allFeasts})
            parser.addOption(*option);
        for (const FormChoice &choice : forms)
            parser.addOption(choice.option);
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

bool IsBound(const QString &argument, const Options &options)
{
    const QString name = WithoutDashes(argument);
    return argument.startsWith(u'-') &&
           (options.first.names().contains(name) || options.last.names().contains(name));
}

// One of the program's own options, "=value" or not; "-1949" or "--" are not.
bool IsOwnOption(const QString &argument, const Options &options)
{
    return argument.startsWith(u'-') && argument != u"--" &&
           options.names().contains(WithoutDashes(OptionName(argument)));
}

// The parser takes whatever follows "--de" or "--a" as its year, even another option of ours
// ("--de --a 2000"): that is a missing year, named after the bound that lacks it.
std::optional<UsageError> OptionForYear(const QStringList &arguments, const Options &options)
{
    for (qsizetype i = 0; i < arguments.size() && arguments[i] != u"--"; ++i) {
        if (!IsBound(arguments[i], options))
            continue;
        if (i + 1 < arguments.size() && IsOwnOption(arguments[i + 1], options))
            return UsageError{CliTexts::MissingYearAfter.arg(TerminalEcho(arguments[i]))};
        ++i; // the bound's year, whatever it is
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
        const QString name = WithoutDashes(OptionName(argument));
        const bool flag =
            !options.first.names().contains(name) && !options.last.names().contains(name);
        if (argument.startsWith(u'-') && argument.contains(u'=') && flag)
            return {CliTexts::OptionTakesNoValue.arg(TerminalEcho(OptionName(argument)))};
    }
    return {CliTexts::MissingYearAfter.arg(area.isEmpty() ? QString() : TerminalEcho(area.last()))};
}

} // namespace

ReadArgumentsResult ReadArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-de" reads as "--de", and "-platform" is named whole in the error.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options options;
    options.addTo(parser);
    if (const std::optional<UsageError> error = OptionForYear(arguments, options))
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

    YearRequest request;
    request.form = std::get<OutputForm>(form);
    // The Gregorian calendar unless only the Julian one is asked for; both when both are.
    if (parser.isSet(options.julian))
        request.calendars = parser.isSet(options.gregorian)
                                ? QList<Calendar>{Calendar::Gregorian, Calendar::Julian}
                                : QList<Calendar>{Calendar::Julian};
    if (parser.isSet(options.allFeasts))
        request.feasts = AllFeasts;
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
