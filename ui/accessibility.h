#pragma once

// How the main window presents itself to assistive tools. Qt already exposes most of it: labels
// by their text, buttons by their caption, the year box as an editable text. What is added
// here: the prompt label becomes the year box's buddy and names it without its trailing dots,
// the decorations get plain names, and every line a calculation writes is announced.

#include <QString>

class QLabel;
class QWidget;

// Gives the controls of `window` (found by their object names) their names, descriptions and
// the prompt's buddy.
void DescribeForAssistiveTools(QWidget *window);

// Shows `text` in `label` and announces it as the label's new name. QLabel announces a changed
// text itself; a line that a calculation writes again unchanged is announced here, so that a
// screen reader confirms every run. An empty line that stays empty says nothing.
void SetTextAnnounced(QLabel *label, const QString &text);
