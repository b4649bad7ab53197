// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes a manual page or a help page with its lists of days taken from their tables, so that a
// new row is in every page without an edit. Each marker of the source becomes its list, in the
// table's order: in a manual page (".\" dorvix-fixed-days", ".\" dorvix-latin-days",
// ".\" dorvix-orthodox-days", each once) each day's word and what it is, in English or French;
// in a help page ("<!-- dorvix-latin-days -->", "<!-- dorvix-orthodox-days -->", those it has)
// a row of its table for each day. A movable day's names, date, years and holidays come from
// its row (feast_table.h), its English name and a remark from its note (feast_notes.h).
//   day_lists_page en|fr|html SOURCE OUTPUT

#include "calendars.h"
#include "feast_lists.h"
#include "feast_notes.h"
#include "fixed_days.h"
#include "sunday_place.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <span>

namespace
{

// The line of the configured page that the list replaces.
const QString FixedDaysMarker = QStringLiteral(".\\\" dorvix-fixed-days\n");

// How each page words a date and the years it holds in.
struct PageWords {
    QLocale::Language language;
    QString firstOfMonth;    // "%1" the month
    QString dayOfMonth;      // "%1" the day, "%2" the month
    QString upTo;            // " until %1"
    QString since;           // " since %1"
    QString during;          // " from %1 to %2"
    QString afterBissextile; // "%1" the years of the first date
};

const PageWords English{QLocale::English,
                        QStringLiteral("%1 1"),
                        QStringLiteral("%2 %1"),
                        QStringLiteral(" until %1"),
                        QStringLiteral(" since %1"),
                        QStringLiteral(" from %1 to %2"),
                        QStringLiteral(" (the 25th in leap years%1)")};
const PageWords French{QLocale::French,
                       QStringLiteral("1er %1"),
                       QStringLiteral("%1 %2"),
                       QStringLiteral(" jusqu'en %1"),
                       QStringLiteral(" depuis %1"),
                       QStringLiteral(" de %1 à %2"),
                       QStringLiteral(" (le 25 les années bissextiles%1)")};

QString YearsWords(const YearSpan &years, const PageWords &words)
{
    const bool fromTheFirst = years.first <= CommandLineYears.first;
    const bool toTheLast = years.last >= CommandLineYears.last;
    if (fromTheFirst && toTheLast)
        return {};
    if (fromTheFirst)
        return words.upTo.arg(years.last);
    if (toTheLast)
        return words.since.arg(years.first);
    return words.during.arg(years.first).arg(years.last);
}

QString DateWords(const FixedDate &date, const PageWords &words)
{
    const QString month = QLocale(words.language).standaloneMonthName(date.date.monthNumber());
    const QString day = date.date.day == 1 ? words.firstOfMonth.arg(month)
                                           : words.dayOfMonth.arg(date.date.day).arg(month);
    return day + YearsWords(date.years, words);
}

// A word in groff: its hyphens are hyphens, not the breaking kind.
QString GroffWord(QStringView word)
{
    return word.toString().replace(QLatin1Char('-'), QStringLiteral("\\-"));
}

QString FixedDaysList(const PageWords &words)
{
    QString list;
    for (const FixedDayFacts &facts : FixedDayTable) {
        QStringList dates;
        for (std::size_t i = 0; i < facts.dateCount; ++i)
            dates.append(DateWords(facts.dates[i], words));
        QString line = dates.join(QStringLiteral(", "));
        if (facts.rule == FixedRule::AfterTheBissextile)
            line += words.afterBissextile.arg(YearsWords(facts.dates[0].years, words));
        list += QStringLiteral(".TP\n.B %1\n%2\n").arg(GroffWord(facts.word), line);
    }
    return list;
}

// The markers of the lists of movable days, in a manual page and in a help page.
const QString LatinDaysMarker = QStringLiteral(".\\\" dorvix-latin-days\n");
const QString OrthodoxDaysMarker = QStringLiteral(".\\\" dorvix-orthodox-days\n");
const QString HtmlLatinDaysMarker = QStringLiteral("<!-- dorvix-latin-days -->\n");
const QString HtmlOrthodoxDaysMarker = QStringLiteral("<!-- dorvix-orthodox-days -->\n");

enum class Markup { Roff, Html };

// How each page words a movable day: its date counted from Easter or from a day of a month,
// the years it was kept, its standing.
struct ListWords {
    QLocale::Language language;
    Markup markup;
    QString easter;       // "P", Easter Sunday
    QString beforeEaster; // "%1" the days before Easter
    QString afterEaster;  // "%1" the days after it
    QString lastOfList;   // between the last two of a list: " and "
    QString theWeekday;   // "%1" a weekday: "the Sunday"
    QString onOrAfter;    // "%1" the weekday, "%2" its first day, "%3" its last
    QString fromDay;      // "%1" the weekday, "%2" the first day it may fall on
    QString dayOfMonth;   // "%1" the day, "%2" the month
    QString firstOfMonth; // "%1" the month
    QString following;    // "%1" the other days of a day of several, after the first
    QString feteDesMeres; // the civil rule of the Fête des Mères
    QString upTo;         // "%1" the last year
    QString since;        // "%1" the first year
    QString during;       // "%1" the first year, "%2" the last
    QString everyYear;    // the years of a day kept in every year (a help page's column)
    QString inEra;        // "%1" a name or a rule, "%2" the years it holds in
    QString then;         // between the names of two eras
    QString separator;    // between two parts of a sentence: "; "
    QString colon;        // after a day's name: ": "
    QString holidaySince; // "%1" the first year a public holiday
    QString civilDay;     // "%1" the calendars that keep it
    // The counted Sundays (SundaySeason): "%1" the Sunday's rank, or its day from Easter.
    QString sundayAfterEpiphany;
    QString sundayBeforeAdvent;
    QString sundayOfOrdinaryTime;
};

const ListWords EnglishList{QLocale::English,
                            Markup::Roff,
                            QStringLiteral("P"),
                            QStringLiteral("P\\-%1"),
                            QStringLiteral("P+%1"),
                            QStringLiteral(" and "),
                            QStringLiteral("the %1"),
                            QStringLiteral("the %1 from %2 to %3"),
                            QStringLiteral("the first %1 on or after %2"),
                            QStringLiteral("%1 %2"),
                            QStringLiteral("1 %1"),
                            QStringLiteral(", then %1 after it"),
                            QStringLiteral("the last Sunday of May, or the first Sunday of June "
                                           "when that Sunday is Pentecost"),
                            QStringLiteral("until %1"),
                            QStringLiteral("since %1"),
                            QStringLiteral("from %1 to %2"),
                            QString(),
                            QStringLiteral("%1 %2"),
                            QStringLiteral(", then "),
                            QStringLiteral("; "),
                            QStringLiteral(": "),
                            QStringLiteral("a public holiday since %1"),
                            QStringLiteral("a civil day of France, with %1 only"),
                            QStringLiteral("the %1 Sunday on or after 7 January, when before "
                                           "Septuagesima (before Lent until 589)"),
                            QStringLiteral("Sunday, %1, when before Advent"),
                            QStringLiteral("the %1 Sunday of ordinary time: from the Sunday "
                                           "after the Baptism of the Lord up to Lent, then after "
                                           "Corpus Christi, counted back from Christ the King, "
                                           "the 34th")};
const ListWords FrenchList{QLocale::French,
                           Markup::Roff,
                           QStringLiteral("P"),
                           QStringLiteral("P\\-%1"),
                           QStringLiteral("P+%1"),
                           QStringLiteral(" et "),
                           QStringLiteral("le %1"),
                           QStringLiteral("le %1 du %2 au %3"),
                           QStringLiteral("le premier %1 à partir du %2"),
                           QStringLiteral("%1 %2"),
                           QStringLiteral("1er %1"),
                           QStringLiteral(", puis %1 suivants"),
                           QStringLiteral("le dernier dimanche de mai, ou le premier dimanche de "
                                          "juin quand ce dimanche est la Pentecôte"),
                           QStringLiteral("jusqu'en %1"),
                           QStringLiteral("depuis %1"),
                           QStringLiteral("de %1 à %2"),
                           QString(),
                           QStringLiteral("%1 %2"),
                           QStringLiteral(", puis "),
                           QStringLiteral("\\~; "),
                           QStringLiteral("\\~: "),
                           QStringLiteral("jour férié depuis %1"),
                           QStringLiteral("jour civil de France, avec %1 seulement"),
                           QStringLiteral("le %1 dimanche à partir du 7 janvier, s'il précède "
                                          "la Septuagésime (le Carême jusqu'en 589)"),
                           QStringLiteral("dimanche, %1, s'il précède l'Avent"),
                           QStringLiteral("le %1 dimanche du temps ordinaire : du dimanche "
                                          "après le Baptême du Seigneur jusqu'au Carême, puis "
                                          "après le Saint-Sacrement, compté à rebours depuis le "
                                          "Christ-Roi, le 34e")};
// The help pages' tables: French, as the rest of the help.
const ListWords HelpList{QLocale::French,
                         Markup::Html,
                         QStringLiteral("P"),
                         QStringLiteral("P – %1"),
                         QStringLiteral("P + %1"),
                         QStringLiteral(" et "),
                         QStringLiteral("le %1"),
                         QStringLiteral("le %1 du %2 au %3"),
                         QStringLiteral("le premier %1 à partir du %2"),
                         QStringLiteral("%1 %2"),
                         QStringLiteral("1er %1"),
                         QStringLiteral(", puis %1 suivants"),
                         FrenchList.feteDesMeres,
                         FrenchList.upTo,
                         FrenchList.since,
                         FrenchList.during,
                         QStringLiteral("toutes"),
                         FrenchList.inEra,
                         FrenchList.then,
                         QStringLiteral(" ; "),
                         QStringLiteral(" : "),
                         FrenchList.holidaySince,
                         FrenchList.civilDay,
                         FrenchList.sundayAfterEpiphany,
                         QStringLiteral("dimanche, %1, s'il précède l'Avent"),
                         FrenchList.sundayOfOrdinaryTime};

// A text of the tables as the page writes it: in groff a hyphen is not the breaking kind; in
// HTML the markup's characters are escaped.
QString Marked(QStringView text, const ListWords &words)
{
    if (words.markup == Markup::Html)
        return text.toString().toHtmlEscaped();
    return GroffWord(text);
}

QString ListOf(const QStringList &items, const ListWords &words)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + words.lastOfList +
           items.last();
}

