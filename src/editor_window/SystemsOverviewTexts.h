#pragma once

// The fixed texts of the project overview of a multi-system project: the
// Step 3 panel pnlStp3_ProjMgmt with its buttons, the tabs of tpcSystems and
// the rows of "Main System Data", the button bar while the editor defines or
// updates a system, and the "Defined Systems" block of Step 4. The window is
// built from these tables.

#include "editor_window/EstimationWindowTexts.h"
#include "engine/QlxProgramParameterTable.h"
#include "results_model/ResultItems.h"

#include <array>
#include <optional>
#include <span>

namespace SystemsOverviewTexts {

inline constexpr const char* Title = "Project Overview";
inline constexpr const char* CounterCaption =
    "Number of systems currently defined in this project:";

// The overview's buttons, in their order.
inline constexpr EstimationButtonText EditSystem{"btnStp3_ProjMgmt_EditSyst", "&Edit System",
                                                 "Edit system"};
inline constexpr EstimationButtonText RemoveSystem{"btnStp3_ProjMgmt_RemvSyst", "&Remove System",
                                                   "Remove a system from the active project"};
inline constexpr EstimationButtonText AddSystem{"btnStp3_ProjMgmt_AddSyst", "&Add System",
                                                "Add a new system to the active project"};
inline constexpr EstimationButtonText SystemCalculation{
    "btnStp3_ProjMgmt_SystCalc", "&System Calculation", "Show system calculations"};
inline constexpr EstimationButtonText Print{"btnStp3_ProjMgmt_Prnt", "Print",
                                            "Print Project Report"};
inline constexpr EstimationButtonText CustomerInformation{"btnStp3_ProjMgmt_CustInfo",
                                                          "Customer Information", "Go to Step 1"};

// The tabs of tpcSystems, in the order of SystemsOverviewModel::Tab; the
// aggregates' caption is the category's name.
struct OverviewTab {
    const char* objectName;
    const char* caption;
};
inline constexpr std::array<OverviewTab, 4> Tabs = {{
    {"ttsNavigation", "Navigation"},
    {"ttsApplTypeAggr", ""},
    {"ttsMainSystemData", "Main System Data"},
    {"ttsDutyCycleData", "Duty Cycle Data"},
}};

// The navigation help: a title and its lines.
struct HelpParagraph {
    const char* title;
    std::array<const char*, 2> lines; // a null line is none
};
inline constexpr const char* NavigationHelpTitle = "Navigation Help";
inline constexpr HelpParagraph NavigationHelp[] = {
    {"How to add a system to the current project:",
     {"Click on the 'Add System' button.",
      "Use the alternate mouse button to click on any of the project categories and then "
      "select 'Add System'."}},
    {"How to modify an existing system:",
     {"Select a system and then click on the 'Edit System' button.",
      "Use the alternate mouse button on any of the defined systems and then select 'Edit "
      "System'."}},
    {"How to modify the name of an existing system:",
     {"Select a system and then click on the 'Edit System' button and change 'Name'.", nullptr}},
    {"How to remove a system from your project:",
     {"Select a system and then click on the 'Remove System' button.",
      "Use the alternate mouse button on any of the defined systems and then select 'Remove "
      "System'."}},
    {"How to change the project name:", {"Go to Step 1 and change 'Project'.", nullptr}},
};

// The aggregates of a category.
inline constexpr const char* AggregatesTitle = "Information";
inline constexpr const char* AggregatesCountCaption = "Number of Systems:";
inline constexpr const char* AggregatesPowerCaption = "Total Power:";

// A row of "Main System Data": its caption label (the text, or the title of
// parameter `parameter` with ":" when the text is null, or the text of
// result item `captionItem` when there is one) and the result item it shows.
struct SummaryRow {
    const char* captionName;
    const char* caption;
    int parameter;
    ResultItem item;
    std::optional<ResultItem> captionItem = std::nullopt;
};
struct SummarySection {
    const char* titleName;
    const char* title;
    std::span<const SummaryRow> rows;
    int column; // 0 left, 1 right (above the duty cycle)
};

inline constexpr SummaryRow SystemRows[] = {
    {"lblStp3_ProjMgmt_SystIden", "Name:", 0, ResultItem::SystemIdentification},
    {"lblStp3_ProjMgmt_ApplType", "Type:", 0, ResultItem::SystemType},
    {"lblStp3_ProjMgmt_FlowType", "Flow Control:", 0, ResultItem::FlowControl},
    {"lblStp3_ProjMgmt_StatHead", nullptr, 0, ResultItem::StaticHead,
     ResultItem::StaticHeadCaption},
    {"lblStp3_ProjMgmt_NumbOfSyst", "# Systems:", 0, ResultItem::NumberOfSystems},
};
inline constexpr SummaryRow MotorRows[] = {
    {"lblStp3_ProjMgmt_MotrPowr", "Power:", 0, ResultItem::MotorPower},
    {"lblStp3_ProjMgmt_MotrEffc", nullptr, PrmMotorEfficiency, ResultItem::MotorEfficiency},
    {"lblStp3_ProjMgmt_MotrType", "Motor Type:", 0, ResultItem::MotorType},
    {"lblStp3_ProjMgmt_MotrVltg", "Voltage:", 0, ResultItem::MotorVoltage},
};
inline constexpr SummaryRow DriveRows[] = {
    {"lblStp3_ProjMgmt_DrivPric", nullptr, PrmDrivePrice, ResultItem::DrivePrice},
    {"lblStp3_ProjMgmt_DrivInstCost", "Install Cost:", 0, ResultItem::DriveInstallationCost},
};
inline constexpr SummaryRow HoursRows[] = {
    {"lblStp3_ProjMgmt_HorsPerDayOrYear", nullptr, 0, ResultItem::HoursPerDayOrYear,
     ResultItem::HoursPerDayOrYearCaption},
    {"lblStp3_ProjMgmt_DaysPerWeek", "Days per Week:", 0, ResultItem::DaysPerWeek},
    {"lblStp3_ProjMgmt_WeekPerYear", "Weeks per Year:", 0, ResultItem::WeeksPerYear},
};
inline constexpr SummaryRow IncentiveRows[] = {
    {"lblStp3_ProjMgmt_UtilMotrPowrRebt", nullptr, PrmMotorPowerRebate,
     ResultItem::MotorPowerRebate},
};
inline constexpr SummaryRow UtilityRows[] = {
    {"lblStp3_ProjMgmt_UtilRate", nullptr, PrmUtilityRate, ResultItem::UtilityRate},
    {"lblStp3_ProjMgmt_UtilAltrRate", "Alternate Rate:", 0, ResultItem::AlternateRate},
    {"lblStp3_ProjMgmt_UtilInctRebt", "Utility Rebate:", 0, ResultItem::UtilityRebate},
    {"lblStp3_ProjMgmt_UtilDmndChrg", "Demand Charge:", 0, ResultItem::DemandCharge},
};
inline constexpr SummarySection SummarySections[] = {
    {"lblStp3_ProjMgmt_SystData", "System Data", SystemRows, 0},
    {"lblStp3_ProjMgmt_MotrData", "Motor Data", MotorRows, 0},
    {"lblStp3_ProjMgmt_DrivData", "Variable Frequency Drive Data:", DriveRows, 0},
    {"lblStp3_ProjMgmt_HorsOfOper", "Hours of Operation", HoursRows, 1},
    {"lblStp3_ProjMgmt_Incentive", "Incentive", IncentiveRows, 0},
    {"lblStp3_ProjMgmt_Util", "Utility", UtilityRows, 1},
};
// The rows that come and go with the system: the flow control (not for a
// cooling tower), days and weeks (not with yearly hours).
inline constexpr const char* FlowControlRow = "lblStp3_ProjMgmt_FlowType";
inline constexpr const char* DaysAndWeeksRows[] = {"lblStp3_ProjMgmt_DaysPerWeek",
                                                   "lblStp3_ProjMgmt_WeekPerYear"};

// The duty cycle section: the column titles above the ten rows.
inline constexpr const char* DutyCycleTitle = "Duty Cycle";
inline constexpr const char* DutyCycleColumns[] = {"Flow", "Label", "Time", "Rate"};

// --- The button bar while the editor is open --------------------------------------------------
inline constexpr EstimationButtonText AddSystemGoBack{"GoBack", "&Go Back",
                                                      "Go back to the previous screen"};
inline constexpr EstimationButtonText AddSystemConfirm{"Continue", "&Add System",
                                                       "Add this system to the active project"};
inline constexpr EstimationButtonText UpdateSystemCancel{
    "GoBack", "&Cancel", "Go back to the previous screen / Cancel changes"};
inline constexpr EstimationButtonText UpdateSystemConfirm{"Continue", "&Update System",
                                                          "Apply changes to system"};

// --- Step 4, "Defined Systems" ------------------------------------------------------------------
inline constexpr const char* DefinedSystemsTitle = "Defined Systems";
inline constexpr const char* DefinedSystemsHint = "Select individual system";
inline constexpr EstimationButtonText EditViewSystem{
    "btnStp4_Over_EditViewSyst", "&Edit/View System", "Edit/View selected system"};
inline constexpr EstimationButtonText Step4SystemCalculation{
    "btnStp4_Over_SystCalc", "&System Calculation", "Show selected system calculation"};

} // namespace SystemsOverviewTexts
