#include "command_line.h"
#include "face_choice.h"
#include "window_module.h"

int main(int argc, char *argv[])
{
    // Chosen before any application object: the command line never connects to a display.
    const QStringList arguments = ProgramArguments(argc, argv);
    if (!IsWindowUse(arguments))
        return RunCommandLine(arguments);
    if (!IsDisplayNamed(arguments))
        return ReportNoDisplay();
    return RunWindow(argc, argv);
}
