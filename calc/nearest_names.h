// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Names as a person types them: the loose form every name lookup compares (FoldedName), and the
// few known names nearest to one that matches none, offered first by every refusal of an
// unknown name.

#include <QString>
#include <QStringList>
#include <QStringView>

// A name as a word: decomposed, without its accents, in lower case, the ligatures (œ, æ)
// written out, every run of blanks, apostrophes, hyphens and other punctuation one hyphen
// ("L'Épiphanie" gives "l-epiphanie").
QString FoldedName(QStringView name);

// How many names NearestNames offers at most.
inline constexpr qsizetype NearestNamesOffered = 5;

// Of `candidates`, the ones nearest to `typed`, best first, at most `count`: compared on their
// folded forms without hyphens ("mardigras" is "mardi-gras"), by the number of letters to add,
// drop, change or swap (the distance of Damerau and Levenshtein), a candidate that begins with
// the typed word or holds it counting as one letter away; among equals, the first in
// `candidates`. A candidate farther than a third of the longer word (and at least two letters)
// is no near name; each candidate is offered once.
QStringList NearestNames(QStringView typed, const QStringList &candidates,
                         qsizetype count = NearestNamesOffered);
