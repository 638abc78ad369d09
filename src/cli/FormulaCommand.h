#pragma once

#include "cli/CliCommand.h"

// solvane-cli formula NAME [--metric] [--OPTION VALUE ...]: the result of one
// formula of the formula windows, as the window shows it.
int RunFormulaCommand(const CliArguments& arguments);
