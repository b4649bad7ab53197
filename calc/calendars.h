// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The calendars the program computes Easter in, each described once in its row of
// CalendarTable (its name, its Easter rule, the numbers its days are written in, the cycle of
// days it keeps, its words in every form), and the years the program accepts. The Orthodox
// calendar is the Julian one with the Orthodox cycle of days: its own row, so that every form
// writes it as it writes the others.

#include <QCalendar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>

// Years from `first` to `last`, both included.
struct YearRange {
    qint16 first;
    qint16 last;

    // False for a NaN, which compares false with everything.
    constexpr bool contains(double value) const { return value >= first && value <= last; }
};

// The years the window accepts in its box.
inline constexpr YearRange WindowYears{1950, 2100};
// The years of the Gregorian calendar on the command line: from 1583, the first year it was
// kept whole (it began on 15 October 1582, in France on 20 December 1582).
inline constexpr YearRange GregorianYears{1583, 4099};
// The years of the Julian calendar and of the Orthodox one on the command line: from 532, the
// first year of the Easter tables of Dionysius Exiguus, which the Latin Church followed and which
// carry on the Alexandrian reckoning the Orthodox Church keeps; the Gauss formula with the Julian
// constants gives their Easter.
inline constexpr YearRange JulianYears{532, 4099};
// The years every calendar of the command line accepts.
inline constexpr YearRange CommandLineYears = GregorianYears;
// The years one calendar of the command line at least accepts.
inline constexpr YearRange EveryCalendarYears{JulianYears.first, GregorianYears.last};
// The years whose Easter the program computes: those of every calendar, and the year after the
// last, whose Easter ends the last year written in the style de Pâques.
inline constexpr YearRange EasterYears{EveryCalendarYears.first, EveryCalendarYears.last + 1};

enum class Calendar { Gregorian, Julian, Orthodox };

// The years the command line accepts in `calendar`, counted in its own numbering.
constexpr YearRange YearsOf(Calendar calendar)
{
    switch (calendar) {
    case Calendar::Gregorian:
        return GregorianYears;
    case Calendar::Julian:
    case Calendar::Orthodox:
        return JulianYears;
    }
    return CommandLineYears;
}

// Whose cycle of movable days a calendar keeps, and a day belongs to. The Lutheran cycle is
// kept by no calendar of its own: asked for (--lutherien), it stands for the Latin one in the
// Gregorian and the Julian calendars, the days written in either numbering.
enum class Tradition { Latin, Orthodox, Lutheran };
inline constexpr std::array EveryTradition{Tradition::Latin, Tradition::Orthodox,
                                           Tradition::Lutheran};

// How a calendar's Easter follows from the Gauss formula (easter_date.cpp).
enum class EasterRule {
    // The constants of the year's century, and Gauss's two exceptions that keep Easter on or
    // before 25 April: the Gregorian rule.
    CenturyConstants,
    // The row's own constants M and N for every year, without exceptions: the Julian rule.
    FixedConstants,
};

// What the window's status line shows once a run of a calendar is over.
enum class StatusAfterRun {
    // The instruction to choose a calculation, whether the year was computed or refused.
    Instruction,
    // The calendar's note on its lines (FeastTexts::status); a refused year leaves the line as
    // it was.
    CalendarNote,
};

// What the program says and does with one calendar, wherever it names it.
struct CalendarFacts {
    Calendar calendar;
    // The calendar's name in the window's texts: "Calendrier " + name + " - Année :  2009".
    QStringView name;
    // The constants M and N of the Gauss formula as the window's explanation gives them. A
    // calendar of FixedConstants computes with them; one of CenturyConstants with its
    // century's, which are these from 1900 to 2099 only.
    quint8 m;
    quint8 n;
    EasterRule easterRule;
    // The command-line option that asks for it ("--julien"), and whether it is the calendar
    // of a command line that names none.
    QStringView option;
    bool byDefault;
    // The cycle of movable days it keeps: a day of another tradition has no date in it.
    Tradition tradition;
    // The calendar whose day, month and year numbers a result of this calendar is written in.
    QCalendar::System numbering;
    // Whether its lines give beside each day, in parentheses, the same day's civil (Gregorian)
    // date, with a status line saying how many days the two numberings are apart; the CSV then
    // also gives its Easter in its own numbers.
    bool civilDayBeside;
    // Its word where programs read it, in the CSV and the UIDs of a calendar file: plain
    // lower-case ASCII, never to change.
    QStringView fileWord;
    // The title of its section of a table.
    QStringView tableTitle;
    // After the feast's name in the summary of its events.
    QStringView icsSummaryEnd;
    // An event's description: "%1" the feast, "%2" its kind (DayKindWords::inSentence), "%3"
    // its long civil date, and for a calendar whose days are given with their civil day beside,
    // "%4" its long date in its own numbers.
    QStringView icsDescription;
    // Whether its days are those of France's civil calendar: its public holidays are marked and
    // its civil days (the Fête des Mères) kept. France's days off and civil days follow the
    // civil (Gregorian) calendar.
    bool frenchCivilDays;
    StatusAfterRun statusAfterRun;
};

