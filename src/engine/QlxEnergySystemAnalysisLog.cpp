// The diagnostic log of one system: its settings, inputs and every result of
// the drive, the full-speed reference and the present method.

#include "engine/QlxDebugLog.h"
#include "engine/QlxEnergySystemAnalysis.h"

namespace {

// The cases worth checking by hand: the drive, full speed, the present method.
constexpr int LoggedCaseCount = 3;

using Analysis = TQlxEnergySystemAnalysis;
using PointGetter = double (Analysis::*)(int, int) const;
using CaseGetter = double (Analysis::*)(int) const;

// Pairs a label with a getter that takes a case and an index, so one table can drive the loops for
// flow points and for payback years alike.
struct NamedPointGetter {
    const char* name;
    PointGetter getter;
};

// Pairs a label with a getter that takes only a flow-control case.
struct NamedCaseGetter {
    const char* name;
    CaseGetter getter;
};

// Logs cases 1..LoggedCaseCount crossed with indices 1..indexCount, case by case, and tags each
// value with its name, case and index. Reading a getter may compute and cache the whole matrix
// behind it, so logging fills the cache as a side effect. With 10 flow points, each entry writes 3
// × 10 = 30 lines.
void LogPerCaseAndIndex(TQlxDebugLog& log, const Analysis& analysis, const NamedPointGetter& value,
                        int indexCount) {
    for (int c = 1; c <= LoggedCaseCount; ++c)
        for (int i = 1; i <= indexCount; ++i)
            log.LogValue((analysis.*value.getter)(c, i), value.name, c, i);
}

// Logs one value for each of the first LoggedCaseCount cases, tagged with its name and case
// number; cases above that are never written.
void LogPerCase(TQlxDebugLog& log, const Analysis& analysis, const NamedCaseGetter& value) {
    for (int c = 1; c <= LoggedCaseCount; ++c)
        log.LogValue((analysis.*value.getter)(c), value.name, c);
}

// Per-point results, logged in table order. Each getter pulls in what it depends on, so this order
// need not follow the order of computation.
constexpr NamedPointGetter PointValues[] = {
    {"FlowPercent_FlowTime", &Analysis::GetFlowPercent_FlowTime},
    {"FlowPercent_OperatingTimePerYear", &Analysis::GetFlowPercent_OperatingTimePerYear},
    {"FlowPercent_FlowPercent", &Analysis::GetFlowPercent_FlowPercent},
    {"FlowPercent_ShaftPower", &Analysis::GetFlowPercent_ShaftPower},
    {"FlowPercent_OperatingPowerRequired", &Analysis::GetFlowPercent_OperatingPowerRequired},
    {"FlowPercent_OperatingCostPerHour", &Analysis::GetFlowPercent_OperatingCostPerHour},
    {"FlowPercent_OperatingCostPerYear", &Analysis::GetFlowPercent_OperatingCostPerYear},
    {"FlowPercent_OperatingPowerPerYear", &Analysis::GetFlowPercent_OperatingPowerPerYear},
};

// Per-case results. SavedPowerRequiredMinimum is listed before the demand entries derived from it,
// but any order yields the same values because each getter requires its inputs.
constexpr NamedCaseGetter CaseValues[] = {
    {"FlowControl_OperatingCostPerYear", &Analysis::GetFlowControl_OperatingCostPerYear},
    {"FlowControl_OperatingPowerPerYear", &Analysis::GetFlowControl_OperatingPowerPerYear},
    {"FlowControl_SavedPowerRequiredMinimum", &Analysis::GetFlowControl_SavedPowerRequiredMinimum},
    {"FlowControl_SavedUtilityDemandChargePerYear",
     &Analysis::GetFlowControl_SavedUtilityDemandChargePerYear},
    {"FlowControl_EarnedUtilityDemandChargeRebate",
     &Analysis::GetFlowControl_EarnedUtilityDemandChargeRebate},
    {"FlowControl_SavedOperatingCostPerYear", &Analysis::GetFlowControl_SavedOperatingCostPerYear},
    {"FlowControl_SavedOperatingPowerPerYear",
     &Analysis::GetFlowControl_SavedOperatingPowerPerYear},
    {"FlowControl_SavedCostPerYear", &Analysis::GetFlowControl_SavedCostPerYear},
};

// Payback-year results. They are typed as point getters because the year getters share the (case,
// index) signature, and they are logged over PaybackYearCount indices. The two Total entries are
// the per-system values times Systems().
constexpr NamedPointGetter PaybackValues[] = {
    {"PaybackPerYear_SavedOperatingCost", &Analysis::GetPaybackPerYear_SavedOperatingCost},
    {"PaybackPerYear_SavedCost", &Analysis::GetPaybackPerYear_SavedCost},
    {"PaybackPerYear_EquipmentCost", &Analysis::GetPaybackPerYear_EquipmentCost},
    {"PaybackPerYear_InstallationCost", &Analysis::GetPaybackPerYear_InstallationCost},
    {"PaybackPerYear_SavedUtilityDemandCharge",
     &Analysis::GetPaybackPerYear_SavedUtilityDemandCharge},
    {"PaybackPerYear_UtilityRebate", &Analysis::GetPaybackPerYear_UtilityRebate},
    {"PaybackPerYear_Expenses", &Analysis::GetPaybackPerYear_Expenses},
    {"PaybackPerYear_Savings", &Analysis::GetPaybackPerYear_Savings},
    {"PaybackPerYear_Payback", &Analysis::GetPaybackPerYear_Payback},
    {"PaybackPerYear_PaybackTotal", &Analysis::GetPaybackPerYear_PaybackTotal},
    {"PaybackPerYear_CumulativePayback", &Analysis::GetPaybackPerYear_CumulativePayback},
    {"PaybackPerYear_CumulativePaybackTotal", &Analysis::GetPaybackPerYear_CumulativePaybackTotal},
};

// Writes the inputs under the record's field names. The utility entries (rates, demand charge and
// rebate, Kw_Kva) read the Applied_ values, so the log shows what the analysis calculated with,
// under the record's label.
void LogInputs(TQlxDebugLog& log, const Analysis& a) {
    log.LogValue(a.Applied_Alternate_Rate(), "Alternate_Rate");
    log.LogValue(a.Application_Type(), "Application_Type");
    log.LogValue(a.Days_PerWeek(), "Days_PerWeek");
    log.LogValue(a.Applied_Demand_Charge(), "Demand_Charge");
    log.LogValue(a.Applied_Demand_Rebate(), "Demand_Rebate");
    log.LogValue(a.Drive_MotorEfficiency(), "Drive_MotorEfficiency");
    log.LogValue(a.Drive_Sell_Price(), "Drive_Sell_Price");
    log.LogValue(a.Flow_Control(), "Flow_Control");
    log.LogValue(a.Flow_IsAcrossTheLine(), "Flow_IsAcrossTheLine");
    // Flow_Percent, Flow_Time and Peak_Select are each written as a run of FlowPercentCount
    // indexed lines.
    for (int p = 1; p <= FlowPercentCount; ++p)
        log.LogValue(a.Flow_Percent(p), "Flow_Percent", p);
    for (int p = 1; p <= FlowPercentCount; ++p)
        log.LogValue(a.Flow_Time(p), "Flow_Time", p);
    log.LogValue(a.Hours_PerDay(), "Hours_PerDay");
    log.LogValue(a.Hours_PerYear(), "Hours_PerYear");
    log.LogValue(a.HoursSelect(), "HoursSelect");
    log.LogValue(a.Installation_Cost(), "Installation_Cost");
    log.LogValue(a.Applied_Kw_Kva(), "Kw_Kva");
    log.LogValue(a.Motor_EfficiencyLostPerRewind(), "Motor_EfficiencyLostPerRewind");
    log.LogValue(a.Motor_NumberOfTimesRewound(), "Motor_NumberOfTimesRewound");
    log.LogValue(a.Motor_Price(), "Motor_Price");
    log.LogValue(a.Motor_Rpm(), "Motor_Rpm");
    log.LogValue(a.Mtr_Eff(), "Mtr_Eff");
    log.LogValue(a.Mtr_Hp(), "Mtr_Hp");
    log.LogValue(a.Mtr_Kw(), "Mtr_Kw");
    for (int p = 1; p <= FlowPercentCount; ++p)
        log.LogValue(a.Peak_Select(p), "Peak_Select", p);
    log.LogValue(a.Systems(), "Systems");
    log.LogValue(a.Utility_MotorPowerRebate(), "Utility_MotorPowerRebate");
    log.LogValue(a.Utility_MotorPowerRebateInterval(), "Utility_MotorPowerRebateInterval");
    log.LogValue(a.Utility_MotorPowerRebatePer(), "Utility_MotorPowerRebatePer");
    log.LogValue(a.Applied_Utility_Rate(), "Utility_Rate");
    log.LogValue(a.Weeks_PerYear(), "Weeks_PerYear");
}

} // namespace

