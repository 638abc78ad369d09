#pragma once

// The fixed texts of the final report step: the four report links with
// their descriptions and wait labels, the report layout choice and the
// project buttons. The page is built from these tables.

#include "editor_window/EstimationWindowTexts.h"
#include "report/ReportActions.h"

#include <array>

namespace ReportPageTexts {

inline constexpr const char* WaitText = "Please wait preparing report....";

struct Link {
    ReportAction action;
    const char* objectName;
    const char* caption;
    const char* description;
    const char* waitLabel;
    const char* icon; // the freedesktop icon name of its picture
};
inline constexpr std::array<Link, 4> Links{{
    {ReportAction::Preview, "Url", "View Energy Savings Estimation Report",
     "This option will show a preview of the final Energy Savings Estimation Report.",
     "WaitLabel01", "document-print-preview"},
    {ReportAction::Print, "Link1", "Print Energy Savings Estimation Report",
     "This option will directly print the final Energy Savings Estimation Report.", "WaitLabel02",
     "document-print"},
    {ReportAction::Export, "Link2", "Export Energy Savings Estimation Report",
     "This option will export the final Energy Savings Estimation Report in the selected format.",
     "WaitLabel03", "document-save-as"},
    {ReportAction::EMail, "Link3", "E-mail Energy Savings Estimation Report",
     "This option will Email the final Energy Savings Estimation Report as an attachment (PDF).",
     "WaitLabel04", "mail-send"},
}};

inline constexpr const char* ExportSelection = "ExportSelection";
inline constexpr const char* ExportSelectionHint = "Select export format";

inline constexpr const char* LayoutPanel = "Report Layout";
inline constexpr const char* SummaryPage = "Energy Savings Estimation Page";       // Page_R1
inline constexpr const char* FullReport = "Full Energy Savings Estimation Report"; // Page_R2
inline constexpr const char* SystemData = "System Data";                           // Page_R2b
inline constexpr const char* ChartPages = "Chart Page(s)";                         // Page_R2c
// The chart boxes G1 to G6.
inline constexpr std::array<const char*, 6> Charts{"Payback",        "Duty Cycle",
                                                   "Power Required", "Annual Energy Usage",
                                                   "CO2 Emissions",  "Annual Energy Savings"};

inline constexpr const char* SavePanel = "Save Project";
inline constexpr EstimationButtonText Save{"BitBtn15", "Save", "Save project file"};
inline constexpr EstimationButtonText SaveAs{"SaveButton", "Save as...",
                                             "Save project under a new filename"};
inline constexpr EstimationButtonText EditReport{"EditReportButton", "&Edit Report",
                                                 "Edit report layout"};
inline constexpr const char* SaveDescription = "This option saves your current project.";
inline constexpr const char* EditReportDescription =
    "This option allows for customizing the Energy Savings Estimation Report.";

// The export's save dialog and the question before it replaces files.
inline constexpr const char* ExportDialogTitle = "Export Energy Savings Estimation Report";
inline constexpr const char* ReplaceOneFile = "%1 already exists.\rDo you want to replace it?";
inline constexpr const char* ReplacePageFiles =
    "%1 and %2 more page files of this report already exist.\rDo you want to replace them?";

} // namespace ReportPageTexts
