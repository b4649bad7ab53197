// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "outcome_check.h"

#include "calendars.h"
#include "expected_texts.h"
#include "reference_easter.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <vector>

namespace
{

// The expected status text, written out here so that a wrong wording in the outcome is caught. %1
// takes the number of days, and the leading blank belongs to the text.
const QString JulianStatus =
    QStringLiteral(" Pour les calculs dans le Calendrier Julien, la correspondance avec le "
                   "Grégorien est indiquée entre parenthèses, soit %1 jours plus tard.");

// CheckComputed pairs these with the feast lines by index, so the order must be that of the lines,
// with Easter third and no more than five entries.
const std::vector<Expected::Feast> Feasts = Expected::MovableFeasts();

// Weekday, an optional comma, day, month name and four-digit year, as every long form we meet
// writes them ("dimanche 12 avril 2009", "dimanche, 12 avril 2009", "Sunday, 12 April 2009").
const QRegularExpression &LongDatePattern()
{
    // The weekday group is lazy so that a comma stays out of it: "dimanche, 12 avril 2009"
    // captures "dimanche", which can be compared with the regional day name.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\S+?),? ([1-9]|[12][0-9]|3[01]) (\\S+) ([0-9]{4})$"));
    return pattern;
}

int MonthNumber(const QString &name, const QLocale &regional)
{
    for (int month = 1; month <= 12; ++month) {
        if (regional.monthName(month, QLocale::LongFormat) == name)
            return month;
    }
    // A QDate with month 0 is invalid, so CheckLine reports an unknown name as a line that names
    // no date.
    return 0;
}

// The regional short form of the (Gregorian) day, its year always in four digits: Qt's own short
// form where that has four, or the same with the year cut back to two where Qt's has two.
bool IsFourDigitShortDate(const QString &text, QDate day, const QLocale &regional)
{
    // The year must occur exactly once, or the replacement below would change more than the year.
    const QString year = QString::number(day.year());
    if (year.size() != 4 || text.count(year) != 1)
        return false;
    const QString own = regional.toString(day, QLocale::ShortFormat);
    // The text is shortened, not Qt's form lengthened, because "09" in a form like 09.09.09 may
    // also be the day or the month. "19.04.2009" is compared as "19.04.09".
    return text == own || QString(text).replace(year, year.right(2)) == own;
}

// One code point of a text: a surrogate pair, or a single code unit (a lone surrogate included).
char32_t CodePointAt(QStringView text, qsizetype i, qsizetype &units)
{
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    units = pair ? 2 : 1;
    return pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
}

bool IsLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 ||
           QChar::direction(c) == QChar::DirB;
}

// Whether a code point may stand in the echo as typed: anything visible, and the joiners and tags
// that make one character of several (an emoji sequence, a region's flag).
bool MayStandAsTyped(char32_t c)
{
    return c == 0x200C || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F) ||
           !Expected::IsShownByAMark(c);
}

// Where the echo of `typed` may end: after 40 characters as the user sees them, or inside the
// first character longer than 32 code points, after its 32nd.
bool IsWhereTheCutBelongs(const QString &typed, qsizetype end)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, typed);
    qsizetype characters = 0;
    for (qsizetype from = 0; from < end;) {
        qsizetype to = boundaries.toNextBoundary();
        // A surrogate pair is one code point, and CR LF one character, even where Qt's finder
        // puts a boundary inside them.
        while (to < typed.size() &&
               ((typed[to - 1].isHighSurrogate() && typed[to].isLowSurrogate()) ||
                (typed[to - 1] == u'\r' && typed[to] == u'\n')))
            to = boundaries.toNextBoundary();
        ++characters;
        if (to > end) {
            qsizetype codePoints = 0;
            for (qsizetype i = from, units = 0; i < end; i += units, ++codePoints)
                CodePointAt(typed, i, units);
            return codePoints == 32;
        }
        from = to;
    }
    return characters == 40;
}

