// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "message_boxes.h"

#include "fitting_font.h"
#include "texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// The window manager's frame around the box, which is not known before the box is shown.
constexpr int WindowFrameAllowance = 32;

// The width the message may take on `screen` once `chromeWidth` (margins, icon) is set aside.
int MessageRoom(const QScreen *screen, int chromeWidth)
{
    const QRect available =
        screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768); // no screen: a small one
    return available.width() - chromeWidth - WindowFrameAllowance;
}

// The widest line of a message, "\r\n" or "\n" ending its lines.
QString WidestLine(const QString &text, const QFontMetricsF &metrics)
{
    QString widest;
    qreal widestAdvance = -1;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (const qreal advance = metrics.horizontalAdvance(line); advance > widestAdvance) {
            widest = line;
            widestAdvance = advance;
        }
    }
    return widest;
}

// The message of a box: plain text laid out as a label lays it out, but with the marks that
// isolate a typed text's direction (U+2068, U+2069) always in the label's own font. They show
// nothing, but a font falls back to another for a character it lacks, and on many desktops the
// one found (Noto Sans, Noto Sans Mono) has them and taller lines, which would make the message's
// first line higher than its second.
class MessageText : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return sizeFor(0); }
    QSize minimumSizeHint() const override { return sizeHint(); }
    int heightForWidth(int width) const override
    {
        const QMargins margins = contentsMargins();
        return sizeFor(width - margins.left() - margins.right()).height();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect();
        qreal top = area.top();
        for (const auto &paragraph : layOut(area.width())) {
            paragraph->draw(&painter, QPointF(area.left(), top));
            top += paragraph->boundingRect().height();
        }
    }

private:
    // Each line of the text ("\r\n" or "\n" between them), laid out at `width` when the label
    // wraps its text.
    std::vector<std::unique_ptr<QTextLayout>> layOut(int width) const
    {
        constexpr qreal Unbounded = 1 << 20;
        QTextOption option(Qt::AlignLeft);
        option.setTextDirection(layoutDirection());
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        QTextCharFormat ownFont;
        QFont unmerged = font();
        unmerged.setStyleStrategy(QFont::NoFontMerging);
        ownFont.setFont(unmerged);

        std::vector<std::unique_ptr<QTextLayout>> paragraphs;
        for (QString line : text().split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            QList<QTextLayout::FormatRange> isolateMarks;
            for (int i = 0; i < line.size(); ++i) {
                if (line[i] == QChar(0x2068) || line[i] == QChar(0x2069))
                    isolateMarks.append({i, 1, ownFont});
            }
            auto &paragraph = paragraphs.emplace_back(std::make_unique<QTextLayout>(line, font()));
            paragraph->setTextOption(option);
            paragraph->setFormats(isolateMarks);
            paragraph->beginLayout();
            qreal top = 0;
            for (QTextLine row = paragraph->createLine(); row.isValid();
                 row = paragraph->createLine()) {
                row.setLineWidth(wordWrap() && width > 0 ? width : Unbounded);
                row.setPosition(QPointF(0, top));
                top += row.height();
            }
            paragraph->endLayout();
        }
        return paragraphs;
    }

    QSize sizeFor(int width) const
    {
        qreal widest = 0;
        qreal height = 0;
        for (const auto &paragraph : layOut(width)) {
            for (int i = 0; i < paragraph->lineCount(); ++i)
                widest = std::max(widest, paragraph->lineAt(i).naturalTextWidth());
            height += paragraph->boundingRect().height();
        }
        const QMargins margins = contentsMargins();
        return QSize(int(std::ceil(widest)) + margins.left() + margins.right(),
                     int(std::ceil(height)) + margins.top() + margins.bottom());
    }
};

// Screen readers know a message box by its role, an alert, as they know Qt's own boxes.
QAccessibleInterface *AccessibleMessageBox(const QString &className, QObject *object)
{
    if (className == QLatin1String(MessageBox::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

MessageBox::MessageBox(QWidget *owner, const QString &text, const QString &title, Icon icon,
                       const QStringList &buttons)
    : QDialog(owner)
{
    // Before anything asks how screen readers see the box.
    static const bool knownAsAlert = (QAccessible::installFactory(AccessibleMessageBox), true);
    Q_UNUSED(knownAsAlert);
    setWindowTitle(title);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    // The box takes the size its contents ask for, no more, no less.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);

    const QMargins margins = layout->contentsMargins();
    int chromeWidth = margins.left() + margins.right();
    if (icon == Icon::Warning) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("icon"));
        picture->setPixmap(style()
                               ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                               .pixmap(QSize(size, size), devicePixelRatioF()));
        row->addWidget(picture, 0, Qt::AlignTop);
        chromeWidth += size + row->spacing();
    }

    // Plain text always: a typed year such as "<b>2009</b>" is shown as typed.
    label_ = new MessageText(this);
    label_->setObjectName(QStringLiteral("message"));
    label_->setTextFormat(Qt::PlainText);
    label_->setText(text);
    row->addWidget(label_);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (const QString &caption : buttons) {
        auto *button = new QPushButton(caption, this);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
        buttonRow->addWidget(button);
        buttons_ << button;
    }
    layout->addLayout(buttonRow);
    if (!buttons_.isEmpty()) {
        buttons_.constFirst()->setDefault(true);
        buttons_.constFirst()->setFocus();
    }

    // Each line of the message on one line of the label, the box as wide as the widest. A
    // line wider than the screen (the typed text echoed in wide characters) is shown in a
    // smaller size of the same face, as the window's own result lines are, so that it stays
    // whole; only where even the smallest size is too wide does the label wrap.
    const int room =
        MessageRoom(owner ? owner->screen() : QGuiApplication::primaryScreen(), chromeWidth);
    const QString widest = WidestLine(text, QFontMetricsF(label_->font()));
    const QFont fitting = FontFittingWidth(label_->font(), widest, room);
    if (fitting != label_->font())
        label_->setFont(fitting);
    if (QFontMetricsF(fitting).horizontalAdvance(widest) > room) {
        label_->setWordWrap(true);
        label_->setFixedWidth(room);
    }
}

void MessageBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ShowWarningBox(QWidget *owner, const QString &text, const QString &title)
{
    MessageBox box(owner, text, title, MessageBox::Icon::Warning,
                   {Texts::CancelButton, Texts::RetryButton, Texts::ContinueButton});
    box.exec();
}

void ShowPlainBox(QWidget *owner, const QString &text)
{
    MessageBox box(owner, text, Texts::ProgramTitle, MessageBox::Icon::None, {Texts::OkButton});
    box.exec();
}
