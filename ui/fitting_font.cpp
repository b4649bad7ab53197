// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "fitting_font.h"

#include <QFontMetricsF>

QFont FontFittingWidth(const QFont &base, const QString &text, int width)
{
    constexpr double step = 0.25;
    // Below this a line would be unreadable anyway; the longest lines need far less.
    constexpr double smallest = 6.0;
    QFont font = base;
    while (QFontMetricsF(font).horizontalAdvance(text) > width &&
           font.pointSizeF() - step >= smallest) {
        font.setPointSizeF(font.pointSizeF() - step);
    }
    return font;
}