// The window's echo, between the fixed words of the message: in one isolate that nothing inside
// opens or closes, every character of the typed text it repeats kept or shown by a visible mark
// ("↵" for a line break, "‹U+200B›" for another invisible one), no invisible character raw but
// the joiners and tags that make one character of several, and the text cut where it should be.
QString CheckRejection(const QString &typed, const Rejection &rejection)
{
    if (rejection.title != Expected::RejectionTitle)
        return QStringLiteral("rejection title");
    const QString &message = rejection.message;
    const QString start = Expected::RejectionStart + QChar(0x2068);
    if (!message.startsWith(start) || !message.endsWith(Expected::RejectionEnd))
        return QStringLiteral("rejection message around the echo");
    QStringView echo = QStringView(message).sliced(start.size(), message.size() - start.size() -
                                                                     Expected::RejectionEnd.size());
    if (!echo.endsWith(QChar(0x2069)))
        return QStringLiteral("the echo's isolate is not closed");
    echo.chop(1);

    // A cut text ends the isolate's text with "…". A "…" typed last is the same character: the
    // last "…" of the echo is the mark of a cut only where a cut belongs before it.
    bool cut = false;
    qsizetype shown = 0;
    qsizetype typedAt = 0;
    while (shown < echo.size()) {
        if (shown == echo.size() - 1 && echo[shown] == u'…' && typedAt < typed.size() &&
            IsWhereTheCutBelongs(typed, typedAt)) {
            cut = true;
            break;
        }
        if (typedAt == typed.size())
            return QStringLiteral("the echo shows more than was typed");
        qsizetype units = 0;
        const char32_t c = CodePointAt(typed, typedAt, units);
        qsizetype echoUnits = 0;
        const char32_t e = CodePointAt(echo, shown, echoUnits);
        const QString mark =
            QStringLiteral("‹U+%1›").arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
        if (e == c && MayStandAsTyped(c)) {
            shown += echoUnits;
        } else if (IsLineBreak(c) && echo[shown] == u'↵') {
            shown += 1;
            if (c == u'\r' && typedAt + 1 < typed.size() && typed[typedAt + 1] == u'\n')
                ++units;
        } else if (echo.sliced(shown).startsWith(mark)) {
            shown += mark.size();
        } else {
            return QStringLiteral("a typed character is neither kept nor marked");
        }
        typedAt += units;
    }
    if (cut != (typedAt < typed.size()))
        return QStringLiteral("the ellipsis does not tell whether the text was cut");
    if (cut && !IsWhereTheCutBelongs(typed, typedAt))
        return QStringLiteral("the cut is not after 40 characters");
    return {};
}

// One feast line: prefix, verb, long date and, for the Julian calendar, "  (short date)".
// Returns the real day it names, or an invalid date with `problem` set.
QDate CheckLine(const QString &line, const Expected::Feast &feast, bool julian, QDate today,
                const QLocale &regional, QString &problem)
{
    const QString prefix = QString::fromUtf16(feast.linePrefix);
    if (!line.startsWith(prefix)) {
        problem = QStringLiteral("line prefix");
        return {};
    }
    QString rest = line.mid(prefix.size());
    QString parenthesis;
    if (julian) {
        // The opening "  (" takes three characters and the closing one makes four: the tail "
        // (19/04/2009)" has 14 and leaves the 10 of the date. Once it is cut off, both calendars
        // share the checks below.
        const qsizetype open = rest.lastIndexOf(QStringLiteral("  ("));
        if (open < 0 || !rest.endsWith(u')')) {
            problem = QStringLiteral("Julian line without its Gregorian date");
            return {};
        }
        parenthesis = rest.mid(open + 3, rest.size() - open - 4);
        rest.truncate(open);
    }
    // The verb keeps its " le ": in "était le dimanche ..." this is found at 5, so the verb is the
    // first nine characters. If it is missing, -1 + 4 gives 3, which the test for less than 4
    // catches.
    const qsizetype verbEnd = rest.indexOf(QStringLiteral(" le ")) + 4;
    const QString verb = rest.left(verbEnd);
    const QRegularExpressionMatch date = LongDatePattern().match(rest.mid(verbEnd));
    if (verbEnd < 4 || !date.hasMatch()) {
        problem = QStringLiteral("line shape");
        return {};
    }
    // Read in its own numbering, the date becomes the real day: 6 avril 2009 in the Julian
    // calendar is 19 April, and the later checks judge that day.
    const QCalendar numbering = julian ? JulianCalendar() : QCalendar();
    const int month = MonthNumber(date.captured(3), regional);
    const QDate day(date.captured(4).toInt(), month, date.captured(2).toInt(), numbering);
    if (!day.isValid()) {
        problem = QStringLiteral("line names no date");
        return {};
    }
    // The written weekday must be the feast's, and the date must really fall on it.
    if (date.captured(1) != regional.dayName(feast.weekday, QLocale::LongFormat) ||
        day.dayOfWeek() != feast.weekday) {
        problem = QStringLiteral("weekday");
        return {};
    }
    if (verb != Expected::Verb(day, today)) {
        problem = QStringLiteral("verb");
        return {};
    }
    if (julian && !IsFourDigitShortDate(parenthesis, day, regional)) {
        problem = QStringLiteral("Gregorian date in parentheses");
        return {};
    }
    return day;
}

