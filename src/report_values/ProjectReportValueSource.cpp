/*
 * Answers the report's questions about dataset variables and memo objects from the live program
 * context, for the system of the selected record. The constructor fills two tables that map
 * lowercased names to closures, and each closure reads the editor, results, settings or document
 * only when the report asks for that name. The report order comes from the project: startReport
 * recomputes it, and selectRecord loads a system only when it differs from the one already loaded.
 * Loading shows the system, rebuilds the chart data and marks every chart as unbuilt. Charts are
 * then built lazily into plots that are reused across records.
 */
#include "report_values/ProjectReportValueSource.h"

#include "charts/ResultChartBuilder.h"
#include "editor_model/EditorCaptions.h"
#include "project/CustomerBlock.h"
#include "shell_model/ProgramContext.h"

#include <qcustomplot.h>

namespace {

using Item = ResultItem;

// Dataset variables that print a result item.
struct ItemVariable {
    // Spelled as the report writes it; Key lowercases it for the lookup table.
    const char* name;
    ResultItem item;
};
// Several names can print the same item: Application_Name to Application_Name7 and System_Id01 all
// print SystemIdentification. Co2Label and WeightLabel also appear in ItemMemos, so fieldText and
// memoText give them the same text.
constexpr ItemVariable ItemVariables[] = {
    {"Application_Field01", Item::SystemType},
    {"System_Id02", Item::SystemType},
    {"Application_Name", Item::SystemIdentification},
    {"Application_Name2", Item::SystemIdentification},
    {"Application_Name3", Item::SystemIdentification},
    {"Application_Name4", Item::SystemIdentification},
    {"Application_Name5", Item::SystemIdentification},
    {"Application_Name6", Item::SystemIdentification},
    {"Application_Name7", Item::SystemIdentification},
    {"System_Id01", Item::SystemIdentification},
    {"System_Id03", Item::FlowControl},
    {"Field_CataNumb", Item::CatalogNumber},
    {"Field_DrivPric", Item::DrivePrice},
    {"Field_DrivInstCost", Item::DriveInstallationCost},
    {"Field_DrivMotrEffc", Item::DriveMotorEfficiency},
    {"Field_MotrPowr", Item::MotorPower},
    {"Field_MotrEffc", Item::MotorEfficiency},
    {"Field_MotrVltg", Item::MotorVoltage},
    {"Field_MotrFla", Item::MotorFla},
    {"Field_MotrRpm", Item::MotorRpm},
    {"Field_MotrNumbOfTimeRwnd", Item::MotorTimesRewound},
    {"Field_MotrEffcLostPerRwnd", Item::EfficiencyLostPerRewind},
    {"Field_MotrPric", Item::RewindCost},
    {"Field_NumbOfSyst", Item::NumberOfSystems},
    {"Field_UtilRate", Item::UtilityRate},
    {"Field_UtilAltrRate", Item::AlternateRate},
    {"Field_UtilDmndChrg", Item::DemandCharge},
    {"Field_UtilDmndChrgRebt", Item::DemandRebate},
    {"Field_UtilInctRebt", Item::UtilityRebate},
    {"Field_UtilMotrPowrRebt", Item::MotorPowerRebate},
    {"Field_Savings01", Item::OperatingHoursPerYear},
    {"Field_Savings02", Item::PresentEnergyPerYear},
    {"Field_Savings03", Item::DriveEnergyPerYear},
    {"Field_SavingsTotal", Item::EnergySavedPerYear},
    {"Field_SavingsTotal01", Item::OperatingHoursPerYearTotal},
    {"Field_SavingsTotal02", Item::PresentEnergyPerYearTotal},
    {"Field_SavingsTotal03", Item::DriveEnergyPerYearTotal},
    {"Field_SavingsTotalTotal", Item::EnergySavedPerYearTotal},
    {"Field_Single_Cfp01", Item::PresentCo2PerYear},
    {"Field_Single_Cfp02", Item::DriveCo2PerYear},
    {"Field_Single_Cfp03", Item::Co2SavedPerYear},
    {"Field_Total_Cfp01", Item::PresentCo2PerYearTotal},
    {"Field_Total_Cfp02", Item::DriveCo2PerYearTotal},
    {"Field_Total_Cfp03", Item::Co2SavedPerYearTotal},
    {"Field_EstimationSingle01", Item::EnergyCostSavedPerYear},
    {"Field_EstimationSingle02", Item::DemandChargeSavedPerYear},
    {"Field_EstimationSingle03", Item::YearlySavings},
    {"Field_EstimationTotal01", Item::EnergyCostSavedPerYearTotal},
    {"Field_EstimationTotal02", Item::DemandChargeSavedPerYearTotal},
    {"Field_EstimationTotal03", Item::YearlySavingsTotal},
    {"Field_SimplePaybackTime", Item::PaybackTime},
    {"Field_TotalPaybackY101", Item::PaybackEquipmentCostYear1},
    {"Field_TotalPaybackY102", Item::PaybackInstallationCostYear1},
    {"Field_TotalPaybackY103", Item::PaybackUtilityRebatesYear1},
    {"Field_TotalPaybackY104", Item::PaybackEnergySavedYear1},
    {"Field_TotalPaybackY204", Item::PaybackEnergySavedYear2},
    {"Field_TotalPaybackY304", Item::PaybackEnergySavedYear3},
    {"Field_TotalPaybackY404", Item::PaybackEnergySavedYear4},
    {"Field_TotalPaybackY504", Item::PaybackEnergySavedYear5},
    {"Field_SavdUtilDmndChrg_Yer1", Item::PaybackDemandSavingsYear1},
    {"Field_SavdUtilDmndChrg_Yer2", Item::PaybackDemandSavingsYear2},
    {"Field_SavdUtilDmndChrg_Yer3", Item::PaybackDemandSavingsYear3},
    {"Field_SavdUtilDmndChrg_Yer4", Item::PaybackDemandSavingsYear4},
    {"Field_SavdUtilDmndChrg_Yer5", Item::PaybackDemandSavingsYear5},
    {"Field_SavdUtilDmndChrg_Totl", Item::PaybackDemandSavingsFiveYears},
    {"Field_TotalPaybackTotal01", Item::PaybackNetCashFlowYear1},
    {"Field_TotalPaybackTotal02", Item::PaybackNetCashFlowYear2},
    {"Field_TotalPaybackTotal03", Item::PaybackNetCashFlowYear3},
    {"Field_TotalPaybackTotal04", Item::PaybackNetCashFlowYear4},
    {"Field_TotalPaybackTotal05", Item::PaybackNetCashFlowYear5},
    {"Field_TotalPaybackTTotal01", Item::PaybackNetCashFlowFiveYears},
    {"Field_TotalPaybackYT01", Item::PaybackEquipmentCostFiveYears},
    {"Field_TotalPaybackYT02", Item::PaybackInstallationCostFiveYears},
    {"Field_TotalPaybackYT03", Item::PaybackUtilityRebatesFiveYears},
    {"Field_TotalPaybackYT04", Item::PaybackEnergySavedFiveYears},
    {"PaybPerYear_Expn_FlowCtrl_Year1", Item::PaybackExpensesPerUnitYear1},
    {"PaybPerYear_ExpnTotl_FlowCtrl_Year1", Item::PaybackExpensesYear1},
    {"PaybPerYear_ExpnTotl_FlowCtrl_5YearSum", Item::PaybackExpensesFiveYears},
    {"Co2Label", Item::Co2BasisNote},
    {"WeightLabel", Item::WeightUnitsNote},
};

// Yearly utility incentives of years 2 to 5, shown only for a yearly incentive.
constexpr ItemVariable YearlyRebateVariables[] = {
    {"Field_TotalPaybackY203", Item::PaybackUtilityRebatesYear2},
    {"Field_TotalPaybackY303", Item::PaybackUtilityRebatesYear3},
    {"Field_TotalPaybackY403", Item::PaybackUtilityRebatesYear4},
    {"Field_TotalPaybackY503", Item::PaybackUtilityRebatesYear5},
};

// Memo objects that print a result item.
constexpr ItemVariable ItemMemos[] = {
    {"Co2Label", Item::Co2BasisNote},
    {"WeightLabel", Item::WeightUnitsNote},
    {"fmvPge1_UtilRate_Valu", Item::UtilityRate},
    {"fmvPge1_UtilAltrRate_Valu", Item::AlternateRate},
    {"fmvPge1_UtilDmndChrg_Valu", Item::DemandCharge},
    {"fmvPge1_UtilInctRebt_Valu", Item::UtilityRebate},
    {"fmvSummary_EquipmentCost", Item::ProjectEquipmentCost},
    {"fmvSummary_InstallationCost", Item::ProjectInstallationCost},
    {"fmvSummary_TotalProjectRebates", Item::ProjectUtilityRebates},
    {"fmvSummary_ExpensesTotal", Item::ProjectExpenses},
    {"Summary_Page_Total_Project_Cost_Label", Item::ProjectExpenses},
    {"Summary_Page_Total_Project_Cost_Label2", Item::ProjectExpenses},
    {"Summary_Page_Present_System_Label", Item::ProjectPresentEnergyPerYear},
    {"Summary_Page_Drive_System_Label", Item::ProjectDriveEnergyPerYear},
    {"Summary_Page_Energy_Saved_Label", Item::ProjectEnergySavedPerYear},
    {"Summary_Page_Present_System_Co2_Label", Item::ProjectPresentCo2PerYear},
    {"Summary_Page_Drive_System_Co2_Label", Item::ProjectDriveCo2PerYear},
    {"Summary_Page_Energy_Saved_Co2_Label", Item::ProjectCo2SavedPerYear},
    {"Summary_Page_Energy_Saved_Per_Year_Label", Item::ProjectEnergySavedYear1},
    {"Summary_Page_Demand_Savings_Per_Year_Label", Item::ProjectDemandSavingsYear1},
    {"Summary_Page_Yearly_Savings_Label", Item::ProjectYearlySavings},
    {"Summary_Page_Simple_Payback_Label", Item::ProjectPaybackTime},
};

// Captions of the overview that never change.
struct FixedCaption {
    // Lowercased by Key like the other table names.
    const char* name;
    EditorCaption caption;
};
// Each caption's text is copied into its closure once at construction, so these fields give the
// same text for every record.
constexpr FixedCaption FixedCaptions[] = {
    {"Label_CataNumb", EditorCaptions::CatalogNumberCaption},
    {"Label_DrivInstCost", EditorCaptions::InstallCostCaption},
    {"Label_MotrPowr", EditorCaptions::MotorPowerCaption},
    {"Label_MotrVltg", EditorCaptions::VoltageCaption},
    {"Label_MotrFla", EditorCaptions::FlaCaption},
    {"Label_MotrRpm", EditorCaptions::RpmCaption},
    {"Label_MotrNumbOfTimeRwnd", EditorCaptions::TimesRewoundCaption},
    {"Label_MotrEffcLostPerRwnd", EditorCaptions::EfficiencyLostCaption},
    {"Label_NumbOfSyst", EditorCaptions::NumberOfSystemsCaption},
    {"Label_UtilAltrRate", EditorCaptions::AlternateRateCaption},
    {"Label_UtilDmndChrg", EditorCaptions::DemandChargeCaption},
    {"Label_UtilInctRebt", EditorCaptions::UtilityRebateCaption},
    {"Label_DrivData", EditorCaptions::DriveDataTitle},
    {"Label_DrivSele", EditorCaptions::DriveSelectionTitle},
    {"Label_DriveSystem", EditorCaptions::DriveSystemCaption},
    {"Label_PresentSystem", EditorCaptions::PresentSystemCaption},
};

// Captions set at start from the title of a parameter.
struct ParameterCaption {
    // A parameter number passed to the editor's parameterCaption.
    const char* name;
    int parameter;
};
// The closures built from this table ask the editor for the caption on every lookup, so a caption
// follows whatever the editor reports at that moment.
constexpr ParameterCaption ParameterCaptions[] = {
    {"Label_DrivPric", PrmDrivePrice},
    {"Label_DrivMotrEffc", PrmDriveMotorEfficiency},
    {"Label_MotrEffc", PrmMotorEfficiency},
    {"Label_MotrPric", PrmRewindCost},
    {"Label_UtilRate", PrmUtilityRate},
    {"Label_UtilDmndChrgRebt", PrmDemandRebate},
    {"Label_UtilMotrPowrRebt", PrmMotorPowerRebate},
};

// Lowercases the Latin-1 name, so "Field_CataNumb" is stored as "field_catanumb". fieldText and
// memoText lowercase the asked name the same way, which makes lookups ignore case.
QString Key(const char* name) {
    return QString::fromLatin1(name).toLower();
}

QString Caption(const EditorCaption& caption) {
    return QString::fromLatin1(caption.text);
}

} // namespace