// Builds a local log from AnalysisDebugLogSettings() and forwards to the overload, so each call
// writes into a log that lives only for that call.
void TQlxEnergySystemAnalysis::DebugLog() const {
    TQlxDebugLog log(AnalysisDebugLogSettings());
    DebugLog(log);
}

// Writes the settings, then efficiency, inputs and every result group, all between the two marker
// lines. Reading results through the public getters computes any matrix not yet cached.
void TQlxEnergySystemAnalysis::DebugLog(TQlxDebugLog& log) const {
    const TQlxEnergySystemAnalysisSettings& settings = Settings();
    log.LogValue("---sta---", "");
    log.LogValue(settings.Carbon_Foot_Print_Selection, "Carbon_Foot_Print_Selection");
    log.LogValue(settings.Cfp_Lbs, "Cfp_Lbs");
    log.LogValue(settings.Cfp_Lbs1, "Cfp_Lbs1");
    log.LogValue(settings.Cfp_Lbs2, "Cfp_Lbs2");
    log.LogValue(settings.Cfp_Lbs3, "Cfp_Lbs3");
    log.LogValue(settings.Kva_Conversion, "Kva_Conversion");
    // The cumulative-payback flag is logged under the label L3s rather than under its field name.
    log.LogValue(settings.PaybackPerYearCumulative, "L3s");
    log.LogValue(settings.Power_Kw_Selected, "Power_Kw_Selected");
    // Efficiency is read from the curve on every call, as it is not cached.
    LogPerCaseAndIndex(log, *this, {"FlowPercent_Efficiency", &Analysis::GetFlowPercent_Efficiency},
                       FlowPercentCount);
    LogInputs(log, *this);
    log.LogValue(OperatingTimePerYear(), "OperatingTimePerYear");
    for (const NamedPointGetter& value : PointValues)
        LogPerCaseAndIndex(log, *this, value, FlowPercentCount);
    for (const NamedCaseGetter& value : CaseValues)
        LogPerCase(log, *this, value);
    log.LogValue(EquipmentCost(), "EquipmentCost");
    log.LogValue(InstallationCost(), "InstallationCost");
    log.LogValue(UtilityMotorPowerRebate(), "UtilityMotorPowerRebate");
    for (const NamedPointGetter& value : PaybackValues)
        LogPerCaseAndIndex(log, *this, value, PaybackYearCount);
    // Reading payback time can compute saved cost and cumulative payback first, because
    // CalculatePaybackTime reads them through their getters.
    LogPerCase(log, *this, {"FlowControl_PaybackTime", &Analysis::GetFlowControl_PaybackTime});
    // This factor is what the yearly weights below multiply by the yearly energy.
    log.LogValue(Co2WeightPerPower(), "Co2WeightPerPower");
    LogPerCase(log, *this,
               {"FlowControl_Co2WeightPerYear", &Analysis::GetFlowControl_Co2WeightPerYear});
    LogPerCase(
        log, *this,
        {"FlowControl_SavedCo2WeightPerYear", &Analysis::GetFlowControl_SavedCo2WeightPerYear});
    log.LogValue("---stp---", "");
}