QString CheckComputed(const CalendarOption &option, QDate today, const QLocale &regional,
                      const FeastTexts &texts)
{
    const bool julian = IsJulian(option);
    const QString headerStart =
        QStringLiteral("Calendrier ") + option.CalendarName + QStringLiteral(" - Année :  ");
    if (!texts.header.startsWith(headerStart))
        return QStringLiteral("header");
    bool plainYear = false;
    const QString yearText = texts.header.mid(headerStart.size());
    const int year = yearText.toInt(&plainYear);
    if (!plainYear || yearText != QString::number(year) || year < WindowYears.first ||
        year > WindowYears.last)
        return QStringLiteral("header year");

    std::array<QDate, 5> days;
    for (std::size_t i = 0; i < Feasts.size(); ++i) {
        QString problem;
        days[i] = CheckLine(texts.feastLines[i], Feasts[i], julian, today, regional, problem);
        if (!days[i].isValid())
            return problem + QStringLiteral(" in line ") + QString::number(i + 1);
        // Spoken, the line is the same but for its Gregorian date, given in full.
        const QString &line = texts.feastLines[i];
        const QString &spoken = texts.spokenLines[i];
        const qsizetype open = julian ? line.lastIndexOf(QStringLiteral("  (")) + 3 : line.size();
        const QString civil =
            julian ? QStringLiteral("%1)").arg(regional.toString(days[i], QLocale::LongFormat))
                   : QString();
        if (spoken != line.left(open) + civil)
            return QStringLiteral("spoken line ") + QString::number(i + 1);
    }
    const QDate easter = days[2];
    for (std::size_t i = 0; i < Feasts.size(); ++i) {
        if (easter.daysTo(days[i]) != Feasts[i].daysFromEaster)
            return QStringLiteral("feast offset in line ") + QString::number(i + 1);
    }
    if (easter != ReferenceEaster(year, julian))
        return QStringLiteral("Easter day");

    if (julian != texts.status.has_value())
        return QStringLiteral("status text present iff Julian");
    if (julian && *texts.status != JulianStatus.arg(year == 2100 ? 14 : 13))
        return QStringLiteral("status text");
    return {};
}

} // namespace

QString CheckOutcome(const QString &typed, const CalendarOption &option, QDate today,
                     const QLocale &regional, const CalculationOutcome &outcome)
{
    // The status line: the instruction after every Gregorian run, the Julian note after a
    // computed Julian year, unchanged after a refused one.
    const bool julian = IsJulian(option);
    if (const auto *rejection = std::get_if<Rejection>(&outcome)) {
        if (rejection->statusLine !=
            (julian ? std::nullopt : std::optional(Expected::StatusAfterGregorian)))
            return QStringLiteral("status line after a refused year");
        return CheckRejection(typed, *rejection);
    }
    const auto &texts = std::get<FeastTexts>(outcome);
    if (texts.statusLine != (julian ? texts.status : std::optional(Expected::StatusAfterGregorian)))
        return QStringLiteral("status line after a computed year");
    const bool anyDigit =
        std::any_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!anyDigit)
        return QStringLiteral("a text without digits was accepted");
    return CheckComputed(option, today, regional, texts);
}
