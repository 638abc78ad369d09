#include "report_values/ProjectReportValueSource.h"

#include "charts/ResultChartBuilder.h"
#include "editor_model/EditorCaptions.h"
#include "project/CustomerBlock.h"
#include "shell_model/ProgramContext.h"

#include <qcustomplot.h>

namespace {

// Dataset variables that print a result item.
struct ItemVariable {
    const char* name;
    int item;
};
constexpr ItemVariable ItemVariables[] = {
    {"Application_Field01", 93},
    {"System_Id02", 93},
    {"Application_Name", 92},
    {"Application_Name2", 92},
    {"Application_Name3", 92},
    {"Application_Name4", 92},
    {"Application_Name5", 92},
    {"Application_Name6", 92},
    {"System_Id01", 92},
    {"System_Id03", 36},
    {"Field_CataNumb", 2},
    {"Field_DrivPric", 6},
    {"Field_DrivInstCost", 4},
    {"Field_DrivMotrEffc", 5},
    {"Field_MotrPowr", 41},
    {"Field_MotrEffc", 37},
    {"Field_MotrVltg", 45},
    {"Field_MotrFla", 39},
    {"Field_MotrRpm", 44},
    {"Field_MotrNumbOfTimeRwnd", 40},
    {"Field_MotrEffcLostPerRwnd", 38},
    {"Field_MotrPric", 43},
    {"Field_NumbOfSyst", 46},
    {"Field_UtilRate", 99},
    {"Field_UtilAltrRate", 94},
    {"Field_UtilDmndChrg", 95},
    {"Field_UtilDmndChrgRebt", 96},
    {"Field_UtilInctRebt", 97},
    {"Field_UtilMotrPowrRebt", 98},
    {"Field_Savings01", 47},
    {"Field_Savings02", 14},
    {"Field_Savings03", 15},
    {"Field_SavingsTotal", 30},
    {"Field_SavingsTotal01", 48},
    {"Field_SavingsTotal02", 16},
    {"Field_SavingsTotal03", 18},
    {"Field_SavingsTotalTotal", 31},
    {"Field_Single_Cfp01", 8},
    {"Field_Single_Cfp02", 9},
    {"Field_Single_Cfp03", 22},
    {"Field_Total_Cfp01", 10},
    {"Field_Total_Cfp02", 12},
    {"Field_Total_Cfp03", 23},
    {"Field_EstimationSingle01", 28},
    {"Field_EstimationSingle02", 33},
    {"Field_EstimationSingle03", 25},
    {"Field_EstimationTotal01", 29},
    {"Field_EstimationTotal02", 34},
    {"Field_EstimationTotal03", 26},
    {"Field_SimplePaybackTime", 20},
    {"Field_TotalPaybackY101", 56},
    {"Field_TotalPaybackY102", 63},
    {"Field_TotalPaybackY103", 87},
    {"Field_TotalPaybackY104", 71},
    {"Field_TotalPaybackY204", 73},
    {"Field_TotalPaybackY304", 74},
    {"Field_TotalPaybackY404", 75},
    {"Field_TotalPaybackY504", 76},
    {"Field_SavdUtilDmndChrg_Yer1", 79},
    {"Field_SavdUtilDmndChrg_Yer2", 81},
    {"Field_SavdUtilDmndChrg_Yer3", 82},
    {"Field_SavdUtilDmndChrg_Yer4", 83},
    {"Field_SavdUtilDmndChrg_Yer5", 84},
    {"Field_SavdUtilDmndChrg_Totl", 77},
    {"Field_TotalPaybackTotal01", 65},
    {"Field_TotalPaybackTotal02", 66},
    {"Field_TotalPaybackTotal03", 67},
    {"Field_TotalPaybackTotal04", 68},
    {"Field_TotalPaybackTotal05", 69},
    {"Field_TotalPaybackTTotal01", 64},
    {"Field_TotalPaybackYT01", 54},
    {"Field_TotalPaybackYT02", 61},
    {"Field_TotalPaybackYT03", 85},
    {"Field_TotalPaybackYT04", 70},
    {"PaybPerYear_Expn_FlowCtrl_Year1", 57},
    {"PaybPerYear_ExpnTotl_FlowCtrl_Year1", 59},
    {"PaybPerYear_ExpnTotl_FlowCtrl_5YearSum", 58},
    {"Co2Label", 3},
    {"WeightLabel", 100},
};

// Yearly utility incentives of years 2 to 5, shown only for a yearly incentive.
constexpr ItemVariable YearlyRebateVariables[] = {
    {"Field_TotalPaybackY203", 88},
    {"Field_TotalPaybackY303", 89},
    {"Field_TotalPaybackY403", 90},
    {"Field_TotalPaybackY503", 91},
};

// Memo objects that print a result item.
constexpr ItemVariable ItemMemos[] = {
    {"Co2Label", 3},
    {"WeightLabel", 100},
    {"fmvPge1_UtilRate_Valu", 99},
    {"fmvPge1_UtilAltrRate_Valu", 94},
    {"fmvPge1_UtilDmndChrg_Valu", 95},
    {"fmvPge1_UtilInctRebt_Valu", 97},
    {"fmvSummary_EquipmentCost", 55},
    {"fmvSummary_InstallationCost", 62},
    {"fmvSummary_TotalProjectRebates", 86},
    {"fmvSummary_ExpensesTotal", 60},
    {"Summary_Page_Total_Project_Cost_Label", 60},
    {"Summary_Page_Total_Project_Cost_Label2", 60},
    {"Summary_Page_Present_System_Label", 17},
    {"Summary_Page_Drive_System_Label", 19},
    {"Summary_Page_Energy_Saved_Label", 32},
    {"Summary_Page_Present_System_Co2_Label", 11},
    {"Summary_Page_Drive_System_Co2_Label", 13},
    {"Summary_Page_Energy_Saved_Co2_Label", 24},
    {"Summary_Page_Energy_Saved_Per_Year_Label", 72},
    {"Summary_Page_Demand_Savings_Per_Year_Label", 80},
    {"Summary_Page_Yearly_Savings_Label", 27},
    {"Summary_Page_Simple_Payback_Label", 21},
};

// Captions of the overview that never change.
struct FixedCaption {
    const char* name;
    EditorCaption caption;
};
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
    const char* name;
    int parameter;
};
constexpr ParameterCaption ParameterCaptions[] = {
    {"Label_DrivPric", PrmDrivePrice},
    {"Label_DrivMotrEffc", PrmDriveMotorEfficiency},
    {"Label_MotrEffc", PrmMotorEfficiency},
    {"Label_MotrPric", PrmRewindCost},
    {"Label_UtilRate", PrmUtilityRate},
    {"Label_UtilDmndChrgRebt", PrmDemandRebate},
    {"Label_UtilMotrPowrRebt", PrmMotorPowerRebate},
};

