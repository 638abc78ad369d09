/*
 * Holds the report layout as compile-time tables of ReportTemplateObject, one array per template
 * page, and hands them out through ReportPageObjects. Small constexpr helpers build each entry by
 * positional aggregate initialisation, so their argument order must follow the member order of
 * ReportTemplateObject. Text and Field entries carry fixed text that may hold bracketed
 * references. Memo entries leave the text null so their content comes by object name. Image, Line
 * and Frame entries carry only a box and, for pictures, a content kind. Hidden entries stay in the
 * tables with only their flag set, and the arrays have static storage, so returned spans stay
 * valid for the whole run.
 */
#include "report/ReportTemplate.h"

// Positions and sizes are in millimetres from the top-left corner of the
// printable area; text heights are one line of the font unless given.

namespace {

using Kind = ReportObjectKind;
using Picture = ReportPictureContent;

// Default box height for one line of text, in millimetres. Text, Memo and Field fall back to it,
// and the few two-line cells on page 2 use 2 * LineHeight, that is 8 mm.
constexpr double LineHeight = 4;

// A fixed text (which may hold bracketed references).
constexpr ReportTemplateObject Text(const char* name, double x, double y, double width,
                                    const char* text, unsigned style = Plain,
                                    double pointSize = DefaultFontPointSize,
                                    double height = LineHeight) {
    // Members are filled in declaration order: name, kind, x, y, width, height, fontPointSize,
    // style, text. The members picture and hiddenInTemplate keep their defaults, None and false.
    // Reordering the struct's members would silently shift every value in every table.
    return {name, Kind::Text, x, y, width, height, pointSize, style, text};
}

// A dataset variable shown in an object named "fmv" + the variable's name.
#define DS(variable) "fmv" #variable, "[ArrayDS.\"" #variable "\"]"
// DS expands to two arguments at once, the object name and its text, by stringizing and literal
// concatenation: DS(Field_Rate90) becomes "fmvField_Rate90", "[ArrayDS.\"Field_Rate90\"]", which
// fills Field's name and text. Where an object's name must differ from "fmv" plus the referenced
// variable, as with fmvPge1_UtilRate showing Label_UtilRate, the entry is written with Text
// instead.
constexpr ReportTemplateObject Field(const char* name, const char* text, double x, double y,
                                     double width, unsigned style = Plain,
                                     double pointSize = DefaultFontPointSize) {
    // Only point sizes above 10 get a taller box, half the point size in millimetres. For example,
    // 12 pt gives 2 * 12 / 4 = 6 mm, while 10 pt and the default 8 pt both stay at LineHeight, 4
    // mm.
    return Text(name, x, y, width, text, style, pointSize,
                pointSize > 10 ? 2 * pointSize / 4 : LineHeight);
}

// A memo whose text the value source gives by the object's name.
constexpr ReportTemplateObject Memo(const char* name, double x, double y, double width,
                                    double height = LineHeight, unsigned style = Plain) {
    // The null text is what makes this a memo rather than fixed text. Its font stays at
    // DefaultFontPointSize because no size can be passed; only the box height and style can be
    // chosen.
    return {name, Kind::Text, x, y, width, height, DefaultFontPointSize, style, nullptr};
}

// Aggregate initialisation cannot skip members, so the font size, style and null text are spelled
// out only to reach the picture member. The content tells which fixed image or chart fills the
// box.
constexpr ReportTemplateObject Image(const char* name, Picture content, double x, double y,
                                     double width, double height) {
    return {name,   Kind::Picture,        x,     y,       width,
            height, DefaultFontPointSize, Plain, nullptr, content};
}

// A horizontal rule of `width` at `y`.
constexpr ReportTemplateObject Line(const char* name, double x, double y, double width) {
    // Height is 0 and every later member keeps its default, so this helper makes only horizontal
    // rules. On the pages a rule sits between rows: Line_PaybackYear1 at 181.5 falls between the
    // energy row ending at 177 + 4 = 181 and the total row at 183.
    return {name, Kind::Line, x, y, width, 0};
}

// Only the box is given; font, style, text and picture stay at their defaults. In the tables a
// frame is listed before the objects placed inside it; for example, Shape8 at B + 111 precedes the
// energy rows starting at B + 112.
constexpr ReportTemplateObject Frame(const char* name, double x, double y, double width,
                                     double height) {
    return {name, Kind::Frame, x, y, width, height};
}

// Used on every page at 7 pt in a 6 mm box, kept just above the footer rule at 251 mm. On page 1
// it runs from B + 239 = 244 to 250, on page 2 from 244 and on the chart pages from 243.
constexpr const char* Disclaimer =
    "DISCLAIMER: Software to be used for estimation purposes only. The results of this "
    "estimation may not represent the actual installed system due to insufficient system "
    "data and / or limits of the estimating software.";

// Page 1 holds one band that starts 5 mm below the top of the printable area.
constexpr double B = 5;

// Every band object's y adds B, so changing B moves the band as a whole, while the footer uses
// absolute y. The disclaimer ends at B + 239 + 6 = 250 mm, just above the footer rule at 251. The
// page-number box spans 119.9 + 76 = 195.9 mm, the printable width 215.9 − 2 × 10, so
// right-aligned text meets the right margin. Its bottom at 252 + 5 = 257 stays inside the
// printable height 279.4 − 20 = 259.4. Both company-logo entries share one box, and the custom one
// is hidden.
constexpr ReportTemplateObject SummaryPageObjects[] = {
    Image("COMPANY_LOGO_FIELD", Picture::CompanyLogo, 2, B + 1, 66, 26.5),
    Image("COMPANY_LOGO_FIELD_CUSTOM", Picture::CompanyLogo, 2, B + 1, 66, 26.5).Hidden(),
    Image("MAIN_LOGO", Picture::ProductLogo, 147, B + 1, 47, 19),
    Text("Memo87", 90, B + 22, 104, "Solvane Report", AlignRight, 18, 8),
    Text("Memo88", 101, B + 32, 11, "Date:", Bold, 10, 5),
    Text("Memo89", 112, B + 32, 40, "[Date]", Bold, 10, 5),
    Memo("COMPANY_INFO_FIELD", 2, B + 28.7, 66, 29),
    Frame("Shape2", 1, B + 57.8, 88, 26.5),
    Text("TO_Field", 2, B + 58, 9, "To:", Bold),
    Memo("CUSTOMER_INFO_FIELD", 11, B + 60, 77, 24),
    Text("PREPARED_BY_FIELD", 90, B + 59, 20, "Prepared\nby:", Bold, DefaultFontPointSize, 8),
    Memo("PREPBY_INFO_FIELD", 110, B + 59, 82, 24),
    Text("Memo10", 2, B + 85, 17, "Project:", Bold | Blue),
    Memo("PROJECT_NAME_FIELD", 19, B + 85, 170),
    Text("Memo41", 2, B + 92, 26, "Utility:", Bold | Blue),
    Memo("SUMMARY_PAGE_UTILITY_LABEL", 28, B + 92, 100),
    Text("fmvPge1_UtilRate", 130, B + 92, 26, "[ArrayDS.\"Label_UtilRate\"]"),
    Memo("fmvPge1_UtilRate_Valu", 156, B + 92, 38),
    Text("fmvPge1_UtilInctRebt", 66, B + 97, 26, "[ArrayDS.\"Label_UtilInctRebt\"]"),
    Memo("fmvPge1_UtilInctRebt_Value", 92, B + 97, 38),
    Text("fmvPge1_UtilAltrRate", 130, B + 97, 26, "[ArrayDS.\"Label_UtilAltrRate\"]"),
    Memo("fmvPge1_UtilAltrRate_Valu", 156, B + 97, 38),
    Text("fmvPge1_UtilDmndChrg", 2, B + 97, 26, "[ArrayDS.\"Label_UtilDmndChrg\"]").Hidden(),
    Memo("fmvPge1_UtilDmndChrg_Valu", 28, B + 97, 38).Hidden(),
    Text("Utility_Label_Main", 130, B + 102, 26, "Incentive:", Bold | Blue),
    Memo("Summury_Page_Utility_Incentive_Label", 156, B + 102, 38),

    Text("Memo75", 2, B + 106, 80, "Estimated Energy Savings", Bold | Underline, 10, 5),
    Frame("Shape8", 1, B + 111, 66, 39),
    Text("Memo_EnergySystemHead", 2, B + 112, 33, "System", Bold | Blue),
    Text("Memo_EnergyUsageHead", 35, B + 112, 30, "Energy Usage", Bold | Blue | AlignRight),
    Text("Memo_EnergyPresentSystem", 2, B + 117, 33, "[ArrayDS.\"Label_PresentSystem\"]"),
    Memo("Summary_Page_Present_System_Label", 35, B + 117, 30, LineHeight, AlignRight),
    Text("Memo_EnergyDriveSystem", 2, B + 122, 33, "[ArrayDS.\"Label_DriveSystem\"]"),
    Memo("Summary_Page_Drive_System_Label", 35, B + 122, 30, LineHeight, AlignRight),
    Line("Line_EnergySaved", 35, B + 127, 30),
    Text("Memo_EnergySaved", 2, B + 128, 33, "Energy Saved:", Bold),
    Memo("Summary_Page_Energy_Saved_Label", 35, B + 128, 30, LineHeight, Bold | AlignRight),
    Text("Memo_SavingsHead", 2, B + 134, 33, "Estimated Savings:", Bold | Blue),
    Text("Memo_SavingsTotalHead", 35, B + 134, 30, "Total", Bold | Blue | AlignRight),
    Text("Memo_EnergySavedPerYear", 2, B + 139, 33, "Energy Saved/Year:"),
    Memo("Summary_Page_Energy_Saved_Per_Year_Label", 35, B + 139, 30, LineHeight, AlignRight),
    Line("Line_YearlySavings", 35, B + 144, 30),
    Text("Memo_YearlySavings", 2, B + 145, 33, "Yearly Savings:", Bold),
    Memo("Summary_Page_Yearly_Savings_Label", 35, B + 145, 30, LineHeight, Bold | AlignRight),

    Text("Memo4", 90, B + 106, 80, "Estimated Carbon Dioxide Emissions", Bold | Underline, 10, 5),
    Frame("Shape9", 89, B + 111, 75, 22),
    Text("Memo_Co2SystemHead", 90, B + 112, 35, "System", Bold | Blue),
    Text("Memo_Co2FootprintHead", 125, B + 112, 37, "Carbon Footprint", Bold | Blue | AlignRight),
    Text("Memo_Co2PresentSystem", 90, B + 117, 35, "[ArrayDS.\"Label_PresentSystem\"]"),
    Memo("Summary_Page_Present_System_Co2_Label", 125, B + 117, 37, LineHeight, AlignRight),
    Text("Memo_Co2DriveSystem", 90, B + 122, 35, "[ArrayDS.\"Label_DriveSystem\"]"),
    Memo("Summary_Page_Drive_System_Co2_Label", 125, B + 122, 37, LineHeight, AlignRight),
    Line("Line_Co2Saved", 125, B + 127, 37),
    Text("Memo_Co2Saved", 90, B + 128, 35, "Carbon Dioxide Savings:", Bold),
    Memo("Summary_Page_Energy_Saved_Co2_Label", 125, B + 128, 37, LineHeight, Bold | AlignRight),
    Image("Picture1", Picture::Co2Illustration, 172, B + 107, 20, 26),

    Frame("FRAME1", 92, B + 135, 97, 14),
    Text("Memo_TotalProjectCost", 94, B + 136, 50, "Total Project Cost:", Bold | Blue),
    Memo("Summary_Page_Total_Project_Cost_Label", 145, B + 136, 42, LineHeight, Bold | AlignRight),
    Text("Memo_TotalProjectRebates", 94, B + 140, 50, "Total Project Rebates:", Bold | Blue),
    Memo("fmvSummary_TotalProjectRebates", 145, B + 140, 42, LineHeight, Bold | AlignRight),
    Text("Memo_EstimatedPayback", 94, B + 144, 50, "Estimated Payback Time/ROI:", Bold | Blue),
    Memo("Summary_Page_Simple_Payback_Label", 145, B + 144, 42, LineHeight, Bold | AlignRight),

    Frame("Shape10", 0, B + 156, 194, 72),
    Image("fpvSummary_PaybackPerYear", Picture::Chart, 0.5, B + 156.5, 193, 71),
    Memo("CO2LABEL", 3, B + 229, 190),
    Memo("WEIGHTLABEL", 3, B + 234, 190),
    Text("Memo8", 3, B + 239, 190, Disclaimer, Plain, 7, 6),

    Line("Line_Footer", 0, 251, 196),
    Text("Memo_FooterProduct", 0, 252, 60, "Solvane for VFDs", Bold, 10, 5),
    Text("Memo_FooterPage", 119.9, 252, 76, "Page [Page#] of [TotalPages#] ", AlignRight, 8, 5),
};

// This page has no band offset; objects start at y 2. The duty-cycle grid has ten rows, Rate100 at
// y 48 down to Rate10 at 93, in 14 mm columns from x 125 to 195, matching its frame at 125 + 70.
// In the payback table only Year 1 and Total carry equipment and installation rows at 161 and 165;
// years 2 to 5 start at the rebate row, 169. DS ties each object name to its variable, so renaming
// a variable renames the object too.
constexpr ReportTemplateObject SystemDataPageObjects[] = {
    Field(DS(Application_Name), 3, 2, 130, Bold | Blue, 12),
    Text("Memo_SystemData", 3, 9, 60, "System Data", Bold | Underline, 12, 6),
    Field(DS(Application_Field01), 139, 9, 56, Bold | AlignRight, 12),
    // Each row takes the 5 mm to the next, room for two small lines of a long name.
    Text("Memo_SystemIdentification", 3, 15, 50, "System Identification:"),
    Text("fmvSystem_ID01", 55, 15, 82, "[ArrayDS.\"System_ID01\"]", Blue, DefaultFontPointSize, 5),
    Text("Memo_Type", 3, 20, 50, "Type:"),
    Text("fmvSystem_ID02", 55, 20, 82, "[ArrayDS.\"System_ID02\"]", Blue, DefaultFontPointSize, 5),
    Text("Memo_FlowControl", 3, 25, 50, "Flow Control:"),
    Text("fmvSystem_ID03", 55, 25, 82, "[ArrayDS.\"System_ID03\"]", Blue, DefaultFontPointSize, 5),
    Field(DS(Label_FlowMiniHead), 139, 25, 28).Hidden(),
    Field(DS(Field_FlowMiniHead), 167, 25, 28).Hidden(),
    // A system with static head: its share beside the system's identification.
    Field(DS(Label_StatHead), 139, 15, 22),
    Field(DS(Field_StatHead), 161, 15, 34),

    // Main system data: motor rows on the left, the drive column at 64 mm.
    Frame("Shape_MainData", 1, 31, 124, 78),
    Text("Memo_MotorData", 3, 33, 22, "Motor Data", Bold | Blue),
    Field(DS(System_ID04), 25, 33, 38),
    Field(DS(Label_MotrEffc), 3, 38, 30),
    Field(DS(Field_MotrEffc), 33, 38, 30),
    Field(DS(Label_DrivMotrEffc), 3, 43, 30).Hidden(),
    Field(DS(Field_DrivMotrEffc), 33, 43, 30).Hidden(),
    Field(DS(Label_MotrPowr), 3, 48, 30),
    Field(DS(Field_MotrPowr), 33, 48, 30),
    Field(DS(Label_MotrVltg), 3, 53, 30).Hidden(),
    Field(DS(Field_MotrVltg), 33, 53, 30).Hidden(),
    Field(DS(Label_MotrFla), 3, 58, 30).Hidden(),
    Field(DS(Field_MotrFla), 33, 58, 30).Hidden(),
    Field(DS(Label_MotrRpm), 3, 63, 30).Hidden(),
    Field(DS(Field_MotrRpm), 33, 63, 30).Hidden(),
    Field(DS(Label_MotrNumbOfTimeRwnd), 3, 68, 30).Hidden(),
    Field(DS(Field_MotrNumbOfTimeRwnd), 33, 68, 30).Hidden(),
    Field(DS(Label_MotrEffcLostPerRwnd), 3, 73, 30).Hidden(),
    Field(DS(Field_MotrEffcLostPerRwnd), 33, 73, 30).Hidden(),
    Text("Memo_HoursOfOperation", 3, 83, 40, "Hours of Operation", Bold | Blue),
    Field(DS(Field_OPR_LABEL1), 3, 88, 30),
    Field(DS(Field_Operation01), 33, 88, 30),
    Field(DS(Field_OPR_LABEL2), 3, 93, 30),
    Field(DS(Field_Operation02), 33, 93, 30),
    Field(DS(Field_OPR_LABEL3), 3, 98, 30),
    Field(DS(Field_Operation03), 33, 98, 30),
    Field(DS(Field_TOTHOURS_LABEL), 3, 103, 30, Bold),
    Field(DS(Field_TotalHours), 33, 103, 30),
    Field(DS(Label_DrivData), 64, 33, 60, Bold | Blue),
    Field(DS(Label_DrivPric), 64, 38, 26),
    Field(DS(Field_DrivPric), 90, 38, 34),
    Field(DS(Label_DrivInstCost), 64, 43, 26),
    Field(DS(Field_DrivInstCost), 90, 43, 34),
    Field(DS(Label_UtilDmndChrgRebt), 64, 48, 26).Hidden(),
    Field(DS(Field_UtilDmndChrgRebt), 90, 48, 34).Hidden(),
    Field(DS(Label_NumbOfSyst), 64, 53, 26),
    Field(DS(Field_NumbOfSyst), 90, 53, 34),
    Field(DS(Label_MotrPric), 64, 58, 26).Hidden(),
    Field(DS(Field_MotrPric), 90, 58, 34).Hidden(),
    Text("Memo_Incentive", 64, 83, 40, "Incentive", Bold | Blue),
    Field(DS(Label_UtilMotrPowrRebt), 64, 88, 26),
    Text("fmvField_UtilMotrPowrRebt", 90, 88, 34, "[ArrayDS.\"Field_UtilMotrPowrRebt\"]", Plain,
         DefaultFontPointSize, 2 * LineHeight),
    Field(DS(Label_DrivSele), 64, 98, 60, Bold | Blue),
    Field(DS(Label_CataNumb), 64, 103, 26).Hidden(),
    Field(DS(Field_CataNumb), 90, 103, 34).Hidden(),

    // Duty cycle: a hidden flow-label column, then rate, flow, time and hours.
    Frame("Shape_DutyCycle", 125, 31, 70, 78),
    Text("Memo_DutyCycle", 125, 33, 70, "Duty Cycle", Bold | Blue | AlignCenter),
    Field(DS(FlowPercentLabel), 125, 38, 14, Bold | AlignCenter).Hidden(),
    Text("Memo_RateHead", 139, 38, 14, "Rate", Bold | AlignCenter),
    Text("Memo_FlowHead", 153, 38, 14, "Flow\n(%)", Bold | AlignCenter, DefaultFontPointSize, 8),
    Text("Memo_TimeHead", 167, 38, 14, "Time\n(%)", Bold | AlignCenter, DefaultFontPointSize, 8),
    Text("Memo_HoursHead", 181, 38, 14, "Time\n(Hours)", Bold | AlignCenter, DefaultFontPointSize,
         8),
    Field(DS(FlowPercentLabel1_Value), 125, 48, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate100), 139, 48, 14, AlignCenter),
    Field(DS(Field_Flow100), 153, 48, 14, AlignCenter),
    Field(DS(Field_TimeFlow100), 167, 48, 14, AlignCenter),
    Field(DS(Field_TimeHFlow100), 181, 48, 14, AlignCenter),
    Field(DS(FlowPercentLabel2_Value), 125, 53, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate90), 139, 53, 14, AlignCenter),
    Field(DS(Field_Flow90), 153, 53, 14, AlignCenter),
    Field(DS(Field_TimeFlow90), 167, 53, 14, AlignCenter),
    Field(DS(Field_TimeHFlow90), 181, 53, 14, AlignCenter),
    Field(DS(FlowPercentLabel3_Value), 125, 58, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate80), 139, 58, 14, AlignCenter),
    Field(DS(Field_Flow80), 153, 58, 14, AlignCenter),
    Field(DS(Field_TimeFlow80), 167, 58, 14, AlignCenter),
    Field(DS(Field_TimeHFlow80), 181, 58, 14, AlignCenter),
    Field(DS(FlowPercentLabel4_Value), 125, 63, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate70), 139, 63, 14, AlignCenter),
    Field(DS(Field_Flow70), 153, 63, 14, AlignCenter),
    Field(DS(Field_TimeFlow70), 167, 63, 14, AlignCenter),
    Field(DS(Field_TimeHFlow70), 181, 63, 14, AlignCenter),
    Field(DS(FlowPercentLabel5_Value), 125, 68, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate60), 139, 68, 14, AlignCenter),
    Field(DS(Field_Flow60), 153, 68, 14, AlignCenter),
    Field(DS(Field_TimeFlow60), 167, 68, 14, AlignCenter),
    Field(DS(Field_TimeHFlow60), 181, 68, 14, AlignCenter),
    Field(DS(FlowPercentLabel6_Value), 125, 73, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate50), 139, 73, 14, AlignCenter),
    Field(DS(Field_Flow50), 153, 73, 14, AlignCenter),
    Field(DS(Field_TimeFlow50), 167, 73, 14, AlignCenter),
    Field(DS(Field_TimeHFlow50), 181, 73, 14, AlignCenter),
    Field(DS(FlowPercentLabel7_Value), 125, 78, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate40), 139, 78, 14, AlignCenter),
    Field(DS(Field_Flow40), 153, 78, 14, AlignCenter),
    Field(DS(Field_TimeFlow40), 167, 78, 14, AlignCenter),
    Field(DS(Field_TimeHFlow40), 181, 78, 14, AlignCenter),
    Field(DS(FlowPercentLabel8_Value), 125, 83, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate30), 139, 83, 14, AlignCenter),
    Field(DS(Field_Flow30), 153, 83, 14, AlignCenter),
    Field(DS(Field_TimeFlow30), 167, 83, 14, AlignCenter),
    Field(DS(Field_TimeHFlow30), 181, 83, 14, AlignCenter),
    Field(DS(FlowPercentLabel9_Value), 125, 88, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate20), 139, 88, 14, AlignCenter),
    Field(DS(Field_Flow20), 153, 88, 14, AlignCenter),
    Field(DS(Field_TimeFlow20), 167, 88, 14, AlignCenter),
    Field(DS(Field_TimeHFlow20), 181, 88, 14, AlignCenter),
    Field(DS(FlowPercentLabel10_Value), 125, 93, 14, AlignCenter).Hidden(),
    Field(DS(Field_Rate10), 139, 93, 14, AlignCenter),
    Field(DS(Field_Flow10), 153, 93, 14, AlignCenter),
    Field(DS(Field_TimeFlow10), 167, 93, 14, AlignCenter),
    Field(DS(Field_TimeHFlow10), 181, 93, 14, AlignCenter),
    Text("Memo_LegendB", 141, 98, 4, "B", Bold | Red),
    Text("Memo_LegendBText", 145, 98, 48, "= Base Rate (Cost per kWh)"),
    Text("Memo_LegendA", 141, 103, 4, "A", Bold | Red),
    Text("Memo_LegendAText", 145, 103, 48, "= Alternate Rate"),

    Frame("Shape_Co2", 1, 114, 194, 30),
    Text("Memo_Co2Title", 3, 115, 100, "Estimated Carbon Dioxide Emissions", Bold | Underline, 10,
         5),
    Text("Memo_Co2System", 3, 121, 40, "System", Bold | Blue),
    Text("Memo_Co2Single", 60, 121, 45, "Carbon Footprint Single", Bold | Blue | AlignRight),
    Text("Memo_Co2Total", 110, 121, 45, "Carbon Footprint Total", Bold | Blue | AlignRight),
    Text("Memo_Co2PresentSystem", 3, 126, 55, "[ArrayDS.\"Label_PresentSystem\"]"),
    Field(DS(Field_Single_CFP01), 60, 126, 45, AlignRight),
    Field(DS(Field_Total_CFP01), 110, 126, 45, AlignRight),
    Text("Memo_Co2DriveSystem", 3, 131, 55, "[ArrayDS.\"Label_DriveSystem\"]"),
    Field(DS(Field_Single_CFP02), 60, 131, 45, AlignRight),
    Field(DS(Field_Total_CFP02), 110, 131, 45, AlignRight),
    Line("Line_Co2Savings", 60, 135.5, 95),
    Text("Memo_Co2Savings", 3, 137, 55, "Savings:", Bold),
    Field(DS(Field_Single_CFP03), 60, 137, 45, Bold | AlignRight),
    Field(DS(Field_Total_CFP03), 110, 137, 45, Bold | AlignRight),
    Image("Picture2", Picture::Co2Illustration, 174, 116, 18, 26),

    Frame("Shape_Payback", 1, 149, 194, 40),
    Text("Memo_PaybackTitle", 3, 150, 60, "Payback Analysis", Bold | Underline, 10, 5),
    Text("Memo_Year1", 27, 156, 28, "Year 1", Bold | Blue | AlignRight),
    Text("Memo_Year2", 55, 156, 28, "Year 2", Bold | Blue | AlignRight),
    Text("Memo_Year3", 83, 156, 28, "Year 3", Bold | Blue | AlignRight),
    Text("Memo_Year4", 111, 156, 28, "Year 4", Bold | Blue | AlignRight),
    Text("Memo_Year5", 139, 156, 28, "Year 5", Bold | Blue | AlignRight),
    Text("Memo_YearTotal", 165, 156, 28, "Total", Bold | Blue | AlignRight),
    Text("Memo_EquipmentCost", 3, 161, 24, "Equipment Cost:"),
    Text("Memo_InstallationCost", 3, 165, 24, "Installation Cost:"),
    Text("Memo_UtilityRebate", 3, 169, 24, "Utility Rebate:"),
    Text("Memo_DemandSavings", 3, 173, 24, "Demand Savings:"),
    Text("Memo_PaybackEnergySaved", 3, 177, 24, "Energy Saved:"),
    Text("Memo_PaybackTotal", 3, 183, 24, "Total:", Bold),
    Field(DS(Field_TotalPaybackY101), 27, 161, 28, AlignRight),
    Field(DS(Field_TotalPaybackY102), 27, 165, 28, AlignRight),
    Field(DS(Field_TotalPaybackY103), 27, 169, 28, AlignRight),
    Field(DS(Field_SavdUtilDmndChrg_Yer1), 27, 173, 28, AlignRight),
    Field(DS(Field_TotalPaybackY104), 27, 177, 28, AlignRight),
    Line("Line_PaybackYear1", 29, 181.5, 26),
    Field(DS(Field_TotalPaybackTotal01), 27, 183, 28, Bold | AlignRight),
    Field(DS(Field_TotalPaybackY203), 55, 169, 28, AlignRight),
    Field(DS(Field_SavdUtilDmndChrg_Yer2), 55, 173, 28, AlignRight),
    Field(DS(Field_TotalPaybackY204), 55, 177, 28, AlignRight),
    Line("Line_PaybackYear2", 57, 181.5, 26),
    Field(DS(Field_TotalPaybackTotal02), 55, 183, 28, Bold | AlignRight),
    Field(DS(Field_TotalPaybackY303), 83, 169, 28, AlignRight),
    Field(DS(Field_SavdUtilDmndChrg_Yer3), 83, 173, 28, AlignRight),
    Field(DS(Field_TotalPaybackY304), 83, 177, 28, AlignRight),
    Line("Line_PaybackYear3", 85, 181.5, 26),
    Field(DS(Field_TotalPaybackTotal03), 83, 183, 28, Bold | AlignRight),
    Field(DS(Field_TotalPaybackY403), 111, 169, 28, AlignRight),
    Field(DS(Field_SavdUtilDmndChrg_Yer4), 111, 173, 28, AlignRight),
    Field(DS(Field_TotalPaybackY404), 111, 177, 28, AlignRight),
    Line("Line_PaybackYear4", 113, 181.5, 26),
    Field(DS(Field_TotalPaybackTotal04), 111, 183, 28, Bold | AlignRight),
    Field(DS(Field_TotalPaybackY503), 139, 169, 28, AlignRight),
    Field(DS(Field_SavdUtilDmndChrg_Yer5), 139, 173, 28, AlignRight),
    Field(DS(Field_TotalPaybackY504), 139, 177, 28, AlignRight),
    Line("Line_PaybackYear5", 141, 181.5, 26),
    Field(DS(Field_TotalPaybackTotal05), 139, 183, 28, Bold | AlignRight),
    Field(DS(Field_TotalPaybackYT01), 165, 161, 28, AlignRight),
    Field(DS(Field_TotalPaybackYT02), 165, 165, 28, AlignRight),
    Field(DS(Field_TotalPaybackYT03), 165, 169, 28, AlignRight),
    Field(DS(Field_SavdUtilDmndChrg_Totl), 165, 173, 28, AlignRight),
    Field(DS(Field_TotalPaybackYT04), 165, 177, 28, AlignRight),
    Line("Line_PaybackTotal", 167, 181.5, 26),
    Field(DS(Field_TotalPaybackTTotal01), 165, 183, 28, Bold | AlignRight),
    Frame("Shape_Savings", 1, 194, 194, 39),
    Text("Memo_SavingsTitle", 3, 195, 80, "Estimated Energy Savings", Bold | Underline, 10, 5),
    Text("Memo_OperatingInfo", 3, 201, 35, "Operating Info:", Bold | Blue),
    Text("Memo_OperatingSingle", 38, 201, 27, "Single", Bold | Blue | AlignRight),
    Text("Memo_OperatingTotal", 66, 201, 27, "Total", Bold | Blue | AlignRight),
    Text("Memo_OperatingHours", 3, 206, 35, "Operating Hours:"),
    Field(DS(Field_Savings01), 38, 206, 27, AlignRight),
    Field(DS(Field_SavingsTotal01), 66, 206, 27, AlignRight),
    Text("Memo_OperatingPresentSystem", 3, 210, 35, "[ArrayDS.\"Label_PresentSystem\"]"),
    Field(DS(Field_Savings02), 38, 210, 27, AlignRight),
    Field(DS(Field_SavingsTotal02), 66, 210, 27, AlignRight),
    Text("Memo_OperatingDriveSystem", 3, 214, 35, "[ArrayDS.\"Label_DriveSystem\"]"),
    Field(DS(Field_Savings03), 38, 214, 27, AlignRight),
    Field(DS(Field_SavingsTotal03), 66, 214, 27, AlignRight),
    Line("Line_OperatingEnergySaved", 40, 218.5, 53),
    Text("Memo_OperatingEnergySaved", 3, 220, 35, "Energy Saved:", Bold),
    Field(DS(Field_SavingsTotal), 38, 220, 27, Bold | AlignRight),
    Field(DS(Field_SavingsTotalTotal), 66, 220, 27, Bold | AlignRight),
    Text("Memo_EstimatedSavings", 100, 201, 40, "Estimated Savings:", Bold | Blue),
    Text("Memo_EstimatedSingle", 140, 201, 27, "Single", Bold | Blue | AlignRight),
    Text("Memo_EstimatedTotal", 166, 201, 27, "Total", Bold | Blue | AlignRight),
    Text("Memo_EnergySavedPerYear", 100, 206, 40, "Energy Saved/Year:"),
    Field(DS(Field_EstimationSingle01), 140, 206, 27, AlignRight),
    Field(DS(Field_EstimationTotal01), 166, 206, 27, AlignRight),
    Text("Memo_DemandSavingsPerYear", 100, 210, 40, "Demand Savings/Year:"),
    Field(DS(Field_EstimationSingle02), 140, 210, 27, AlignRight),
    Field(DS(Field_EstimationTotal02), 166, 210, 27, AlignRight),
    Line("Line_YearlySavings", 142, 214.5, 51),
    Text("Memo_YearlySavings", 100, 216, 40, "Yearly Savings:", Bold),
    Field(DS(Field_EstimationSingle03), 140, 216, 27, Bold | AlignRight),
    Field(DS(Field_EstimationTotal03), 166, 216, 27, Bold | AlignRight),
    Text("Memo_EstimatedPaybackTime", 100, 227, 45, "Estimated Payback Time:", Bold | Blue),
    Field(DS(Field_SimplePaybackTime), 145, 227, 50, Bold),
    // A system with static head: what the cube law alone would claim, and
    // above 70 % the caution.
    Field(DS(Field_CubeLawKwSaved), 100, 221.5, 93),
    Text("fmvField_StatHeadCaution", 3, 225.5, 95, "[ArrayDS.\"Field_StatHeadCaution\"]", Red,
         DefaultFontPointSize, 2 * LineHeight - 0.5),

    Field(DS(CO2LABEL), 3, 235, 190),
    Field(DS(WEIGHTLABEL), 3, 239, 190),
    Text("Memo_Disclaimer", 3, 244, 190, Disclaimer, Plain, 7, 6),
    Line("Line_Footer", 0, 251, 196),
    Text("Memo_FooterProduct", 0, 253, 60, "Solvane for VFDs", Bold, 10, 5),
    Text("Memo_FooterPage", 119.9, 253, 76, "Page [Page#] of [TotalPages#] ", AlignRight, 8, 5),
};

