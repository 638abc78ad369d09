#pragma once

#include "cli/CliCommand.h"

// solvane-cli check FILE [--settings FILE]: opens a project file as the
// program's open command does and tells whether it loads.
int RunCheckCommand(const CliArguments& arguments);
