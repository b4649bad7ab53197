#pragma once

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

// What a message box showed while it was open, and how it was answered.
struct AnsweredBox {
    QString text;
    QString title;
    QStringList buttons; // captions, left to right
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QRect frame;     // the box's frame on the screen
    QRect available; // the screen's available area
    QString answer;  // the caption pressed, or "Escape"
};

// How a box is answered: the index of the button to click, left to right, or -1 for Escape.
using BoxChoice = std::function<int(int buttonCount)>;

// While it lives, answers every modal message box as a user would: as soon as one is shown it
// notes what the box says and clicks one of its buttons with the mouse (or presses Escape).
// The action that opened the box returns once the box is closed.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(BoxChoice choice = [](int) { return 0; });

    // The boxes answered since the last call.
    std::vector<AnsweredBox> takeAnswered();

private:
    void answerOpenBox();

    BoxChoice choice_;
    QTimer poll_;
    std::vector<AnsweredBox> answered_;
};
