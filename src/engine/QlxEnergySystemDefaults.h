#pragma once

#include "engine/QlxEnergySystem.h"

// The flow-control value of "None (Across-the-Line)" for every application.
inline constexpr std::int32_t FlowControlNone = 4;

// The defaults of a new system: cleared, then one system, a one-time drive
// rebate per unit of motor power, the first flow-control method and the
// default duty cycle of the program parameters. Used for every project slot at
// start, for a slot freed by removing a system, and by the project file reader.
void ResetSystemToDefaults(TQlxEnergySystem& system);
