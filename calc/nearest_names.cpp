// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "nearest_names.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace
{

// The folded name without its hyphens: how close two names are does not depend on where a
// person put the gaps.
QString Letters(QStringView name)
{
    QString letters = FoldedName(name);
    letters.remove(u'-');
    return letters;
}

// The optimal string alignment distance: insertions, deletions, substitutions and swaps of two
// neighbours, each one step.
qsizetype Distance(const QString &a, const QString &b)
{
    const qsizetype width = b.size() + 1;
    QList<qsizetype> rows((a.size() + 1) * width);
    const auto at = [&](qsizetype i, qsizetype j) -> qsizetype & { return rows[i * width + j]; };
    for (qsizetype i = 0; i <= a.size(); ++i)
        at(i, 0) = i;
    for (qsizetype j = 0; j <= b.size(); ++j)
        at(0, j) = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype change = a[i - 1] == b[j - 1] ? 0 : 1;
            qsizetype best =
                std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, at(i - 2, j - 2) + 1);
            at(i, j) = best;
        }
    }
    return at(a.size(), b.size());
}

// Beyond this many letters a typed name is no name: it is compared by its start only, so that
// a huge argument costs no more than a long name.
constexpr qsizetype LongestCompared = 64;

} // namespace

QString FoldedName(QStringView name)
{
    QString word;
    bool gap = false;
    for (const QChar c : name.toString().normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (!c.isLetterOrNumber()) {
            gap = !word.isEmpty();
            continue;
        }
        if (gap)
            word += u'-';
        gap = false;
        const QChar lower = c.toLower();
        if (lower == u'œ')
            word += u"oe";
        else if (lower == u'æ')
            word += u"ae";
        else
            word += lower;
    }
    return word;
}

QStringList NearestNames(QStringView typed, const QStringList &candidates, qsizetype count)
{
    const QString letters = Letters(typed.left(LongestCompared * 2)).left(LongestCompared);
    if (letters.isEmpty() || count <= 0)
        return {};
    QList<std::pair<qsizetype, qsizetype>> near; // distance, candidate's place
    QStringList seen;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (seen.contains(candidates[i]))
            continue;
        seen.append(candidates[i]);
        const QString other = Letters(candidates[i]);
        qsizetype distance = Distance(letters, other);
        if (letters.size() >= 3 && other.contains(letters))
            distance = std::min<qsizetype>(distance, 1);
        const qsizetype allowed =
            std::max<qsizetype>(2, std::max(letters.size(), other.size()) / 3);
        if (distance <= allowed)
            near.append({distance, i});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList nearest;
    for (const auto &[distance, place] : near) {
        if (nearest.size() == count)
            break;
        nearest.append(candidates[place]);
    }
    return nearest;
}
