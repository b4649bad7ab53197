// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "feast_lines.h"

#include "regional_settings.h"

#include <QStringBuilder>

#include <algorithm>
#include <set>

namespace
{

const QString HeaderStart = QStringLiteral("Calendrier ");
const QString HeaderYear = QStringLiteral(" - Année :  ");
const QString CivilStatusStart =
    QStringLiteral(" Pour les calculs dans le Calendrier Julien, la correspondance avec le "
                   "Grégorien est indiquée entre parenthèses, soit ");
const QString CivilStatusEnd = QStringLiteral(" jours plus tard.");
// "%1" the count up to 28 February, "%2" the count after it.
const QString CivilStatusTwoCounts =
    QStringLiteral("%1 jours plus tard jusqu'au 28 février, %2 ensuite");
// "%1" the civil day and month of that 29 February.
const QString CivilStatusLeapDay = QStringLiteral(" ; le 29 février julien est le %1");
const QString LeapDayCivilForm = QStringLiteral("d MMMM");

// In one text, a span of days ("du lundi 5 mai 2009 au mercredi 7 mai 2009"), or days apart
// ("les mercredi 4 mars 2009, vendredi 6 mars 2009 et samedi 7 mars 2009").
const QString SpanFrom = QStringLiteral("du ");
const QString SpanTo = QStringLiteral(" au ");
const QString DaysStart = QStringLiteral("les ");
const QString DaysBetween = QStringLiteral(", ");
const QString DaysLast = QStringLiteral(" et ");

// Why a day has no date in a year: "%1" its name as its line begins ("La Septuagésime"), "%2" the
// first year after its last era, or the first year of its first era.
const QString NoLongerKept = QStringLiteral("%1 n'est plus au calendrier depuis %2");
const QString NoLongerKeptPlural = QStringLiteral("%1 ne sont plus au calendrier depuis %2");
const QString NotYetKept = QStringLiteral("%1 n'est au calendrier que depuis %2");
const QString NotYetKeptPlural = QStringLiteral("%1 ne sont au calendrier que depuis %2");
// "%1" the year, "%2" the name of a counted Sunday within its era ("6e dimanche après
// l'Épiphanie") that a short season leaves out.
const QString NoSuchSunday = QStringLiteral("L'année %1 n'a pas de %2");
// "%1" as above: a civil day of France in a calendar other than the civil one.
const QString CivilCalendarOnly =
    QStringLiteral("%1 n'est donnée que dans le calendrier grégorien, celui des jours civils");
// The indent of a day's line.
const QString LineIndent = QStringLiteral("  ");

// How many days the Gregorian numbering of `day` runs ahead of its numbering in `calendar`;
// none for a day whose numbers the Gregorian calendar lacks (a Julian 29 February of 1700).
std::optional<qint64> CivilLag(QDate day, Calendar calendar)
{
    const QCalendar::YearMonthDay own = NumberingOf(calendar).partsFromDate(day);
    const QDate sameNumbers(own.year, own.month, own.day);
    if (!sameNumbers.isValid())
        return std::nullopt;
    return sameNumbers.daysTo(day);
}

// The verb of several days, which ends its line: "étaient", "sont" or "seront".
QString PluralVerb(QDate first, QDate last, QDate today)
{
    if (last < today)
        return QStringLiteral("étaient");
    return first > today ? QStringLiteral("seront") : QStringLiteral("sont");
}

// Texts joined as the line names its days: one alone; a span from the first to the last; days
// apart as a list.
QString Joined(const QStringList &texts, Held held)
{
    switch (held) {
    case Held::OneDay:
        return texts.first();
    case Held::ThreeDays:
        return SpanFrom % texts.first() % SpanTo % texts.last();
    case Held::EmberDays:
        return DaysStart % texts.sliced(0, texts.size() - 1).join(DaysBetween) % DaysLast %
               texts.last();
    }
    Q_UNREACHABLE();
}

// On lines of their own, below the feast's name, indented: the first and last days of a span
// ("du ...", "au ..."), or each of the days apart ("le ...,", "le ...", "et le ..."), or the one
// day of a feast whose name leaves it no room on its line.
const QString DayLineStart = QStringLiteral("\n    ");
// The width of a terminal's line, within which every line keeps.
constexpr qsizetype LineWidth = 80;
const QString LineSpanFrom = QStringLiteral("du ");
const QString LineSpanTo = QStringLiteral("au ");
const QString LineDay = QStringLiteral("le ");
const QString LineLastDay = QStringLiteral("et le ");
const QString LineDayAfterFirst = QStringLiteral(",");

// The line of the `i`-th of the `count` days a line names.
QString HeldDayLine(Held held, qsizetype i, qsizetype count, const QString &dated)
{
    if (held == Held::ThreeDays)
        return DayLineStart % (i == 0 ? LineSpanFrom : LineSpanTo) % dated;
    const QString &start = i + 1 == count ? LineLastDay : LineDay;
    return DayLineStart % start % dated % (i == 0 ? LineDayAfterFirst : QString());
}

} // namespace

QString FeastVerb(QDate feastDay, QDate today)
{
    if (feastDay == today)
        return QStringLiteral("est le ");
    return feastDay < today ? QStringLiteral("était le ") : QStringLiteral("sera le ");
}

QString CalendarTitle(Calendar calendar)
{
    return HeaderStart % FactsOf(calendar).name;
}

QString HeaderText(const FeastDays &days)
{
    return CalendarTitle(days.calendar) % HeaderYear % QString::number(days.year);
}

