// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QByteArray>
#include <QString>

// The program's text goes out as UTF-8 with "\n" line ends, whatever the process locale, and
// each stream receives its whole text in one write.

// False when standard output refused the text (a full disk, a closed pipe, ...).
bool WriteStandardOutput(const QString &text);
// The same for bytes written as they are: a file with line ends of its own format.
bool WriteStandardOutput(const QByteArray &bytes);
void WriteStandardError(const QString &text);
