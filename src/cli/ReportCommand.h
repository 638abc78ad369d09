#pragma once

#include "CliCommand.h"

// solvane-cli report FILE -o OUT [--format F] [--summary | --full] ...
int RunReportCommand(const CliArguments& arguments);
