#pragma once

#include "cli/CliCommand.h"

// solvane-cli report FILE -o OUT [--format F] [--summary | --full] ...
int RunReportCommand(const CliArguments& arguments);