// A project with a single system reports system 1 alone, and an empty vector when it has no
// systems, which gives a record count of 0. A multi-system project reports its systems in tree
// order. Records index this vector.
std::vector<int> ReportSystemOrder(const ProjectDocument& document) {
    if (!document.isMultiSystem())
        return document.SystemCount() > 0 ? std::vector<int>{1} : std::vector<int>{};
    return document.systemsInTreeOrder();
}

ProjectReportValueSource::ProjectReportValueSource(ProgramContext& context,
                                                   const ReportChoice& choice)
    : m_context(context), m_choice(choice), m_order(ReportSystemOrder(context.document())) {
    // Each add call only inserts into m_fields or m_memos; nothing is looked up until the report
    // runs.
    addFields();
    addDutyCycleFields();
    addHoursFields();
    addMemos();
}

ProjectReportValueSource::~ProjectReportValueSource() = default;

// The formatted text of a result item as the results currently hold it, which is the loaded
// system's after loadSystem.
QString ProjectReportValueSource::itemText(ResultItem item) const {
    return m_context.results().text(item);
}

// The editor's current text for a parameter field, as typed, without unit.
QString ProjectReportValueSource::editText(int parameter) const {
    return m_context.editor().fieldText(parameter);
}

QString ProjectReportValueSource::currency() const {
    return m_context.settings().CurrencySymbol;
}

