// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The language the rows of the movable days are written in (feast_table.h): which days there
// are, the kinds of rule their dates follow, their names in each era, the days they hold, their
// standing, and the builders of a row.

#include "calendars.h"
#include "month_day.h"

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <string_view>

// Every movable day: the enumeration is written beside the rows, in feast_table.h, so that a day
// is added in that one file.
enum class Feast;

// The value of the `number`-th Sunday of a season whose first value, `first`, is its
// `firstNumber`-th.
constexpr Feast NthCountedSunday(Feast first, int firstNumber, int number)
{
    return static_cast<Feast>(static_cast<int>(first) + number - firstNumber);
}

// The kinds of rule a day's date follows.
enum class RuleKind {
    // `days` from Easter Sunday of the calendar computed: negative before it.
    FromEaster,
    // The first `weekday` on or after the `day`-th of `month`, in the calendar's own numbers,
    // then `days` after it (0 but for WeeksAfter).
    WeekdayOnOrAfter,
    // France's law of 24 May 1950: the last Sunday of May, or the first Sunday of June when
    // that last Sunday is Pentecost.
    FeteDesMeres,
    // The `days`-th Sunday of a `season` whose Sundays are counted: none in a year whose season
    // is too short for it.
    CountedSunday,
};

// The seasons whose Sundays are counted, as the Sunday's place of --jour counts them
// (sunday_place.h).
enum class SundaySeason {
    // From the first Sunday after the Épiphanie (6 January) up to the Septuagésime; before the
    // Septuagésime was kept, up to Lent.
    AfterEpiphany,
    // From Pâques, every year: the Quasimodo the 1st, the Sunday before Pentecost the 6th.
    AfterEaster,
    // From the Pentecôte up to Advent.
    AfterPentecost,
    // The calendar of 1969 as France keeps it: from the Sunday after the Baptême du Seigneur
    // (the 2nd) up to Lent, then after the Saint-Sacrement, counted back from the Christ-Roi,
    // the 34th.
    OrdinaryTime,
};

struct DayRule {
    RuleKind kind = RuleKind::FromEaster;
    int days = 0;
    int weekday = 0; // Qt's numbering: 1 Monday .. 7 Sunday
    // The date a WeekdayOnOrAfter rule counts from; unused by the others.
    MonthDay date{1, Month::January};
    // The season a CountedSunday rule counts in; unused by the others.
    SundaySeason season = SundaySeason::AfterEaster;
};

constexpr DayRule FromEaster(int days)
{
    return {RuleKind::FromEaster, days, 0, {1, Month::January}};
}
constexpr DayRule WeekdayOnOrAfter(Qt::DayOfWeek weekday, MonthDay date)
{
    return {RuleKind::WeekdayOnOrAfter, 0, weekday, date};
}
// The day of `rule`, a rule dated from Easter or a weekday on or after a date, `weeks` later:
// the 2nd to the 4th Sundays of Advent from the 1st's rule.
constexpr DayRule WeeksAfter(DayRule rule, int weeks)
{
    rule.days += 7 * weeks;
    return rule;
}
constexpr DayRule FeteDesMeresRule()
{
    return {RuleKind::FeteDesMeres, 0, 0, {1, Month::January}};
}
constexpr DayRule CountedSunday(SundaySeason season, int number)
{
    return {RuleKind::CountedSunday, number, Qt::Sunday, {1, Month::January}, season};
}

// What a day is called in one era.
struct DayNames {
    // The start of its line, before its verb: "  Pâques " + "sera le " + the date.
    QStringView linePrefix;
    // The column heading of a table of dates (at most 13 characters, so that five columns
    // and the year's fit in 80).
    QStringView heading;
    // Its name in a calendar file and in lists.
    QStringView summary;
};

// The years, both included, in which a day bears these names and follows this rule.
struct Era {
    qint16 first = EveryCalendarYears.first;
    qint16 last = EveryCalendarYears.last;
    DayNames names;
    DayRule rule;

    constexpr bool contains(int year) const { return year >= first && year <= last; }
};

// The days a movable day holds, counted from its first.
enum class Held {
    OneDay,
    // Three days in a row: the Rogations, Monday to Wednesday.
    ThreeDays,
    // The Wednesday, Friday and Saturday of one week: the Quatre-Temps.
    EmberDays,
};

constexpr std::array<int, 3> EmberOffsets{0, 2, 3};
constexpr int HeldCount(Held held)
{
    return held == Held::OneDay ? 1 : 3;
}
// The `i`-th day held, in days after the first.
constexpr int HeldOffset(Held held, int i)
{
    return held == Held::EmberDays ? EmberOffsets[std::size_t(i)] : i;
}

inline constexpr std::size_t MostEras = 3;