// Pages 3 to 6: the system's name and two chart pictures each; page 6 only
// for the System Curve of a system with static head and six charts checked.
#define CHART_PAGE(nameVariable, firstPicture, secondPicture)                                      \
    {                                                                                              \
        Field(DS(nameVariable), 3, 2, 190, Bold | Blue, 12),                                       \
            Text("Memo_Charts", 3, 9, 60, "Chart(s)", Bold | Underline, 12, 6),                    \
            Line("Line_Charts", 0, 15, 196), Image(firstPicture, Picture::Chart, 1, 16, 192, 112), \
            Image(secondPicture, Picture::Chart, 1, 129, 192, 112),                                \
            Text("Memo_Disclaimer", 3, 243, 190, Disclaimer, Plain, 7, 6),                         \
            Line("Line_Footer", 0, 251, 196),                                                      \
            Text("Memo_FooterProduct", 0, 253, 60, "Solvane for VFDs", Bold, 10, 5),               \
            Text("Memo_FooterPage", 119.9, 253, 76, "Page [Page#] of [TotalPages#] ", AlignRight,  \
                 8, 5),                                                                            \
    }

// The chart pages differ only in the name variable and the two picture names. Page n shows
// Application_Name(n + 1) with ENERGY_PICTURE(2n − 5) and (2n − 4); for example, page 3 gives
// pictures 1 and 2. The boxes stack from 16 to 128 and 129 to 241, leaving 243 to 249 for the
// disclaimer above the footer rule at 251.
constexpr ReportTemplateObject ChartPage3Objects[] =
    CHART_PAGE(Application_Name4, "ENERGY_PICTURE1", "ENERGY_PICTURE2");
