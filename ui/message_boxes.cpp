#include "message_boxes.h"

#include "texts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace
{

// Texts are shown as typed, never as markup: a year typed as "<b>2009</b>" appears literally.
void PrepareBox(QMessageBox &box, const QString &text, const QString &title)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title);
}

// Beyond this length a text is never shown in the box's own label: measuring it would cost as
// much as laying it out, and it could not fit anyway.
constexpr qsizetype LongestLabelText = 2000;

// The largest text area a box may take: half the screen's width, a third of its height.
QSize TextAreaLimit(const QScreen &screen)
{
    const QRect available = screen.availableGeometry();
    return {qMin(600, available.width() / 2), qMin(300, available.height() / 3)};
}

bool FitsInLabel(const QString &text, const QFont &font, QSize limit)
{
    if (text.size() > LongestLabelText)
        return false;
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), QSize(limit.width(), 0)),
                                                         Qt::TextWordWrap, text);
    return needed.width() <= limit.width() && needed.height() <= limit.height();
}

// A box's own label wraps at blanks only and grows with its text, past the screen for a long
// typed year or one of many lines. Such a text is shown instead in a read-only area of capped
// size that wraps anywhere and scrolls; the box's text stays the whole text.
void KeepTextOnScreen(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *screen = box.screen();
    if (!label || !screen || !box.layout())
        return;
    const QSize limit = TextAreaLimit(*screen);
    if (FitsInLabel(box.text(), label->font(), limit))
        return;

    auto *area = new QPlainTextEdit(&box);
    area->setObjectName(QStringLiteral("longText"));
    area->setReadOnly(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWordWrapMode(QTextOption::WrapAnywhere);
    area->setFont(label->font());
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, box.palette().color(QPalette::Window));
    area->setPalette(palette);
    area->setPlainText(box.text());
    area->setFixedSize(limit);
    delete box.layout()->replaceWidget(label, area);
    label->hide();
}

} // namespace

void ShowWarningBox(QWidget *owner, const QString &text, const QString &title)
{
    QMessageBox box(owner);
    PrepareBox(box, text, title);
    box.setIcon(QMessageBox::Warning);
    // One role for all three keeps them in the order they are added, whatever the desktop's
    // usual button order; Escape answers like "Annuler".
    QPushButton *cancel = box.addButton(Texts::CancelButton, QMessageBox::ActionRole);
    box.addButton(Texts::RetryButton, QMessageBox::ActionRole);
    box.addButton(Texts::ContinueButton, QMessageBox::ActionRole);
    box.setEscapeButton(cancel);
    box.setDefaultButton(cancel);
    KeepTextOnScreen(box);
    box.exec();
}

void ShowPlainBox(QWidget *owner, const QString &text)
{
    QMessageBox box(owner);
    PrepareBox(box, text, Texts::ProgramTitle);
    box.setIcon(QMessageBox::NoIcon);
    box.addButton(Texts::OkButton, QMessageBox::AcceptRole);
    KeepTextOnScreen(box);
    box.exec();
}