// The loaded system's yearly operating time. It is 0 before any record is loaded (m_lastSystem is
// -1) or when the document has no such system.
double ProjectReportValueSource::yearlyHours() const {
    const TQlxEnergySystemAnalysis* system = m_context.document().system(m_lastSystem);
    return system != nullptr ? system->OperatingTimePerYear() : 0;
}

void ProjectReportValueSource::addFields() {
    for (const ItemVariable& variable : ItemVariables)
        m_fields.insert(Key(variable.name),
                        [this, item = variable.item] { return itemText(item); });
    // These four fields are blank when the editor's controls mark the rebate as one-time;
    // otherwise they print the yearly rebate of years 2 to 5.
    for (const ItemVariable& variable : YearlyRebateVariables)
        m_fields.insert(Key(variable.name), [this, item = variable.item] {
            return m_context.editor().systemEditor().controls().motorPowerRebateOneTime
                       ? QString()
                       : itemText(item);
        });
    // The caption text is resolved here, once, and captured by value.
    for (const FixedCaption& caption : FixedCaptions)
        m_fields.insert(Key(caption.name), [text = Caption(caption.caption)] { return text; });
    for (const ParameterCaption& caption : ParameterCaptions)
        m_fields.insert(Key(caption.name), [this, n = caption.parameter] {
            return m_context.editor().parameterCaption(n);
        });
    // The motor type text of the system editor, read at lookup time.
    m_fields.insert(Key("System_Id04"),
                    [this] { return m_context.editor().systemEditor().motorTypeText(); });
    // The minimum head is an input of pumps only.
    auto isPump = [this] {
        // Checked at lookup time against the loaded system, so the same closure gives different
        // answers for different records. A missing system counts as not a pump.
        const TQlxEnergySystem* system = m_context.document().system(m_lastSystem);
        return system != nullptr && system->Application_Type() == ApplicationTypePump;
    };
    // Both the value and its label go blank together for a system that is not a pump.
    m_fields.insert(Key("Field_FlowMiniHead"),
                    [this, isPump] { return isPump() ? itemText(Item::MinimumHead) : QString(); });
    m_fields.insert(Key("Label_FlowMiniHead"), [isPump] {
        return isPump() ? Caption(EditorCaptions::MinimumHeadCaption) : QString();
    });
    // The static head, and what it changes, only for a system that has one.
    auto staticHead = [this](ResultItem item) {
        // Returns one closure per item. Each prints only while the loaded system's Static_Head is
        // above 0, so a zero head blanks the label, value, note and caution alike.
        return [this, item] {
            const TQlxEnergySystem* system = m_context.document().system(m_lastSystem);
            return system != nullptr && system->Static_Head() > 0 ? itemText(item) : QString();
        };
    };
    m_fields.insert(Key("Label_StatHead"), staticHead(Item::StaticHeadCaption));
    m_fields.insert(Key("Field_StatHead"), staticHead(Item::StaticHead));
    m_fields.insert(Key("Field_CubeLawKwSaved"), staticHead(Item::CubeLawEnergySavedNote));
    m_fields.insert(Key("Field_StatHeadCaution"), staticHead(Item::StaticHeadCaution));
}

