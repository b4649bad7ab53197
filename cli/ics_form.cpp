// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "ics_form.h"

#include "calendars.h"
#include "day_kinds.h"
#include "feast_lines.h"
#include "feasts.h"
#include "fixed_days.h"
#include "ical_parts.h"
#include "regional_settings.h"

#include <libical/ical.h>

#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <memory>

namespace
{

const QString CalendarNameProperty = QStringLiteral("X-WR-CALNAME");
// The name of the file, "%1" its calendars' names in lower case: "Fêtes mobiles (calendrier
// grégorien)", "Fêtes mobiles (calendriers grégorien et julien)".
const QString CalendarNameOfOne = QStringLiteral("Fêtes mobiles (calendrier %1)");
const QString CalendarNameOfSeveral = QStringLiteral("Fêtes mobiles (calendriers %1)");
// The same for a file of fixed days only, and of both.
const QString FixedCalendarNameStart = QStringLiteral("Fêtes fixes");
const QString BothCalendarNameStart = QStringLiteral("Fêtes mobiles et fixes");
const QString MovableCalendarNameStart = QStringLiteral("Fêtes mobiles");
// A fixed day's description is its calendar's (CalendarFacts::icsDescription) with these words
// in place of the movable day's.
const QString MovableDescriptionWords = QStringLiteral("fête mobile");
const QString FixedDescriptionWords = QStringLiteral("fête fixe");
// The category of the public holidays of France, given to the events of the calendars that
// carry them (the Gregorian): the French days off follow the civil calendar.
const QString PublicHolidayCategory = QStringLiteral("Jour férié");
// A calendar's name as its property.
icalproperty *NameProperty(const QString &text)
{
    icalproperty *name = icalproperty_new_x(text.toUtf8().constData());
    icalproperty_set_x_name(name, CalendarNameProperty.toUtf8().constData());
    return name;
}

// The calendar's name says which calendars its events come from, and which days.
icalproperty *CalendarName(const QList<Calendar> &calendars, bool movable, bool fixed)
{
    QStringList names;
    for (const Calendar calendar : calendars)
        names.append(FactsOf(calendar).name.toString().toLower());
    const QString last = names.takeLast();
    QString text = names.isEmpty() ? CalendarNameOfOne.arg(last)
                                   : CalendarNameOfSeveral.arg(names.join(QStringLiteral(", ")) +
                                                               QStringLiteral(" et ") + last);
    if (fixed)
        text.replace(0, MovableCalendarNameStart.size(),
                     movable ? BothCalendarNameStart : FixedCalendarNameStart);
    return NameProperty(text);
}

// The calendar without its events, and where its end follows them.
struct CalendarShell {
    QByteArray text;
    qsizetype end;
};

CalendarShell ShellOf(icalproperty *name)
{
    const Component calendar(
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid(ProductId.toUtf8().constData()),
                            icalproperty_new_calscale("GREGORIAN"), name, nullptr));
    const QByteArray shell = IcalText(calendar.get());
    const qsizetype end = shell.lastIndexOf(CalendarEnd);
    Q_ASSERT(end > 0);
    return {shell, end};
}

QString Description(const FeastFacts &feast, const Era &era, const QList<QDate> &held,
                    Calendar calendar, const QLocale &regional)
{
    const QString description = FactsOf(calendar).icsDescription.toString();
    const QStringView kind = WordsOf(KindOf(feast)).inSentence;
    const QString civil = LongDatesText(held, feast.held, regional, QCalendar());
    if (!FactsOf(calendar).civilDayBeside)
        return description.arg(era.names.summary, kind, civil);
    return description.arg(era.names.summary, kind, civil,
                           LongDatesText(held, feast.held, regional, NumberingOf(calendar)));
}

// What every event of one feast in one calendar shares, in the bytes libical is given.
struct FeastWords {
    // In each of the feast's eras.
    std::array<QByteArray, MostEras> summaries;
    // "-feast-calendar", between the year and the domain of the UID.
    QByteArray uidMiddle;
    bool publicHoliday = false;
};

FeastWords WordsOf(const FeastFacts &feast, Calendar calendar)
{
    const CalendarFacts &facts = FactsOf(calendar);
    FeastWords words;
    for (std::size_t i = 0; i < feast.eraCount; ++i)
        words.summaries[i] =
            (feast.eras[i].names.summary.toString() + facts.icsSummaryEnd.toString()).toUtf8();
    words.uidMiddle = '-' + feast.word.toUtf8() + '-' + facts.fileWord.toUtf8();
    words.publicHoliday = feast.standing == Standing::PublicHoliday && facts.frenchCivilDays;
    return words;
}

// The feast's event of the year; none when it is not kept that year.
icalcomponent *FeastEvent(const FeastFacts &feast, const FeastWords &words, const FeastDays &days,
                          const QLocale &regional, icalproperty *stamp)
{
    const Era *era = days.era(feast.feast);
    if (!era)
        return nullptr;
    const QList<QDate> held = HeldDays(feast.feast, days);
    const QByteArray uid = QByteArray::number(days.year) + words.uidMiddle + UidDomain;
    // The event ends, exclusively, at the start of the day after its last day in a row.
    const qsizetype inARow = feast.held == Held::ThreeDays ? held.size() : 1;
    const QByteArray &summary = words.summaries[std::size_t(era - feast.eras.data())];
    icalcomponent *event = icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()), icalproperty_new_clone(stamp),
        DayProperty(ICAL_DTSTART_PROPERTY, held.first()),
        DayProperty(ICAL_DTEND_PROPERTY, held.first().addDays(inARow)),
        icalproperty_new_summary(summary.constData()),
        icalproperty_new_description(
            Description(feast, *era, held, days.calendar, regional).toUtf8().constData()),
        // A feast does not make the user busy.
        icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
    // The days apart from the first, each a further occurrence of one whole day.
    for (qsizetype i = inARow; i < held.size(); ++i)
        icalcomponent_add_property(event, DayProperty(ICAL_RDATE_PROPERTY, held[i]));
    if (words.publicHoliday && feast.holidays.contains(days.year))
        icalcomponent_add_property(
            event, icalproperty_new_categories(PublicHolidayCategory.toUtf8().constData()));
    return event;
}

