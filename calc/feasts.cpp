// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "feasts.h"

#include "easter_date.h"
#include "nearest_names.h"
#include "sunday_place.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>

QDate WeekdayFrom(QDate from, int weekday)
{
    return from.addDays((weekday - from.dayOfWeek() + 7) % 7);
}

namespace
{

// The day of a rule dated from Easter or from a day of the year.
QDate FixedRuleDay(const DayRule &rule, const FeastDays &days)
{
    if (rule.kind == RuleKind::FromEaster)
        return days.easter.addDays(rule.days);
    return WeekdayFrom(
               QDate(days.year, rule.date.monthNumber(), rule.date.day, NumberingOf(days.calendar)),
               rule.weekday)
        .addDays(rule.days);
}

// The day a counted season ends before this year: the Septuagésime or the 1st Sunday of Advent
// of their rows (days of a fixed rule, so that no counted Sunday is read from another); none
// when the day is not kept this year.
std::optional<QDate> SeasonEnd(Feast feast, const FeastDays &days)
{
    static_assert(std::ranges::all_of(
                      std::array{Feast::Avent, Feast::Septuagesime, Feast::Septuagesimae},
                      [](Feast end) {
                          const FeastFacts &facts = FactsOf(end);
                          return std::ranges::all_of(
                              std::span(facts.eras.data(), facts.eraCount), [](const Era &era) {
                                  return era.rule.kind == RuleKind::FromEaster ||
                                         era.rule.kind == RuleKind::WeekdayOnOrAfter;
                              });
                      }),
                  "the seasons' ends have rules of a fixed kind (FixedRuleDay)");
    const Era *era = EraOf(FactsOf(feast), days.year);
    if (!era)
        return std::nullopt;
    return FixedRuleDay(era->rule, days);
}

// The `number`-th Sunday of `season` this year, as the Sunday's place of --jour counts it; none
// when the season is too short for it.
std::optional<QDate> CountedSundayOf(SundaySeason season, qint64 number, const FeastDays &days)
{
    constexpr qint64 Week = 7;
    const QCalendar numbering = NumberingOf(days.calendar);
    const QDate easter = days.easter;
    const QDate advent = *SeasonEnd(Feast::Avent, days);
    switch (season) {
    case SundaySeason::AfterEpiphany: {
        const QDate sunday =
            WeekdayFrom(QDate(days.year, 1, 7, numbering), Qt::Sunday).addDays((number - 1) * Week);
        // Before the Septuagésime was kept, up to Lent; the Lutheran orders kept it in every
        // year.
        const Feast septuagesima =
            days.tradition == Tradition::Lutheran ? Feast::Septuagesimae : Feast::Septuagesime;
        const QDate end = SeasonEnd(septuagesima, days).value_or(easter.addDays(-6 * Week));
        return sunday < end ? std::optional(sunday) : std::nullopt;
    }
    case SundaySeason::AfterEaster:
        return easter.addDays(number * Week);
    case SundaySeason::AfterPentecost: {
        const QDate sunday = easter.addDays(PentecostDays + number * Week);
        return sunday < advent ? std::optional(sunday) : std::nullopt;
    }
    case SundaySeason::OrdinaryTime: {
        // The Épiphanie on the Sunday from 2 to 8 January, the Baptême du Seigneur the Sunday
        // after it, or the Monday when the Épiphanie is on 7 or 8 January: the 2nd Sunday is
        // the one after the Baptême.
        const QDate epiphany = WeekdayFrom(QDate(days.year, 1, 2, numbering), Qt::Sunday);
        const bool baptismOnSunday = epiphany.day(numbering) <= 6;
        const QDate second = epiphany.addDays((baptismOnSunday ? 2 : 1) * Week);
        const QDate beforeLent = second.addDays((number - 2) * Week);
        if (beforeLent < easter.addDays(-6 * Week))
            return beforeLent;
        // After Pentecost, the Trinité and the Saint-Sacrement, back from the Christ-Roi.
        constexpr qint64 ChristTheKing = 34;
        const QDate afterPentecost = advent.addDays(-Week * (1 + ChristTheKing - number));
        if (afterPentecost > easter.addDays(PentecostDays + 2 * Week))
            return afterPentecost;
        return std::nullopt;
    }
    }
    Q_UNREACHABLE();
}

std::optional<QDate> DayOf(const DayRule &rule, const FeastDays &days)
{
    switch (rule.kind) {
    case RuleKind::FromEaster:
    case RuleKind::WeekdayOnOrAfter:
        return FixedRuleDay(rule, days);
    case RuleKind::FeteDesMeres: {
        const QDate lastSundayOfMay =
            WeekdayFrom(QDate(days.year, 5, 25, NumberingOf(days.calendar)), Qt::Sunday);
        const bool isPentecost = lastSundayOfMay == days.easter.addDays(PentecostDays);
        return isPentecost ? lastSundayOfMay.addDays(7) : lastSundayOfMay;
    }
    case RuleKind::CountedSunday:
        return CountedSundayOf(rule.season, rule.days, days);
    }
    Q_UNREACHABLE();
}

// The ordinals as the registers spell them, folded (FoldedName), and their numbers; "premiere"
// keeps its own figures ("1re").
struct SpelledOrdinal {
    QStringView word;
    int number;
};
constexpr std::array SpelledOrdinals{
    SpelledOrdinal{u"premier", 1},    SpelledOrdinal{u"second", 2},
    SpelledOrdinal{u"seconde", 2},    SpelledOrdinal{u"deuxieme", 2},
    SpelledOrdinal{u"troisieme", 3},  SpelledOrdinal{u"quatrieme", 4},
    SpelledOrdinal{u"cinquieme", 5},  SpelledOrdinal{u"sixieme", 6},
    SpelledOrdinal{u"septieme", 7},   SpelledOrdinal{u"huitieme", 8},
    SpelledOrdinal{u"neuvieme", 9},   SpelledOrdinal{u"dixieme", 10},
    SpelledOrdinal{u"onzieme", 11},   SpelledOrdinal{u"douzieme", 12},
    SpelledOrdinal{u"treizieme", 13}, SpelledOrdinal{u"quatorzieme", 14},
    SpelledOrdinal{u"quinzieme", 15}, SpelledOrdinal{u"seizieme", 16},
    SpelledOrdinal{u"vingtieme", 20}, SpelledOrdinal{u"trentieme", 30},
};
const QString FirstFeminine = QStringLiteral("premiere");
const QString FirstFeminineFigures = QStringLiteral("1re");
// The tens of a compound ordinal ("vingt-deuxième", "vingt et unième", "dix-septième"), the
// word between ("et") and the "unième" that ends only a compound.
struct Tens {
    QStringView word;
    int number;
};
constexpr std::array TensWords{Tens{u"dix", 10}, Tens{u"vingt", 20}, Tens{u"trente", 30}};
const QString TensAnd = QStringLiteral("et");
const QString CompoundFirst = QStringLiteral("unieme");
// The articles a name may be typed with.
const QStringList Articles{QStringLiteral("le"), QStringLiteral("la"), QStringLiteral("les"),
                           QStringLiteral("l")};
// The endings of an ordinal in figures other than the names' own ("3eme", "1ere").
const QStringList FiguresEndings{QStringLiteral("eme"), QStringLiteral("ieme"),
                                 QStringLiteral("ere"), QStringLiteral("er"), QStringLiteral("e")};

std::optional<int> SpelledNumber(const QString &word)
{
    for (const SpelledOrdinal &ordinal : SpelledOrdinals) {
        if (word == ordinal.word)
            return ordinal.number;
    }
    return std::nullopt;
}

// An ordinal in figures with another ending than "e" or "er": its number.
std::optional<int> FiguresNumber(const QString &word)
{
    qsizetype digits = 0;
    while (digits < word.size() && digits < 3 && word[digits].isDigit())
        ++digits;
    if (digits == 0 || !FiguresEndings.contains(word.sliced(digits)))
        return std::nullopt;
    return word.first(digits).toInt();
}

// A folded name without its article, with each ordinal in figures as the days' names write
// them: "le-vingt-et-unieme-dimanche-apres-la-pentecote" gives
// "21e-dimanche-apres-la-pentecote".
QString WithOrdinalsInFigures(const QString &folded)
{
    QStringList words = folded.split(u'-');
    if (words.size() > 1 && Articles.contains(words.first()))
        words.removeFirst();
    QStringList out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        if (word == FirstFeminine) {
            out.append(FirstFeminineFigures);
            continue;
        }
        std::optional<int> number = SpelledNumber(word);
        if (!number)
            number = FiguresNumber(word);
        for (const Tens &tens : TensWords) {
            if (number || word != tens.word)
                continue;
            qsizetype next = i + 1;
            if (next < words.size() && words[next] == TensAnd)
                ++next;
            if (next >= words.size())
                break;
            const std::optional<int> units =
                words[next] == CompoundFirst ? std::optional(1) : SpelledNumber(words[next]);
            if (units && *units < 10) {
                number = tens.number + *units;
                i = next;
            }
        }
        out.append(number ? FrenchOrdinal(*number) : word);
    }
    return out.join(u'-');
}

} // namespace

