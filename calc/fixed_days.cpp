// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "fixed_days.h"

#include "easter_date.h"
#include "feast_lines.h"
#include "nearest_names.h"
#include "regional_settings.h"
#include "sunday_place.h"
#include "year_days.h"

#include <QString>
#include <QStringBuilder>

namespace
{

// The articles a name may begin with, as folded: "la Toussaint", "le jour des Morts",
// "l'Assomption", "les Rois".
const std::array<QString, 4> FoldedArticles{QStringLiteral("la-"), QStringLiteral("le-"),
                                            QStringLiteral("l-"), QStringLiteral("les-")};

// The folded name without the article it begins with, if any.
QString WithoutArticle(const QString &folded)
{
    for (const QString &article : FoldedArticles) {
        if (folded.startsWith(article) && folded.size() > article.size())
            return folded.sliced(article.size());
    }
    return folded;
}

// A name's article as written, and the words "veille", "lendemain" and "octave" are followed
// by: "la " gives "de la ", "le " gives "du ", "les " gives "des ".
struct ArticleAfterOf {
    QStringView article;
    QStringView afterOf;
};
constexpr std::array<ArticleAfterOf, 4> ArticlesAfterOf{{
    {u"la ", u"de la "},
    {u"le ", u"du "},
    {u"les ", u"des "},
    {u"l'", u"de l'"},
}};
constexpr QStringView PlainAfterOf = u"de ";
constexpr QStringView PluralArticle = u"les ";

// The verb of a day whose name is plural ("Les Innocents seront le ...").
const QString PluralWere = QStringLiteral("étaient le ");
const QString PluralAre = QStringLiteral("sont le ");
const QString PluralWillBe = QStringLiteral("seront le ");
// "%1": the long date of the Annonciation's celebration.
const QString CelebratedText = QStringLiteral("(célébrée le %1)");
const QString LineStart = QStringLiteral("  ");
const QString NextLineStart = QStringLiteral("\n    ");
constexpr qsizetype LineWidth = 80;
// A day's relation to a fixed day, before the day's name after "de".
const QString VigilWord = QStringLiteral("veille ");
const QString MorrowWord = QStringLiteral("lendemain ");
const QString OctaveWord = QStringLiteral("octave ");
// "%1" the weekday, "%2" the day it follows, with its article: "mardi après la Quasimodo".
const QString WeekdayAfter = QStringLiteral("%1 après %2");
// Before a Sunday's place: "le 5e dimanche après la Pentecôte".
const QString SundayArticle = QStringLiteral("le ");
const QLocale FrenchNames(QLocale::French, QLocale::France);

// A movable day's name with its article, as its line begins: "  La Quasimodo " gives
// "la Quasimodo", "  Pâques " gives "Pâques".
QString WithArticle(QStringView linePrefix)
{
    QString name = linePrefix.trimmed().toString();
    for (const ArticleAfterOf &article : ArticlesAfterOf) {
        if (name.startsWith(article.article, Qt::CaseInsensitive)) {
            name[0] = name[0].toLower();
            break;
        }
    }
    return name;
}

const FixedDate *DateOfYear(const FixedDayFacts &facts, int year)
{
    for (std::size_t i = 0; i < facts.dateCount; ++i) {
        if (facts.dates[i].years.contains(year))
            return &facts.dates[i];
    }
    return nullptr;
}

// Whether a calendar keeps the fixed day at all: the Latin calendars keep the feasts, the
// calendar of France's civil days its civil days too.
bool Keeps(Calendar calendar, const FixedDayFacts &facts)
{
    const CalendarFacts &kept = FactsOf(calendar);
    return kept.tradition == Tradition::Latin &&
           (facts.standing != Standing::CivilDay || kept.frenchCivilDays);
}

// FixedDayDate, the calendar's numbering given: a year's days ask it for every row.
std::optional<QDate> DateIn(const FixedDayFacts &facts, int year, Calendar calendar,
                            const QCalendar &numbering)
{
    if (!Keeps(calendar, facts))
        return std::nullopt;
    const FixedDate *date = DateOfYear(facts, year);
    if (!date)
        return std::nullopt;
    int dayOfMonth = date->date.day;
    if (facts.rule == FixedRule::AfterTheBissextile && date->date.month == Month::February &&
        date->date.day == 24 && numbering.isLeapYear(year))
        dayOfMonth = 25;
    const QDate found(year, date->date.monthNumber(), dayOfMonth, numbering);
    if (!found.isValid())
        return std::nullopt;
    return found;
}

} // namespace

std::optional<QDate> FixedDayDate(FixedDay day, int year, Calendar calendar)
{
    return DateIn(FactsOf(day), year, calendar, NumberingOf(calendar));
}

