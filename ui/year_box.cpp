// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "year_box.h"

#include "calculation_run.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

YearBox::YearBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &YearBox::followLength);
}

void YearBox::followLength()
{
    const bool tooLong = text().size() > LongestLaidOutText;
    if (tooLong != showsBeginningOnly())
        setEchoMode(tooLong ? QLineEdit::NoEcho : QLineEdit::Normal);
}

void YearBox::paintEvent(QPaintEvent *event)
{
    if (!showsBeginningOnly()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The line edit's own painting measures its whole text at each paint, cursor blinks
    // included: the box draws its panel, the beginning of its text and a cursor itself.
    QStyleOptionFrame option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect area =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
    // The beginning of the text as a message echoes it (its first characters as the user sees
    // them, none longer than a few code points, then "…"), cut again to the box's width.
    const QString beginning =
        fontMetrics().elidedText(EchoedText(text()), Qt::ElideRight, area.width());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, int(Qt::AlignVCenter | Qt::AlignLeft) | Qt::TextSingleLine, beginning);
    // Where the keyboard is: a steady cursor after what is shown.
    if (hasFocus()) {
        const int x =
            std::min(area.right(), area.left() + fontMetrics().horizontalAdvance(beginning));
        painter.drawLine(x, area.top() + 1, x, area.bottom() - 1);
    }
}
