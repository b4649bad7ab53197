// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The command line's face of the program: reads the arguments, computes the years and writes
// them in the chosen form. Needs no application object and no display.

#include <QStringList>

// `arguments` without the program name; returns the exit status.
int RunCommandLine(const QStringList &arguments);
