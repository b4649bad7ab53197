// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "start_failures.h"

#include "program_output.h"

int ReportStartFailure(const QString &problem)
{
    ReportError(problem, UsagePointer::CommandLine);
    return ExitStatus::Failure;
}
