// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "day_forms.h"

#include "csv_form.h"
#include "day_facts.h"
#include "day_kinds.h"
#include "feast_lines.h"
#include "regional_settings.h"

#include <QStringBuilder>

namespace
{

// After the calendar's title (CalendarTitle), before the long date, as the years' header has
// its year.
const QString HeaderDay = QStringLiteral(" - Jour :  ");
// "%1" the other calendar's name in lower case, "%2" the long date.
const QString OtherCalendarLine = QStringLiteral("  Dans le calendrier %1 : %2\n");
// "%1" the day's kind (DayKindWords::label): "  Fête mobile : ", "  Jour civil : ".
const QString OwnDayLabel = QStringLiteral("  %1 : ");
// "%1" the other cycle's calendar's name in lower case: "  Fête orthodoxe : ".
const QString OtherFeastLabel = QStringLiteral("  Fête %1 : ");
// After OtherFeastLabel, on a day on which the other cycle has none of its days.
const QString NoMovableDay = QStringLiteral("aucun jour mobile");
// "%1" the rank of the day among those of its feast.
const QString HeldDayRank = QStringLiteral(" (%1 jour)");
const QString SundayLabel = QStringLiteral("  Place du dimanche : ");
// The places of a day in another cycle asked for, counted in it: "%1" the cycle's calendar's
// name in lower case: "  Place du dimanche orthodoxe : ".
const QString OtherSundayLabel = QStringLiteral("  Place du dimanche %1 : ");
const QString OtherWeekdayLabel = QStringLiteral("  Place du jour %1 : ");
// A place whose line would pass 80 columns goes on the next line, indented.
constexpr qsizetype LineWidth = 80;
const QString NextLineIndent = QStringLiteral("\n    ");
const QString FixedLabel = QStringLiteral("  Fête fixe : ");
const QString WeekdayLabel = QStringLiteral("  Place du jour : ");
// The Republican date and its place in its décade on the label's line, the day's name below
// them in the same column: the longest date, place and name would not hold in 80 columns.
const QString RepublicanLabel = QStringLiteral("  Calendrier républicain : ");
// "%1" the date, "%2" its place in its décade.
const QString RepublicanDateAndPlace = QStringLiteral("%1 (%2),");

// A date typed in a year style, before its block: "%1" the day and month, "%2" the year of the
// style, "%3" the style's name, "%4" the weekday, the day and the month, "%5" the year of today's
// count, "%6" NewStyleName: "20 mars 1563 (style de Pâques) : lundi 20 mars 1564 (nouveau style)".
const QString TypedStyleLine = QStringLiteral("%1 %2 (%3) : %4 %5 (%6)\n");
const QString DayAndMonth = QStringLiteral("d MMMM");
const QString WeekdayDayAndMonth = QStringLiteral("dddd d MMMM");
// Before 1567, the year each style counts the day in, one style a line below the label.
const QString StylesLabel = QStringLiteral("  Styles de l'année :\n");
// "%1" the style's name, "%2" the year it counts, "%3" the day as its registers write it.
const QString StyleYearLine = QStringLiteral("    %1 : année %2 (%3)\n");

const QString IsoDate = QStringLiteral("yyyy-MM-dd");
const QString CsvHeaderStart = QStringLiteral(
    "date,calendrier,jour-de-la-semaine,date-gregorienne,date-julienne,date-republicaine,"
    "fetes-mobiles");
const QString OtherFeastsColumn = QStringLiteral(",fetes-mobiles-");
const QString FixedColumn = QStringLiteral(",fetes-fixes");
const QString SundayColumn = QStringLiteral(",dimanche\n");
// After it, the Sunday's place in each other cycle asked for: ",dimanche-orthodoxe".
const QString OtherSundayColumn = QStringLiteral(",dimanche-");
// After the Sunday's column: the style a date was typed in and the date as typed in it, with
// --style; for each style other than today's, the year it counts the day in and the dual year
// as registers write it, when a date lies before 1567.
const QString TypedStyleColumns = QStringLiteral(",style,date-dans-le-style");
const QString StyleYearColumn = QStringLiteral(",annee-");
const QString DualYearColumn = QStringLiteral(",double-");
const QString SundayNamesBetween = QStringLiteral(" ; ");
// The weekdays of the CSV, the same in every locale.
const QLocale French(QLocale::French, QLocale::France);

// The cycles whose days are named on every date besides its own calendar's (DateCalendars).
QList<Calendar> OtherCycles(const Selection &selection)
{
    QList<Calendar> others;
    for (const Calendar calendar : selection.calendars) {
        if (FactsOf(calendar).tradition != Tradition::Latin)
            others.append(calendar);
    }
    return others;
}

QString LowerName(Calendar calendar)
{
    return FactsOf(calendar).name.toString().toLower();
}

// The name of the movable day on that date, with the rank of the day in a feast of several.
QString FeastName(const FeastOnDay &on)
{
    const QString name = on.era->names.summary.toString();
    return FactsOf(on.feast).held == Held::OneDay
               ? name
               : name + HeldDayRank.arg(FrenchOrdinal(on.heldDay + 1));
}

// The line of a date typed in a year style, in French whatever the regional settings, as the
// registers' dates are quoted.
QString TypedStyleText(const DayFacts &facts)
{
    const QCalendar numbering = NumberingOf(facts.calendar);
    return TypedStyleLine.arg(French.toString(facts.day, DayAndMonth, numbering))
        .arg(facts.typedStyleYear)
        .arg(FactsOf(*facts.typedStyle).name.toString(),
             French.toString(facts.day, WeekdayDayAndMonth, numbering))
        .arg(facts.day.year(numbering))
        .arg(NewStyleName.toString());
}

QString StyleYearsText(const DayFacts &facts)
{
    if (facts.styleYears.isEmpty())
        return QString();
    QString lines = StylesLabel;
    for (const StyleYear &style : facts.styleYears)
        lines += StyleYearLine.arg(FactsOf(style.style).name.toString())
                     .arg(style.year)
                     .arg(style.dualText);
    return lines;
}

QString DayBlock(const DayFacts &facts, const QLocale &regional)
{
    const CalendarFacts &own = FactsOf(facts.calendar);
    const CalendarFacts &other = FactsOf(facts.otherCalendar);
    QString block = facts.typedStyle ? TypedStyleText(facts) : QString();
    block += CalendarTitle(facts.calendar) % HeaderDay %
             LongDateText(facts.day, regional, QCalendar(own.numbering)) % u'\n';
    block += OtherCalendarLine.arg(other.name.toString().toLower(),
                                   LongDateText(facts.day, regional, QCalendar(other.numbering)));
    if (facts.republican) {
        const QString place =
            facts.republican->month == ComplementaryMonth
                ? RepublicanDateText(*facts.republican) + u','
                : RepublicanDateAndPlace.arg(RepublicanDateText(*facts.republican),
                                             DecadePlaceText(*facts.republican));
        block += RepublicanLabel % place % u'\n' % QString(RepublicanLabel.size(), u' ') %
                 DayNameText(*facts.republican) % u'\n';
    }
    for (const FeastOnDay &on : facts.movableDays)
        block += OwnDayLabel.arg(WordsOf(KindOf(FactsOf(on.feast))).label) % FeastName(on) % u'\n';
    // A cycle asked for says what it gives that day, even nothing.
    for (const CycleDays &cycle : facts.otherCycles) {
        for (const FeastOnDay &on : cycle.feasts)
            block += OtherFeastLabel.arg(LowerName(cycle.cycle)) % FeastName(on) % u'\n';
        if (cycle.feasts.isEmpty())
            block += OtherFeastLabel.arg(LowerName(cycle.cycle)) % NoMovableDay % u'\n';
    }
    for (const FixedOnDay &on : facts.fixedDays)
        block += FixedLabel % RelationText(on) % u'\n';
    if (facts.weekdayPlace)
        block += WeekdayLabel % *facts.weekdayPlace % u'\n';
    if (facts.sunday) {
        // Its other names below the first, in the same column.
        const QString under(SundayLabel.size(), u' ');
        for (qsizetype i = 0; i < facts.sunday->names.size(); ++i)
            block += (i == 0 ? SundayLabel : under) % facts.sunday->names[i] % u'\n';
    }
    // Then its places in each other cycle asked for, counted in that cycle.
    for (const CycleDays &cycle : facts.otherCycles) {
        if (cycle.weekdayPlace) {
            const QString label = OtherWeekdayLabel.arg(LowerName(cycle.cycle));
            const bool fits = label.size() + cycle.weekdayPlace->size() <= LineWidth;
            block += label % (fits ? QString() : NextLineIndent) % *cycle.weekdayPlace % u'\n';
        }
        if (cycle.sunday) {
            const QString label = OtherSundayLabel.arg(LowerName(cycle.cycle));
            const QString under(label.size(), u' ');
            for (qsizetype i = 0; i < cycle.sunday->names.size(); ++i)
                block += (i == 0 ? label : under) % cycle.sunday->names[i] % u'\n';
        }
    }
    // Before 1567, the year each style counts the day in, after the day's own facts.
    block += StyleYearsText(facts);
    return block;
}

QString Words(const QList<FeastOnDay> &falling)
{
    QStringList words;
    for (const FeastOnDay &on : falling)
        words.append(FactsOf(on.feast).word.toString());
    return words.join(u' ');
}

// The style columns' cells of a row: empty where the day has none of their facts.
QString StyleCells(const DayFacts &facts, DayCsvExtras extras)
{
    QString cells;
    const QCalendar numbering = NumberingOf(facts.calendar);
    if (extras.typedStyle) {
        if (facts.typedStyle)
            cells += u',' % FactsOf(*facts.typedStyle).word % u',' %
                     QStringLiteral("%1").arg(facts.typedStyleYear, 4, 10, QChar(u'0')) %
                     facts.day.toString(QStringLiteral("-MM-dd"), numbering);
        else
            cells += QStringLiteral(",,");
    }
    if (extras.oldStyles) {
        if (facts.styleYears.isEmpty()) {
            for (qsizetype i = 0; i + 1 < qsizetype(YearStyleTable.size()); ++i)
                cells += QStringLiteral(",,");
        }
        const int newStyleYear = facts.day.year(numbering);
        for (const StyleYear &style : facts.styleYears) {
            const QString dual = style.year == newStyleYear
                                     ? QString::number(style.year)
                                     : DualYearNumbers(qMin(style.year, newStyleYear),
                                                       qMax(style.year, newStyleYear));
            cells += u',' % QString::number(style.year) % u',' % dual;
        }
    }
    return cells;
}

QString CsvRow(const DayFacts &facts, DayCsvExtras extras)
{
    const CalendarFacts &own = FactsOf(facts.calendar);
    QString row = facts.day.toString(IsoDate, QCalendar(own.numbering)) % u',' % own.fileWord %
                  u',' % French.dayName(facts.day.dayOfWeek()) % u',' %
                  facts.day.toString(IsoDate, QCalendar(QCalendar::System::Gregorian)) % u',' %
                  facts.day.toString(IsoDate, QCalendar(QCalendar::System::Julian)) % u',' %
                  (facts.republican ? RepublicanDateText(*facts.republican) : QString()) % u',' %
                  Words(facts.movableDays);
    for (const CycleDays &cycle : facts.otherCycles)
        row += u',' + Words(cycle.feasts);
    QStringList fixedWords;
    for (const FixedOnDay &on : facts.fixedDays) {
        if (on.relation == FixedRelation::TheDay)
            fixedWords.append(FactsOf(on.day).word.toString());
    }
    row += u',' % fixedWords.join(u' ') % u',';
    if (facts.sunday)
        row += CsvField(facts.sunday->names.join(SundayNamesBetween));
    for (const CycleDays &cycle : facts.otherCycles)
        row += u',' %
               (cycle.sunday ? CsvField(cycle.sunday->names.join(SundayNamesBetween)) : QString());
    return row + StyleCells(facts, extras) + u'\n';
}

} // namespace

