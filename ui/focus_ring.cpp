#include "focus_ring.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QWidget>

void ShowFocusClearly(QWidget *widget)
{
    new FocusRing(widget);
    // Typed text starts clear of the ring instead of touching it.
    if (auto *lineEdit = qobject_cast<QLineEdit *>(widget))
        lineEdit->setTextMargins(FocusRingWidth, 0, FocusRingWidth, 0);
}

FocusRing::FocusRing(QWidget *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || event->type() != QEvent::Paint || !widget->hasFocus())
        return QObject::eventFilter(watched, event);
    // The control paints itself first, then the ring goes on top within the same paint event.
    watched->event(event);
    QPainter painter(widget);
    QPen pen(FocusRingColour, FocusRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = FocusRingWidth / 2.0;
    painter.drawRect(QRectF(widget->rect()).adjusted(inset, inset, -inset, -inset));
    return true;
}
