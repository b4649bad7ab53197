// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The command line's face of the program: reads the arguments, computes the years and writes
// them in the chosen form. Needs no application object and no display.

#include <QStringList>

// Exit statuses of the command line.
namespace ExitStatus
{
inline constexpr int Success = 0;
// A year was refused, or the output could not be written.
inline constexpr int Failure = 1;
inline constexpr int UsageError = 2;
} // namespace ExitStatus

// `arguments` without the program name; returns the exit status.
int RunCommandLine(const QStringList &arguments);