QString EraYears(int first, int last, const ListWords &words)
{
    const bool fromTheFirst = first <= EveryCalendarYears.first;
    const bool toTheLast = last >= EveryCalendarYears.last;
    if (fromTheFirst && toTheLast)
        return {};
    if (fromTheFirst)
        return words.upTo.arg(last);
    if (toTheLast)
        return words.since.arg(first);
    return words.during.arg(first).arg(last);
}

QString WeekdayName(int weekday, const ListWords &words)
{
    return QLocale(words.language).standaloneDayName(weekday);
}

// Easter Sunday's weekday moved by `days`, in Qt's numbering (1 Monday .. 7 Sunday).
int WeekdayFromEaster(int days)
{
    const int fromSunday = ((days % 7) + 7) % 7;
    return fromSunday == 0 ? Qt::Sunday : fromSunday;
}

QString EasterOffset(int days, const ListWords &words)
{
    if (days == 0)
        return words.easter;
    return (days < 0 ? words.beforeEaster : words.afterEaster).arg(std::abs(days));
}

QString MonthDayWords(const QDate &date, const ListWords &words)
{
    const QString monthWord = QLocale(words.language).standaloneMonthName(date.month());
    return date.day() == 1 ? words.firstOfMonth.arg(monthWord)
                           : words.dayOfMonth.arg(date.day()).arg(monthWord);
}