// What a day is besides its tradition's feast.
enum class Standing {
    Feast,
    // A public holiday in France (a day off work by law).
    PublicHoliday,
    // A civil day of France rather than a feast: kept only in a calendar of France's civil days.
    CivilDay,
};

// What the program says of one day, wherever it names it.
struct FeastFacts {
    Feast feast;
    // Its French name in lower case without accents, words joined by hyphens: its column in the
    // CSV, its word in an event's UID and its name after --fete. Plain lower-case ASCII, never
    // to change, and one day's only within its tradition: the same feast of the other
    // tradition ("paques", "pentecote") has the same word.
    QStringView word;
    Tradition tradition;
    Standing standing;
    // A day of more than one day has plural names ("Les Rogations seront").
    Held held;
    // In year order, without gaps or overlaps; the first `eraCount` are used.
    std::array<Era, MostEras> eras;
    std::size_t eraCount = 1;
    // The years a day of Standing::PublicHoliday was a day off by France's law (IsMovableHoliday
    // in fixed_days.h); empty for the others.
    YearRange holidays{1, 0};
};

// Whether the row is a Sunday counted in its season ("4e dimanche après la Pentecôte"): the
// Sunday's place of --jour names it, the movable days of a date (FeastsOn) leave it out.
constexpr bool IsCountedSunday(const FeastFacts &facts)
{
    return facts.eras[0].rule.kind == RuleKind::CountedSunday;
}

// A row whose day is a public holiday of France in the years `first` to `last`.
constexpr FeastFacts HolidayIn(FeastFacts facts, int first, int last = CommandLineYears.last)
{
    facts.holidays = {qint16(first), qint16(last)};
    return facts;
}

// The laws that made the movable days off, cited in the help page "Les fêtes fixes": the
// arrêté of 29 germinal an X (19 April 1802) applying the indult of 9 April 1802 kept the
// Ascension among the four feasts of the Concordat; the law of 8 March 1886 made the Mondays
// of Pâques and of Pentecôte days off.
inline constexpr int AscensionHolidaySince = 1802;
inline constexpr int EasterMondaysHolidaySince = 1886;

// A row of the Latin cycle, of one era or two.
constexpr FeastFacts Latin(Feast feast, QStringView word, Standing standing, Held held, Era era)
{
    return {feast, word, Tradition::Latin, standing, held, {era}, 1};
}
constexpr FeastFacts Latin(Feast feast, QStringView word, Standing standing, Held held, Era first,
                           Era second)
{
    return {feast, word, Tradition::Latin, standing, held, {first, second}, 2};
}
constexpr FeastFacts Latin(Feast feast, QStringView word, Standing standing, Held held, Era first,
                           Era second, Era third)
{
    return {feast, word, Tradition::Latin, standing, held, {first, second, third}, 3};
}

constexpr Era Always(DayNames names, DayRule rule)
{
    return {EveryCalendarYears.first, EveryCalendarYears.last, names, rule};
}
constexpr Era Until(int last, DayNames names, DayRule rule)
{
    return {EveryCalendarYears.first, qint16(last), names, rule};
}
constexpr Era From(int first, DayNames names, DayRule rule)
{
    return {qint16(first), EveryCalendarYears.last, names, rule};
}
constexpr Era Between(int first, int last, DayNames names, DayRule rule)
{
    return {qint16(first), qint16(last), names, rule};
}

// A row of the Orthodox cycle, dated from the Julian Easter: a feast of every year, or from the
// year `first` it entered the Byzantine calendar.
constexpr FeastFacts Orthodox(Feast feast, QStringView word, DayNames names, int daysFromEaster,
                              int first = EveryCalendarYears.first)
{
    return {feast,
            word,
            Tradition::Orthodox,
            Standing::Feast,
            Held::OneDay,
            {From(first, names, FromEaster(daysFromEaster))},
            1};
}

// The counted Sundays' rows are built by the compiler from their season's pattern, one a
// number: their names are spelled here once, each with its ordinal ("1er", "4e").
struct BuiltName {
    std::array<char16_t, 48> text{};
    std::size_t size = 0;

    constexpr void append(std::u16string_view part)
    {
        for (const char16_t c : part)
            text.at(size++) = c;
    }
    constexpr void appendOrdinal(int number)
    {
        if (number >= 10)
            text.at(size++) = char16_t(u'0' + number / 10);
        text.at(size++) = char16_t(u'0' + number % 10);
        append(number == 1 ? u"er" : u"e");
    }
    constexpr QStringView view() const { return {text.data(), qsizetype(size)}; }
};