// Adds the duty-cycle table, one set of names per flow row from 1 to FlowPercentCount. These keys
// are built already in lowercase, so they skip Key.
void ProjectReportValueSource::addDutyCycleFields() {
    // Always empty text.
    m_fields.insert(Key("FlowPercentLabel"), [] { return QString(); });
    for (int row = 1; row <= FlowPercentCount; ++row) {
        // Rows are named after the default flow of their position.
        const int flow = static_cast<int>(DefaultFlowPercent(row));
        // This label is named by row number, not by flow, and its text comes from the results.
        m_fields.insert(QStringLiteral("flowpercentlabel%1_value").arg(row),
                        [this, row] { return m_context.results().flowPointLabelText(row); });
        m_fields.insert(QStringLiteral("field_rate%1").arg(flow), [this, row] {
            // "A" for a row the duty cycle marks as peak, otherwise "B".
            return m_context.editor().dutyCycle().peak(row) ? QStringLiteral("A")
                                                            : QStringLiteral("B");
        });
        m_fields.insert(QStringLiteral("field_flow%1").arg(flow), [this, row] {
            // Flow parameters are numbered consecutively from PrmFirstFlowPercent, so row 1 reads
            // PrmFirstFlowPercent and row 3 reads PrmFirstFlowPercent + 2.
            return editText(PrmFirstFlowPercent + row - 1) + QStringLiteral(" %");
        });
        m_fields.insert(QStringLiteral("field_timeflow%1").arg(flow), [this, row] {
            return editText(PrmFirstFlowTime + row - 1) + QStringLiteral(" %");
        });
        m_fields.insert(QStringLiteral("field_timehflow%1").arg(flow), [this, row] {
            // Hours a year at this flow: the row's time share in percent times the yearly hours. A
            // share of 25 with 8000 yearly hours gives 25 / 100 * 8000 = 2000. Without a loaded
            // system both factors are 0.
            const TQlxEnergySystem* system = m_context.document().system(m_lastSystem);
            const double time = system != nullptr ? system->Flow_Time(row) : 0;
            return QString::fromStdString(FormatNumber(time / 100 * yearlyHours(), 0, 0, false));
        });
    }
}

