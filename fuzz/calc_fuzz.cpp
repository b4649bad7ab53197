// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// libFuzzer entry: every input is a typed year, read once as UTF-8 and once as raw UTF-16 (so
// that NUL, unpaired surrogates and any code unit reach the run). Each text runs with both
// calendars, several days as today and several regional settings; every outcome must pass
// CheckOutcome, and the verdict may not depend on the calendar or on today. Each text is also
// read as a typed date (--jour) in each calendar: a date accepted must lie in the years in its
// calendar and read back from its own numbers, and the days found on it must hold it. And it is
// read as a Republican date (ReadRepublicanDate, as --jour and --lire read one, whatever its
// length): a day read must be one the calendar was used on, whose Republican date names it again
// and is written back to the same day, and which a day's facts give; a refusal must say why.

#include "calculation_run.h"
#include "date_text.h"
#include "day_facts.h"
#include "feast_lines.h"
#include "outcome_check.h"
#include "republican.h"
#include "sunday_place.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// The days cover a today before every feast of the range, a feast day itself, and after all.
const std::array<QDate, 4> Todays{QDate(1900, 1, 1), QDate(2009, 4, 12), QDate(2026, 12, 22),
                                  QDate(2200, 6, 1)};

const std::array<QLocale, 4> &RegionalSettings()
{
    // The C settings are given raw: the run honours whatever it is given, period and all.
    static const std::array<QLocale, 4> settings{QLocale(QStringLiteral("fr_FR")),
                                                 QLocale(QStringLiteral("fr_CA")),
                                                 QLocale(QStringLiteral("fr_CH")), QLocale::c()};
    return settings;
}

[[noreturn]] void Fail(const QString &problem, const QString &typed, const QLocale &regional)
{
    std::fprintf(stderr, "outcome fault: %s (settings %s, text of %lld code units: %s)\n",
                 qUtf8Printable(problem), qUtf8Printable(regional.name()),
                 static_cast<long long>(typed.size()),
                 typed.toUtf8().toHex().left(400).constData());
    std::abort();
}

void RunEverywhere(const QString &typed)
{
    for (const QLocale &regional : RegionalSettings()) {
        int computed = 0;
        int runs = 0;
        QString header;
        for (const CalendarOption &option : {GregorianOption(), JulianOption()}) {
            for (const QDate today : Todays) {
                const CalculationOutcome outcome =
                    RunCalculation(typed, option, QDateTime(today, QTime(12, 0)), regional);
                const QString problem = CheckOutcome(typed, option, today, regional, outcome);
                if (!problem.isEmpty())
                    Fail(problem, typed, regional);
                ++runs;
                if (const auto *texts = std::get_if<FeastTexts>(&outcome)) {
                    ++computed;
                    const QString year = texts->header.section(u' ', -1);
                    if (!header.isEmpty() && header != year)
                        Fail(QStringLiteral("the year depends on calendar or today"), typed,
                             regional);
                    header = year;
                }
            }
        }
        if (computed != 0 && computed != runs)
            Fail(QStringLiteral("the verdict depends on calendar or today"), typed, regional);
    }
}

[[noreturn]] void FailDate(const char *problem, const QString &typed)
{
    std::fprintf(stderr, "date fault: %s (text of %lld code units: %s)\n", problem,
                 static_cast<long long>(typed.size()),
                 typed.toUtf8().toHex().left(400).constData());
    std::abort();
}

void ReadAsDate(const QString &typed)
{
    for (const CalendarFacts &facts : CalendarTable) {
        const YearRange years = YearsOf(facts.calendar);
        const TypedDateReading reading = ReadDate(typed, facts.calendar, years);
        const auto *day = std::get_if<QDate>(&reading);
        if (!day)
            continue;
        const QCalendar numbering = NumberingOf(facts.calendar);
        if (!day->isValid() || !years.contains(day->year(numbering)))
            FailDate("a date accepted outside the years", typed);
        if (ReadDate(day->toString(u"yyyy-MM-dd", numbering), facts.calendar, years) != reading)
            FailDate("a date that does not read back", typed);
        const FeastDays days = YearFeastDays(qint16(day->year(numbering)), facts.calendar);
        for (const FeastOnDay &on : FeastsOn(*day, facts.calendar)) {
            if (HeldDays(on.feast, days).value(on.heldDay) != *day)
                FailDate("a feast on a date it does not hold", typed);
        }
        if (SundayPlaceOf(*day, facts.calendar).has_value() != (day->dayOfWeek() == Qt::Sunday))
            FailDate("a Sunday's place on another day", typed);
    }
}

void ReadAsRepublican(const QString &typed)
{
    const RepublicanReading reading = ReadRepublicanDate(typed);
    if (const auto *refusal = std::get_if<RepublicanRefusal>(&reading)) {
        if (refusal->reason.isEmpty())
            FailDate("a Republican refusal without its reason", typed);
        return;
    }
    const auto *day = std::get_if<QDate>(&reading);
    if (!day)
        return;
    const std::optional<RepublicanDate> date = RepublicanDateOf(*day);
    if (!day->isValid() || !date)
        FailDate("a Republican date read as a day the calendar was not used on", typed);
    if (RealDayOf(*date) != *day)
        FailDate("a Republican date that does not name its day again", typed);
    const RepublicanReading again = ReadRepublicanDate(RepublicanDateText(*date));
    if (!std::holds_alternative<QDate>(again) || std::get<QDate>(again) != *day)
        FailDate("a Republican date that does not read back", typed);
    if (DayFactsOf(*day, Calendar::Gregorian, {}).republican != date)
        FailDate("a day's facts without the Republican date read", typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(QByteArrayView(data, qsizetype(size)));
    RunEverywhere(text);
    ReadAsDate(text);
    ReadAsRepublican(text);

    // Copied rather than cast: the input need not be aligned for char16_t.
    const std::size_t units = size / 2;
    QString utf16(qsizetype(units), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, units * sizeof(char16_t));
    RunEverywhere(utf16);
    ReadAsDate(utf16);
    ReadAsRepublican(utf16);
    return 0;
}