// The fixed day's event of the year; none when it is not kept that year in that calendar.
icalcomponent *FixedEvent(FixedDay fixed, const FeastDays &days, const QLocale &regional,
                          icalproperty *stamp)
{
    const std::optional<QDate> date = FixedDayDate(fixed, days.year, days.calendar);
    if (!date)
        return nullptr;
    const FixedDayFacts &facts = FactsOf(fixed);
    const CalendarFacts &calendar = FactsOf(days.calendar);
    const QByteArray uid = QByteArray::number(days.year) + '-' + facts.word.toUtf8() + '-' +
                           calendar.fileWord.toUtf8() + UidDomain;
    const QString summary = SummaryName(facts) + calendar.icsSummaryEnd.toString();
    const QString description =
        calendar.icsDescription.toString().replace(MovableDescriptionWords, FixedDescriptionWords);
    const QString civil = LongDateText(*date, regional, QCalendar());
    const QString text =
        calendar.civilDayBeside
            ? description.arg(SummaryName(facts), civil,
                              LongDateText(*date, regional, NumberingOf(days.calendar)))
            : description.arg(SummaryName(facts), civil);
    icalcomponent *event = icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()), icalproperty_new_clone(stamp),
        DayProperty(ICAL_DTSTART_PROPERTY, *date),
        DayProperty(ICAL_DTEND_PROPERTY, date->addDays(1)),
        icalproperty_new_summary(summary.toUtf8().constData()),
        icalproperty_new_description(text.toUtf8().constData()),
        icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
    if (IsFixedHoliday(fixed, days.year, days.calendar))
        icalcomponent_add_property(
            event, icalproperty_new_categories(PublicHolidayCategory.toUtf8().constData()));
    return event;
}

} // namespace

bool IcsCanStamp(const QDateTime &now)
{
    const int year = now.toUTC().date().year();
    return year >= 1970 && year <= 9999;
}

bool IcsHasEvents(const Selection &selection)
{
    return std::any_of(selection.years.begin(), selection.years.end(), [&](const FeastDays &days) {
        return std::any_of(selection.feasts.begin(), selection.feasts.end(),
                           [&](Feast feast) { return days.era(feast) != nullptr; }) ||
               std::any_of(selection.fixedDays.begin(), selection.fixedDays.end(),
                           [&](FixedDay fixed) {
                               return FixedDayDate(fixed, days.year, days.calendar).has_value();
                           });
    });
}

bool WriteIcsForm(const Selection &selection, const OutputSink &sink)
{
    Q_ASSERT(IcsCanStamp(selection.now));
    const QList<Feast> &feasts = selection.feasts;
    // A calendar without any event is not a valid one.
    if (!IcsHasEvents(selection))
        return true;
    // The calendar without its events, cut where its end would follow them.
    const auto [shell, end] = ShellOf(
        CalendarName(selection.calendars, !feasts.isEmpty(), !selection.fixedDays.isEmpty()));

    // Read from its text once, then copied into every event.
    const Property stamp(StampProperty(selection.now));
    std::array<QList<FeastWords>, CalendarTable.size()> words;
    for (const CalendarFacts &calendarFacts : CalendarTable) {
        for (const Feast feast : feasts)
            words[std::size_t(calendarFacts.calendar)].append(
                WordsOf(FactsOf(feast), calendarFacts.calendar));
    }

    QByteArray pending = shell.first(end);
    pending.reserve(HandedOver * 2);
    for (const FeastDays &days : selection.years) {
        for (qsizetype i = 0; i < feasts.size(); ++i) {
            const Component event(FeastEvent(FactsOf(feasts[i]),
                                             words[std::size_t(days.calendar)][i], days,
                                             selection.regional, stamp.get()));
            if (event)
                pending += IcalText(event.get());
        }
        for (const FixedDay fixed : selection.fixedDays) {
            const Component event(FixedEvent(fixed, days, selection.regional, stamp.get()));
            if (event)
                pending += IcalText(event.get());
        }
        if (pending.size() >= HandedOver) {
            if (!sink(pending))
                return false;
            pending.clear();
        }
    }
    pending += shell.sliced(end);
    return sink(pending);
}

bool WriteIcsDays(const QList<IcsDay> &days, const QString &name, const QDateTime &now,
                  const OutputSink &sink)
{
    Q_ASSERT(IcsCanStamp(now));
    if (days.isEmpty())
        return true;
    const auto [shell, end] = ShellOf(NameProperty(name));
    const Property stamp(StampProperty(now));
    QByteArray pending = shell.first(end);
    for (const IcsDay &day : days) {
        const Component event(icalcomponent_vanew(
            ICAL_VEVENT_COMPONENT, icalproperty_new_uid((day.uid + UidDomain).constData()),
            icalproperty_new_clone(stamp.get()), DayProperty(ICAL_DTSTART_PROPERTY, day.day),
            DayProperty(ICAL_DTEND_PROPERTY, day.day.addDays(1)),
            icalproperty_new_summary(day.summary.toUtf8().constData()),
            icalproperty_new_description(day.description.toUtf8().constData()),
            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr));
        pending += IcalText(event.get());
        if (pending.size() >= HandedOver) {
            if (!sink(pending))
                return false;
            pending.clear();
        }
    }
    pending += shell.sliced(end);
    return sink(pending);
}