// A counted Sunday's names, each after its ordinal: its word ("-dimanche-apres-la-pentecote"),
// its name (" dimanche après la Pentecôte") and its heading (" ap. Pent.").
struct SundayPattern {
    std::u16string_view word;
    std::u16string_view name;
    std::u16string_view heading;
};

// The word and the names of one counted Sunday: the day's word is that of its first era.
struct BuiltSundayNames {
    BuiltName word;
    BuiltName linePrefix;
    BuiltName heading;
    BuiltName summary;

    constexpr DayNames names() const { return {linePrefix.view(), heading.view(), summary.view()}; }
};

// The names of the Sundays numbered `First` to `Last` of `pattern`, in their order.
template <int First, int Last>
constexpr std::array<BuiltSundayNames, std::size_t(Last - First + 1)>
BuiltSundays(SundayPattern pattern)
{
    std::array<BuiltSundayNames, std::size_t(Last - First + 1)> built{};
    for (int number = First; number <= Last; ++number) {
        BuiltSundayNames &names = built[std::size_t(number - First)];
        names.word.appendOrdinal(number);
        names.word.append(pattern.word);
        names.summary.appendOrdinal(number);
        names.summary.append(pattern.name);
        names.linePrefix.append(u"  Le ");
        names.linePrefix.append({names.summary.text.data(), names.summary.size});
        names.linePrefix.append(u" ");
        names.heading.appendOrdinal(number);
        names.heading.append(pattern.heading);
    }
    return built;
}

// The rows of the counted Sundays of `season` from `firstNumber` on, in one era of the years
// `years` named after `names`, then, when `later` is given, in a second era from the year after
// them named after it: the first Sunday's value `first`, the next ones after it.
template <std::size_t Count>
constexpr std::array<FeastFacts, Count>
CountedSundayRows(Feast first, SundaySeason season, int firstNumber, YearRange years,
                  const std::array<BuiltSundayNames, Count> &names,
                  const std::array<BuiltSundayNames, Count> *later = nullptr)
{
    std::array<FeastFacts, Count> rows{};
    for (std::size_t i = 0; i < Count; ++i) {
        const Feast feast = NthCountedSunday(first, 0, int(i));
        const DayRule rule = CountedSunday(season, firstNumber + int(i));
        const Era era{years.first, years.last, names[i].names(), rule};
        rows[i] = later ? Latin(feast, names[i].word.view(), Standing::Feast, Held::OneDay, era,
                                {qint16(years.last + 1), EveryCalendarYears.last,
                                 (*later)[i].names(), rule})
                        : Latin(feast, names[i].word.view(), Standing::Feast, Held::OneDay, era);
    }
    return rows;
}

// The rows of the table, joined in their order.
template <std::size_t... Sizes>
constexpr std::array<FeastFacts, (Sizes + ...)>
JoinedRows(const std::array<FeastFacts, Sizes> &...parts)
{
    std::array<FeastFacts, (Sizes + ...)> all{};
    std::size_t at = 0;
    const auto append = [&](const auto &part) {
        for (const FeastFacts &row : part)
            all[at++] = row;
    };
    (append(parts), ...);
    return all;
}

// A row of the Lutheran cycle from a Latin row, `latin`, in every year: its day by the Latin
// row's rule of its last era, which the church orders kept, with its standing and days off;
// under the Latin row's word and last names unless others are given.
constexpr FeastFacts LutheranOf(Feast feast, const FeastFacts &latin, QStringView word = {},
                                DayNames names = {}, int weeksLater = 0)
{
    const Era &last = latin.eras[latin.eraCount - 1];
    FeastFacts facts = latin;
    facts.feast = feast;
    facts.tradition = Tradition::Lutheran;
    if (!word.isEmpty())
        facts.word = word;
    facts.eras = {Always(
        names.summary.isEmpty() ? last.names : names,
        last.rule.kind == RuleKind::CountedSunday ? last.rule : WeeksAfter(last.rule, weeksLater))};
    facts.eraCount = 1;
    return facts;
}

// The rows of the Lutheran counted Sundays named after `names`, in every year, from the value
// `first`: the `i`-th counted as the `firstNumber + i`-th Sunday of `season`.
template <std::size_t Count>
constexpr std::array<FeastFacts, Count>
LutheranCountedSundayRows(Feast first, SundaySeason season, int firstNumber,
                          const std::array<BuiltSundayNames, Count> &names)
{
    std::array<FeastFacts, Count> rows{};
    for (std::size_t i = 0; i < Count; ++i)
        rows[i] = {NthCountedSunday(first, 0, int(i)),
                   names[i].word.view(),
                   Tradition::Lutheran,
                   Standing::Feast,
                   Held::OneDay,
                   {Always(names[i].names(), CountedSunday(season, firstNumber + int(i)))},
                   1};
    return rows;
}
