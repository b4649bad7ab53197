// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// A user who answers the program's message boxes, for the window tests and the benchmarks.
// While it lives it watches the application for a box being shown; once the box is on the
// screen it notes what the box shows and clicks one of its buttons with the mouse (or presses
// Escape). The action that opened the box returns once the box is closed.

#include "message_boxes.h"

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

// What a message box showed, and how it was answered.
struct AnsweredBox {
    // The message as the box shows it: the text of its label.
    QString text;
    // The message as screen readers read it: the accessible name of the label.
    QString spokenText;
    QString title;
    // Warning when the box shows the style's warning picture.
    MessageBox::Icon icon = MessageBox::Icon::None;
    Qt::TextFormat textFormat = Qt::AutoText;
    // Captions, from left to right.
    QStringList buttons;
    // How many lines the label shows the text on at its width, and how high they are in the fonts
    // their characters are drawn in.
    int labelLines = 0;
    qreal labelTextHeight = 0;
    // Whether the label wraps its lines at its width.
    bool labelWraps = false;
    // The label's size and font, as shown.
    QSize labelSize;
    QFont labelFont;
    // The caption of the box's button that has the keyboard focus, else the focused widget's
    // name.
    QString focus;
    // The height of the icon's label; 0 without an icon.
    int iconHeight = 0;
    // The box's frame and the screen's available area.
    QRect frame;
    QRect available;
    // The caption pressed, or "Escape".
    QString answer;
    // When the box received its show event.
    std::chrono::steady_clock::time_point shownAt;
};

// Which button to press, given the captions left to right: an index, or -1 for Escape.
using BoxChoice = std::function<int(const QStringList &buttons)>;

// Presses the button with this caption; Escape when the box has none.
BoxChoice Press(const QString &caption);
// Presses the first button.
BoxChoice PressFirst();

class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(BoxChoice choice = PressFirst());
    ~BoxAnswerer() override;
    Q_DISABLE_COPY_MOVE(BoxAnswerer)

    // Every box answered so far, in order.
    const std::vector<AnsweredBox> &answered() const { return answered_; }
    // The boxes answered since the last call.
    std::vector<AnsweredBox> takeAnswered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(MessageBox *box, std::chrono::steady_clock::time_point shownAt);

    BoxChoice choice_;
    std::vector<AnsweredBox> answered_;
};