// The operation block shows either hours a day, days a week and weeks a year, or only total yearly
// hours, depending on the schedule's hours selection.
void ProjectReportValueSource::addHoursFields() {
    const QString hours = Caption(EditorCaptions::HoursPerDayUnit);
    // Read from the editor at lookup time, not at construction.
    auto yearly = [this] {
        return m_context.editor().schedule().hoursSelection() == HoursSelectYearly;
    };
    // Texts for hours, days and weeks, or for total yearly hours.
    auto bySelection = [yearly](std::function<QString()> perDay, std::function<QString()> perYear) {
        return [yearly, perDay = std::move(perDay), perYear = std::move(perYear)] {
            return yearly() ? perYear() : perDay();
        };
    };
    // A single blank rather than empty text stands in for the per-day rows in the yearly case.
    auto blank = [] { return QStringLiteral(" "); };
    // The parameter's current text, a space and a unit caption fixed at construction.
    auto withUnit = [this](int parameter, QString unit) {
        return
            [this, parameter, unit = std::move(unit)] { return editText(parameter) + u' ' + unit; };
    };
    auto fixed = [](QString text) { return [text = std::move(text)] { return text; }; };
    // Both branches use the hours-per-day unit caption; only the parameter read differs.
    m_fields.insert(Key("Field_Operation01"),
                    bySelection(withUnit(PrmHoursPerDay, hours), withUnit(PrmHoursPerYear, hours)));
    m_fields.insert(
        Key("Field_Operation02"),
        bySelection(withUnit(PrmDaysPerWeek, Caption(EditorCaptions::DaysPerWeekUnit)), blank));
    m_fields.insert(
        Key("Field_Operation03"),
        bySelection(withUnit(PrmWeeksPerYear, Caption(EditorCaptions::WeeksPerYearUnit)), blank));
    m_fields.insert(Key("Field_Opr_Label1"),
                    [this] { return itemText(Item::HoursPerDayOrYearCaption); });
    m_fields.insert(Key("Field_Opr_Label2"),
                    bySelection(fixed(Caption(EditorCaptions::DaysPerWeekLabel)), blank));
    m_fields.insert(Key("Field_Opr_Label3"),
                    bySelection(fixed(Caption(EditorCaptions::WeeksPerYearLabel)), blank));
    // For the per-day selection the total is computed from the loaded system's yearly operating
    // time, rounded and followed by " Hours/Year". For the yearly selection it is the typed
    // hours-per-year parameter with the hours unit.
    m_fields.insert(Key("Field_TotalHours"), bySelection(
                                                 [this] {
                                                     return QString::fromStdString(FormatNumber(
                                                                yearlyHours(), 0, 0, false)) +
                                                            QStringLiteral(" Hours/Year");
                                                 },
                                                 withUnit(PrmHoursPerYear, hours)));
    m_fields.insert(Key("Field_TotHours_Label"), fixed(Caption(EditorCaptions::TotalHoursLabel)));
}

