#pragma once

#include "cli/CliCommand.h"

// solvane-cli convert FILE -o OUT [--settings FILE]: opens a project file of
// any layout the program reads and writes it in the current layout.
int RunConvertCommand(const CliArguments& arguments);
