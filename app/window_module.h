#pragma once

// Loads the window's module from the executable's own folder and runs the window; returns its
// exit status, or 1 with a French line on standard error when the module cannot be loaded.
int RunWindow(int &argc, char **argv);