// The weekday, then the week it falls in ("le dimanche du 27 novembre au 3 décembre").
QString WeekdayOnOrAfterWords(const DayRule &rule, Held held, const ListWords &words)
{
    // A year that is not a leap year: a week that would hold a 29 February is worded from its
    // first day only.
    const QDate first(2001, rule.date.monthNumber(), rule.date.day);
    const QDate last = first.addDays(6);
    const QString weekday = WeekdayName(rule.weekday, words);
    QString text;
    if (first.month() == 2 && last.month() == 3) {
        text = words.fromDay.arg(weekday, MonthDayWords(first, words));
    } else {
        const QString firstDay = first.month() == last.month() ? QString::number(first.day())
                                                               : MonthDayWords(first, words);
        text = words.onOrAfter.arg(weekday, firstDay, MonthDayWords(last, words));
    }
    QStringList others;
    for (int i = 1; i < HeldCount(held); ++i)
        others.append(words.theWeekday.arg(
            WeekdayName((rule.weekday - 1 + HeldOffset(held, i)) % 7 + 1, words)));
    if (!others.isEmpty())
        text += words.following.arg(ListOf(others, words));
    return text;
}

// A rank as the page writes it: "4e", "4th".
QString RankWords(int number, const ListWords &words)
{
    if (words.language != QLocale::English)
        return FrenchOrdinal(number);
    const int lastTwo = number % 100;
    const int last = number % 10;
    const bool teen = lastTwo >= 11 && lastTwo <= 13;
    const char *ending = teen || last > 3 || last == 0 ? "th"
                         : last == 1                   ? "st"
                         : last == 2                   ? "nd"
                                                       : "rd";
    return QString::number(number) + QLatin1String(ending);
}

