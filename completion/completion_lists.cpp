// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Writes a shell's completion with the names --fete takes taken from the tables, so that a new
// row is completed without an edit: each marker of the source (@DORVIX_LATIN_DAYS@,
// @DORVIX_ORTHODOX_DAYS@, @DORVIX_FIXED_DAYS@, and @DORVIX_YEAR_STYLES@ for the names --style
// takes) becomes its words in the table's order, filled
// within the source's width, continued as the shell continues a list.
//   completion_lists bash|zsh|fish SOURCE OUTPUT

#include "feast_lists.h"
#include "fixed_days.h"
#include "year_styles.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace
{

// The completions' lines keep within this width, as the rest of their source.
constexpr qsizetype LineWidth = 99;
const QString Indent = QStringLiteral("    ");

QStringList LatinWords()
{
    QStringList words;
    for (const Feast feast : LatinCycle)
        words.append(FactsOf(feast).word.toString());
    return words;
}

QStringList OrthodoxWords()
{
    QStringList words;
    for (const Feast feast : OrthodoxCycle)
        words.append(FactsOf(feast).word.toString());
    return words;
}

QStringList FixedWords()
{
    QStringList words;
    for (const FixedDayFacts &facts : FixedDayTable)
        words.append(facts.word.toString());
    return words;
}

QStringList YearStyleWords()
{
    QStringList words;
    for (const YearStyleFacts &facts : YearStyleTable)
        words.append(facts.word.toString());
    return words;
}

// The words in place of the marker that begins at column `column` of its line; a line is
// continued by `continuation` (a backslash for fish, nothing for the arrays of bash and zsh).
QString FilledWords(const QStringList &words, qsizetype column, const QString &continuation)
{
    QString filled;
    qsizetype at = column;
    for (const QString &word : words) {
        const bool first = filled.isEmpty();
        // The room for the word, its space, and a closing parenthesis or continuation after it.
        if (!first && at + 1 + word.size() + 2 > LineWidth) {
            filled += continuation + QLatin1Char('\n') + Indent;
            at = Indent.size();
        } else if (!first) {
            filled += QLatin1Char(' ');
            ++at;
        }
        filled += word;
        at += word.size();
    }
    return filled;
}

bool ReplaceMarker(QString &text, const QString &marker, const QStringList &words,
                   const QString &continuation)
{
    const qsizetype at = text.indexOf(marker);
    if (at < 0 || text.indexOf(marker, at + 1) >= 0)
        return false;
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), at) + 1;
    text.replace(at, marker.size(), FilledWords(words, at - lineStart, continuation));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || (qstrcmp(argv[1], "bash") != 0 && qstrcmp(argv[1], "zsh") != 0 &&
                      qstrcmp(argv[1], "fish") != 0)) {
        std::fputs("usage: completion_lists bash|zsh|fish SOURCE OUTPUT\n", stderr);
        return 2;
    }
    const QString continuation = qstrcmp(argv[1], "fish") == 0 ? QStringLiteral(" \\") : QString();
    QFile source(QString::fromLocal8Bit(argv[2]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "completion_lists: cannot read %s\n", argv[2]);
        return 1;
    }
    QString text = QString::fromUtf8(source.readAll());
    const struct {
        QString marker;
        QStringList words;
    } lists[] = {{QStringLiteral("@DORVIX_LATIN_DAYS@"), LatinWords()},
                 {QStringLiteral("@DORVIX_ORTHODOX_DAYS@"), OrthodoxWords()},
                 {QStringLiteral("@DORVIX_FIXED_DAYS@"), FixedWords()},
                 {QStringLiteral("@DORVIX_YEAR_STYLES@"), YearStyleWords()}};
    for (const auto &list : lists) {
        if (!ReplaceMarker(text, list.marker, list.words, continuation)) {
            std::fprintf(stderr, "completion_lists: %s has not one %s\n", argv[2],
                         qPrintable(list.marker));
            return 1;
        }
    }
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(text.toUtf8()) < 0 || !output.flush()) {
        std::fprintf(stderr, "completion_lists: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
