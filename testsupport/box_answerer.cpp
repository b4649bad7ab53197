// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "box_answerer.h"

#include <QAccessible>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

namespace
{

// Whether the box shows the style's warning picture, compared pixel for pixel.
MessageBox::Icon IconShown(const MessageBox &box)
{
    const auto *picture = box.findChild<QLabel *>(QStringLiteral("icon"));
    if (!picture || picture->pixmap().isNull())
        return MessageBox::Icon::None;
    const QPixmap shown = picture->pixmap();
    const QPixmap warning =
        box.style()
            ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box)
            .pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio());
    return shown.toImage() == warning.toImage() ? MessageBox::Icon::Warning
                                                : MessageBox::Icon::None;
}

// The lines a label's text takes at the label's own width, wrapping at blanks, and their
// height, each line as high as the fonts its characters are drawn in: the text laid out as Qt
// lays out a label's, line by line, whatever fonts the machine has.
struct TextExtent {
    int lines = 0;
    qreal height = 0;
};

TextExtent ExtentOf(const QLabel &label)
{
    TextExtent extent;
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    for (QString paragraph : label.text().split(u'\n')) {
        if (paragraph.endsWith(u'\r'))
            paragraph.chop(1);
        QTextLayout layout(paragraph, label.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            ++extent.lines;
            extent.height += line.height();
        }
        layout.endLayout();
    }
    return extent;
}

} // namespace

BoxChoice Press(const QString &caption)
{
    return [caption](const QStringList &buttons) { return int(buttons.indexOf(caption)); };
}

BoxChoice PressFirst()
{
    return [](const QStringList &) { return 0; };
}

BoxAnswerer::BoxAnswerer(BoxChoice choice) : choice_(std::move(choice))
{
    qApp->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer()
{
    qApp->removeEventFilter(this);
}

std::vector<AnsweredBox> BoxAnswerer::takeAnswered()
{
    return std::exchange(answered_, {});
}

bool BoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<MessageBox *>(watched)) {
            // Answered from the box's own event loop, once it is on the screen.
            const auto shownAt = std::chrono::steady_clock::now();
            QMetaObject::invokeMethod(
                this,
                [this, box = QPointer(box), shownAt] {
                    if (box)
                        answer(box, shownAt);
                },
                Qt::QueuedConnection);
        }
    }
    return false;
}

void BoxAnswerer::answer(MessageBox *box, std::chrono::steady_clock::time_point shownAt)
{
    QList<QPushButton *> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    AnsweredBox seen;
    const QLabel *label = box->messageLabel();
    seen.text = label->text();
    if (QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box->messageLabel()))
        seen.spokenText = spoken->text(QAccessible::Name);
    seen.textFormat = label->textFormat();
    const TextExtent extent = ExtentOf(*label);
    seen.labelLines = extent.lines;
    seen.labelTextHeight = extent.height;
    seen.labelWraps = label->wordWrap();
    seen.labelSize = label->size();
    seen.labelFont = label->font();
    const QWidget *focused = box->focusWidget();
    seen.focus = focused ? focused->objectName() : QString();
    if (const auto *button = qobject_cast<const QPushButton *>(focused))
        seen.focus = button->text();
    const auto *picture = box->findChild<QLabel *>(QStringLiteral("icon"));
    seen.iconHeight = picture ? picture->height() : 0;
    seen.title = box->windowTitle();
    seen.icon = IconShown(*box);
    for (const QPushButton *button : buttons)
        seen.buttons << button->text();
    seen.frame = box->frameGeometry();
    seen.available = box->screen()->availableGeometry();
    seen.shownAt = shownAt;

    const int choice = choice_(seen.buttons);
    const bool escape = choice < 0 || choice >= buttons.size();
    seen.answer = escape ? QStringLiteral("Escape") : seen.buttons[choice];
    answered_.push_back(seen);
    if (escape)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        QTest::mouseClick(buttons[choice], Qt::LeftButton);
    // A box that ignores its answer must still not block the test.
    if (box->isVisible())
        box->done(0);
}
