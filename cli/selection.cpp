// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "selection.h"

#include "calendars.h"
#include "cli_texts.h"
#include "date_text.h"
#include "output_forms.h"
#include "repeated_years.h"
#include "republican.h"
#include "republican_forms.h"
#include "year_text.h"

#include <QSet>

namespace
{

// Keeps an accepted year in every calendar of the selection.
void AddYear(qint16 year, Selection &selection)
{
    for (const Calendar calendar : selection.calendars)
        selection.years.append(
            YearFeastDays(year, calendar,
                          TraditionKept(calendar, selection.sundays == SundayReckoning::Lutheran)));
}

// The years every calendar of the run accepts: a year is written in all of them or refused.
YearRange RunYears(const QList<Calendar> &calendars)
{
    YearRange years = EveryCalendarYears;
    for (const Calendar calendar : calendars) {
        years.first = qMax(years.first, YearsOf(calendar).first);
        years.last = qMin(years.last, YearsOf(calendar).last);
    }
    return years;
}

void Refuse(const QString &yearText, RejectionReason reason, Selection &selection,
            CliTexts::OtherCalendars others = CliTexts::OtherCalendars::TakeNone)
{
    selection.rejections.append(
        CliTexts::RefusalLine(yearText, reason, RunYears(selection.calendars), others));
}

// Whether a year refused as outside the run's years is one another calendar takes.
CliTexts::OtherCalendars OthersOf(const QString &yearText, const QLocale &numbers)
{
    return std::holds_alternative<qint16>(ReadYear(yearText, numbers, EveryCalendarYears))
               ? CliTexts::OtherCalendars::TakeIt
               : CliTexts::OtherCalendars::TakeNone;
}

// Reads each typed date in each calendar it is read in, or takes today; a day met again is left
// out, and a refusal said in the same words for two calendars is said once.
Selection SelectDates(const YearRequest &request, Selection selection)
{
    const QList<Calendar> calendars = DateCalendars(request.calendars);
    if (request.texts.isEmpty()) {
        const QDate today = selection.now.date();
        for (const Calendar calendar : calendars) {
            const QCalendar numbering = NumberingOf(calendar);
            if (YearsOf(calendar).contains(today.year(numbering)))
                selection.dates.append({today, calendar});
            else
                selection.rejections.append(CliTexts::DateRefusalLine(
                    today.toString(u"yyyy-MM-dd", numbering), DateRefusal::OutsideRange, calendar));
        }
        return selection;
    }
    // Each day once in each calendar: its Julian day number and its calendar's place.
    QSet<qint64> kept;
    const auto key = [](QDate day, Calendar calendar) {
        return day.toJulianDay() * qint64(CalendarTable.size()) + qint64(calendar);
    };
    for (const QString &text : request.texts) {
        // A Republican date names one real day, whatever the calendars it is then written in.
        const RepublicanReading republican = ReadRepublicanDate(text);
        if (const auto *refusal = std::get_if<RepublicanRefusal>(&republican)) {
            selection.rejections.append(CliTexts::RepublicanRefusalLine(text, refusal->reason));
            continue;
        }
        if (const auto *day = std::get_if<QDate>(&republican)) {
            for (const Calendar calendar : calendars) {
                if (!kept.contains(key(*day, calendar))) {
                    kept.insert(key(*day, calendar));
                    selection.dates.append({*day, calendar, true});
                }
            }
            continue;
        }
        QStringList refusals;
        for (const Calendar calendar : calendars) {
            if (request.style != YearStyle::Circoncision) {
                const StyledDateReading reading =
                    ReadDateInStyle(text, calendar, YearsOf(calendar), request.style);
                if (const auto *days = std::get_if<QList<QDate>>(&reading)) {
                    const QString line = CliTexts::StyleRefusalLine(text, request.style);
                    if (days->isEmpty() && !refusals.contains(line))
                        refusals.append(line);
                    for (const QDate day : *days) {
                        if (!kept.contains(key(day, calendar))) {
                            kept.insert(key(day, calendar));
                            selection.dates.append({day, calendar});
                        }
                    }
                    continue;
                }
                const QString line =
                    CliTexts::DateRefusalLine(text, std::get<DateRefusal>(reading), calendar);
                if (!refusals.contains(line))
                    refusals.append(line);
                continue;
            }
            const TypedDateReading reading = ReadDate(text, calendar, YearsOf(calendar));
            if (const auto *refusal = std::get_if<DateRefusal>(&reading)) {
                // A date outside its calendar's years that lies in another's says so.
                const bool anotherCalendarTakesIt = *refusal == DateRefusal::OutsideRange &&
                                                    !std::holds_alternative<DateRefusal>(ReadDate(
                                                        text, calendar, EveryCalendarYears));
                const QString line = CliTexts::DateRefusalLine(
                    text, *refusal, calendar,
                    anotherCalendarTakesIt ? CliTexts::OtherCalendars::TakeIt
                                           : CliTexts::OtherCalendars::TakeNone);
                if (!refusals.contains(line))
                    refusals.append(line);
                continue;
            }
            const QDate day = std::get<QDate>(reading);
            if (!kept.contains(key(day, calendar))) {
                kept.insert(key(day, calendar));
                selection.dates.append({day, calendar});
            }
        }
        selection.rejections += refusals;
    }
    return selection;
}

// Reads each written date in each calendar it is read in: its days, or its refusal, said once
// for two calendars that refuse it alike. A text without a year is refused with its rule.
Selection SelectWrittenDates(const YearRequest &request, Selection selection)
{
    const QList<Calendar> calendars = DateCalendars(request.calendars);
    for (const QString &text : request.texts) {
        QStringList refusals;
        for (const Calendar calendar : calendars) {
            const auto read = ReadWrittenDate(text, {calendar, request.style});
            QString line;
            if (const auto *refusal = std::get_if<ReadingRefusal>(&read)) {
                line = CliTexts::ReadingRefusalLine(text, refusal->word, refusal->nearest,
                                                    refusal->reason);
            } else {
                for (const DateReading &reading : std::get<QList<DateReading>>(read)) {
                    if (reading.yearMissing) {
                        line = CliTexts::YearMissingLine(text, reading.reading, reading.rule);
                        if (!refusals.contains(line))
                            refusals.append(line);
                        line.clear();
                    } else {
                        selection.written.append({text, reading});
                    }
                }
            }
            if (!line.isEmpty() && !refusals.contains(line))
                refusals.append(line);
        }
        selection.rejections += refusals;
    }
    return selection;
}

// The concordance's years: each typed year the calendar was used in, the others refused with
// the reason; of a range, its years the calendar was used in, the range refused when it has
// none; without either, this year.
std::variant<Selection, UsageError> SelectRepublicanYears(const YearRequest &request,
                                                          Selection selection,
                                                          const RegionalSettings &regional)
{
    const auto keep = [&](const QString &text, int year) {
        if (HasConcordance(year))
            AddYear(qint16(year), selection);
        else
            selection.rejections.append(RepublicanYearRefusal(text));
    };
    const auto read = [&](const QString &yearText) {
        return ReadYear(yearText, regional.numbers, CommandLineYears);
    };
    if (!request.range && request.texts.isEmpty()) {
        const int year = selection.now.date().year();
        keep(QString::number(year), year);
        return selection;
    }
    if (!request.range) {
        RepeatedYears repeats;
        for (const QString &yearText : request.texts) {
            if (repeats.isAcceptedAgain(yearText))
                continue;
            const YearReading reading = read(yearText);
            if (const auto *reason = std::get_if<RejectionReason>(&reading))
                Refuse(yearText, *reason, selection);
            else if (repeats.isFirst(yearText, std::get<qint16>(reading)))
                keep(yearText, std::get<qint16>(reading));
        }
        return selection;
    }
    const YearReading first = read(request.range->first);
    const YearReading last = read(request.range->last);
    const auto *firstYear = std::get_if<qint16>(&first);
    const auto *lastYear = std::get_if<qint16>(&last);
    if (!firstYear || !lastYear) {
        for (const auto &[text, bound] :
             {std::pair{request.range->first, &first}, std::pair{request.range->last, &last}}) {
            if (const auto *reason = std::get_if<RejectionReason>(bound))
                Refuse(text, *reason, selection);
        }
        return selection;
    }
    if (*firstYear > *lastYear)
        return UsageError{CliTexts::RangeBackwards.arg(*firstYear).arg(*lastYear)};
    for (int year = *firstYear; year <= *lastYear; ++year) {
        if (HasConcordance(year))
            AddYear(qint16(year), selection);
    }
    if (selection.years.isEmpty())
        selection.rejections.append(
            RepublicanRangeRefusal(request.range->first, request.range->last));
    return selection;
}

} // namespace