// A counted Sunday's rule: where its season begins and ends.
QString CountedSundayWords(const DayRule &rule, const ListWords &words)
{
    constexpr int Week = 7;
    switch (rule.season) {
    case SundaySeason::AfterEpiphany:
        return words.sundayAfterEpiphany.arg(RankWords(rule.days, words));
    case SundaySeason::AfterEaster:
        return WeekdayName(Qt::Sunday, words) + QStringLiteral(", ") +
               EasterOffset(rule.days * Week, words);
    case SundaySeason::AfterPentecost:
        return words.sundayBeforeAdvent.arg(EasterOffset(PentecostDays + rule.days * Week, words));
    case SundaySeason::OrdinaryTime:
        return words.sundayOfOrdinaryTime.arg(RankWords(rule.days, words));
    }
    return {};
}

// The day or days a rule gives, as a sentence part: "dimanche, P – 63".
QString RuleWords(const DayRule &rule, Held held, const ListWords &words)
{
    switch (rule.kind) {
    case RuleKind::CountedSunday:
        return CountedSundayWords(rule, words);
    case RuleKind::FromEaster: {
        QStringList weekdays;
        QStringList offsets;
        for (int i = 0; i < HeldCount(held); ++i) {
            const int days = rule.days + HeldOffset(held, i);
            weekdays.append(WeekdayName(WeekdayFromEaster(days), words));
            offsets.append(EasterOffset(days, words));
        }
        return ListOf(weekdays, words) + QStringLiteral(", ") + offsets.join(QStringLiteral(", "));
    }
    case RuleKind::WeekdayOnOrAfter:
        return WeekdayOnOrAfterWords(rule, held, words);
    case RuleKind::FeteDesMeres:
        return words.feteDesMeres;
    }
    return {};
}