QList<Calendar> OtherCyclesOf(const Selection &selection)
{
    return OtherCycles(selection);
}

QString DayTextBlock(const DayFacts &facts, const QLocale &regional)
{
    return DayBlock(facts, regional);
}

QString DayCsvHeader(const QList<Calendar> &otherCycles, DayCsvExtras extras)
{
    QString header = CsvHeaderStart;
    for (const Calendar cycle : otherCycles)
        header += OtherFeastsColumn % FactsOf(cycle).fileWord;
    header += FixedColumn + SundayColumn;
    header.chop(1);
    for (const Calendar cycle : otherCycles)
        header += OtherSundayColumn % FactsOf(cycle).fileWord;
    if (extras.typedStyle)
        header += TypedStyleColumns;
    if (extras.oldStyles) {
        for (const YearStyleFacts &style : YearStyleTable) {
            if (style.style != YearStyle::Circoncision)
                header += StyleYearColumn % style.word % DualYearColumn % style.word;
        }
    }
    return header + u'\n';
}

QString DayCsvRow(const DayFacts &facts, DayCsvExtras extras)
{
    return CsvRow(facts, extras);
}

bool WriteDayTexts(const Selection &selection, const OutputSink &sink)
{
    const QList<Calendar> others = OtherCycles(selection);
    PiecedOutput out(sink);
    // Successive dates mostly share their years: each year's days are worked out once.
    YearDaysCache years;
    bool first = true;
    for (const ChosenDate &date : selection.dates) {
        if (!out.add(QString(first ? QString() : QStringLiteral("\n")) +
                     DayBlock(DayFactsOf(date.day, date.calendar, others, selection.sundays,
                                         selection.style, years),
                              selection.regional)))
            return false;
        first = false;
    }
    return out.finish();
}

bool WriteDayCsv(const Selection &selection, const OutputSink &sink)
{
    if (selection.dates.isEmpty())
        return true;
    const QList<Calendar> others = OtherCycles(selection);
    DayCsvExtras extras{selection.style != YearStyle::Circoncision, false};
    for (const ChosenDate &date : selection.dates)
        extras.oldStyles = extras.oldStyles || HasOldStyles(date.day, date.calendar);
    PiecedOutput out(sink);
    if (!out.add(DayCsvHeader(others, extras)))
        return false;
    YearDaysCache years;
    for (const ChosenDate &date : selection.dates) {
        if (!out.add(CsvRow(DayFactsOf(date.day, date.calendar, others, selection.sundays,
                                       selection.style, years),
                            extras)))
            return false;
    }
    return out.finish();
}
