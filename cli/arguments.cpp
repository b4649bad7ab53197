// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "arguments.h"

#include "cli_texts.h"
#include "nearest_names.h"
#include "output_forms.h"
#include "request_rules.h"
#include "terminal_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace
{

// An output form other than the texts, and the option that chooses it.
struct FormChoice {
    OutputForm form;
    QCommandLineOption option;
};

// A subject other than the movable days, and the option that asks for it.
struct SubjectChoice {
    Subject subject;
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
    QCommandLineOption first{OptionWords::First, QString(), QStringLiteral("ANNEE")};
    QCommandLineOption last{OptionWords::Last, QString(), QStringLiteral("ANNEE")};
    QCommandLineOption usage{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    const std::array<DayChoice, 2> days{{
        {FeastsAndHolidays, Flag(OptionWords::AllHolidays)},
        {LatinCycle, Flag(OptionWords::WholeCycle)},
    }};
    QCommandLineOption namedDays{OptionWords::NamedDays, QString(), QStringLiteral("NOM")};
    // Every fixed day, alone or beside the movable days asked for.
    QCommandLineOption fixedDays = Flag(OptionWords::FixedDays);
    // A date's Sunday in the Lutheran reckoning rather than the Roman one (--jour).
    QCommandLineOption lutheran = Flag(OptionWords::Lutheran);
    // The year style the typed dates are read in.
    QCommandLineOption style{OptionWords::Style, QString(), QStringLiteral("NOM")};
    QList<SubjectChoice> subjects;
    QList<FormChoice> forms;

    Options()
    {
        for (const CalendarFacts &facts : CalendarTable)
            calendars.append({facts.calendar, Flag(facts.option)});
        for (const SubjectFacts &facts : SubjectTable) {
            if (!facts.option.isEmpty())
                subjects.append({facts.subject, Flag(facts.option)});
        }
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
        options.append(&fixedDays);
        options.append(&lutheran);
        options.append(&style);
        for (const SubjectChoice &choice : subjects)
            options.append(&choice.option);
        for (const FormChoice &choice : forms)
            options.append(&choice.option);
        return options;
    }

    // The options that take a value: the bounds' years, the days' names and the style's.
    QList<const QCommandLineOption *> takingValues() const
    {
        return {&first, &last, &namedDays, &style};
    }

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

// The one of `choices` the options give, none when none does; an error when two do.
template <typename Choice>
std::variant<const Choice *, UsageError> OneOf(const QList<Choice> &choices,
                                               const QCommandLineParser &parser)
{
    const Choice *chosen = nullptr;
    for (const Choice &choice : choices) {
        if (!parser.isSet(choice.option))
            continue;
        if (chosen)
            return UsageError{
                CliTexts::OptionsConflict.arg(Dashed(chosen->option), Dashed(choice.option))};
        chosen = &choice;
    }
    return chosen;
}

// The subject and the form the options choose, the movable days as texts when none does, with
// their options as typed; an error when two subjects or two forms are chosen.
std::variant<GivenRequest, UsageError> ChosenWriting(const QCommandLineParser &parser,
                                                     const Options &options)
{
    const auto subject = OneOf(options.subjects, parser);
    if (const auto *error = std::get_if<UsageError>(&subject))
        return *error;
    const auto form = OneOf(options.forms, parser);
    if (const auto *error = std::get_if<UsageError>(&form))
        return *error;
    const SubjectChoice *subjectChoice = std::get<const SubjectChoice *>(subject);
    const FormChoice *formChoice = std::get<const FormChoice *>(form);
    GivenRequest given;
    if (subjectChoice) {
        given.subject = subjectChoice->subject;
        given.subjectOption = Dashed(subjectChoice->option);
    }
    if (formChoice) {
        given.form = formChoice->form;
        given.formOption = Dashed(formChoice->option);
    }
    return given;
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
    const QString &problem = option == &options.namedDays ? CliTexts::MissingNameAfter
                             : option == &options.style   ? CliTexts::MissingStyleAfter
                                                          : CliTexts::MissingYearAfter;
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

// The traditions whose cycles the calendars keep, in the order of the table of feasts.
QList<Tradition> TraditionsOf(const QList<Calendar> &calendars)
{
    QList<Tradition> traditions;
    for (const Tradition tradition : EveryTradition) {
        if (std::any_of(calendars.begin(), calendars.end(), [&](Calendar calendar) {
                return FactsOf(calendar).tradition == tradition;
            }))
            traditions.append(tradition);
    }
    return traditions;
}

// Why a name given to --fete is no day of the run's cycles.
UsageError UnknownName(const QString &name, const QList<Tradition> &traditions)
{
    const QString words = CliTexts::FeastWords(traditions);
    if (name.isEmpty())
        return UsageError{CliTexts::EmptyFeastName.arg(words)};
    for (const Tradition other : EveryTradition) {
        if (traditions.contains(other) || !FeastNamed(name, other))
            continue;
        // The Lutheran cycle is asked for by its option; the Latin one, in a Lutheran run,
        // without it.
        QString options = CalendarOptionsOf(other);
        if (other == Tradition::Lutheran)
            options = CliTexts::QuotedOption.arg(Dashed(OptionWords::Lutheran));
        else if (other == Tradition::Latin && traditions.contains(Tradition::Lutheran))
            options = CliTexts::WithoutOption.arg(Dashed(OptionWords::Lutheran));
        return UsageError{CliTexts::FeastOfAnotherCalendar.arg(TerminalEcho(name), options, words)};
    }
    // The words --fete takes here, the fixed days' after the movable ones.
    QStringList candidates = words.split(QStringLiteral(", "));
    if (traditions.contains(Tradition::Latin)) {
        for (const FixedDayFacts &facts : FixedDayTable)
            candidates.append(facts.word.toString());
    }
    const QStringList nearest = NearestNames(name, candidates);
    if (!nearest.isEmpty())
        return UsageError{CliTexts::UnknownFeastNearest.arg(TerminalEcho(name),
                                                            nearest.join(QStringLiteral(", ")))};
    return UsageError{CliTexts::UnknownFeast.arg(TerminalEcho(name), words)};
}

// `option` as the arguments typed it first: "-style" (Qt's own option for the window, which the
// command line reads as --style) is named as typed.
QString TypedName(const QStringList &arguments, const QCommandLineOption &option)
{
    for (const QString &argument : OptionArea(arguments)) {
        if (argument.startsWith(u'-') &&
            option.names().contains(WithoutDashes(OptionName(argument))))
            return TerminalEcho(OptionName(argument));
    }
    return Dashed(option);
}

// The style --style names, or why it names none.
std::variant<YearStyle, UsageError> NamedStyle(const QString &name)
{
    if (const std::optional<YearStyle> style = YearStyleNamed(name))
        return *style;
    QStringList words;
    for (const YearStyleFacts &facts : YearStyleTable)
        words.append(facts.word.toString());
    const QStringList nearest = NearestNames(name, words);
    if (!nearest.isEmpty())
        return UsageError{CliTexts::UnknownStyleNearest.arg(TerminalEcho(name),
                                                            nearest.join(QStringLiteral(", ")))};
    return UsageError{
        CliTexts::UnknownStyle.arg(TerminalEcho(name), words.join(QStringLiteral(", ")))};
}

// The days a run writes: the movable ones and the fixed ones.
struct ChosenDayLists {
    QList<Feast> feasts;
    QList<FixedDay> fixedDays;
};

// The days named by --fete, one or several a time ("trinite,fete-dieu"), in their tables'
// order: each name the day of that name in every cycle of `traditions` that has one ("paques"
// both Easters), else the fixed day of that name for a Latin cycle; an error for a name of no
// day of them.
std::variant<ChosenDayLists, UsageError> NamedDays(const QStringList &values,
                                                   const QList<Tradition> &traditions)
{
    std::array<bool, FeastTable.size()> named{};
    std::array<bool, FixedDayTable.size()> namedFixed{};
    for (const QString &value : values) {
        for (const QString &name : value.split(u',')) {
            bool known = false;
            for (const Tradition tradition : traditions) {
                if (const std::optional<Feast> feast = FeastNamed(name, tradition)) {
                    named[static_cast<std::size_t>(*feast)] = true;
                    known = true;
                }
            }
            if (!known && traditions.contains(Tradition::Latin)) {
                if (const std::optional<FixedDay> fixed = FixedDayNamed(name)) {
                    namedFixed[static_cast<std::size_t>(*fixed)] = true;
                    known = true;
                }
            }
            if (!known)
                return UnknownName(name, traditions);
        }
    }
    ChosenDayLists days;
    for (const FeastFacts &facts : FeastTable) {
        if (named[static_cast<std::size_t>(facts.feast)])
            days.feasts.append(facts.feast);
    }
    for (const FixedDayFacts &facts : FixedDayTable) {
        if (namedFixed[static_cast<std::size_t>(facts.day)])
            days.fixedDays.append(facts.day);
    }
    return days;
}

// The option of the choices of days given, if any; an error when two are.
std::variant<const QCommandLineOption *, UsageError>
ChosenDayOption(const QCommandLineParser &parser, const Options &options)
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
    return given.isEmpty() ? nullptr : given.first();
}

// The days `chosen` asks for in the cycles of `calendars`, which CalendarRules have checked: of
// the Latin cycle the five movable feasts when no option chooses them; of the Orthodox one its
// whole cycle, --toutes and --cycle being choices of Latin days; with --lutherien the Lutheran
// cycle stands for the Latin one, the whole of it or the days named. With --fixes every fixed day
// besides, and no movable day unless
// --toutes or --cycle asks for them.
std::variant<ChosenDayLists, UsageError> ChosenDays(const QCommandLineParser &parser,
                                                    const Options &options,
                                                    const QCommandLineOption *chosen,
                                                    const QList<Calendar> &calendars, bool lutheran)
{
    QList<Tradition> traditions = TraditionsOf(calendars);
    // --lutherien: the Lutheran cycle in the Latin calendars, the whole of it with --cycle
    // (LutheranOfDays leaves no other choice of days).
    if (lutheran && traditions.contains(Tradition::Latin)) {
        traditions.replace(traditions.indexOf(Tradition::Latin), Tradition::Lutheran);
        if (chosen != &options.namedDays) {
            ChosenDayLists days;
            for (const Tradition tradition : traditions) {
                if (tradition == Tradition::Lutheran)
                    days.feasts.append(QList<Feast>(LutheranCycle.begin(), LutheranCycle.end()));
                if (tradition == Tradition::Orthodox)
                    days.feasts.append(QList<Feast>(OrthodoxCycle.begin(), OrthodoxCycle.end()));
            }
            return days;
        }
    }
    if (chosen == &options.namedDays)
        return NamedDays(parser.values(options.namedDays), traditions);
    // A choice of Latin days has a Latin calendar (CalendarRules).
    ChosenDayLists days;
    if (parser.isSet(options.fixedDays)) {
        for (const FixedDayFacts &facts : FixedDayTable)
            days.fixedDays.append(facts.day);
        // Alone, no movable day of the Latin cycle; the Orthodox one is always written whole.
        if (!chosen) {
            if (traditions.contains(Tradition::Orthodox))
                days.feasts.append(QList<Feast>(OrthodoxCycle.begin(), OrthodoxCycle.end()));
            return days;
        }
    }
    QList<Feast> &feasts = days.feasts;
    if (traditions.contains(Tradition::Latin)) {
        std::span<const Feast> latin = MovableFeasts;
        for (const DayChoice &choice : options.days) {
            if (chosen == &choice.option)
                latin = choice.feasts;
        }
        feasts.append(QList<Feast>(latin.begin(), latin.end()));
    }
    if (traditions.contains(Tradition::Orthodox))
        feasts.append(QList<Feast>(OrthodoxCycle.begin(), OrthodoxCycle.end()));
    return days;
}

} // namespace

QStringList OptionNames()
{
    const Options options;
    QStringList dashed;
    for (const QCommandLineOption *option : options.all()) {
        const QStringList names = option->names();
        // A letter that stands for a longer name ("-h" for "--help") takes one dash, as the
        // usage writes it; a name alone takes two, even of one letter ("--a").
        for (const QString &name : names)
            dashed.append((names.size() > 1 && name.size() == 1 ? QStringLiteral("-")
                                                                : QStringLiteral("--")) +
                          name);
    }
    return dashed;
}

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

    for (const QCommandLineOption *bound : {&options.first, &options.last, &options.style}) {
        if (parser.values(*bound).size() > 1)
            return UsageError{CliTexts::BoundGivenTwice.arg(Dashed(*bound))};
    }
    const auto writing = ChosenWriting(parser, options);
    if (const auto *error = std::get_if<UsageError>(&writing))
        return *error;
    GivenRequest given = std::get<GivenRequest>(writing);
    if (const std::optional<UsageError> error = FirstProblem(WritingRules, given))
        return *error;
    const Subject subject = given.subject;
    const OutputForm form = given.form;

    const auto dayOption = ChosenDayOption(parser, options);
    if (const auto *error = std::get_if<UsageError>(&dayOption))
        return *error;
    const QCommandLineOption *chosenDays = std::get<const QCommandLineOption *>(dayOption);
    if (chosenDays)
        given.dayChoice = Dashed(*chosenDays);
    given.namedDays = chosenDays == &options.namedDays;
    given.fixedDays = parser.isSet(options.fixedDays);
    given.lutheran = parser.isSet(options.lutheran);
    if (parser.isSet(options.style))
        given.style = TypedName(arguments, options.style);
    for (const CalendarChoice &choice : options.calendars) {
        if (parser.isSet(choice.option))
            given.calendarOptions.append(choice.calendar);
    }
    given.first = parser.isSet(options.first);
    given.last = parser.isSet(options.last);
    given.textsTyped = !parser.positionalArguments().isEmpty();
    if (const std::optional<UsageError> error = FirstProblem(ChoiceRules, given))
        return *error;

    YearRequest request;
    if (parser.isSet(options.style)) {
        const auto style = NamedStyle(parser.value(options.style));
        if (const auto *error = std::get_if<UsageError>(&style))
            return *error;
        request.style = std::get<YearStyle>(style);
    }
    request.lutheran = parser.isSet(options.lutheran);
    request.subject = subject;
    request.form = form;
    request.calendars = ChosenCalendars(parser, options);
    given.calendars = request.calendars;
    if (const std::optional<UsageError> error = FirstProblem(CalendarRules, given))
        return *error;
    const auto days = ChosenDays(parser, options, chosenDays, request.calendars, request.lutheran);
    if (const auto *error = std::get_if<UsageError>(&days))
        return *error;
    request.feasts = std::get<ChosenDayLists>(days).feasts;
    request.fixedDays = std::get<ChosenDayLists>(days).fixedDays;
    request.namedDays = chosenDays == &options.namedDays;
    // The Orthodox comput is the Julian calendar's: asked for beside it, it is written once.
    if (subject == Subject::Comput && request.calendars.contains(Calendar::Julian) &&
        request.calendars.removeAll(Calendar::Orthodox) > 0)
        request.orthodoxComputInJulian = true;
    // A calendar whose cycle has none of the days named has nothing to write: it is left out of
    // every form, as a calendar not asked for. The fixed days are the Latin calendars'.
    if (request.namedDays)
        request.calendars.removeIf([&](Calendar calendar) {
            const Tradition tradition = TraditionKept(calendar, request.lutheran);
            return std::none_of(
                       request.feasts.begin(), request.feasts.end(),
                       [&](Feast feast) { return FactsOf(feast).tradition == tradition; }) &&
                   (request.fixedDays.isEmpty() || tradition != Tradition::Latin);
        });
    request.texts = parser.positionalArguments();

    if (const std::optional<UsageError> error = FirstProblem(RangeRules, given))
        return *error;
    if (parser.isSet(options.first))
        request.range = YearRangeTexts{parser.value(options.first), parser.value(options.last)};
    return request;
}
