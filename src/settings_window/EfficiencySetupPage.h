#pragma once

#include "settings_window/ProgramSetupPageWidget.h"

// "Efficiency Setup" of Program Setup: the flow column and a panel of number
// edits for each curve, left to right; the drive has one edit for its whole
// curve.
class EfficiencySetupPage final : public ProgramSetupPageWidget {
public:
    explicit EfficiencySetupPage(ProgramSetupModel& model);
};
