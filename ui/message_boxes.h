#pragma once

#include <QString>

class QWidget;

// The warning box: exclamation icon, "Annuler", "Réessayer", "Continuer" from left to right.
// Whichever button is pressed only closes it, so nothing is returned. Modal; returns once closed.
void ShowWarningBox(QWidget *owner, const QString &text, const QString &title);

// The plain box: no icon, one "OK" button, the program's title as caption.
void ShowPlainBox(QWidget *owner, const QString &text);
