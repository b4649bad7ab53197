#include "accessibility.h"

#include "accessible_texts.h"
#include "year_range.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

template <typename Widget> Widget *Control(QWidget *window, const char *objectName)
{
    return window->findChild<Widget *>(QString::fromLatin1(objectName));
}

void Describe(QWidget *widget, const QString &name, const QString &description)
{
    if (!widget)
        return;
    if (!name.isEmpty())
        widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

// The prompt as it is spoken: without the blanks around it and the dots that lead to the box.
QString SpokenPrompt(const QString &prompt)
{
    QString spoken = prompt.trimmed();
    while (spoken.endsWith(QLatin1Char('.')))
        spoken.chop(1);
    return spoken.trimmed();
}

} // namespace

void DescribeForAssistiveTools(QWidget *window)
{
    auto *prompt = Control<QLabel>(window, "Label2");
    auto *yearBox = Control<QLineEdit>(window, "Text1");
    if (prompt && yearBox) {
        prompt->setBuddy(yearBox);
        // Both read the prompt; neither reads the row of dots.
        const QString spoken = SpokenPrompt(prompt->text());
        prompt->setAccessibleName(spoken);
        yearBox->setAccessibleName(spoken);
    }
    Describe(yearBox, {}, AccessibleTexts::YearBoxDescription.arg(FirstYear).arg(LastYear));

    // The buttons keep their captions as names.
    Describe(Control<QPushButton>(window, "Command1"), {}, AccessibleTexts::GregorianDescription);
    Describe(Control<QPushButton>(window, "Command2"), {}, AccessibleTexts::JulianDescription);
    Describe(Control<QPushButton>(window, "Command3"), {}, AccessibleTexts::RefreshDescription);
    Describe(Control<QPushButton>(window, "Command4"), {}, AccessibleTexts::QuitDescription);

    // Decorations: a plain name instead of nothing, or of a row of dashes.
    Describe(Control<QWidget>(window, "Image1"), AccessibleTexts::Banner, {});
    Describe(Control<QWidget>(window, "Line1"), AccessibleTexts::Separator, {});
    Describe(Control<QWidget>(window, "Label9"), AccessibleTexts::Arrow, {});
}

void SetTextAnnounced(QLabel *label, const QString &text)
{
    if (label->text() != text) {
        label->setText(text);
        return;
    }
    if (text.isEmpty())
        return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