QString Key(const char* name) {
    return QString::fromLatin1(name).toLower();
}

QString Caption(const EditorCaption& caption) {
    return QString::fromLatin1(caption.text);
}

} // namespace

std::vector<int> ReportSystemOrder(const ProjectDocument& document) {
    if (!document.isMultiSystem())
        return document.SystemCount() > 0 ? std::vector<int>{1} : std::vector<int>{};
    // The tree shows the categories in application type order; a type without
    // category comes last, so that every system is reported.
    std::vector<int> order;
    for (int type : {0, 1, -1})
        for (int index : document.systemOrder()) {
            const int systemType = document.system(index)->Application_Type();
            const bool categorised = systemType == 0 || systemType == 1;
            if (type >= 0 ? systemType == type : !categorised)
                order.push_back(index);
        }
    return order;
}

ProjectReportValueSource::ProjectReportValueSource(ProgramContext& context,
                                                   const ReportChoice& choice)
    : m_context(context), m_choice(choice), m_order(ReportSystemOrder(context.document())) {
    addFields();
    addDutyCycleFields();
    addHoursFields();
    addMemos();
}

ProjectReportValueSource::~ProjectReportValueSource() = default;

QString ProjectReportValueSource::itemText(int item) const {
    return m_context.results().text(item);
}

