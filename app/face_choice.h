// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Which face the program shows, decided from its arguments and environment alone, before any
// application object exists: the command line must never reach for a display.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The arguments as Qt reads them, without the program name (`argv[0]`).
QStringList ProgramArguments(int argc, char *argv[]);

// True when there are no arguments, or only the toolkit's own window options (-platform,
// -style, -reverse, ...) with their values: then the window opens.
bool IsWindowUse(const QStringList &arguments);

// The option that opens the window "Dater un acte" instead of the Easter window.
inline const QString DaterOption = QStringLiteral("--dater");

// The window "Dater un acte" asked for: "--dater", alone or followed by the text to read at once,
// among the toolkit's window options only. `text` is empty when none is given.
struct DaterRequest {
    bool asked = false;
    QString text;
};
DaterRequest DaterUse(const QStringList &arguments);

// True when the window has somewhere to go: a platform chosen by -platform or QT_QPA_PLATFORM,
// or an X11 or Wayland display named by -display or in the environment.
bool IsDisplayNamed(const QStringList &arguments);

// The program's arguments as the window hands them to the toolkit: `argv[0]`, then those after
// it, whose text ProgramArguments gave as `arguments`, in their bytes as given; each toolkit
// option given as "-name=value" becomes the two words "-name" "value", which is the form Qt
// reads ("-platform=offscreen" and "-display=:0" it would silently ignore).
std::vector<QByteArray> ToolkitArguments(char *argv[], const QStringList &arguments);
