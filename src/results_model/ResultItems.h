#pragma once

// The result items: the numbered result labels of the estimation window.
// Setting an item sets every label bound to it; the window finds its labels
// by objectName through the label table, the report reads the items by name.
//
// Each item keeps its number: a name read outside the program may have been
// derived from it. A "Total" is the value times the system's identical units
// (the column "All Systems of this Kind"); a "Project" item adds up every
// system of the project. The payback items are of the present flow control
// against the drive, for all identical units of the system.

#include <array>
#include <optional>
#include <string_view>

enum class ResultItem {
    AggregateSystemCount = 0,              // systems of the project of the chosen application type
    AggregateMotorPower = 1,               // their motor powers added up, with the power unit
    CatalogNumber = 2,                     // the drive's catalog number, or "N/A"
    Co2BasisNote = 3,                      // the sentence naming the CO2 source and its CO2 per kWh
    DriveInstallationCost = 4,             // what installing the drive costs
    DriveMotorEfficiency = 5,              // efficiency of a new motor bought with the drive
    DrivePrice = 6,                        // the drive's price
    MinimumHead = 7,                       // the pump's minimum head, with the pressure unit
    PresentCo2PerYear = 8,                 // CO2 a year, present flow control, one unit
    DriveCo2PerYear = 9,                   // CO2 a year, drive, one unit
    PresentCo2PerYearTotal = 10,           // CO2 a year, present flow control, all units
    ProjectPresentCo2PerYear = 11,         // CO2 a year, present flow controls, project
    DriveCo2PerYearTotal = 12,             // CO2 a year, drive, all units
    ProjectDriveCo2PerYear = 13,           // CO2 a year, drives, project
    PresentEnergyPerYear = 14,             // energy a year, present flow control, one unit
    DriveEnergyPerYear = 15,               // energy a year, drive, one unit
    PresentEnergyPerYearTotal = 16,        // energy a year, present flow control, all units
    ProjectPresentEnergyPerYear = 17,      // energy a year, present flow controls, project
    DriveEnergyPerYearTotal = 18,          // energy a year, drive, all units
    ProjectDriveEnergyPerYear = 19,        // energy a year, drives, project
    PaybackTime = 20,                      // payback time of the system, coloured
    ProjectPaybackTime = 21,               // payback time of the project, with its rebate, coloured
    Co2SavedPerYear = 22,                  // CO2 saved a year, one unit
    Co2SavedPerYearTotal = 23,             // CO2 saved a year, all units
    ProjectCo2SavedPerYear = 24,           // CO2 saved a year, project
    YearlySavings = 25,                    // money saved a year on energy and demand, one unit
    YearlySavingsTotal = 26,               // money saved a year on energy and demand, all units
    ProjectYearlySavings = 27,             // money saved a year on energy and demand, project
    EnergyCostSavedPerYear = 28,           // money saved a year on energy, one unit
    EnergyCostSavedPerYearTotal = 29,      // money saved a year on energy, all units
    EnergySavedPerYear = 30,               // energy saved a year, one unit
    EnergySavedPerYearTotal = 31,          // energy saved a year, all units
    ProjectEnergySavedPerYear = 32,        // energy saved a year, project
    DemandChargeSavedPerYear = 33,         // demand charges saved a year, one unit
    DemandChargeSavedPerYearTotal = 34,    // demand charges saved a year, all units
    FlowControlCaption = 35,               // "Flow Control:", empty when the system has none
    FlowControl = 36,                      // the present flow control's name
    MotorEfficiency = 37,                  // the motor's efficiency
    EfficiencyLostPerRewind = 38,          // efficiency lost with each rewind
    MotorFla = 39,                         // the motor's full-load current
    MotorTimesRewound = 40,                // how often the motor was rewound
    MotorPower = 41,                       // the motor's power, with the power unit
    MotorType = 42,                        // the motor's type
    RewindCost = 43,                       // what rewinding the motor costs
    MotorRpm = 44,                         // the motor's speed
    MotorVoltage = 45,                     // the motor's voltage
    NumberOfSystems = 46,                  // the system's identical units
    OperatingHoursPerYear = 47,            // hours run a year, one unit
    OperatingHoursPerYearTotal = 48,       // hours run a year, all units
    DaysPerWeek = 49,                      // days run a week
    HoursPerDayOrYearCaption = 50,         // "Hours per Day:" or "Hours per Year:"
    HoursPerDayOrYear = 51,                // the hours that caption names
    WeeksPerYear = 52,                     // weeks run a year
    PaybackModeNote = 53,                  // the sentence saying whether the payback is cumulative
    PaybackEquipmentCostFiveYears = 54,    // equipment cost (the drive's price), five years
    ProjectEquipmentCost = 55,             // equipment cost, project
    PaybackEquipmentCostYear1 = 56,        // equipment cost, year 1
    PaybackExpensesPerUnitYear1 = 57,      // equipment and installation cost, one unit, year 1
    PaybackExpensesFiveYears = 58,         // equipment and installation cost, five years
    PaybackExpensesYear1 = 59,             // equipment and installation cost, year 1
    ProjectExpenses = 60,                  // equipment and installation cost, project
    PaybackInstallationCostFiveYears = 61, // installation cost, five years
    ProjectInstallationCost = 62,          // installation cost, project
    PaybackInstallationCostYear1 = 63,     // installation cost, year 1
    PaybackNetCashFlowFiveYears = 64,      // savings and rebates less the costs, five years
    PaybackNetCashFlowYear1 = 65,          // the same, year 1 (cumulative when the payback is)
    PaybackNetCashFlowYear2 = 66,          // the same, year 2
    PaybackNetCashFlowYear3 = 67,          // the same, year 3
    PaybackNetCashFlowYear4 = 68,          // the same, year 4
    PaybackNetCashFlowYear5 = 69,          // the same, year 5
    PaybackEnergySavedFiveYears = 70,      // money saved on energy, five years
    PaybackEnergySavedYear1 = 71,          // money saved on energy, year 1
    ProjectEnergySavedYear1 = 72,          // money saved on energy, project, year 1
    PaybackEnergySavedYear2 = 73,          // money saved on energy, year 2
    PaybackEnergySavedYear3 = 74,          // money saved on energy, year 3
    PaybackEnergySavedYear4 = 75,          // money saved on energy, year 4
    PaybackEnergySavedYear5 = 76,          // money saved on energy, year 5
    PaybackDemandSavingsFiveYears = 77,    // demand charges saved, five years
    ProjectDemandSavingsFiveYears = 78,    // demand charges saved, project, five years
    PaybackDemandSavingsYear1 = 79,        // demand charges saved, year 1
    ProjectDemandSavingsYear1 = 80,        // demand charges saved, project, year 1
    PaybackDemandSavingsYear2 = 81,        // demand charges saved, year 2
    PaybackDemandSavingsYear3 = 82,        // demand charges saved, year 3
    PaybackDemandSavingsYear4 = 83,        // demand charges saved, year 4
    PaybackDemandSavingsYear5 = 84,        // demand charges saved, year 5
    PaybackUtilityRebatesFiveYears = 85,   // drive and demand-charge rebates, five years
    ProjectUtilityRebates = 86,            // the systems' rebates and the project's, five years
    PaybackUtilityRebatesYear1 = 87,       // drive and demand-charge rebates, year 1
    PaybackUtilityRebatesYear2 = 88,       // drive rebate, year 2 (shown when yearly)
    PaybackUtilityRebatesYear3 = 89,       // drive rebate, year 3 (shown when yearly)
    PaybackUtilityRebatesYear4 = 90,       // drive rebate, year 4 (shown when yearly)
    PaybackUtilityRebatesYear5 = 91,       // drive rebate, year 5 (shown when yearly)
    SystemIdentification = 92,             // the system's name and number
    SystemType = 93,                       // "Fan System", "Pump System", ...
    AlternateRate = 94,                    // the alternate (off-peak) utility rate
    DemandCharge = 95,                     // the demand charge per kW or kVA and month
    DemandRebate = 96,                     // the demand-charge rebate per kW or kVA
    UtilityRebate = 97,                    // the project's utility rebate, with its interval
    MotorPowerRebate = 98,                 // the drive's rebate, with its basis and interval
    UtilityRate = 99,                      // the utility rate per kWh
    WeightUnitsNote = 100,                 // "Weight Units: " and English or Metric
    StaticHeadCaption = 101,               // "Static Head:" of a pump, "Fixed Pressure:" of a fan
    StaticHead = 102,                      // the static head share, "% of design head" (pressure)
    CubeLawEnergySavedNote = 103,          // energy saved a year, all units, by the cube law
                                           // alone, and how much more that is; empty
                                           // without static head
    StaticHeadCaution = 104,               // the caution of a static head above 70 %, else empty
};

inline constexpr int ResultItemCount = 105;

constexpr int ResultItemNumber(ResultItem item) {
    return static_cast<int>(item);
}

constexpr bool IsResultItem(ResultItem item) {
    return ResultItemNumber(item) >= 0 && ResultItemNumber(item) < ResultItemCount;
}

// Up to three label names; unused places are null.
using ResultItemLabels = std::array<const char*, 3>;

// The labels of `item` (all null for a number out of range).
const ResultItemLabels& ResultItemLabelNames(ResultItem item);
// The item a label shows (its objectName, exactly), if any.
std::optional<ResultItem> ResultItemOfLabel(std::string_view labelName);
