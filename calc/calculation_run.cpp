// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calculation_run.h"

#include "calendars.h"
#include "feasts.h"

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

Rejection RejectionFor(const QString &yearText, RejectionReason reason)
{
    return {RejectionStart + IsolatedEcho(yearText) + RejectionRange + RejectionLineBreak +
                RejectionSecondLine,
            RejectionTitle, reason};
}

// Where an echo of `typed` stops: after EchoedCharacters code points, or at its end.
qsizetype EchoEnd(const QString &typed)
{
    qsizetype end = 0;
    for (qsizetype characters = 0; end < typed.size() && characters < EchoedCharacters;
         ++characters) {
        const bool pair = typed[end].isHighSurrogate() && end + 1 < typed.size() &&
                          typed[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return end;
}

constexpr char16_t Ellipsis = u'…';
// A line break shown as a character: the box keeps its two lines.
constexpr char16_t LineBreakMark = u'↵';

// The directional formatting characters of Unicode's bidirectional algorithm.
constexpr char16_t LeftToRightEmbedding = 0x202A, RightToLeftEmbedding = 0x202B,
                   PopDirectionalFormatting = 0x202C, LeftToRightOverride = 0x202D,
                   RightToLeftOverride = 0x202E, LeftToRightIsolate = 0x2066,
                   RightToLeftIsolate = 0x2067, FirstStrongIsolate = 0x2068,
                   PopDirectionalIsolate = 0x2069;

bool BreaksTheLine(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085: // next line
    case 0x2028: // line separator
        return true;
    default:
        // Paragraph separators (U+2029, and U+001C..U+001E) end the bidirectional paragraph.
        return c.direction() == QChar::DirB;
    }
}

} // namespace

QString EchoedText(const QString &typed)
{
    const qsizetype end = EchoEnd(typed);
    return end < typed.size() ? typed.first(end) + Ellipsis : typed;
}

QString IsolatedEcho(const QString &typed)
{
    const qsizetype end = EchoEnd(typed);
    QString shown(FirstStrongIsolate);
    // What closes each embedding, override or isolate the text has opened, innermost last.
    QList<char16_t> closers;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = typed[i];
        if (BreaksTheLine(c)) {
            if (c == u'\r' && i + 1 < end && typed[i + 1] == u'\n')
                ++i;
            shown += LineBreakMark;
            continue;
        }
        switch (c.unicode()) {
        case LeftToRightEmbedding:
        case RightToLeftEmbedding:
        case LeftToRightOverride:
        case RightToLeftOverride:
            closers.append(PopDirectionalFormatting);
            break;
        case LeftToRightIsolate:
        case RightToLeftIsolate:
        case FirstStrongIsolate:
            closers.append(PopDirectionalIsolate);
            break;
        case PopDirectionalFormatting:
            // One that closes nothing of the text's is ignored by the algorithm.
            if (!closers.isEmpty() && closers.constLast() == PopDirectionalFormatting)
                closers.removeLast();
            break;
        case PopDirectionalIsolate:
            if (!closers.contains(PopDirectionalIsolate)) {
                // It would close the echo's own isolate: it closes an empty one instead.
                shown += FirstStrongIsolate;
                break;
            }
            // It closes the text's innermost isolate and whatever was opened inside it.
            while (closers.takeLast() != PopDirectionalIsolate)
                shown += PopDirectionalFormatting;
            break;
        default:
            break;
        }
        shown += c;
    }
    while (!closers.isEmpty())
        shown += closers.takeLast();
    shown += PopDirectionalIsolate;
    return end < typed.size() ? shown + Ellipsis : shown;
}

CalculationOutcome RunCalculation(const QString &yearText, const CalendarOption &option,
                                  const QDateTime &now, const RegionalSettings &regional)
{
    const YearReading reading = ReadYear(yearText, regional.numbers, WindowYears);
    if (const auto *reason = std::get_if<RejectionReason>(&reading))
        return RejectionFor(yearText, *reason);
    return FeastLines(YearFeastDays(std::get<qint16>(reading), option.calendar), now.date(),
                      regional.dates);
}