// Each era's part, with its years when the eras differ in it.
template <typename Part>
QStringList EraParts(const FeastFacts &facts, const ListWords &words, Part part)
{
    QStringList parts;
    for (std::size_t i = 0; i < facts.eraCount; ++i)
        parts.append(part(facts.eras[i]));
    if (parts.size() > 1 && parts.count(parts.first()) == parts.size())
        return {parts.first()};
    if (parts.size() > 1) {
        for (std::size_t i = 0; i < facts.eraCount; ++i) {
            const QString years = EraYears(facts.eras[i].first, facts.eras[i].last, words);
            if (!years.isEmpty())
                parts[qsizetype(i)] = words.inEra.arg(parts[qsizetype(i)], years);
        }
    }
    return parts;
}

QString NamesWords(const FeastFacts &facts, const ListWords &words)
{
    return EraParts(facts, words, [&](const Era &era) { return Marked(era.names.summary, words); })
        .join(words.then);
}

// The day's date in each era, each with its years when the eras' rules differ.
QStringList DateParts(const FeastFacts &facts, const ListWords &words)
{
    return EraParts(facts, words,
                    [&](const Era &era) { return RuleWords(era.rule, facts.held, words); });
}

// The years of the day, all its eras together, unless its dates give theirs.
QString YearsWords(const FeastFacts &facts, const QStringList &dates, const ListWords &words)
{
    if (dates.size() > 1)
        return {};
    return EraYears(facts.eras[0].first, facts.eras[facts.eraCount - 1].last, words);
}

QString StandingWords(const FeastFacts &facts, const ListWords &words)
{
    if (facts.standing == Standing::PublicHoliday)
        return words.holidaySince.arg(facts.holidays.first);
    if (facts.standing != Standing::CivilDay)
        return {};
    QStringList options;
    for (const CalendarFacts &calendar : CalendarTable) {
        if (calendar.frenchCivilDays)
            options.append(words.markup == Markup::Html
                               ? QStringLiteral("<code>--%1</code>").arg(calendar.option)
                               : GroffWord(QStringLiteral("--") + calendar.option.toString()));
    }
    return words.civilDay.arg(ListOf(options, words));
}

QString RemarkOf(const FeastFacts &facts, const ListWords &words)
{
    const FeastNote *note = NoteOf(facts.feast);
    if (!note)
        return {};
    return Marked(words.language == QLocale::English ? note->englishRemark : note->frenchRemark,
                  words);
}

// A counted Sunday's name in English, from its season and rank: "the 4th Sunday after
// Pentecost".
QString EnglishSundayName(const DayRule &rule, const ListWords &words)
{
    constexpr int SundayAfterTheAscension = 6;
    const QString rank = RankWords(rule.days, words);
    switch (rule.season) {
    case SundaySeason::AfterEpiphany:
        return QStringLiteral("the %1 Sunday after Epiphany").arg(rank);
    case SundaySeason::AfterEaster:
        return rule.days == SundayAfterTheAscension
                   ? QStringLiteral("the Sunday after the Ascension")
                   : QStringLiteral("the %1 Sunday after Easter").arg(rank);
    case SundaySeason::AfterPentecost:
        return QStringLiteral("the %1 Sunday after Pentecost").arg(rank);
    case SundaySeason::OrdinaryTime:
        return QStringLiteral("the %1 Sunday in Ordinary Time").arg(rank);
    }
    return {};
}

// A manual page's entry: the word in bold, then what the day is.
QString ManualEntry(const FeastFacts &facts, const ListWords &words)
{
    QString name = NamesWords(facts, words);
    const FeastNote *note = NoteOf(facts.feast);
    if (words.language == QLocale::English && note)
        name = QStringLiteral("%1 (%2)").arg(Marked(note->english, words), name);
    else if (words.language == QLocale::English && IsCountedSunday(facts))
        name = QStringLiteral("%1 (%2)").arg(EnglishSundayName(facts.eras[0].rule, words), name);
    const QStringList dates = DateParts(facts, words);
    QString sentence = name + words.colon + dates.join(words.separator);
    const QString years = YearsWords(facts, dates, words);
    if (!years.isEmpty())
        sentence += QStringLiteral(", ") + years;
    for (const QString &part : {StandingWords(facts, words), RemarkOf(facts, words)}) {
        if (!part.isEmpty())
            sentence += words.separator + part;
    }
    return QStringLiteral(".TP\n.B %1\n%2.\n").arg(GroffWord(facts.word), sentence);
}