// Sized from its rows.
inline constexpr auto CalendarTable = std::to_array<CalendarFacts>({
    {Calendar::Gregorian, u"Grégorien", 24, 5, EasterRule::CenturyConstants, u"gregorien", true,
     Tradition::Latin, QCalendar::System::Gregorian, false, u"gregorien", u"Calendrier Grégorien",
     u"", u"%1, %2 du calendrier grégorien : %3.", true, StatusAfterRun::Instruction},
    {Calendar::Julian, u"Julien", 15, 6, EasterRule::FixedConstants, u"julien", false,
     Tradition::Latin, QCalendar::System::Julian, true, u"julien",
     u"Calendrier Julien - dates civiles (grégoriennes) des fêtes juliennes",
     u" (calendrier julien)",
     u"%1, %2 du calendrier julien : %3 dans le calendrier civil (grégorien), %4 en "
     u"date julienne.",
     false, StatusAfterRun::CalendarNote},
    // The Orthodox Easter is the Julian one, its days written in Julian dates. The window has no
    // Orthodox run; its lines have the Julian note.
    {Calendar::Orthodox, u"Orthodoxe", 15, 6, EasterRule::FixedConstants, u"orthodoxe", false,
     Tradition::Orthodox, QCalendar::System::Julian, true, u"orthodoxe",
     u"Calendrier Orthodoxe - dates civiles (grégoriennes) des fêtes orthodoxes",
     u" (calendrier orthodoxe)",
     u"%1, %2 du calendrier orthodoxe : %3 dans le calendrier civil (grégorien), %4 en "
     u"date julienne.",
     false, StatusAfterRun::CalendarNote},
});
static_assert(CalendarTable[0].calendar == Calendar::Gregorian &&
              CalendarTable[1].calendar == Calendar::Julian &&
              CalendarTable[2].calendar == Calendar::Orthodox);

constexpr const CalendarFacts &FactsOf(Calendar calendar)
{
    return CalendarTable[static_cast<std::size_t>(calendar)];
}

// The cycle `calendar` keeps in a run: its own, or the Lutheran one in a calendar of the Latin
// cycle when the run asks for it (--lutherien).
constexpr Tradition TraditionKept(Calendar calendar, bool lutheran)
{
    const Tradition own = FactsOf(calendar).tradition;
    return lutheran && own == Tradition::Latin ? Tradition::Lutheran : own;
}

// The calendar that numbers the days of `calendar`'s results.
inline QCalendar NumberingOf(Calendar calendar)
{
    return QCalendar(FactsOf(calendar).numbering);
}

// The Julian calendar, whose day, month and year numbers a Julian result is written in.
inline QCalendar JulianCalendar()
{
    return NumberingOf(Calendar::Julian);
}

// The calendar chosen for a run: its name as shown to the user, the two constants of the Gauss
// formula as the window's explanation gives them, and which of CalendarTable's calendars it is.
struct CalendarOption {
    QString CalendarName;
    quint8 M = 0;
    quint8 N = 0;
    ::Calendar Calendar = ::Calendar::Gregorian;
};

inline CalendarOption OptionOf(Calendar calendar)
{
    const CalendarFacts &facts = FactsOf(calendar);
    return {facts.name.toString(), facts.m, facts.n, calendar};
}
inline CalendarOption GregorianOption()
{
    return OptionOf(Calendar::Gregorian);
}
inline CalendarOption JulianOption()
{
    return OptionOf(Calendar::Julian);
}

inline bool IsJulian(const CalendarOption &option)
{
    return option.Calendar == Calendar::Julian;
}
