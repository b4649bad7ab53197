// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes a manual page with its list of the fixed days taken from their table, so that a new
// row is in both pages without an edit: the marker line of the configured page becomes, for
// each day in the table's order, its word and its dates with their eras, in English or French.
//   day_lists_page en|fr CONFIGURED_PAGE OUTPUT_PAGE

#include "calendars.h"
#include "fixed_days.h"

#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdio>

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
    const QString month = QLocale(words.language).standaloneMonthName(date.month);
    const QString day =
        date.day == 1 ? words.firstOfMonth.arg(month) : words.dayOfMonth.arg(date.day).arg(month);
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

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || (qstrcmp(argv[1], "en") != 0 && qstrcmp(argv[1], "fr") != 0)) {
        std::fputs("usage: day_lists_page en|fr CONFIGURED_PAGE OUTPUT_PAGE\n", stderr);
        return 2;
    }
    const PageWords &words = qstrcmp(argv[1], "fr") == 0 ? French : English;
    QFile configured(QString::fromLocal8Bit(argv[2]));
    if (!configured.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "day_lists_page: cannot read %s\n", argv[2]);
        return 1;
    }
    QString page = QString::fromUtf8(configured.readAll());
    if (page.count(FixedDaysMarker) != 1) {
        std::fprintf(stderr, "day_lists_page: %s has not one line \"%s\"\n", argv[2],
                     qPrintable(FixedDaysMarker.trimmed()));
        return 1;
    }
    page.replace(FixedDaysMarker, FixedDaysList(words));
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(page.toUtf8()) < 0 || !output.flush()) {
        std::fprintf(stderr, "day_lists_page: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
