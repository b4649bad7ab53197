#include "message_boxes.h"

#include "texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

// Beyond this length a message is not measured line by line: it cannot fit on a screen as a
// label, and measuring it would cost as much as laying it out.
constexpr qsizetype LongestLabelText = 2000;

// The window manager's frame around the box, which is not known before the box is shown.
constexpr int WindowFrameAllowance = 32;

// The room the message may take on `screen`, once `chromeWidth` (margins, icon) is set aside:
// the rest of the screen's width; a third of its height, at most 300 pixels, so that a box
// with a long text does not cover the window.
QSize MessageRoom(const QScreen *screen, int chromeWidth)
{
    const QRect available =
        screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768); // no screen: a small one
    return {available.width() - chromeWidth - WindowFrameAllowance,
            qMin(300, available.height() / 3)};
}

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
    : QDialog(owner), text_(text)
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
    const QSize room =
        MessageRoom(owner ? owner->screen() : QGuiApplication::primaryScreen(), chromeWidth);
    const QFontMetrics metrics(font());
    const QSize needed = text.size() <= LongestLabelText ? metrics.size(0, text) : room * 2;
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        // Each line of the message on one line of the label: no wrapping.
        label_ = new QLabel(this);
        label_->setObjectName(QStringLiteral("message"));
        label_->setTextFormat(Qt::PlainText);
        label_->setText(text);
        row->addWidget(label_);
    } else {
        // A message larger than the screen: as wide as the screen allows, wrapped at blanks or,
        // where a huge typed text has none, anywhere, and scrolled.
        auto *area = new QPlainTextEdit(this);
        area->setObjectName(QStringLiteral("message"));
        area->setReadOnly(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QPalette palette = area->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        area->setPalette(palette);
        area->setPlainText(text);
        area->setFixedSize(room);
        row->addWidget(area);
    }

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (const QString &caption : buttons) {
        auto *button = new QPushButton(caption, this);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
        buttonRow->addWidget(button);
        buttons_ << button;
    }
    if (!buttons_.isEmpty())
        buttons_.constFirst()->setDefault(true);
    layout->addLayout(buttonRow);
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
