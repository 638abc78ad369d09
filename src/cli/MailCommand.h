#pragma once

#include "CliCommand.h"

// solvane-cli mail FILE [--settings SETTINGS]
int RunMailCommand(const CliArguments& arguments);
