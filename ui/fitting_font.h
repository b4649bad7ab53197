// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QFont>
#include <QString>

// The font for a one-line text in a box `width` pixels wide: `base` when the text fits, else
// `base` a quarter point smaller at a time until it does.
QFont FontFittingWidth(const QFont &base, const QString &text, int width);