QList<QDate> HeldDays(Feast feast, const FeastDays &days)
{
    const std::optional<QDate> first = days.day(feast);
    if (!first)
        return {};
    const Held held = FactsOf(feast).held;
    QList<QDate> heldDays;
    for (int i = 0; i < HeldCount(held); ++i)
        heldDays.append(first->addDays(HeldOffset(held, i)));
    return heldDays;
}

QString LongDatesText(const QList<QDate> &held, Held shape, const QLocale &regional,
                      QCalendar numbering)
{
    QStringList dates;
    for (const QDate day : held)
        dates.append(LongDateText(day, regional, numbering));
    return Joined(dates, shape);
}

QList<Feast> KeptInDateOrder(std::span<const Feast> feasts, const FeastDays &days)
{
    QList<std::pair<QDate, Feast>> kept;
    for (const Feast feast : feasts) {
        if (const std::optional<QDate> day = days.day(feast))
            kept.append({*day, feast});
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Feast> ordered;
    for (const auto &[day, feast] : kept)
        ordered.append(feast);
    return ordered;
}

std::optional<QString> FeastLine(Feast feast, const FeastDays &days, QDate today,
                                 const QLocale &regional, QLocale::FormatType civilForm)
{
    const Era *era = days.era(feast);
    if (!era)
        return std::nullopt;
    const FeastFacts &facts = FactsOf(feast);
    const QList<QDate> held = HeldDays(feast, days);
    const QCalendar numbering = NumberingOf(days.calendar);
    const bool civilDayBeside = FactsOf(days.calendar).civilDayBeside;
    // The long date of a day, and the civil one beside it.
    const auto dated = [&](QDate day) -> QString {
        QString date = LongDateText(day, regional, numbering);
        if (!civilDayBeside)
            return date;
        const QString civil = civilForm == QLocale::ShortFormat ? ShortDateText(day, regional)
                                                                : regional.toString(day, civilForm);
        return date % u"  (" % civil % u')';
    };
    if (facts.held == Held::OneDay) {
        const QString verb = FeastVerb(held.first(), today);
        const QString line = era->names.linePrefix % verb % dated(held.first());
        // A line for the ear (the civil date in full) has no width to keep within.
        if (line.size() <= LineWidth || civilForm != QLocale::ShortFormat)
            return line;
        // The verb ends the first line ("était le"), the date stands below, indented.
        return era->names.linePrefix % verb.chopped(1) % DayLineStart % dated(held.first());
    }
    // Several days: the verb ends the first line, each day named has its own; a span names its
    // first and last days.
    QString lines = era->names.linePrefix % PluralVerb(held.first(), held.last(), today);
    const QList<QDate> named =
        facts.held == Held::ThreeDays ? QList<QDate>{held.first(), held.last()} : held;
    for (qsizetype i = 0; i < named.size(); ++i)
        lines += HeldDayLine(facts.held, i, named.size(), dated(named[i]));
    return lines;
}

std::optional<QString> AbsenceLine(Feast feast, const FeastDays &days)
{
    const FeastFacts &facts = FactsOf(feast);
    if (facts.tradition != days.tradition || days.era(feast))
        return std::nullopt;
    const bool plural = facts.held != Held::OneDay;
    const Era &first = facts.eras[0];
    const Era &last = facts.eras[facts.eraCount - 1];
    QString text;
    if (days.year < first.first)
        text = (plural ? NotYetKeptPlural : NotYetKept)
                   .arg(first.names.linePrefix.trimmed())
                   .arg(first.first);
    else if (days.year > last.last)
        text = (plural ? NoLongerKeptPlural : NoLongerKept)
                   .arg(last.names.linePrefix.trimmed())
                   .arg(last.last + 1);
    else if (const Era *era = EraOf(facts, days.year); era->rule.kind == RuleKind::CountedSunday)
        text = NoSuchSunday.arg(days.year).arg(era->names.summary);
    else
        text = CivilCalendarOnly.arg(EraOf(facts, days.year)->names.linePrefix.trimmed());
    return LineIndent + text;
}

std::optional<QString> StatusText(std::span<const Feast> feasts, const FeastDays &days,
                                  const QLocale &regional, const QList<QDate> &moreDays)
{
    if (!FactsOf(days.calendar).civilDayBeside)
        return std::nullopt;
    QList<QDate> lineDays;
    for (const Feast feast : feasts)
        lineDays += HeldDays(feast, days);
    lineDays += moreDays;
    std::set<qint64> counts;
    std::optional<QDate> leapDay;
    {
        for (const QDate day : lineDays) {
            if (const std::optional<qint64> lag = CivilLag(day, days.calendar)) {
                counts.insert(*lag);
                continue;
            }
            // The days on either side of it say the counts up to it and after it.
            leapDay = day;
            counts.insert(*CivilLag(day.addDays(-1), days.calendar));
            counts.insert(*CivilLag(day.addDays(1), days.calendar));
        }
    }
    if (counts.empty())
        return std::nullopt;
    if (counts.size() == 1)
        return CivilStatusStart % QString::number(*counts.begin()) % CivilStatusEnd;
    QString status =
        CivilStatusStart % CivilStatusTwoCounts.arg(*counts.begin()).arg(*counts.rbegin());
    if (leapDay)
        status += CivilStatusLeapDay.arg(regional.toString(*leapDay, LeapDayCivilForm));
    return status + u'.';
}

FeastTexts FeastLines(const FeastDays &days, QDate today, const QLocale &regional)
{
    FeastTexts texts;
    texts.days = days;
    texts.header = HeaderText(days);
    for (std::size_t i = 0; i < MovableFeasts.size(); ++i)
        texts.feastLines[i] = *FeastLine(MovableFeasts[i], days, today, regional);
    texts.status = StatusText(MovableFeasts, days, regional);
    return texts;
}
