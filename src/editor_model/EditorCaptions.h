#pragma once

// The fixed captions of the estimation window in one table: the unit labels
// beside the input fields, the hours labels, the section titles, the texts of
// its lists and the captions of the overview. The window sets its labels from
// this table by objectName, and the result texts and the report take their
// captions from the same entries, so that screen and report always agree.

#include "engine/QlxEnergySystemDefaults.h"

#include <cstddef>
#include <cstdint>

struct EditorCaption {
    const char* objectName; // the label of the window that shows it
    const char* text;
};

namespace EditorCaptions {

// --- Unit labels beside the Step 3 fields -----------------------------------------------
inline constexpr EditorCaption MotorEfficiencyUnit{"lblStp3_EditSyst_MotrEffc_Unit", "%"};
inline constexpr EditorCaption DriveMotorEfficiencyUnit{"lblStp3_EditSyst_DrivMotrEffc_Unit", "%"};
inline constexpr EditorCaption EfficiencyLostPerRewindUnit{
    "lblStp3_EditSyst_MotrEffcLostPerRwnd_Unit", "%"};
inline constexpr EditorCaption MotorFlaUnit{"lblStp3_EditSyst_MotrFla_Unit", "A"};
inline constexpr EditorCaption HoursPerDayUnit{"lblStp3_EditSyst_HorsPerDay_Unit", "Hours"};
inline constexpr EditorCaption DaysPerWeekUnit{"lblStp3_EditSyst_DaysPerWeek_Unit", "Days"};
inline constexpr EditorCaption WeeksPerYearUnit{"lblStp3_EditSyst_WeekPerYear_Unit", "Weeks"};
inline constexpr EditorCaption HoursPerYearUnit{"lblStp3_EditSyst_HorsPerYear_Unit", "Hours"};
inline constexpr EditorCaption DutyCycleRowUnit{"lblStp3_EditSyst_FlowPerc_Unit", "%"};

// --- Labels and section titles of Step 3 ------------------------------------------------
inline constexpr EditorCaption HoursPerDayLabel{"lblStp3_EditSyst_HorsPerDay", "Hours per Day:"};
inline constexpr EditorCaption DaysPerWeekLabel{"lblStp3_EditSyst_DaysPerWeek", "Days per Week:"};
inline constexpr EditorCaption WeeksPerYearLabel{"lblStp3_EditSyst_WeekPerYear", "Weeks per Year:"};
inline constexpr EditorCaption HoursPerYearLabel{"lblStp3_EditSyst_HorsPerYear", "Hours per Year:"};
inline constexpr EditorCaption TotalHoursLabel{"lblStp3_ProjMgmt_TotlHors", "Total Hours:"};
inline constexpr EditorCaption FlowControlLabel{"lblStp3_EditSyst_FlowCtrl", "Flow Control:"};
inline constexpr EditorCaption DutyCycleTitle{"lblStp3_EditSyst_DutyCycl", "Duty Cycle"};
inline constexpr EditorCaption MotorDataTitle{"lblStp3_EditSyst_MotrData", "Motor Data"};
inline constexpr EditorCaption IncentiveTitle{"lblStp3_EditSyst_Incentive", "Incentive"};
inline constexpr EditorCaption HoursOfOperationTitle{"lblStp3_EditSyst_HorsOfOper",
                                                     "Hours of Operation"};
inline constexpr EditorCaption DriveDataTitle{"lblStp3_EditSyst_DrivData",
                                              "Variable Frequency Drive Data:"};
inline constexpr EditorCaption DriveSelectionTitle{"lblStp3_EditSyst_DrivSele",
                                                   "Variable Frequency Drive Selection:"};
inline constexpr EditorCaption OneTimeChoice{"rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime",
                                             "One-time"};
inline constexpr EditorCaption YearlyChoice{"rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly", "Yearly"};
inline constexpr EditorCaption ProjectOneTimeChoice{"Incentive01", "One-time"};
inline constexpr EditorCaption ProjectYearlyChoice{"Incentive02", "Yearly"};

// --- Step 2, "Utility Information" -------------------------------------------------------
inline constexpr EditorCaption UtilityNameLabel{"lblStp2_UtilName", "Utility:"};
inline constexpr EditorCaption AlternateRateLabel{"lblStp2_UtilAltrRate", "Alternate Rate:"};
inline constexpr EditorCaption ProjectRebateLabel{"lblStp2_UtilRebt", "Utility Rebate:"};
inline constexpr EditorCaption DemandChargeLabel{"lblStp2_UtilDmndChrg", "Demand Charge:"};
inline constexpr EditorCaption KvaKwLabel{"lblStp2_KvaKw", "Demand Charges and Rebates are per:"};
inline constexpr EditorCaption UtilityNameDescription{"lblStp2_UtilName_Desc",
                                                      "Name of the utility."};
inline constexpr EditorCaption UtilityRateDescription{
    "lblStp2_UtilRate_Desc", "Rate the utility company charges for your electricity."};
inline constexpr EditorCaption AlternateRateDescription{
    "lblStp2_UtilAltrRate_Desc",
    "Alternative rate, e.g, a \"night rate\", \"off-peak rate\", \"summer rate\", etc. When the "
    "utility charges a different rate at certain times of the day or year."};
inline constexpr EditorCaption ProjectRebateDescription{
    "lblStp2_UtilRebt_Desc",
    "Some utilities offer a one-time incentive for customers that install a drive system."};
inline constexpr EditorCaption DemandChargeDescription{
    "lblStp2_UtilDmndChrg_Desc",
    "In many industrial settings, the utility charges customers not only for the total amount of "
    "power used, but also for the maximum demand. (Average maximum power drawn over the billing "
    "period)."};
inline constexpr EditorCaption Disclaimer{
    "lblStp2_Disclaimer",
    "DISCLAIMER: Software to be used for estimation purposes only. The results of this estimation "
    "may not represent the actual installed system due to insufficient system data and / or "
    "limits of the estimating software."};
inline constexpr EditorCaption UtilityRestoreButton{"btnStp2_Restore", "&Restore"};

// --- Step 3, the system editor ----------------------------------------------------------
inline constexpr EditorCaption SystemEditorTitle{"lblStp3_EditSyst_Title", "System Information"};
inline constexpr EditorCaption SystemDataTitle{"lblStp3_EditSyst_SystData", "System Data"};
inline constexpr EditorCaption SystemNameLabel{"lblStp3_EditSyst_SystIden", "Name:"};
inline constexpr EditorCaption ApplicationTypeLabel{"lblStp3_EditSyst_AppType", "Type:"};
inline constexpr EditorCaption AutoSearchCaption{"AutoSearch", "Automatic catalog reference"};
inline constexpr EditorCaption BypassCaption{"Bypass_Option", "Bypass"};
// The motor type list has no caption on screen; this is what a screen reader says.
inline constexpr const char* MotorTypeAccessibleName = "Motor Type";
inline constexpr const char* MotorPowerRebateUnitAccessibleName = "Utility Incentive per";
inline constexpr const char* FlowPercentLabelAccessibleName = "Flow Label";

// The static head share under the flow control, captioned by application: a
// pump lifts to a height or holds a pressure, a fan holds a duct pressure.
inline constexpr EditorCaption StaticHeadPumpCaption{"lblStp3_EditSyst_StatHead",
                                                     "Static Head (% of design head):"};
inline constexpr EditorCaption StaticHeadFanCaption{"lblStp3_EditSyst_StatHead",
                                                    "Fixed Pressure (% of design pressure):"};
inline constexpr EditorCaption StaticHeadPumpHint{
    "A198", "The share of the design head the pump needs at any flow, to lift the water to a "
            "height or to hold a pressure: 0 to 95 %, 0 when the head is friction alone"};
inline constexpr EditorCaption StaticHeadFanHint{
    "A198", "The share of the design pressure the fan holds at any flow, such as a duct "
            "static-pressure set-point: 0 to 95 %, 0 when the pressure is friction alone"};
constexpr const EditorCaption& StaticHeadCaption(int applicationType) {
    return applicationType == ApplicationTypeFan ? StaticHeadFanCaption : StaticHeadPumpCaption;
}
constexpr const EditorCaption& StaticHeadHint(int applicationType) {
    return applicationType == ApplicationTypeFan ? StaticHeadFanHint : StaticHeadPumpHint;
}
// Where there is less room (the overview, the report, the command line): the
// caption and the value's unit.
constexpr const char* StaticHeadShortCaption(int applicationType) {
    return applicationType == ApplicationTypeFan ? "Fixed Pressure:" : "Static Head:";
}
constexpr const char* StaticHeadUnit(int applicationType) {
    return applicationType == ApplicationTypeFan ? "% of design pressure" : "% of design head";
}

// --- Step 3, hours of operation and duty cycle ------------------------------------------
inline constexpr EditorCaption DaysAndWeeksChoice{"YearSelect1", "1"};
inline constexpr EditorCaption YearlyHoursChoice{"YearSelect2", "2"};
inline constexpr EditorCaption FlowColumnTitle{"lblStp3_EditSyst_FlowPerc", "Flow"};
inline constexpr EditorCaption TimeColumnTitle{"lblStp3_EditSyst_FlowTime", "Time"};
inline constexpr EditorCaption AlternateColumnTitle{"lblStp3_EditSyst_Alt", "Alt."};
inline constexpr EditorCaption TotalSeparator{"lblStp3_EditSyst_TotlSepr", "______ +"};
inline constexpr EditorCaption WetBulbTitle{"lblStp3_EditSyst_WetBulbTemp", "Wet Bulb Temp. (F)"};
inline constexpr EditorCaption DutyCycleRestoreButton{"RestoreButton", "&Restore"};
inline constexpr EditorCaption DutyCycleGraphButton{"DutyCycleButton", "Graph"};
// The wet-bulb captions of rows 1 to 10 (lblStp3_EditSyst_WetBulbTemp1 ... 10).
inline constexpr const char* WetBulbRows[] = {"< 40",    "40 - 45", "46 - 50", "51 - 55", "56 - 60",
                                              "61 - 65", "66 - 70", "71 - 75", "76 - 80", "> 80"};
// The accessible names of a duty-cycle row's controls, followed by the row's flow.
inline constexpr const char* FlowRowAccessibleName = "Flow % of row";
inline constexpr const char* TimeRowAccessibleName = "Time % of row";
inline constexpr const char* AlternateRowAccessibleName = "Alternate rate of row";

// --- Hints (tool tips) by objectName ------------------------------------------------------
inline constexpr EditorCaption UtilityRestoreHint{"btnStp2_Restore",
                                                  "Restore default values for utility information"};
inline constexpr EditorCaption DutyCycleRestoreHint{
    "RestoreButton", "Restore default values for Duty Cycle percentages"};
inline constexpr EditorCaption DutyCycleGraphHint{"DutyCycleButton", "Enlarge duty cycle graph"};
inline constexpr EditorCaption DaysAndWeeksHint{"YearSelect1",
                                                "Enter operation time in hours, days and weeks"};
inline constexpr EditorCaption YearlyHoursHint{"YearSelect2",
                                               "Enter operation time in total yearly hours"};
inline constexpr EditorCaption Hints[] = {UtilityRestoreHint, DutyCycleRestoreHint,
                                          DutyCycleGraphHint, DaysAndWeeksHint, YearlyHoursHint};
inline constexpr const char* FlowRowHint = "Enter flow rate in percentage";
inline constexpr const char* TimeRowHint = "Enter duty cycle percentage, total 100%";
inline constexpr const char* AlternateRowHint = "Check to select off-peak/alternate rate";

// --- Captions of the "Main System Data" tab of the Step 3 overview ------------------------
inline constexpr EditorCaption CatalogNumberCaption{"lblStp3_ProjMgmt_CataNumb", "Catalog #:"};
inline constexpr EditorCaption InstallCostCaption{"lblStp3_ProjMgmt_DrivInstCost", "Install Cost:"};
inline constexpr EditorCaption MotorPowerCaption{"lblStp3_ProjMgmt_MotrPowr", "Power:"};
inline constexpr EditorCaption VoltageCaption{"lblStp3_ProjMgmt_MotrVltg", "Voltage:"};
inline constexpr EditorCaption FlaCaption{"lblStp3_ProjMgmt_MotrFla", "FLA:"};
inline constexpr EditorCaption RpmCaption{"lblStp3_ProjMgmt_MotrRpm", "RPM:"};
inline constexpr EditorCaption TimesRewoundCaption{"lblStp3_ProjMgmt_MotrNumbOfTimeRwnd",
                                                   "Times Rewound:"};
inline constexpr EditorCaption EfficiencyLostCaption{"lblStp3_ProjMgmt_MotrEffcLostPerRwnd",
                                                     "Eff. Lost/Rewind:"};
inline constexpr EditorCaption NumberOfSystemsCaption{"lblStp3_ProjMgmt_NumbOfSyst", "# Systems:"};
inline constexpr EditorCaption MinimumHeadCaption{"lblStp3_ProjMgmt_FlowMiniHead", "Minimum Head:"};
inline constexpr EditorCaption AlternateRateCaption{"lblStp3_ProjMgmt_UtilAltrRate",
                                                    "Alternate Rate:"};
inline constexpr EditorCaption DemandChargeCaption{"lblStp3_ProjMgmt_UtilDmndChrg",
                                                   "Demand Charge:"};
inline constexpr EditorCaption UtilityRebateCaption{"lblStp3_ProjMgmt_UtilInctRebt",
                                                    "Utility Rebate:"};

// --- Comparison captions of Step 4 ----------------------------------------------------------
inline constexpr EditorCaption DriveSystemCaption{"lblStp4_Over_DrivSyst", "VFD System:"};
inline constexpr EditorCaption PresentSystemCaption{"lblStp4_Over_PrsnSyst", "Present System:"};

// Every caption above, for the window to set its labels by objectName.
inline constexpr EditorCaption All[] = {
    MotorEfficiencyUnit,
    DriveMotorEfficiencyUnit,
    EfficiencyLostPerRewindUnit,
    MotorFlaUnit,
    HoursPerDayUnit,
    DaysPerWeekUnit,
    WeeksPerYearUnit,
    HoursPerYearUnit,
    DutyCycleRowUnit,
    HoursPerDayLabel,
    DaysPerWeekLabel,
    WeeksPerYearLabel,
    HoursPerYearLabel,
    TotalHoursLabel,
    FlowControlLabel,
    DutyCycleTitle,
    MotorDataTitle,
    IncentiveTitle,
    HoursOfOperationTitle,
    DriveDataTitle,
    DriveSelectionTitle,
    OneTimeChoice,
    YearlyChoice,
    ProjectOneTimeChoice,
    ProjectYearlyChoice,
    CatalogNumberCaption,
    InstallCostCaption,
    MotorPowerCaption,
    VoltageCaption,
    FlaCaption,
    RpmCaption,
    TimesRewoundCaption,
    EfficiencyLostCaption,
    NumberOfSystemsCaption,
    MinimumHeadCaption,
    AlternateRateCaption,
    DemandChargeCaption,
    UtilityRebateCaption,
    DriveSystemCaption,
    PresentSystemCaption,
    UtilityNameLabel,
    AlternateRateLabel,
    ProjectRebateLabel,
    DemandChargeLabel,
    KvaKwLabel,
    UtilityNameDescription,
    UtilityRateDescription,
    AlternateRateDescription,
    ProjectRebateDescription,
    DemandChargeDescription,
    Disclaimer,
    UtilityRestoreButton,
    SystemEditorTitle,
    SystemDataTitle,
    SystemNameLabel,
    ApplicationTypeLabel,
    AutoSearchCaption,
    BypassCaption,
    DaysAndWeeksChoice,
    YearlyHoursChoice,
    FlowColumnTitle,
    TimeColumnTitle,
    AlternateColumnTitle,
    TotalSeparator,
    WetBulbTitle,
    DutyCycleRestoreButton,
    DutyCycleGraphButton,
};

// --- List contents: each item carries the code the system record stores ----------------
struct ListItem {
    const char* text;
    std::int32_t code;
};

// AppType: the application types the editor offers.
inline constexpr ListItem ApplicationTypes[] = {{"Fan", ApplicationTypeFan},
                                                {"Pump", ApplicationTypePump}};
// The system type texts by application type 0, 1, 2 (GetSystemType).
inline constexpr const char* SystemTypes[] = {"Fan System", "Pump System", "Cooling Tower System"};

// FanFlowControl and PumpFlowControl; a null text stands for the name of
// custom curve 1 (code 2) or 2 (code 3), which Program Setup configures.
inline constexpr ListItem FanFlowControls[] = {{"None (Across-the-Line)", FlowControlNone},
                                               {"Inlet Vane", 0},
                                               {"Outlet Damper", 1},
                                               {nullptr, 2},
                                               {nullptr, 3}};
inline constexpr ListItem PumpFlowControls[] = {{"None (Across-the-Line)", FlowControlNone},
                                                {"Throttling Valve", 0},
                                                {nullptr, 2},
                                                {nullptr, 3}};
inline constexpr int CustomCurve1Code = 2;
// What a new project selects in both lists: "Inlet Vane" and "Throttling Valve".
inline constexpr int NewProjectFlowControlCode = 0;
// What GetSystemFlowControl says when the system's flow control has no item.
inline constexpr const char* UnknownFlowControl = "Bypass";

// VoltageClass and cbMotorType: the stored value is the position.
inline constexpr const char* Voltages[] = {"208", "240", "480"};
// The text at `position` of such a list; empty outside it.
template <std::size_t N> constexpr const char* TextAt(const char* const (&texts)[N], int position) {
    return position >= 0 && position < static_cast<int>(N) ? texts[position] : "";
}
inline constexpr const char* VoltageUnit = "V";
inline constexpr const char* MotorTypes[] = {"AC Induction Motor", "PM Motor"};
// KvaKw: the basis of demand charges and rebates, by position.
inline constexpr const char* DemandBases[] = {"kW", "kVA"};

// The texts of the rebate unit list: currency symbol, "/" and the power unit
// (code 0) or this text (code 1).
inline constexpr const char* PerSystemUnit = "system";

} // namespace EditorCaptions
