// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QString>

class QWidget;

// Types the text into the widget as a keyboard would, one key press per character: any
// character, not only the Latin-1 ones that QTest::keyClicks can send.
void TypeText(QWidget *widget, const QString &text);
