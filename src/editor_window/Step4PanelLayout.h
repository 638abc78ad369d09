#pragma once

// Where Step 4 shows its result items: the groups of the project overview
// (pnlStp4_Over) and of the system calculation panel (pnlStp4_SystCalc), each
// a grid of rows with a caption and up to six result items (-1: an empty
// cell). The labels take their names from the result item table, so the
// window, the report and the tests agree on them.

#include <array>
#include <span>

struct Step4Row {
    const char* caption;
    std::array<int, 6> items;
    // The fixed sign label of the payback analysis ("-" costs, "+" savings), or null.
    const char* sign = nullptr;
};

struct Step4Group {
    const char* objectName;
    const char* title;
    std::span<const char* const> columns; // headers above the items; empty for none
    std::span<const Step4Row> rows;
};

namespace Step4Layout {

inline constexpr int None = -1;
inline constexpr const char* SingleAndTotal[] = {"Single System", "All Systems of this Kind"};
inline constexpr const char* PaybackYears[] = {"Year 1", "Year 2", "Year 3",
                                               "Year 4", "Year 5", "Total"};

// --- The project overview --------------------------------------------------------------------
inline constexpr Step4Row OverviewEnergy[] = {
    {"VFD System:", {19, None, None, None, None, None}},
    {"Present System:", {17, None, None, None, None, None}},
    {"Energy Saved:", {32, None, None, None, None, None}},
};
inline constexpr Step4Row OverviewCarbon[] = {
    {"VFD System:", {13, None, None, None, None, None}},
    {"Present System:", {11, None, None, None, None, None}},
    {"CO2 Savings:", {24, None, None, None, None, None}},
};
inline constexpr Step4Row OverviewCosts[] = {
    {"Yearly Energy Savings:", {27, None, None, None, None, None}},
    {"Total Equipment Cost:", {55, None, None, None, None, None}},
    {"Total Installation Cost:", {62, None, None, None, None, None}},
    {"Total Utility Rebates:", {86, None, None, None, None, None}},
    {"Total Demand Savings:", {78, None, None, None, None, None}},
    {"Estimated Payback Time:", {21, None, None, None, None, None}},
};
inline constexpr Step4Group Overview[] = {
    {"grpStp4_Over_EnrgUsag", "Energy Usage", {}, OverviewEnergy},
    {"grpStp4_Over_CarbFootPrnt", "Carbon Footprint", {}, OverviewCarbon},
    {"grpStp4_Over_ProjCostAndRebt", "Savings, Costs and Payback", {}, OverviewCosts},
};
// Below the groups: the carbon-dioxide sentence and the weight units.
inline constexpr int OverviewNotes[] = {3, 100};

// --- The system calculation panel ------------------------------------------------------------
inline constexpr Step4Row CalculationSystem[] = {
    {"System Identification:", {92, None, None, None, None, None}},
    {"Type:", {93, None, None, None, None, None}},
    {nullptr, {36, None, None, None, None, None}}, // caption: item 35
};
inline constexpr Step4Row CalculationOperating[] = {
    {"VFD System:", {15, 18, None, None, None, None}},
    {"Present System:", {14, 16, None, None, None, None}},
    {"Operating Hours:", {47, 48, None, None, None, None}},
};
inline constexpr Step4Row CalculationCarbon[] = {
    {"VFD System:", {9, 12, None, None, None, None}},
    {"Present System:", {8, 10, None, None, None, None}},
    {"CO2 Savings:", {22, 23, None, None, None, None}},
};
inline constexpr Step4Row CalculationSavings[] = {
    {"Energy Saved:", {30, 31, None, None, None, None}},
    {"Yearly Energy Savings:", {25, 26, None, None, None, None}},
    {"Estimated Payback Time:", {20, None, None, None, None, None}},
};
inline constexpr Step4Row CalculationPayback[] = {
    {"Equipment Cost:", {56, None, None, None, None, 54}, "-"},
    {"Installation Cost:", {63, None, None, None, None, 61}, "-"},
    {"Utility Rebates:", {87, 88, 89, 90, 91, 85}, "+"},
    {"Demand Savings:", {79, 81, 82, 83, 84, 77}, "+"},
    {"Energy Saved:", {71, 73, 74, 75, 76, 70}, "+"},
    {"Total:", {65, 66, 67, 68, 69, 64}},
};
inline constexpr Step4Group Calculation[] = {
    {"grpStp4_SystCalc_Syst", "System", {}, CalculationSystem},
    {"grpStp4_SystCalc_OprtInfo", "Operating Info", SingleAndTotal, CalculationOperating},
    {"grpStp4_SystCalc_CarbFootPrnt", "Carbon Footprint", SingleAndTotal, CalculationCarbon},
    {"grpStp4_SystCalc_EstmSavn", "Estimated Savings", SingleAndTotal, CalculationSavings},
    {"grpStp4_SystCalc_PaybAnly", "Five-Year Payback Analysis", PaybackYears, CalculationPayback},
};
// The yearly rebates of years 2 to 5 form the strip pnlStp4_SystCalc_UtilRebt.
inline constexpr int YearlyRebateStrip[] = {88, 89, 90, 91};
// The caption of the flow control line of the system group.
inline constexpr int FlowControlCaptionItem = 35;

// Items the window keeps in hidden labels: the report reads them.
inline constexpr int HiddenStores[] = {28, 29, 33, 34, 57, 58, 59, 60, 72, 80};

} // namespace Step4Layout