QList<Feast> Selection::feastsOf(Calendar calendar) const
{
    QList<Feast> kept;
    for (const Feast feast : feasts) {
        if (FactsOf(feast).tradition ==
            TraditionKept(calendar, sundays == SundayReckoning::Lutheran))
            kept.append(feast);
    }
    return kept;
}

QList<Calendar> DateCalendars(const QList<Calendar> &calendars)
{
    QList<Calendar> reading;
    for (const Calendar calendar : calendars) {
        if (FactsOf(calendar).tradition == Tradition::Latin)
            reading.append(calendar);
    }
    if (reading.isEmpty()) {
        for (const CalendarFacts &facts : CalendarTable) {
            if (facts.byDefault)
                reading.append(facts.calendar);
        }
    }
    return reading;
}

std::variant<Selection, UsageError> SelectYears(const YearRequest &request, const QDateTime &now,
                                                const RegionalSettings &regional)
{
    Selection selection{request.calendars,
                        request.feasts,
                        request.namedDays,
                        regional.dates,
                        now,
                        {},
                        {},
                        {},
                        request.orthodoxComputInJulian,
                        request.fixedDays,
                        {},
                        request.lutheran ? SundayReckoning::Lutheran : SundayReckoning::Roman,
                        request.style};
    if (FactsOf(request.subject).arguments == ArgumentKind::Dates)
        return SelectDates(request, std::move(selection));
    if (FactsOf(request.subject).arguments == ArgumentKind::WrittenDates)
        return SelectWrittenDates(request, std::move(selection));
    if (request.subject == Subject::Republican)
        return SelectRepublicanYears(request, std::move(selection), regional);
    // A typed text reads the same in every calendar, and is kept when all of them take it.
    const YearRange accepted = RunYears(selection.calendars);
    const auto read = [&](const QString &yearText) {
        return ReadYear(yearText, regional.numbers, accepted);
    };
    const auto refuse = [&](const QString &yearText, RejectionReason reason) {
        Refuse(yearText, reason, selection,
               reason == RejectionReason::OutsideRange ? OthersOf(yearText, regional.numbers)
                                                       : CliTexts::OtherCalendars::TakeNone);
    };

    if (!request.range && request.texts.isEmpty()) {
        const int year = now.date().year();
        if (accepted.contains(year))
            AddYear(qint16(year), selection);
        else
            refuse(QString::number(year), RejectionReason::OutsideRange);
        return selection;
    }

    if (!request.range) {
        RepeatedYears repeats;
        for (const QString &yearText : request.texts) {
            if (repeats.isAcceptedAgain(yearText))
                continue;
            const YearReading reading = read(yearText);
            if (const auto *reason = std::get_if<RejectionReason>(&reading))
                refuse(yearText, *reason);
            else if (repeats.isFirst(yearText, std::get<qint16>(reading)))
                AddYear(std::get<qint16>(reading), selection);
        }
        return selection;
    }

    const YearReading first = read(request.range->first);
    const YearReading last = read(request.range->last);
    const auto *firstYear = std::get_if<qint16>(&first);
    const auto *lastYear = std::get_if<qint16>(&last);
    if (!firstYear || !lastYear) {
        for (const auto &[text, bound] :
             {std::pair{request.range->first, &first}, std::pair{request.range->last, &last}}) {
            if (const auto *reason = std::get_if<RejectionReason>(bound))
                refuse(text, *reason);
        }
        return selection;
    }
    if (*firstYear > *lastYear)
        return UsageError{CliTexts::RangeBackwards.arg(*firstYear).arg(*lastYear)};

    // Both bounds lie in the range, and so does every year between them.
    selection.years.reserve((*lastYear - *firstYear + 1) * selection.calendars.size());
    for (int year = *firstYear; year <= *lastYear; ++year)
        AddYear(qint16(year), selection);
    return selection;
}
