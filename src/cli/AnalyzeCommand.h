#pragma once

#include "cli/CliCommand.h"

// solvane-cli analyze FILE [--json] [--settings FILE]: calculates every
// system of a project file as the estimation window does and prints the
// results.
int RunAnalyzeCommand(const CliArguments& arguments);
