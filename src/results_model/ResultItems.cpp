/*
 * Maps each result item to the objectNames of the labels that show it, in both directions. The
 * table holds one entry per item, in item-number order, and a compile-time check proves that
 * order, so looking up an item's labels is a direct index by its number. Looking up an item from a
 * label name goes the other way with a linear scan of every entry and every name place. Both
 * lookups read only constant data, so they need no setup and can be called in any order.
 */
#include "results_model/ResultItems.h"

namespace {

// Keeps the item beside its labels, even though the array position already implies it, so the
// order check can compare the two and the reverse lookup can return the item it found.
struct ResultItemEntry {
    ResultItem item;
    // An entry with fewer than three names leaves the remaining places null through aggregate
    // initialization; e.g. FlowControl fills places 0 and 1 and leaves place 2 null.
    ResultItemLabels labels;
};

// The labels of each result item, in the order of the items.
constexpr ResultItemEntry kResultItemLabels[ResultItemCount] = {
    {ResultItem::AggregateSystemCount, {"lblApplTypeAggr_NumbOfSyst_Valu"}},
    {ResultItem::AggregateMotorPower, {"lblApplTypeAggr_TotlPowr_Valu"}},
    {ResultItem::CatalogNumber, {"lblStp3_ProjMgmt_CataNumb_Valu"}},
    {ResultItem::Co2BasisNote, {"Co2LabelMain"}},
    {ResultItem::DriveInstallationCost, {"lblStp3_ProjMgmt_DrivInstCost_Valu"}},
    {ResultItem::DriveMotorEfficiency, {"lblStp3_ProjMgmt_DrivMotrEffc_Valu"}},
    {ResultItem::DrivePrice, {"lblStp3_ProjMgmt_DrivPric_Valu"}},
    {ResultItem::MinimumHead, {"lblStp3_ProjMgmt_FlowMiniHead_Valu"}},
    {ResultItem::PresentCo2PerYear, {"Present_Co2"}},
    {ResultItem::DriveCo2PerYear, {"Co2_System"}},
    {ResultItem::PresentCo2PerYearTotal, {"Tot_Present_Co2"}},
    {ResultItem::ProjectPresentCo2PerYear, {"Tot_Present_Co23"}},
    {ResultItem::DriveCo2PerYearTotal, {"Tot_Co2_System"}},
    {ResultItem::ProjectDriveCo2PerYear, {"Tot_Co2_System3"}},
    {ResultItem::PresentEnergyPerYear, {"Present_Kw"}},
    {ResultItem::DriveEnergyPerYear, {"Kw_System"}},
    {ResultItem::PresentEnergyPerYearTotal, {"Tot_Present_Kw"}},
    {ResultItem::ProjectPresentEnergyPerYear, {"Tot_Present_Kw3"}},
    {ResultItem::DriveEnergyPerYearTotal, {"Tot_Kw_System"}},
    {ResultItem::ProjectDriveEnergyPerYear, {"Tot_Kw_System3"}},
    {ResultItem::PaybackTime, {"PaybackLabel02"}},
    {ResultItem::ProjectPaybackTime, {"PaybackLabel023"}},
    {ResultItem::Co2SavedPerYear, {"Co2_Saved"}},
    {ResultItem::Co2SavedPerYearTotal, {"Tot_Co2_Saved"}},
    {ResultItem::ProjectCo2SavedPerYear, {"Tot_Co2_Saved3"}},
    {ResultItem::YearlySavings, {"Tot_Single"}},
    {ResultItem::YearlySavingsTotal, {"Tot_Multi"}},
    {ResultItem::ProjectYearlySavings, {"Tot_Multi3"}},
    {ResultItem::EnergyCostSavedPerYear, {"Energy_Saved"}},
    {ResultItem::EnergyCostSavedPerYearTotal, {"Tot_Energy_Saved"}},
    {ResultItem::EnergySavedPerYear, {"Kw_Saved"}},
    {ResultItem::EnergySavedPerYearTotal, {"Tot_Kw_Saved"}},
    {ResultItem::ProjectEnergySavedPerYear, {"Tot_Kw_Saved3"}},
    {ResultItem::DemandChargeSavedPerYear, {"Demand_Saved"}},
    {ResultItem::DemandChargeSavedPerYearTotal, {"Tot_Demand_Saved"}},
    {ResultItem::FlowControlCaption, {"FlowControlLabel2"}},
    {ResultItem::FlowControl, {"FlowType", "lblStp3_ProjMgmt_FlowType_Valu"}},
    {ResultItem::MotorEfficiency, {"lblStp3_ProjMgmt_MotrEffc_Valu"}},
    {ResultItem::EfficiencyLostPerRewind, {"lblStp3_ProjMgmt_MotrEffcLostPerRwnd_Valu"}},
    {ResultItem::MotorFla, {"lblStp3_ProjMgmt_MotrFla_Valu"}},
    {ResultItem::MotorTimesRewound, {"lblStp3_ProjMgmt_MotrNumbOfTimeRwnd_Valu"}},
    {ResultItem::MotorPower, {"lblStp3_ProjMgmt_MotrPowr_Valu"}},
    {ResultItem::MotorType, {"lblStp3_ProjMgmt_MotrType_Valu"}},
    {ResultItem::RewindCost, {"lblStp3_ProjMgmt_MotrPric_Valu"}},
    {ResultItem::MotorRpm, {"lblStp3_ProjMgmt_MotrRpm_Valu"}},
    {ResultItem::MotorVoltage, {"lblStp3_ProjMgmt_MotrVltg_Valu"}},
    {ResultItem::NumberOfSystems, {"lblStp3_ProjMgmt_NumbOfSyst_Valu"}},
    {ResultItem::OperatingHoursPerYear, {"Opr_Hours"}},
    {ResultItem::OperatingHoursPerYearTotal, {"Tot_Opr_Hours"}},
    {ResultItem::DaysPerWeek, {"lblStp3_ProjMgmt_DaysPerWeek_Valu"}},
    {ResultItem::HoursPerDayOrYearCaption, {"lblStp3_ProjMgmt_HorsPerDayOrYear"}},
    {ResultItem::HoursPerDayOrYear, {"lblStp3_ProjMgmt_HorsPerDayOrYear_Valu"}},
    {ResultItem::WeeksPerYear, {"lblStp3_ProjMgmt_WeekPerYear_Valu"}},
    {ResultItem::PaybackModeNote, {"CmLabel", "CmLabel2"}},
    {ResultItem::PaybackEquipmentCostFiveYears, {"Tot_Equipment_Cost_5Years"}},
    {ResultItem::ProjectEquipmentCost, {"Tot_Equipment_Cost3"}},
    {ResultItem::PaybackEquipmentCostYear1, {"Tot_Equipment_Cost"}},
    {ResultItem::PaybackExpensesPerUnitYear1, {"lblStp5_PaybPerYear_Expn_FlowCtrl_Year1"}},
    {ResultItem::PaybackExpensesFiveYears, {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum"}},
    {ResultItem::PaybackExpensesYear1, {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1"}},
    {ResultItem::ProjectExpenses, {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"}},
    {ResultItem::PaybackInstallationCostFiveYears, {"Tot_Install_Cost_5Years"}},
    {ResultItem::ProjectInstallationCost, {"Tot_Install_Cost3"}},
    {ResultItem::PaybackInstallationCostYear1, {"Tot_Install_Cost"}},
    {ResultItem::PaybackNetCashFlowFiveYears, {"Net_Cash_Flow_Total_5Year"}},
    {ResultItem::PaybackNetCashFlowYear1, {"Net_Cash_Flow_Year1"}},
    {ResultItem::PaybackNetCashFlowYear2, {"Net_Cash_Flow_Year2"}},
    {ResultItem::PaybackNetCashFlowYear3, {"Net_Cash_Flow_Year3"}},
    {ResultItem::PaybackNetCashFlowYear4, {"Net_Cash_Flow_Year4"}},
    {ResultItem::PaybackNetCashFlowYear5, {"Net_Cash_Flow_Year5"}},
    {ResultItem::PaybackEnergySavedFiveYears, {"Tot_Energy_Saved_After_5Years"}},
    {ResultItem::PaybackEnergySavedYear1, {"Tot_Energy_Saved_Year1"}},
    {ResultItem::ProjectEnergySavedYear1, {"Tot_Energy_Saved3"}},
    {ResultItem::PaybackEnergySavedYear2, {"Tot_Energy_Saved_Year2"}},
    {ResultItem::PaybackEnergySavedYear3, {"Tot_Energy_Saved_Year3"}},
    {ResultItem::PaybackEnergySavedYear4, {"Tot_Energy_Saved_Year4"}},
    {ResultItem::PaybackEnergySavedYear5, {"Tot_Energy_Saved_Year5"}},
    {ResultItem::PaybackDemandSavingsFiveYears,
     {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Totl"}},
    {ResultItem::ProjectDemandSavingsFiveYears,
     {"lblStp4_Over_ProjCostAndRebt_SavdUtilDmndChrgTotl_Valu"}},
    {ResultItem::PaybackDemandSavingsYear1, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer1"}},
    {ResultItem::ProjectDemandSavingsYear1, {"Tot_Demand_Saved3"}},
    {ResultItem::PaybackDemandSavingsYear2, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer2"}},
    {ResultItem::PaybackDemandSavingsYear3, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer3"}},
    {ResultItem::PaybackDemandSavingsYear4, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer4"}},
    {ResultItem::PaybackDemandSavingsYear5, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer5"}},
    {ResultItem::PaybackUtilityRebatesFiveYears, {"Tot_Util_Rebate_5Years"}},
    {ResultItem::ProjectUtilityRebates, {"Tot_Util_Rebate3"}},
    {ResultItem::PaybackUtilityRebatesYear1, {"Tot_Util_Rebate"}},
    {ResultItem::PaybackUtilityRebatesYear2, {"Tot_Util_Rebate_Year2"}},
    {ResultItem::PaybackUtilityRebatesYear3, {"Tot_Util_Rebate_Year3"}},
    {ResultItem::PaybackUtilityRebatesYear4, {"Tot_Util_Rebate_Year4"}},
    {ResultItem::PaybackUtilityRebatesYear5, {"Tot_Util_Rebate_Year5"}},
    {ResultItem::SystemIdentification, {"SystemIdLabel", "lblStp3_ProjMgmt_SystIden_Valu"}},
    {ResultItem::SystemType, {"SystemType", "lblStp3_ProjMgmt_ApplType_Valu"}},
    {ResultItem::AlternateRate, {"lblStp3_ProjMgmt_UtilAltrRate_Valu"}},
    {ResultItem::DemandCharge, {"lblStp3_ProjMgmt_UtilDmndChrg_Valu"}},
    {ResultItem::DemandRebate, {"lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu"}},
    {ResultItem::UtilityRebate, {"lblStp3_ProjMgmt_UtilInctRebt_Valu"}},
    {ResultItem::MotorPowerRebate, {"lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu"}},
    {ResultItem::UtilityRate, {"lblStp3_ProjMgmt_UtilRate_Valu"}},
    {ResultItem::WeightUnitsNote, {"WeightLabelMain"}},
    {ResultItem::StaticHeadCaption, {"lblStp3_ProjMgmt_StatHead"}},
    {ResultItem::StaticHead, {"lblStp3_ProjMgmt_StatHead_Valu"}},
    {ResultItem::CubeLawEnergySavedNote,
     {"lblStp4_SystCalc_CubeLawKwSaved", "lblStp4_Over_CubeLawKwSaved"}},
    {ResultItem::StaticHeadCaution,
     {"lblStp4_SystCalc_StatHeadCaution", "lblStp4_Over_StatHeadCaution"}},
};

// Evaluated by the compiler, not at run time. If two entries were swapped, e.g. FlowControlCaption
// and FlowControl, position 35 would hold item 36 and the build would fail. A trailing entry left
// out would be value-initialized to item number 0, which fails at its position; more initializers
// than ResultItemCount would not compile at all.
constexpr bool TableFollowsTheItems() {
    // The array is declared with exactly ResultItemCount entries, so n covers positions 0 to 104,
    // each entry once.
    for (int n = 0; n < ResultItemCount; ++n)
        if (ResultItemNumber(kResultItemLabels[n].item) != n)
            return false;
    return true;
}
// ResultItemLabelNames relies on this order when it indexes the table by item number; without the
// check, a misplaced entry would silently give an item another item's labels.
static_assert(TableFollowsTheItems(), "kResultItemLabels is in the order of ResultItem");

} // namespace

// Returns a reference into static storage, so callers may keep it for the program's lifetime. A
// value cast from a number outside 0 to 104 (e.g. 105) gets the all-null array instead of indexing
// past the table.
const ResultItemLabels& ResultItemLabelNames(ResultItem item) {
    // Static so the returned reference stays valid after the call; its three places are all null.
    static constexpr ResultItemLabels none{};
    return IsResultItem(item) ? kResultItemLabels[ResultItemNumber(item)].labels : none;
}

// Scans every entry and every name place in table order and returns the first exact,
// case-sensitive match. Uniqueness of names is not checked, so a name listed under two items would
// always resolve to the earlier one. For example, "CmLabel2" finds PaybackModeNote in its second
// place, and "FlowType" finds FlowControl.
std::optional<ResultItem> ResultItemOfLabel(std::string_view labelName) {
    // At most 105 entries times three places are compared per call, so a caller looking up many
    // labels pays that cost each time.
    for (const ResultItemEntry& entry : kResultItemLabels)
        for (const char* name : entry.labels)
            if (name != nullptr && labelName == name)
                return entry.item;
    // Reached when no place of any entry equals the name, including any name that differs only in
    // letter case.
    return std::nullopt;
}