std::optional<Feast> FeastNamed(QStringView typed, Tradition tradition)
{
    const QString word = WithOrdinalsInFigures(FoldedName(typed));
    if (word.isEmpty())
        return std::nullopt;
    const auto same = [&](QStringView name) {
        return WithOrdinalsInFigures(FoldedName(name)) == word;
    };
    for (const FeastFacts &facts : FeastTable) {
        if (facts.tradition != tradition)
            continue;
        if (facts.word == word)
            return facts.feast;
        for (std::size_t i = 0; i < facts.eraCount; ++i) {
            if (same(facts.eras[i].names.summary))
                return facts.feast;
        }
    }
    // The other names after every row's own, so that none takes the name of another day.
    for (const FeastFacts &facts : FeastTable) {
        if (facts.tradition != tradition)
            continue;
        for (const QStringView name : OtherNamesOf(facts.feast)) {
            if (same(name))
                return facts.feast;
        }
    }
    return std::nullopt;
}

const Era *FeastDays::era(Feast feast) const
{
    const FeastFacts &facts = FactsOf(feast);
    const CalendarFacts &kept = FactsOf(calendar);
    if (facts.tradition != tradition ||
        (facts.standing == Standing::CivilDay && !kept.frenchCivilDays))
        return nullptr;
    const Era *inEra = EraOf(facts, year);
    // A counted Sunday of its era may be missing from a short season.
    if (inEra && inEra->rule.kind == RuleKind::CountedSunday && !DayOf(inEra->rule, *this))
        return nullptr;
    return inEra;
}

