#pragma once

#include "cli/CliCommand.h"

// solvane-cli mail FILE [--settings SETTINGS]
int RunMailCommand(const CliArguments& arguments);
