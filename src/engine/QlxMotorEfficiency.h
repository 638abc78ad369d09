#pragma once

// The efficiency in percent that the editor proposes for a motor of a given
// type (0 AC induction, any other value PM) and power in hp.
double DefaultMotorEfficiency(int motorType, double powerHp);
