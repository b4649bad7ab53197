// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calculation_run.h"

#include "calendars.h"
#include "feasts.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace
{

const QString RejectionStart = QStringLiteral("L'Année indiquée : ");
const QString RejectionRange = QStringLiteral(" ne semble pas être comprise entre %1 et %2")
                                   .arg(WindowYears.first)
                                   .arg(WindowYears.last);
const QString RejectionSecondLine =
    QStringLiteral("Ou bien la valeur n'est pas numérique. - Revoir");
const QString RejectionLineBreak = QStringLiteral("\r\n");
const QString RejectionTitle = QStringLiteral(" Saisie erronée de l'Année.");

// The status line once a calendar whose row says so has run, whatever the outcome.
const QString InstructionAfterRun = QStringLiteral("Choisissez une Option de Calcul ...");

constexpr char16_t Ellipsis = u'…';
// A line break shown as a character: the box keeps its two lines.
constexpr char16_t LineBreakMark = u'↵';
constexpr char16_t FirstStrongIsolate = 0x2068, PopDirectionalIsolate = 0x2069;
constexpr char32_t ZeroWidthNonJoiner = 0x200C, ZeroWidthJoiner = 0x200D;
// The tag characters that follow a black flag to name a region ("gbsct", then CANCEL TAG).
constexpr char32_t FirstTag = 0xE0020, LastTag = 0xE007F;

// The start of a typed text that can hold the echo, so that a pasted megabyte is never searched
// whole: EchoedCharacters characters of at most LongestEchoedCharacter code points, each at most
// two code units, and the code unit after them, on which the last boundary depends.
constexpr qsizetype LongestEcho = EchoedCharacters * LongestEchoedCharacter * 2 + 1;

// One code point of a text: a surrogate pair, or a single code unit (a lone surrogate included).
struct CodePoint {
    char32_t value;
    qsizetype units;
};

CodePoint CodePointAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

// The characters of `typed` that an echo repeats, as the user sees them, each given to `take` in
// order; whether the text goes on beyond them.
template <typename Take> bool ForEachEchoedCharacter(const QString &typed, Take take)
{
    const QStringView start = QStringView(typed).first(std::min(typed.size(), LongestEcho));
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, start);
    qsizetype from = 0;
    for (qsizetype count = 0; count < EchoedCharacters && from < start.size(); ++count) {
        qsizetype to = boundaries.toNextBoundary();
        // After a lone high surrogate, Qt's finder can put a boundary between the two halves of
        // the pair that follows, and after some letters (a Gurmukhi one followed by NUL) one
        // between CR and LF: a character never ends inside a code point nor inside CR LF.
        while (to < start.size() &&
               ((start[to - 1].isHighSurrogate() && start[to].isLowSurrogate()) ||
                (start[to - 1] == u'\r' && start[to] == u'\n')))
            to = boundaries.toNextBoundary();
        qsizetype end = from;
        qsizetype codePoints = 0;
        while (end < to && codePoints < LongestEchoedCharacter) {
            end += CodePointAt(start, end).units;
            ++codePoints;
        }
        take(start.sliced(from, end - from));
        from = end;
        if (end < to)
            break; // a character longer than any a keyboard gives ends the echo
    }
    return from < typed.size();
}

bool BreaksTheLine(char32_t c)
{
    switch (c) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085: // next line
    case 0x2028: // line separator
        return true;
    default:
        // Paragraph separators (U+2029, and U+001C..U+001E) end the bidirectional paragraph.
        return QChar::direction(c) == QChar::DirB;
    }
}

// Whether a code point would show nothing, or act on the text around it, if shown as it is:
// controls, format characters (direction controls and marks, zero-width characters, the byte
// order mark, ...), line and paragraph separators, and a lone half of a surrogate pair.
bool IsInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

// Whether an invisible code point at `at` of a character of `count` code points belongs to the
// character shown: a joiner between two of its parts (an emoji sequence), or a tag after its base
// (the flag of a region).
bool PartOfTheCharacter(char32_t c, qsizetype at, qsizetype count)
{
    if (c == ZeroWidthJoiner || c == ZeroWidthNonJoiner)
        return at > 0 && at + 1 < count;
    return c >= FirstTag && c <= LastTag && at > 0;
}

// A code point as its code: "‹U+200B›".
QString CodeMark(char32_t c)
{
    return QStringLiteral("‹U+%1›").arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
}

// One character of the echo as the window's message shows it.
void AppendShown(QStringView character, QString &shown)
{
    QList<CodePoint> codePoints;
    for (qsizetype i = 0; i < character.size(); i += codePoints.constLast().units)
        codePoints.append(CodePointAt(character, i));
    qsizetype offset = 0;
    for (qsizetype at = 0; at < codePoints.size(); offset += codePoints[at++].units) {
        const char32_t c = codePoints[at].value;
        if (BreaksTheLine(c)) {
            // CR LF is one line break, and one character.
            if (c != u'\r' || at + 1 == codePoints.size() || codePoints[at + 1].value != u'\n')
                shown += LineBreakMark;
        } else if (IsInvisible(c) && !PartOfTheCharacter(c, at, codePoints.size())) {
            shown += CodeMark(c);
        } else {
            shown += character.sliced(offset, codePoints[at].units);
        }
    }
}

Rejection RejectionFor(const QString &yearText, RejectionReason reason,
                       const std::optional<QString> &statusLine)
{
    return {RejectionStart + IsolatedEcho(yearText) + RejectionRange + RejectionLineBreak +
                RejectionSecondLine,
            RejectionTitle, reason, statusLine};
}

// What the window's status line shows once a run of `calendar` is over: `note` is the
// calendar's note on its computed lines, nothing for a refused year.
std::optional<QString> StatusLineAfterRun(Calendar calendar, const std::optional<QString> &note)
{
    switch (FactsOf(calendar).statusAfterRun) {
    case StatusAfterRun::Instruction:
        return InstructionAfterRun;
    case StatusAfterRun::CalendarNote:
        return note;
    }
    return note;
}

} // namespace

QString EchoedText(const QString &typed)
{
    QString echo;
    const bool cut = ForEachEchoedCharacter(typed, [&echo](QStringView c) { echo += c; });
    return cut ? echo + Ellipsis : echo;
}

QString IsolatedEcho(const QString &typed)
{
    QString shown(FirstStrongIsolate);
    const bool cut =
        ForEachEchoedCharacter(typed, [&shown](QStringView c) { AppendShown(c, shown); });
    // The mark of a cut text inside the isolate, at the text's end: in a right-to-left text, on
    // its left, where it was cut.
    if (cut)
        shown += Ellipsis;
    return shown + PopDirectionalIsolate;
}

CalculationOutcome RunCalculation(const QString &yearText, const CalendarOption &option,
                                  const QDateTime &now, const RegionalSettings &regional)
{
    const YearReading reading = ReadYear(yearText, regional.numbers, WindowYears);
    if (const auto *reason = std::get_if<RejectionReason>(&reading))
        return RejectionFor(yearText, *reason, StatusLineAfterRun(option.Calendar, {}));
    const QDate today = now.date();
    FeastTexts texts = FeastLines(YearFeastDays(std::get<qint16>(reading), option.Calendar), today,
                                  regional.dates);
    for (std::size_t i = 0; i < MovableFeasts.size(); ++i)
        texts.spokenLines[i] =
            *FeastLine(MovableFeasts[i], texts.days, today, regional.dates, QLocale::LongFormat);
    texts.statusLine = StatusLineAfterRun(option.Calendar, texts.status);
    return texts;
}
