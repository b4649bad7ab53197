// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// How the main window presents itself to assistive tools. Qt already exposes most of it: labels
// by their text, buttons by their caption, the year box as an editable text. The window adds
// descriptions and plain names for its decorations (AccessibleTexts in texts.h); what is done here:
// the prompt label becomes the year box's buddy and names it without its trailing dots, and
// every line a calculation writes is announced.

#include <QString>

class QLabel;
class QLineEdit;

// Makes `prompt` the buddy of `yearBox`, and gives both the prompt's words as their name.
void LabelYearBox(QLabel *prompt, QLineEdit *yearBox);

// Shows `text` in `label` and announces it as the label's new name. QLabel announces a changed
// text itself; a line that a calculation writes again unchanged is announced here, so that a
// screen reader confirms every run. An empty line that stays empty says nothing.
void SetTextAnnounced(QLabel *label, const QString &text);