QString ProjectReportValueSource::editText(int parameter) const {
    return m_context.editor().fieldText(parameter);
}

QString ProjectReportValueSource::currency() const {
    return m_context.settings().CurrencySymbol;
}

double ProjectReportValueSource::yearlyHours() const {
    const TQlxEnergySystemAnalysis* system = m_context.document().system(m_lastSystem);
    return system != nullptr ? system->OperatingTimePerYear() : 0;
}

void ProjectReportValueSource::addFields() {
    for (const ItemVariable& variable : ItemVariables)
        m_fields.insert(Key(variable.name),
                        [this, item = variable.item] { return itemText(item); });
    for (const ItemVariable& variable : YearlyRebateVariables)
        m_fields.insert(Key(variable.name), [this, item = variable.item] {
            return m_context.editor().systemEditor().controls().motorPowerRebateOneTime
                       ? QString()
                       : itemText(item);
        });
    for (const FixedCaption& caption : FixedCaptions)
        m_fields.insert(Key(caption.name), [text = Caption(caption.caption)] { return text; });
    for (const ParameterCaption& caption : ParameterCaptions)
        m_fields.insert(Key(caption.name), [this, n = caption.parameter] {
            return m_context.editor().parameterCaption(n);
        });
    m_fields.insert(Key("System_Id04"),
                    [this] { return m_context.editor().systemEditor().motorTypeText(); });
    // The minimum head is an input of pumps only.
    auto isPump = [this] {
        const TQlxEnergySystem* system = m_context.document().system(m_lastSystem);
        return system != nullptr && system->Application_Type() == ApplicationTypePump;
    };
    m_fields.insert(Key("Field_FlowMiniHead"),
                    [this, isPump] { return isPump() ? itemText(7) : QString(); });
    m_fields.insert(Key("Label_FlowMiniHead"), [isPump] {
        return isPump() ? Caption(EditorCaptions::MinimumHeadCaption) : QString();
    });
}

void ProjectReportValueSource::addDutyCycleFields() {
    m_fields.insert(Key("FlowPercentLabel"), [] { return QString(); });
    for (int row = 1; row <= FlowPercentCount; ++row) {
        // Rows are named after the default flow of their position.
        const int flow = static_cast<int>(DefaultFlowPercent(row));
        m_fields.insert(QStringLiteral("flowpercentlabel%1_value").arg(row),
                        [this, row] { return m_context.results().flowPointLabelText(row); });
        m_fields.insert(QStringLiteral("field_rate%1").arg(flow), [this, row] {
            return m_context.editor().dutyCycle().peak(row) ? QStringLiteral("A")
                                                            : QStringLiteral("B");
        });
        m_fields.insert(QStringLiteral("field_flow%1").arg(flow), [this, row] {
            return editText(PrmFirstFlowPercent + row - 1) + QStringLiteral(" %");
        });
        m_fields.insert(QStringLiteral("field_timeflow%1").arg(flow), [this, row] {
            return editText(PrmFirstFlowTime + row - 1) + QStringLiteral(" %");
        });
        m_fields.insert(QStringLiteral("field_timehflow%1").arg(flow), [this, row] {
            const TQlxEnergySystem* system = m_context.document().system(m_lastSystem);
            const double time = system != nullptr ? system->Flow_Time(row) : 0;
            return QString::fromStdString(FormatNumber(time / 100 * yearlyHours(), 0, 0, false));
        });
    }
}