// Fills the memo table; like the fields, every memo is computed anew at each lookup.
void ProjectReportValueSource::addMemos() {
    for (const ItemVariable& memo : ItemMemos)
        m_memos.insert(Key(memo.name), [this, item = memo.item] { return itemText(item); });
    // Settings hold company and preparer information as lists, joined here one entry per line.
    m_memos.insert(Key("Company_Info_Field"),
                   [this] { return m_context.settings().CompanyInfo.join(u'\n'); });
    m_memos.insert(Key("PrepBy_Info_Field"),
                   [this] { return m_context.settings().PreparedBy.join(u'\n'); });
    // Blank unless the settings ask for the customer block.
    m_memos.insert(Key("Customer_Info_Field"), [this] {
        return showCustomerBlock() ? CustomerBlock(m_context.document().customerInfo()) : QString();
    });
    // Project_Name_Field and Project_No_Field both print the customer information's Project text.
    auto projectName = [this] { return m_context.document().customerInfo().Project; };
    m_memos.insert(Key("Project_Name_Field"), projectName);
    m_memos.insert(Key("Project_No_Field"), projectName);
    // Distinct from the fmvPge1_UtilInctRebt_Valu entry of ItemMemos, which prints the result
    // item. This one joins currency, the typed rebate and the interval choice, e.g. "$ 500; " plus
    // the one-time caption when the interval is 1, else the yearly caption.
    m_memos.insert(Key("fmvPge1_UtilInctRebt_Value"), [this] {
        const bool oneTime = m_context.analysis().Utility_IncentiveRebateInterval() == 1;
        return currency() + u' ' + editText(PrmUtilityRebate) + QStringLiteral("; ") +
               Caption(oneTime ? EditorCaptions::ProjectOneTimeChoice
                               : EditorCaptions::ProjectYearlyChoice);
    });
    m_memos.insert(Key("Summary_Page_Demand_Charge_Label"),
                   [this] { return currency() + u' ' + editText(PrmDemandCharge); });
    m_memos.insert(Key("Summary_Page_Utility_Label"),
                   [this] { return m_context.editor().utilityInformation().utilityName(); });
    // Given only for a project with exactly one system; any other count gives empty text.
    m_memos.insert(Key("Summury_Page_Utility_Incentive_Label"), [this] {
        if (m_context.document().SystemCount() != 1)
            return QString();
        return editText(PrmMotorPowerRebate) + u' ' +
               m_context.editor().systemEditor().motorPowerRebateUnitText();
    });
}

