/*
 * Marks that name each cached result matrix of a system analysis, plus the count of marks. The
 * enumerators take the default values 0, 1, 2 and so on, in the order listed, so the count below
 * can be read off the last one.
 */
#pragma once

// One mark per cached result matrix of a system analysis.
enum class TQlxEnergySystemAnalysisValue {
    savOperatingTimePerYear,
    savFlowPercent_FlowTime,
    savFlowPercent_OperatingTimePerYear,
    savFlowPercent_FlowPercent,
    savFlowPercent_ShaftPower,
    savFlowPercent_OperatingPowerRequired,
    savFlowPercent_OperatingCostPerHour,
    savFlowPercent_OperatingCostPerYear,
    savFlowPercent_OperatingPowerPerYear,
    savFlowControl_OperatingCostPerYear,
    savFlowControl_OperatingPowerPerYear,
    savFlowControl_SavedPowerRequiredMinimum,
    savFlowControl_SavedUtilityDemandChargePerYear,
    savFlowControl_EarnedUtilityDemandChargeRebate,
    savFlowControl_SavedOperatingCostPerYear,
    savFlowControl_SavedOperatingPowerPerYear,
    savFlowControl_SavedCostPerYear,
    savEquipmentCost,
    savInstallationCost,
    savUtilityMotorPowerRebate,
    savPaybackPerYear_SavedOperatingCost,
    savPaybackPerYear_EquipmentCost,
    savPaybackPerYear_InstallationCost,
    savPaybackPerYear_SavedUtilityDemandCharge,
    savPaybackPerYear_UtilityRebate,
    savPaybackPerYear_Expenses,
    savPaybackPerYear_Savings,
    savPaybackPerYear_Payback,
    savFlowControl_PaybackTime,
    savCo2WeightPerPower,
    savFlowControl_Co2WeightPerYear,
    savFlowControl_SavedCo2WeightPerYear,
    savFlowPercent_Co2WeightPerYear,
    savFlowPercent_SavedOperatingPowerPerYear,
    savPaybackPerYear_SavedCost,
    savPaybackPerYear_CumulativePayback,
};

// The last mark plus one is the count only while the cumulative payback mark stays last and no
// enumerator is given an explicit value; a mark added after it must take its place in this
// expression.
inline constexpr int EnergySystemAnalysisValueCount =
    static_cast<int>(TQlxEnergySystemAnalysisValue::savPaybackPerYear_CumulativePayback) + 1;
