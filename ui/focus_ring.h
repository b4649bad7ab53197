#pragma once

// A clear sign of the keyboard focus for a control that has none of its own: a dark ring drawn
// just inside the focused control, over what the control paints itself. The year box has no
// frame, so without it nothing but a thin caret would show where the typing goes. The control
// keeps its place and size; the ring only covers its outermost pixels.

#include <QColor>
#include <QObject>

class QWidget;

inline constexpr QColor FocusRingColour{0, 0, 139};
inline constexpr int FocusRingWidth = 2;

// Draws the ring in `widget` whenever it has the keyboard focus. The ring lives as long as the
// widget.
void ShowFocusClearly(QWidget *widget);

class FocusRing : public QObject
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