// A help page's row: the day's names, its word, its date, its years.
QString HelpRow(const FeastFacts &facts, const ListWords &words)
{
    const QStringList dates = DateParts(facts, words);
    QString date = dates.join(words.separator);
    const QString remark = RemarkOf(facts, words);
    if (!remark.isEmpty())
        date += words.separator + remark;
    // The years of the whole day: those of its first era to those of its last.
    QString years = EraYears(facts.eras[0].first, facts.eras[facts.eraCount - 1].last, words);
    if (years.isEmpty())
        years = words.everyYear;
    const QString standing = StandingWords(facts, words);
    if (!standing.isEmpty())
        years += words.separator + standing;
    return QStringLiteral("<tr><td>%1</td><td><code>%2</code></td><td>%3</td><td>%4</td></tr>\n")
        .arg(NamesWords(facts, words), Marked(facts.word, words), date, years);
}

template <std::size_t Count>
QString MovableDaysList(const std::array<Feast, Count> &cycle, const ListWords &words)
{
    QString list;
    for (const Feast feast : cycle) {
        list += words.markup == Markup::Html ? HelpRow(FactsOf(feast), words)
                                             : ManualEntry(FactsOf(feast), words);
    }
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    const bool html = argc == 4 && qstrcmp(argv[1], "html") == 0;
    if (argc != 4 || (qstrcmp(argv[1], "en") != 0 && qstrcmp(argv[1], "fr") != 0 && !html)) {
        std::fputs("usage: day_lists_page en|fr|html SOURCE OUTPUT\n", stderr);
        return 2;
    }
    const bool french = qstrcmp(argv[1], "fr") == 0;
    QFile configured(QString::fromLocal8Bit(argv[2]));
    if (!configured.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "day_lists_page: cannot read %s\n", argv[2]);
        return 1;
    }
    QString page = QString::fromUtf8(configured.readAll());
    struct MarkedList {
        QString marker;
        QString list;
    };
    const MarkedList manualLists[] = {
        {FixedDaysMarker, FixedDaysList(french ? French : English)},
        {LatinDaysMarker, MovableDaysList(LatinCycle, french ? FrenchList : EnglishList)},
        {OrthodoxDaysMarker, MovableDaysList(OrthodoxCycle, french ? FrenchList : EnglishList)}};
    const MarkedList helpLists[] = {
        {HtmlLatinDaysMarker, MovableDaysList(LatinCycle, HelpList)},
        {HtmlOrthodoxDaysMarker, MovableDaysList(OrthodoxCycle, HelpList)}};
    // A manual page has every list once; a help page those of its days, once each.
    int replaced = 0;
    for (const auto &list :
         html ? std::span<const MarkedList>(helpLists) : std::span<const MarkedList>(manualLists)) {
        const qsizetype count = page.count(list.marker);
        if (count > 1 || (count == 0 && !html)) {
            std::fprintf(stderr, "day_lists_page: %s has not one line \"%s\"\n", argv[2],
                         qPrintable(list.marker.trimmed()));
            return 1;
        }
        replaced += int(count);
        page.replace(list.marker, list.list);
    }
    if (replaced == 0) {
        std::fprintf(stderr, "day_lists_page: %s has no list's marker\n", argv[2]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(page.toUtf8()) < 0 || !output.flush()) {
        std::fprintf(stderr, "day_lists_page: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
