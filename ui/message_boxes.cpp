#include "message_boxes.h"

#include "texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace
{

// Texts are shown as typed, never as markup: a year typed as "<b>2009</b>" appears literally.
void PrepareBox(QMessageBox &box, const QString &text, const QString &title)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title);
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
    box.exec();
}

void ShowPlainBox(QWidget *owner, const QString &text)
{
    QMessageBox box(owner);
    PrepareBox(box, text, Texts::ProgramTitle);
    box.setIcon(QMessageBox::NoIcon);
    box.addButton(Texts::OkButton, QMessageBox::AcceptRole);
    box.exec();
}
