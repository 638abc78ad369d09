#pragma once

#include "settings_window/ProgramSetupPageWidget.h"

// "Custom Efficiency" of Program Setup: for each custom control a panel with
// its title and the number edits of its curve.
class CustomEfficiencyPage final : public ProgramSetupPageWidget {
public:
    explicit CustomEfficiencyPage(ProgramSetupModel& model);
};
