// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QStringList>

// Loads the window's module, found from the executable's folder, and runs the window with the
// program's arguments (`argv`, whose text after the program name is `arguments`); returns its
// exit status, or the start failure's status with a French line on standard error when the
// module cannot be loaded.
int RunWindow(char *argv[], const QStringList &arguments);
