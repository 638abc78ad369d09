// The diagnostic log of the project: its incentive and the totals of the
// drive, the full-speed reference and the present methods.

#include "engine/QlxDebugLog.h"
#include "engine/QlxEnergyProjectAnalysis.h"

namespace {

constexpr int LoggedProjectCaseCount = 3;

using Project = TQlxEnergyProjectAnalysis;

struct NamedProjectCaseGetter {
    const char* name;
    double (Project::*getter)(int) const;
};

struct NamedProjectYearGetter {
    const char* name;
    double (Project::*getter)(int, int) const;
};

void LogProjectPerCase(TQlxDebugLog& log, const Project& project,
                       const NamedProjectCaseGetter& value) {
    for (int c = 1; c <= LoggedProjectCaseCount; ++c)
        log.LogValue((project.*value.getter)(c), value.name, c);
}

constexpr NamedProjectCaseGetter ProjectEnergyValues[] = {
    {"FlowControl_OperatingPowerPerYearTotal", &Project::GetFlowControl_OperatingPowerPerYearTotal},
    {"FlowControl_SavedOperatingPowerPerYearTotal",
     &Project::GetFlowControl_SavedOperatingPowerPerYearTotal},
    {"FlowControl_SavedCostPerYearTotal", &Project::GetFlowControl_SavedCostPerYearTotal},
};

constexpr NamedProjectYearGetter ProjectPaybackValues[] = {
    {"PaybackPerYear_SavedOperatingCostTotal", &Project::GetPaybackPerYear_SavedOperatingCostTotal},
    {"PaybackPerYear_SavedCostTotal", &Project::GetPaybackPerYear_SavedCostTotal},
    {"PaybackPerYear_SavedUtilityDemandChargeTotal",
     &Project::GetPaybackPerYear_SavedUtilityDemandChargeTotal},
    {"PaybackPerYear_EquipmentCostTotal", &Project::GetPaybackPerYear_EquipmentCostTotal},
    {"PaybackPerYear_InstallationCostTotal", &Project::GetPaybackPerYear_InstallationCostTotal},
    {"PaybackPerYear_UtilityIncentiveTotal", &Project::GetPaybackPerYear_UtilityIncentiveTotal},
    {"PaybackPerYear_UtilityRebateTotal", &Project::GetPaybackPerYear_UtilityRebateTotal},
    {"PaybackPerYear_PaybackTotal", &Project::GetPaybackPerYear_PaybackTotal},
    {"PaybackPerYear_CumulativePaybackTotal", &Project::GetPaybackPerYear_CumulativePaybackTotal},
};

constexpr NamedProjectCaseGetter ProjectResultValues[] = {
    {"FlowControl_SavedOperatingCostPerYearTotal",
     &Project::GetFlowControl_SavedOperatingCostPerYearTotal},
    {"FlowControl_PaybackTime", &Project::GetFlowControl_PaybackTime},
    {"FlowControl_Co2WeightPerYearTotal", &Project::GetFlowControl_Co2WeightPerYearTotal},
    {"FlowControl_SavedCo2WeightPerYearTotal", &Project::GetFlowControl_SavedCo2WeightPerYearTotal},
};

} // namespace

void TQlxEnergyProjectAnalysis::DebugLog() const {
    TQlxDebugLog log(AnalysisDebugLogSettings());
    DebugLog(log);
}

void TQlxEnergyProjectAnalysis::DebugLog(TQlxDebugLog& log) const {
    log.LogValue("---sta---", "");
    log.LogValue(std::int32_t{Utility_IncentiveRebateInterval()},
                 "Utility_IncentiveRebateInterval");
    log.LogValue(Utility_Rebate(), "Utility_Rebate");
    for (const NamedProjectCaseGetter& value : ProjectEnergyValues)
        LogProjectPerCase(log, *this, value);
    for (const NamedProjectYearGetter& value : ProjectPaybackValues)
        for (int c = 1; c <= LoggedProjectCaseCount; ++c)
            for (int y = 1; y <= PaybackYearCount; ++y)
                log.LogValue((this->*value.getter)(c, y), value.name, c, y);
    for (const NamedProjectCaseGetter& value : ProjectResultValues)
        LogProjectPerCase(log, *this, value);
    log.LogValue("---stp---", "");
}
