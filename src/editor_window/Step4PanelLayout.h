#pragma once

// Where Step 4 shows its result items: the groups of the project overview
// (pnlStp4_Over) and of the system calculation panel (pnlStp4_SystCalc), each
// a grid of rows with a caption and up to six result items (None: an empty
// cell). The labels take their names from the result item table, so the
// window, the report and the tests agree on them.

#include "results_model/ResultItems.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

struct Step4Row {
    const char* caption;
    std::array<std::optional<ResultItem>, 6> items;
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

using Item = ResultItem;
inline constexpr std::nullopt_t None = std::nullopt;
inline constexpr const char* SingleAndTotal[] = {"Single System", "All Systems of this Kind"};
inline constexpr const char* PaybackYears[] = {"Year 1", "Year 2", "Year 3",
                                               "Year 4", "Year 5", "Total"};

// --- The project overview --------------------------------------------------------------------
inline constexpr Step4Row OverviewEnergy[] = {
    {"VFD System:", {Item::ProjectDriveEnergyPerYear}},
    {"Present System:", {Item::ProjectPresentEnergyPerYear}},
    {"Energy Saved:", {Item::ProjectEnergySavedPerYear}},
};
inline constexpr Step4Row OverviewCarbon[] = {
    {"VFD System:", {Item::ProjectDriveCo2PerYear}},
    {"Present System:", {Item::ProjectPresentCo2PerYear}},
    {"CO2 Savings:", {Item::ProjectCo2SavedPerYear}},
};
inline constexpr Step4Row OverviewCosts[] = {
    {"Yearly Energy Savings:", {Item::ProjectYearlySavings}},
    {"Total Equipment Cost:", {Item::ProjectEquipmentCost}},
    {"Total Installation Cost:", {Item::ProjectInstallationCost}},
    {"Total Utility Rebates:", {Item::ProjectUtilityRebates}},
    {"Total Demand Savings:", {Item::ProjectDemandSavingsFiveYears}},
    {"Estimated Payback Time:", {Item::ProjectPaybackTime}},
};
inline constexpr Step4Group Overview[] = {
    {"grpStp4_Over_EnrgUsag", "Energy Usage", {}, OverviewEnergy},
    {"grpStp4_Over_CarbFootPrnt", "Carbon Footprint", {}, OverviewCarbon},
    {"grpStp4_Over_ProjCostAndRebt", "Savings, Costs and Payback", {}, OverviewCosts},
};
// Below the groups: the carbon-dioxide sentence and the weight units.
inline constexpr Item OverviewNotes[] = {Item::Co2BasisNote, Item::WeightUnitsNote};

// --- The system calculation panel ------------------------------------------------------------
inline constexpr Step4Row CalculationSystem[] = {
    {"System Identification:", {Item::SystemIdentification}},
    {"Type:", {Item::SystemType}},
    {nullptr, {Item::FlowControl}}, // caption: FlowControlCaptionItem
};
inline constexpr Step4Row CalculationOperating[] = {
    {"VFD System:", {Item::DriveEnergyPerYear, Item::DriveEnergyPerYearTotal}},
    {"Present System:", {Item::PresentEnergyPerYear, Item::PresentEnergyPerYearTotal}},
    {"Operating Hours:", {Item::OperatingHoursPerYear, Item::OperatingHoursPerYearTotal}},
};
inline constexpr Step4Row CalculationCarbon[] = {
    {"VFD System:", {Item::DriveCo2PerYear, Item::DriveCo2PerYearTotal}},
    {"Present System:", {Item::PresentCo2PerYear, Item::PresentCo2PerYearTotal}},
    {"CO2 Savings:", {Item::Co2SavedPerYear, Item::Co2SavedPerYearTotal}},
};
inline constexpr Step4Row CalculationSavings[] = {
    {"Energy Saved:", {Item::EnergySavedPerYear, Item::EnergySavedPerYearTotal}},
    {"Yearly Energy Savings:", {Item::YearlySavings, Item::YearlySavingsTotal}},
    {"Estimated Payback Time:", {Item::PaybackTime}},
};
inline constexpr Step4Row CalculationPayback[] = {
    {"Equipment Cost:",
     {Item::PaybackEquipmentCostYear1, None, None, None, None, Item::PaybackEquipmentCostFiveYears},
     "-"},
    {"Installation Cost:",
     {Item::PaybackInstallationCostYear1, None, None, None, None,
      Item::PaybackInstallationCostFiveYears},
     "-"},
    {"Utility Rebates:",
     {Item::PaybackUtilityRebatesYear1, Item::PaybackUtilityRebatesYear2,
      Item::PaybackUtilityRebatesYear3, Item::PaybackUtilityRebatesYear4,
      Item::PaybackUtilityRebatesYear5, Item::PaybackUtilityRebatesFiveYears},
     "+"},
    {"Demand Savings:",
     {Item::PaybackDemandSavingsYear1, Item::PaybackDemandSavingsYear2,
      Item::PaybackDemandSavingsYear3, Item::PaybackDemandSavingsYear4,
      Item::PaybackDemandSavingsYear5, Item::PaybackDemandSavingsFiveYears},
     "+"},
    {"Energy Saved:",
     {Item::PaybackEnergySavedYear1, Item::PaybackEnergySavedYear2, Item::PaybackEnergySavedYear3,
      Item::PaybackEnergySavedYear4, Item::PaybackEnergySavedYear5,
      Item::PaybackEnergySavedFiveYears},
     "+"},
    {"Total:",
     {Item::PaybackNetCashFlowYear1, Item::PaybackNetCashFlowYear2, Item::PaybackNetCashFlowYear3,
      Item::PaybackNetCashFlowYear4, Item::PaybackNetCashFlowYear5,
      Item::PaybackNetCashFlowFiveYears}},
};
inline constexpr Step4Group Calculation[] = {
    {"grpStp4_SystCalc_Syst", "System", {}, CalculationSystem},
    {"grpStp4_SystCalc_OprtInfo", "Operating Info", SingleAndTotal, CalculationOperating},
    {"grpStp4_SystCalc_CarbFootPrnt", "Carbon Footprint", SingleAndTotal, CalculationCarbon},
    {"grpStp4_SystCalc_EstmSavn", "Estimated Savings", SingleAndTotal, CalculationSavings},
    {"grpStp4_SystCalc_PaybAnly", "Five-Year Payback Analysis", PaybackYears, CalculationPayback},
};
// The yearly rebates of years 2 to 5 form the strip pnlStp4_SystCalc_UtilRebt.
inline constexpr Item YearlyRebateStrip[] = {
    Item::PaybackUtilityRebatesYear2, Item::PaybackUtilityRebatesYear3,
    Item::PaybackUtilityRebatesYear4, Item::PaybackUtilityRebatesYear5};
// Under the results of a system with static head (empty without): what the
// cube law alone would have claimed and the caution above 70 %. The system
// calculation shows them, and the overview of a single-system project in
// their second label.
inline constexpr Item StaticHeadNotes[] = {Item::CubeLawEnergySavedNote, Item::StaticHeadCaution};
inline constexpr std::size_t OverviewNotePlace = 1;
// The caption of the flow control line of the system group.
inline constexpr Item FlowControlCaptionItem = Item::FlowControlCaption;

// Items the window keeps in hidden labels: the report reads them.
inline constexpr Item HiddenStores[] = {
    Item::EnergyCostSavedPerYear,      Item::EnergyCostSavedPerYearTotal,
    Item::DemandChargeSavedPerYear,    Item::DemandChargeSavedPerYearTotal,
    Item::PaybackExpensesPerUnitYear1, Item::PaybackExpensesFiveYears,
    Item::PaybackExpensesYear1,        Item::ProjectExpenses,
    Item::ProjectEnergySavedYear1,     Item::ProjectDemandSavingsYear1};

} // namespace Step4Layout
