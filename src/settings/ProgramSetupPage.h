#pragma once

// The pages of Program Setup, in their order. The main window opens it on
// "Preferences", the estimation window on "Carbon Footprint" and "Report
// Layout".
enum class ProgramSetupPage {
    Preferences,
    EfficiencySetup,
    CustomEfficiency,
    CarbonFootprint,
    ReportLayout,
};

inline constexpr int ProgramSetupPageCount = 5;
