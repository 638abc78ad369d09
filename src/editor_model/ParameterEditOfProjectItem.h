#pragma once

// The number edit of the estimation window in which the user gives the value
// of a project file's item, by the edit's parameter: a recovered project that
// a save refuses opens on it. 0 for an item chosen from a list, by a box or
// a button, or not given in the window at all.

#include "engine/QlxProgramParameterTable.h"
#include "project/ProjectFileKeys.h"

constexpr int ParameterEditOf(ProjectItem item) {
    switch (item) {
    case ProjectItem::InstallationCost:
        return PrmInstallationCost;
    case ProjectItem::DriveMotorEfficiency:
        return PrmDriveMotorEfficiency;
    case ProjectItem::DrivePrice:
        return PrmDrivePrice;
    case ProjectItem::MinimumHead:
        return PrmMinimumHead;
    case ProjectItem::FlowPercents:
        return PrmFirstFlowPercent;
    case ProjectItem::FlowTimes:
        return PrmFirstFlowTime;
    case ProjectItem::MotorEfficiency:
        return PrmMotorEfficiency;
    case ProjectItem::EfficiencyLostPerRewind:
        return PrmEfficiencyLostPerRewind;
    case ProjectItem::MotorFla:
        return PrmMotorFla;
    case ProjectItem::TimesRewound:
        return PrmTimesRewound;
    case ProjectItem::MotorPower:
        return PrmMotorPower;
    case ProjectItem::MotorPrice:
        return PrmRewindCost;
    case ProjectItem::MotorRpm:
        return PrmMotorRpm;
    case ProjectItem::NumberOfSystems:
        return PrmSystems;
    case ProjectItem::DaysPerWeek:
        return PrmDaysPerWeek;
    case ProjectItem::HoursPerDay:
        return PrmHoursPerDay;
    case ProjectItem::HoursPerYear:
        return PrmHoursPerYear;
    case ProjectItem::WeeksPerYear:
        return PrmWeeksPerYear;
    case ProjectItem::AlternateRate:
        return PrmAlternateRate;
    case ProjectItem::DemandCharge:
        return PrmDemandCharge;
    case ProjectItem::DemandRebate:
        return PrmDemandRebate;
    case ProjectItem::IncentiveRebate:
        return PrmUtilityRebate;
    case ProjectItem::MotorPowerRebate:
        return PrmMotorPowerRebate;
    case ProjectItem::UtilityRate:
        return PrmUtilityRate;
    case ProjectItem::StaticHead:
        return PrmStaticHead;
    default:
        return 0;
    }
}