std::optional<QDate> CelebratedOn(FixedDay day, int year, Calendar calendar)
{
    if (day != FixedDay::Annonciation || !YearsOf(calendar).contains(year))
        return std::nullopt;
    const std::optional<QDate> date = FixedDayDate(day, year, calendar);
    if (!date)
        return std::nullopt;
    const QDate easter = ComputeEasterDate(qint16(year), calendar).EasterDay;
    // From the Rameaux to the Quasimodo, Holy Week and Easter week; the Monday after the
    // Quasimodo is the first free day.
    if (*date >= easter.addDays(-7) && *date <= easter.addDays(7))
        return easter.addDays(8);
    if (date->dayOfWeek() == Qt::Sunday)
        return date->addDays(1);
    return std::nullopt;
}

bool IsFixedHoliday(FixedDay day, int year, Calendar calendar)
{
    const FixedDayFacts &facts = FactsOf(day);
    if (!FactsOf(calendar).frenchCivilDays || !FixedDayDate(day, year, calendar))
        return false;
    for (std::size_t i = 0; i < facts.holidayCount; ++i) {
        if (facts.holidays[i].contains(year))
            return true;
    }
    return false;
}

bool IsMovableHoliday(Feast feast, int year, Calendar calendar)
{
    const FeastFacts &facts = FactsOf(feast);
    return FactsOf(calendar).frenchCivilDays && facts.standing == Standing::PublicHoliday &&
           facts.holidays.contains(year);
}

QString CapitalizedName(const FixedDayFacts &facts)
{
    QString name = facts.names[0].toString();
    name[0] = name[0].toUpper();
    return name;
}

bool HasPluralName(const FixedDayFacts &facts)
{
    return facts.names[0].startsWith(PluralArticle);
}

QString SummaryName(const FixedDayFacts &facts)
{
    const QStringView name = facts.names[0];
    QString summary = name.toString();
    for (const ArticleAfterOf &article : ArticlesAfterOf) {
        if (name.startsWith(article.article)) {
            summary = name.sliced(article.article.size()).toString();
            break;
        }
    }
    summary[0] = summary[0].toUpper();
    return summary;
}

std::optional<QString> FixedDayLine(FixedDay day, const FeastDays &days, QDate today,
                                    const QLocale &regional)
{
    const std::optional<QDate> date = FixedDayDate(day, days.year, days.calendar);
    if (!date)
        return std::nullopt;
    const FixedDayFacts &facts = FactsOf(day);
    const QCalendar numbering = NumberingOf(days.calendar);
    const bool civilDayBeside = FactsOf(days.calendar).civilDayBeside;
    const auto dated = [&](QDate shown) -> QString {
        const QString text = LongDateText(shown, regional, numbering);
        return civilDayBeside ? text % u"  (" % ShortDateText(shown, regional) % u')' : text;
    };
    QString verb = FeastVerb(*date, today);
    if (HasPluralName(facts))
        verb = *date == today ? PluralAre : (*date < today ? PluralWere : PluralWillBe);
    const QString prefix = LineStart % CapitalizedName(facts) % u' ';
    QString line = prefix % verb % dated(*date);
    if (line.size() > LineWidth)
        line = prefix % verb.chopped(1) % NextLineStart % dated(*date);
    if (const std::optional<QDate> celebrated = CelebratedOn(day, days.year, days.calendar))
        line += NextLineStart % CelebratedText.arg(dated(*celebrated));
    return line;
}

QString NameAfterOf(const FixedDayFacts &facts)
{
    const QStringView name = facts.names[0];
    for (const ArticleAfterOf &article : ArticlesAfterOf) {
        if (name.startsWith(article.article))
            return article.afterOf % name.sliced(article.article.size());
    }
    return PlainAfterOf % name;
}

QList<FixedDay> FixedDaysOn(QDate day, Calendar calendar)
{
    QList<FixedDay> days;
    for (const FixedOnDay &found : FixedRelationsOn(day, calendar)) {
        if (found.relation == FixedRelation::TheDay)
            days.append(found.day);
    }
    return days;
}

QList<FixedOnDay> FixedRelationsOn(QDate day, Calendar calendar)
{
    if (!day.isValid())
        return {};
    QList<FixedOnDay> found;
    for (const DatedRelation &dated :
         FixedRelationsOfYear(day.year(NumberingOf(calendar)), calendar)) {
        if (dated.date == day)
            found.append(dated.on);
    }
    return found;
}

