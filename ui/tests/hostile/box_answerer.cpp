/*
 * A timer looks for the active modal widget every millisecond and acts when it is a visible
 * message box. What the box shows is read first, then the choice callback gets the button count
 * and picks the answer, and the record is stored before the click or key is sent. Callers collect
 * the records with takeAnswered(), which empties the list.
 */
#include "box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>

BoxAnswerer::BoxAnswerer(BoxChoice choice) : choice_(std::move(choice))
{
    // A modal box runs its own event loop, in which this timer keeps firing.
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::answerOpenBox);
    poll_.start();
}

std::vector<AnsweredBox> BoxAnswerer::takeAnswered()
{
    return std::exchange(answered_, {});
}

void BoxAnswerer::answerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;

    QList<QAbstractButton *> buttons = box->buttons();
    // The order of buttons() need not match the screen, so sorting by global x makes index 0 the
    // leftmost button.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    AnsweredBox seen;
    seen.text = box->text();
    seen.title = box->windowTitle();
    for (const QAbstractButton *button : buttons)
        seen.buttons << button->text();
    seen.icon = box->icon();
    seen.frame = box->frameGeometry();
    seen.available = box->screen()->availableGeometry();

    const int choice = choice_(int(buttons.size()));
    // With three buttons, 0 to 2 click; -1 or 3 presses Escape.
    if (choice >= 0 && choice < buttons.size()) {
        seen.answer = buttons[choice]->text();
        answered_.push_back(seen);
        QTest::mouseClick(buttons[choice], Qt::LeftButton);
    } else {
        seen.answer = QStringLiteral("Escape");
        answered_.push_back(seen);
        QTest::keyClick(box, Qt::Key_Escape);
    }
}