std::optional<QDate> FeastDays::day(Feast feast) const
{
    const Era *kept = era(feast);
    if (!kept)
        return std::nullopt;
    return DayOf(kept->rule, *this);
}

FeastDays YearFeastDays(qint16 year, Calendar calendar)
{
    return {year, calendar, ComputeEasterDate(year, calendar).EasterDay,
            FactsOf(calendar).tradition};
}

FeastDays YearFeastDays(qint16 year, Calendar calendar, Tradition tradition)
{
    FeastDays days = YearFeastDays(year, calendar);
    // The Lutheran cycle stands for the Latin one only.
    if (days.tradition == Tradition::Latin)
        days.tradition = tradition;
    return days;
}

std::vector<DatedFeast> FeastsOfYear(int year, Calendar calendar)
{
    if (!YearsOf(calendar).contains(year))
        return {};
    // Every day of a year's cycle falls within that year: from 11 January (the Julian P - 70 of
    // the earliest Easter) to 23 December (the last Quatre-Temps).
    const FeastDays days = YearFeastDays(qint16(year), calendar);
    std::vector<DatedFeast> falling;
    falling.reserve(FeastTable.size() * 2);
    for (const FeastFacts &facts : FeastTable) {
        // A Sunday's place in its season is the Sunday's own fact (SundayPlaceOf).
        if (IsCountedSunday(facts))
            continue;
        const Era *era = days.era(facts.feast);
        if (!era)
            continue;
        const QDate first = *DayOf(era->rule, days);
        for (int i = 0; i < HeldCount(facts.held); ++i)
            falling.push_back({first.addDays(HeldOffset(facts.held, i)), {facts.feast, era, i}});
    }
    return falling;
}

QList<FeastOnDay> FeastsOn(QDate day, Calendar calendar)
{
    QList<FeastOnDay> falling;
    for (const DatedFeast &dated : FeastsOfYear(day.year(NumberingOf(calendar)), calendar)) {
        if (dated.date == day)
            falling.append(dated.on);
    }
    return falling;
}
