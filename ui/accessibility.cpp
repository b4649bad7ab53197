// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

namespace
{

// The prompt as it is spoken: without the blanks around it and the dots that lead to the box.
QString SpokenPrompt(const QString &prompt)
{
    QString spoken = prompt.trimmed();
    while (spoken.endsWith(QLatin1Char('.')))
        spoken.chop(1);
    return spoken.trimmed();
}

} // namespace

void LabelYearBox(QLabel *prompt, QLineEdit *yearBox)
{
    prompt->setBuddy(yearBox);
    // Both read the prompt; neither reads the row of dots.
    const QString spoken = SpokenPrompt(prompt->text());
    prompt->setAccessibleName(spoken);
    yearBox->setAccessibleName(spoken);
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
