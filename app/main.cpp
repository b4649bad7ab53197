// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "command_line.h"
#include "face_choice.h"
#include "standard_streams.h"
#include "start_failures.h"
#include "window_module.h"

int main(int argc, char *argv[])
{
    // Before anything opens a file.
    ReopenClosedStandardStreams();
    // Chosen before any application object: the command line never connects to a display.
    const QStringList arguments = ProgramArguments(argc, argv);
    if (!IsWindowUse(arguments) && !DaterUse(arguments).asked)
        return RunCommandLine(arguments);
    if (!IsDisplayNamed(arguments))
        return ReportStartFailure(StartFailures::NoDisplay);
    return RunWindow(argv, arguments);
}