// Every page repeats names such as Memo_Disclaimer and Line_Footer, and pages 1 and 2 share
// several more. An object name therefore identifies an object only together with its page number.
constexpr ReportTemplateObject ChartPage4Objects[] =
    CHART_PAGE(Application_Name5, "ENERGY_PICTURE3", "ENERGY_PICTURE4");
constexpr ReportTemplateObject ChartPage5Objects[] =
    CHART_PAGE(Application_Name6, "ENERGY_PICTURE5", "ENERGY_PICTURE6");
// None of page 6's entries is marked hidden, so nothing in this table itself makes the page
// conditional.
constexpr ReportTemplateObject ChartPage6Objects[] =
    CHART_PAGE(Application_Name7, "ENERGY_PICTURE7", "ENERGY_PICTURE8");

#undef CHART_PAGE
#undef DS

} // namespace

// Each array converts to a span whose size is deduced from its declaration, so adding or removing
// a table entry needs no change here.
std::span<const ReportTemplateObject> ReportPageObjects(int page) {
    switch (page) {
    // The cases use literals rather than SummaryPage, SystemDataPage and FirstChartPage. Changing
    // those constants or ReportTemplatePageCount needs a matching change in this switch.
    case 1:
        return SummaryPageObjects;
    case 2:
        return SystemDataPageObjects;
    case 3:
        return ChartPage3Objects;
    case 4:
        return ChartPage4Objects;
    case 5:
        return ChartPage5Objects;
    case 6:
        return ChartPage6Objects;
    // Any number outside 1 to 6, such as 0, 7 or a negative page, yields an empty span of size 0,
    // so a caller iterating the result places nothing.
    default:
        return {};
    }
}