std::vector<DatedRelation> FixedRelationsOfYear(int year, Calendar calendar)
{
    const QCalendar numbering = NumberingOf(calendar);
    const QDate first(year, 1, 1, numbering);
    const QDate next(year + 1, 1, 1, numbering);
    std::vector<DatedRelation> found;
    for (const FixedDayFacts &facts : FixedDayTable) {
        // A vigil, a morrow or an octave may fall in the year before or after its day's.
        for (int of = year - 1; of <= year + 1; ++of) {
            if (!YearsOf(calendar).contains(of))
                continue;
            const std::optional<QDate> date = DateIn(facts, of, calendar, numbering);
            if (!date)
                continue;
            const auto relate = [&](QDate on, FixedRelation relation) {
                if (on >= first && on < next)
                    found.push_back({on, {facts.day, relation}});
            };
            const bool vigil = facts.vigil.contains(of);
            const bool octave = facts.octave.contains(of);
            relate(*date, FixedRelation::TheDay);
            if (vigil)
                relate(date->addDays(-1), FixedRelation::Vigil);
            // A morrow is named for a day with a vigil or an octave.
            if (vigil || octave)
                relate(date->addDays(1), FixedRelation::Morrow);
            if (octave)
                relate(date->addDays(7), FixedRelation::Octave);
        }
    }
    // The days first, then the vigils, the morrows and the octaves (FixedRelation's order), each
    // still in the table's order.
    std::ranges::stable_sort(found, {},
                             [](const DatedRelation &dated) { return dated.on.relation; });
    return found;
}

QString RelationText(const FixedOnDay &on)
{
    const FixedDayFacts &facts = FactsOf(on.day);
    switch (on.relation) {
    case FixedRelation::TheDay:
        return facts.names[0].toString();
    case FixedRelation::Vigil:
        return VigilWord + NameAfterOf(facts);
    case FixedRelation::Morrow:
        return MorrowWord + NameAfterOf(facts);
    case FixedRelation::Octave:
        return OctaveWord + NameAfterOf(facts);
    }
    Q_UNREACHABLE();
}

// The Sundays a weekday after them is named from by the feast kept on them.
constexpr std::array FeastSundays{SundayKind::Christmas, SundayKind::Circumcision,
                                  SundayKind::Epiphany, SundayKind::Easter, SundayKind::Pentecost};

std::optional<QString> WeekdayPlaceOf(QDate day, Calendar calendar, SundayReckoning reckoning)
{
    YearDaysCache years;
    return WeekdayPlaceOf(day, calendar, reckoning, years);
}

std::optional<QString> WeekdayPlaceOf(QDate day, Calendar calendar, SundayReckoning reckoning,
                                      YearDaysCache &years)
{
    const bool lutheran = reckoning == SundayReckoning::Lutheran;
    // The Lutheran and the Orthodox reckonings name a Sunday by its place in their cycle.
    const bool byPlace = lutheran || FactsOf(calendar).tradition == Tradition::Orthodox;
    if (!day.isValid() || day.dayOfWeek() == Qt::Sunday)
        return std::nullopt;
    const QString weekday = FrenchNames.dayName(day.dayOfWeek()).toLower();
    const QCalendar numbering = NumberingOf(calendar);
    for (int back = 1; back <= 6; ++back) {
        const QDate before = day.addDays(-back);
        const int beforeYear = before.year(numbering);
        if (!YearsOf(calendar).contains(beforeYear))
            return std::nullopt;
        const YearDays &beforeDays = years.of(beforeYear, calendar);
        // Noël, the Nouvel An, the Épiphanie, Pâques and Pentecôte keep their feasts' names.
        if (byPlace && before.dayOfWeek() == Qt::Sunday) {
            const std::optional<SundayPlace> sunday = SundayPlaceOf(before, calendar, reckoning);
            if (std::ranges::find(FeastSundays, sunday->kind) == FeastSundays.end())
                return WeekdayAfter.arg(weekday, SundayArticle + sunday->names.first());
        }
        for (const FeastOnDay &on : beforeDays.feastsOn(before)) {
            if (on.heldDay == 0 && !(lutheran && FactsOf(on.feast).held == Held::EmberDays))
                return WeekdayAfter.arg(weekday, WithArticle(on.era->names.linePrefix));
        }
        const QList<FixedDay> fixed = beforeDays.fixedDaysOn(before);
        if (!fixed.isEmpty())
            return WeekdayAfter.arg(weekday, FactsOf(fixed.first()).names[0]);
        if (before.dayOfWeek() == Qt::Sunday) {
            const std::optional<SundayPlace> sunday = SundayPlaceOf(before, calendar, reckoning);
            if (sunday && !sunday->names.isEmpty())
                return WeekdayAfter.arg(weekday, SundayArticle + sunday->names.first());
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<FixedDay> FixedDayNamed(QStringView typed)
{
    const QString folded = FoldedName(typed);
    if (folded.isEmpty())
        return std::nullopt;
    const QString bare = WithoutArticle(folded);
    for (const FixedDayFacts &facts : FixedDayTable) {
        if (facts.word == folded)
            return facts.day;
    }
    for (const FixedDayFacts &facts : FixedDayTable) {
        for (std::size_t i = 0; i < facts.nameCount; ++i) {
            const QString name = FoldedName(facts.names[i]);
            if (name == folded || WithoutArticle(name) == bare)
                return facts.day;
        }
    }
    return std::nullopt;
}
