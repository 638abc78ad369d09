#pragma once

#include "cli/CliCommand.h"

// solvane-cli dutycycle LOG [--column N|NAME] [--kind flow|speed|power]
// [--full-scale X] [--off PERCENT] [--json]: the duty cycle of logged readings.
int RunDutyCycleCommand(const CliArguments& arguments);