// Looks at the record's system in the document directly, without loading it, so the composer can
// ask about any record without disturbing the selected one. Out-of-range records answer false.
bool ProjectReportValueSource::recordHasStaticHead(int record) const {
    if (record < 0 || record >= recordCount())
        return false;
    const TQlxEnergySystem* system =
        m_context.document().system(m_order[static_cast<std::size_t>(record)]);
    return system != nullptr && system->Static_Head() > 0;
}

int ProjectReportValueSource::recordCount() const {
    return static_cast<int>(m_order.size());
}

// Recomputes the order in case the project changed since construction. Clearing m_lastSystem makes
// the next selectRecord load its system even if it was loaded before.
void ProjectReportValueSource::startReport() {
    m_order = ReportSystemOrder(m_context.document());
    m_lastSystem = -1;
    m_rowsServed = 0;
}

// Out-of-range records are ignored and leave the loaded system in place. Selecting the system
// already loaded does nothing, so its built charts are kept.
void ProjectReportValueSource::selectRecord(int record) {
    if (record < 0 || record >= recordCount())
        return;
    const int systemIndex = m_order[static_cast<std::size_t>(record)];
    if (systemIndex != m_lastSystem)
        loadSystem(systemIndex);
}

// showSystem comes before the chart data is taken because the data reads m_context.analysis() and
// the results' chart texts. The dereference expects the document to have this system.
void ProjectReportValueSource::loadSystem(int systemIndex) {
    m_lastSystem = systemIndex;
    m_context.showSystem(systemIndex);
    m_chartData =
        ResultChartDataFromAnalysis(*m_context.document().system(systemIndex), m_context.analysis(),
                                    FlowControlPresentMethod, m_context.results().chartTexts());
    // Every plot must be rebuilt from the new chart data, but the plot objects themselves are
    // kept.
    m_plotBuilt.reset();
    ++m_rowsServed;
}

// The closure runs on every call, so the text reflects the context at this moment; an unknown name
// gives empty text.
QString ProjectReportValueSource::fieldText(const QString& name) {
    const auto found = m_fields.constFind(name.toLower());
    return found != m_fields.cend() ? (*found)() : QString();
}

QString ProjectReportValueSource::memoText(const QString& objectName) {
    const auto found = m_memos.constFind(objectName.toLower());
    return found != m_memos.cend() ? (*found)() : QString();
}

QString ProjectReportValueSource::logoFileName() {
    return m_context.settings().LogoFileName;
}

// Null until a record has been loaded.
QCustomPlot* ProjectReportValueSource::chart(ReportChart chart) {
    if (m_lastSystem < 0)
        return nullptr;
    // The chart's enum value minus one picks its slot in m_plots.
    const auto slot = static_cast<std::size_t>(chart) - 1;
    std::unique_ptr<QCustomPlot>& plot = m_plots[slot];
    // A plot is created once per slot and reused for every later record.
    if (!plot)
        plot = std::make_unique<QCustomPlot>();
    // Built at most once per loaded system; loadSystem clears the bits so the next request
    // rebuilds from the new data.
    if (!m_plotBuilt.test(slot)) {
        BuildResultChart(*plot, ReportChartSource(chart), m_chartData);
        m_plotBuilt.set(slot);
    }
    return plot.get();
}

bool ProjectReportValueSource::showCustomerBlock() const {
    return m_context.settings().ShowCustomerBlock;
}

bool ProjectReportValueSource::showLogoOnReport() const {
    return m_context.settings().ShowLogoOnReport;
}