void ProjectReportValueSource::addHoursFields() {
    const QString hours = Caption(EditorCaptions::HoursPerDayUnit);
    auto yearly = [this] {
        return m_context.editor().schedule().hoursSelection() == HoursSelectYearly;
    };
    // Texts for hours, days and weeks, or for total yearly hours.
    auto bySelection = [yearly](std::function<QString()> perDay, std::function<QString()> perYear) {
        return [yearly, perDay = std::move(perDay), perYear = std::move(perYear)] {
            return yearly() ? perYear() : perDay();
        };
    };
    auto blank = [] { return QStringLiteral(" "); };
    auto withUnit = [this](int parameter, QString unit) {
        return
            [this, parameter, unit = std::move(unit)] { return editText(parameter) + u' ' + unit; };
    };
    auto fixed = [](QString text) { return [text = std::move(text)] { return text; }; };
    m_fields.insert(Key("Field_Operation01"),
                    bySelection(withUnit(PrmHoursPerDay, hours), withUnit(PrmHoursPerYear, hours)));
    m_fields.insert(
        Key("Field_Operation02"),
        bySelection(withUnit(PrmDaysPerWeek, Caption(EditorCaptions::DaysPerWeekUnit)), blank));
    m_fields.insert(
        Key("Field_Operation03"),
        bySelection(withUnit(PrmWeeksPerYear, Caption(EditorCaptions::WeeksPerYearUnit)), blank));
    m_fields.insert(Key("Field_Opr_Label1"), [this] { return itemText(50); });
    m_fields.insert(Key("Field_Opr_Label2"),
                    bySelection(fixed(Caption(EditorCaptions::DaysPerWeekLabel)), blank));
    m_fields.insert(Key("Field_Opr_Label3"),
                    bySelection(fixed(Caption(EditorCaptions::WeeksPerYearLabel)), blank));
    m_fields.insert(Key("Field_TotalHours"), bySelection(
                                                 [this] {
                                                     return QString::fromStdString(FormatNumber(
                                                                yearlyHours(), 0, 0, false)) +
                                                            QStringLiteral(" Hours/Year");
                                                 },
                                                 withUnit(PrmHoursPerYear, hours)));
    m_fields.insert(Key("Field_TotHours_Label"), fixed(Caption(EditorCaptions::TotalHoursLabel)));
}

void ProjectReportValueSource::addMemos() {
    for (const ItemVariable& memo : ItemMemos)
        m_memos.insert(Key(memo.name), [this, item = memo.item] { return itemText(item); });
    m_memos.insert(Key("Company_Info_Field"),
                   [this] { return m_context.settings().CompanyInfo.join(u'\n'); });
    m_memos.insert(Key("PrepBy_Info_Field"),
                   [this] { return m_context.settings().PreparedBy.join(u'\n'); });
    m_memos.insert(Key("Customer_Info_Field"), [this] {
        return showCustomerBlock() ? CustomerBlock(m_context.document().customerInfo()) : QString();
    });
    auto projectName = [this] { return m_context.document().customerInfo().Project; };
    m_memos.insert(Key("Project_Name_Field"), projectName);
    m_memos.insert(Key("Project_No_Field"), projectName);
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
    m_memos.insert(Key("Summury_Page_Utility_Incentive_Label"), [this] {
        if (m_context.document().SystemCount() != 1)
            return QString();
        return editText(PrmMotorPowerRebate) + u' ' +
               m_context.editor().systemEditor().motorPowerRebateUnitText();
    });
}

int ProjectReportValueSource::recordCount() const {
    return static_cast<int>(m_order.size());
}

void ProjectReportValueSource::startReport() {
    m_order = ReportSystemOrder(m_context.document());
    m_lastSystem = -1;
    m_rowsServed = 0;
}

void ProjectReportValueSource::selectRecord(int record) {
    if (record < 0 || record >= recordCount())
        return;
    const int systemIndex = m_order[static_cast<std::size_t>(record)];
    if (systemIndex != m_lastSystem)
        loadSystem(systemIndex);
}

void ProjectReportValueSource::loadSystem(int systemIndex) {
    m_lastSystem = systemIndex;
    m_context.showSystem(systemIndex);
    m_chartData =
        ResultChartDataFromAnalysis(*m_context.document().system(systemIndex), m_context.analysis(),
                                    FlowControlPresentMethod, m_context.results().chartTexts());
    m_plotBuilt.reset();
    ++m_rowsServed;
}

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

QCustomPlot* ProjectReportValueSource::chart(ReportChart chart) {
    if (m_lastSystem < 0)
        return nullptr;
    const auto slot = static_cast<std::size_t>(chart) - 1;
    std::unique_ptr<QCustomPlot>& plot = m_plots[slot];
    if (!plot)
        plot = std::make_unique<QCustomPlot>();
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
