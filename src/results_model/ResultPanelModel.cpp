#include "results_model/ResultPanelModel.h"

#include "editor_model/EditorCaptions.h"
#include "editor_model/EditorUnitLabels.h"
#include "editor_model/StoredSystemTexts.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "project/ProjectDocument.h"
#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupModel.h"

namespace {

bool IsRow(int row) {
    return IsValidFlowPercentIndex(row);
}

QString Caption(const EditorCaption& caption) {
    return QString::fromLatin1(caption.text);
}

// "Yearly" or "One-time", as the editor's interval choices say.
QString IntervalCaption(int interval) {
    return Caption(interval == RebateIntervalOneTime ? EditorCaptions::OneTimeChoice
                                                     : EditorCaptions::YearlyChoice);
}

} // namespace

ResultPanelModel::ResultPanelModel(TQlxEnergyProjectAnalysis& analysis,
                                   const ProjectDocument& document, const ProgramSettings& settings,
                                   const ProgramSetupModel& setup,
                                   const StoredSystemTexts& systemTexts,
                                   const EditorUnitLabels& labels)
    : m_analysis(analysis), m_document(document), m_settings(settings), m_setup(setup),
      m_systemTexts(systemTexts), m_labels(labels) {
    Reset();
}

const ResultText& ResultPanelModel::item(int n) const {
    static const ResultText none;
    return IsResultItem(n) ? m_panels.items[static_cast<std::size_t>(n)] : none;
}

QString ResultPanelModel::labelText(std::string_view labelName) const {
    return text(ResultItemOfLabel(labelName));
}

QString ResultPanelModel::flowPercentText(int row) const {
    return IsRow(row) ? m_panels.flowPercent[static_cast<std::size_t>(row - 1)] : QString();
}

QString ResultPanelModel::flowPointLabelText(int row) const {
    return IsRow(row) ? m_panels.flowPointLabel[static_cast<std::size_t>(row - 1)] : QString();
}

QString ResultPanelModel::flowTimeText(int row) const {
    return IsRow(row) ? m_panels.flowTime[static_cast<std::size_t>(row - 1)] : QString();
}

QString ResultPanelModel::rateTypeText(int row) const {
    return IsRow(row) ? m_panels.rateType[static_cast<std::size_t>(row - 1)] : QString();
}

void ResultPanelModel::set(int n, const QString& text, ResultTextColor color) {
    m_panels.items[static_cast<std::size_t>(n)] = {text, color};
}

void ResultPanelModel::announceChanges(const Panels& before) {
    if (!(m_panels == before))
        emit changed();
}

void ResultPanelModel::Reset() {
    const Panels before = m_panels;
    for (ResultText& item : m_panels.items)
        item = {QString::fromLatin1(NotAvailableText), ResultTextColor::Default};
    announceChanges(before);
}

QString ResultPanelModel::money(double value, bool rate) const {
    return MoneyResultText(value, m_settings.CurrencySymbol, rate);
}

QString ResultPanelModel::weightCaption() const {
    return m_setup.fields().carbonUnitLabel;
}

QString ResultPanelModel::carbonSourceName() const {
    switch (m_analysis.Carbon_Foot_Print_Selection()) {
    case 1:
        return QStringLiteral("Natural Gas");
    case 2:
        return QStringLiteral("Oil");
    case 3:
        return m_settings.CarbonDescription.isEmpty() ? QStringLiteral("User Defined")
                                                      : m_settings.CarbonDescription;
    default:
        return QStringLiteral("Coal");
    }
}

bool ResultPanelModel::ShowSystemResults(int systemIndex, int flowControlIndex, int mode) {
    if (!m_analysis.IsValidSystemIndex(systemIndex) || flowControlIndex < 2 || flowControlIndex > 6)
        return false;
    if (!m_analysis.Initialize({mode, systemIndex}))
        return false;
    const Panels before = m_panels;
    const TQlxEnergySystemAnalysis& s = *m_analysis.GetItems(systemIndex);
    const int fc = flowControlIndex;
    if (m_debugLog) {
        s.DebugLog();
        m_analysis.DebugLog();
    }
    m_panels.yearlyRebateStripVisible =
        s.Utility_MotorPowerRebateInterval() == RebateIntervalYearly;
    set(3, QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity produced "
                          "from %1 at %2 %3 of CO2 per kWh")
               .arg(carbonSourceName(),
                    QString::fromStdString(FormatNumber(s.Co2WeightPerPower(), 0, 3, false)),
                    weightCaption()));
    set(100, QStringLiteral("Weight Units: ") +
                 (m_settings.MetricUnits ? QStringLiteral("Metric") : QStringLiteral("English")));
    showIdentification(s);
    set(53, m_analysis.L3s()
                ? QStringLiteral("Cumulative (Zero-crossing indicates break-even point)")
                : QStringLiteral("Non-Cumulative (Break-even point is total cost divided by the "
                                 "savings per year)"));
    set(20, PaybackResultText(s.GetFlowControl_PaybackTime(fc)));
    set(21, PaybackResultText(m_analysis.GetFlowControl_PaybackTime(fc)));
    showInputs(s);
    showFlowPoints(s);
    showHours(s);
    showEnergy(s, fc);
    showWeight(s, fc);
    showMoney(s, fc);
    showPayback(s, fc);
    showProject(fc);
    announceChanges(before);
    return true;
}

void ResultPanelModel::showIdentification(const TQlxEnergySystemAnalysis& s) {
    const int index = m_document.indexOfSystem(&s);
    set(92, QString::fromStdString(SystemTitle(s.Application_Description(), index)));
    set(93, m_systemTexts.GetSystemType(index));
    const QString flowControl = m_systemTexts.flowControlCaptionText(index);
    set(36, flowControl);
    set(35, flowControl.isEmpty() ? QString() : Caption(EditorCaptions::FlowControlLabel));
}

void ResultPanelModel::showInputs(const TQlxEnergySystemAnalysis& s) {
    const int index = m_document.indexOfSystem(&s);
    const QString percent = Caption(EditorCaptions::MotorEfficiencyUnit);
    set(7, PlainResultText(s.Head(), {}, m_labels.GetPressureUnits()));
    set(41, PlainResultText(s.Motor_Power(), {}, m_labels.GetPowerUnits()));
    set(45, PlainResultText(m_systemTexts.GetSystemVoltageValue(index), {},
                            QString::fromLatin1(EditorCaptions::VoltageUnit)));
    set(39, PlainResultText(s.Fla(), {}, Caption(EditorCaptions::MotorFlaUnit)));
    set(37, PlainResultText(s.Mtr_Eff(), {}, percent));
    set(38, PlainResultText(s.Motor_EfficiencyLostPerRewind(), {},
                            Caption(EditorCaptions::EfficiencyLostPerRewindUnit)));
    set(5, PlainResultText(s.Drive_MotorEfficiency(), {},
                           Caption(EditorCaptions::DriveMotorEfficiencyUnit)));
    set(40, PlainResultText(s.Motor_NumberOfTimesRewound()));
    set(44, PlainResultText(s.Motor_Rpm()));
    set(46, PlainResultText(s.Systems()));
    const int motorType = s.Motor_Type();
    set(42, motorType < static_cast<int>(std::size(EditorCaptions::MotorTypes))
                ? QString::fromLatin1(EditorCaptions::MotorTypes[motorType])
                : QString());
    set(2, s.Catalog_Number().empty() ? QString::fromLatin1(NotAvailableText)
                                      : QString::fromStdString(s.Catalog_Number()));
    const QString currency = m_settings.CurrencySymbol;
    set(97, PlainResultText(m_analysis.Utility_Rebate(), currency,
                            IntervalCaption(m_analysis.Utility_IncentiveRebateInterval())));
    const QString basis = s.Utility_MotorPowerRebatePer() == RebatePerPowerUnit
                              ? m_labels.GetPowerUnits()
                              : QString::fromLatin1(EditorCaptions::PerSystemUnit);
    set(98, PlainResultText(s.Utility_MotorPowerRebate(), currency,
                            QStringLiteral("per ") + basis + QStringLiteral("; ") +
                                IntervalCaption(s.Utility_MotorPowerRebateInterval())));
}

void ResultPanelModel::showFlowPoints(const TQlxEnergySystemAnalysis& s) {
    for (int row = 1; row <= FlowPercentCount; ++row) {
        const auto i = static_cast<std::size_t>(row - 1);
        m_panels.rateType[i] =
            s.Peak_Select(row) ? QStringLiteral("Off-Peak/Alternate") : QStringLiteral("Normal");
        m_panels.flowPercent[i] =
            QString::fromStdString(FormatNumber(s.Flow_Percent(row), 0, 0, false));
        m_panels.flowTime[i] = QString::fromStdString(FormatNumber(s.Flow_Time(row), 0, 0, false));
        m_panels.flowPointLabel[i] = QString::fromStdString(s.Flow_PercentLabel(row));
    }
}

void ResultPanelModel::showHours(const TQlxEnergySystemAnalysis& s) {
    const QString hoursUnit = Caption(EditorCaptions::HoursPerDayUnit);
    if (s.HoursSelect() == HoursSelectYearly) {
        set(50, Caption(EditorCaptions::HoursPerYearLabel));
        set(51, PlainResultText(s.Hours_PerYear(), {}, hoursUnit));
    } else {
        set(50, Caption(EditorCaptions::HoursPerDayLabel));
        set(51, PlainResultText(s.Hours_PerDay(), {}, hoursUnit));
    }
    set(49, PlainResultText(s.Days_PerWeek(), {}, Caption(EditorCaptions::DaysPerWeekUnit)));
    set(52, PlainResultText(s.Weeks_PerYear(), {}, Caption(EditorCaptions::WeeksPerYearUnit)));
    const QString yearlyHours = u' ' + Caption(EditorCaptions::HoursPerYearUnit);
    set(47, ScaledResultText(s.OperatingTimePerYear(), 1, EnergyDecimals, yearlyHours));
    set(48, ScaledResultText(s.OperatingTimePerYearTotal(), 1, EnergyDecimals, yearlyHours));
}

void ResultPanelModel::showEnergy(const TQlxEnergySystemAnalysis& s, int fc) {
    const bool automatic = m_settings.AutoPowerUnit;
    auto energy = [](double value, const ResultUnit& unit) {
        return ScaledResultText(value, unit.scale, EnergyDecimals, unit.unit);
    };
    const ResultUnit system =
        EnergyResultUnit(s.GetFlowControl_OperatingPowerPerYear(fc), automatic);
    set(14, energy(s.GetFlowControl_OperatingPowerPerYear(fc), system));
    set(16, energy(s.GetFlowControl_OperatingPowerPerYearTotal(fc), system));
    set(15, energy(s.GetFlowControl_OperatingPowerPerYear(FlowControlDrive), system));
    set(18, energy(s.GetFlowControl_OperatingPowerPerYearTotal(FlowControlDrive), system));
    set(30, energy(s.GetFlowControl_SavedOperatingPowerPerYear(fc), system));
    set(31, energy(s.GetFlowControl_SavedOperatingPowerPerYearTotal(fc), system));
    const ResultUnit project =
        EnergyResultUnit(m_analysis.GetFlowControl_OperatingPowerPerYearTotal(fc), automatic);
    set(17, energy(m_analysis.GetFlowControl_OperatingPowerPerYearTotal(fc), project));
    set(19,
        energy(m_analysis.GetFlowControl_OperatingPowerPerYearTotal(FlowControlDrive), project));
    set(32, energy(m_analysis.GetFlowControl_SavedOperatingPowerPerYearTotal(fc), project));
}

void ResultPanelModel::showWeight(const TQlxEnergySystemAnalysis& s, int fc) {
    const bool metric = m_settings.MetricUnits;
    const QString tons = QString::fromLatin1(TonsCaption);
    auto weight = [](double value, const ResultUnit& unit) {
        return ScaledResultText(value, unit.scale, WeightDecimals, unit.unit);
    };
    const ResultUnit system =
        WeightResultUnit(s.GetFlowControl_Co2WeightPerYear(fc), metric, weightCaption(), tons);
    set(8, weight(s.GetFlowControl_Co2WeightPerYear(fc), system));
    set(10, weight(s.GetFlowControl_Co2WeightPerYearTotal(fc), system));
    set(9, weight(s.GetFlowControl_Co2WeightPerYear(FlowControlDrive), system));
    set(12, weight(s.GetFlowControl_Co2WeightPerYearTotal(FlowControlDrive), system));
    set(22, weight(s.GetFlowControl_SavedCo2WeightPerYear(fc), system));
    set(23, weight(s.GetFlowControl_SavedCo2WeightPerYearTotal(fc), system));
    const ResultUnit project = WeightResultUnit(m_analysis.GetFlowControl_Co2WeightPerYearTotal(fc),
                                                metric, weightCaption(), tons);
    set(11, weight(m_analysis.GetFlowControl_Co2WeightPerYearTotal(fc), project));
    set(13, weight(m_analysis.GetFlowControl_Co2WeightPerYearTotal(FlowControlDrive), project));
    set(24, weight(m_analysis.GetFlowControl_SavedCo2WeightPerYearTotal(fc), project));
}

void ResultPanelModel::showMoney(const TQlxEnergySystemAnalysis& s, int fc) {
    set(4, money(s.Installation_Cost()));
    set(6, money(s.Drive_Sell_Price()));
    set(43, money(s.Motor_Price()));
    constexpr bool Rate = true;
    set(94, money(s.Alternate_Rate(), Rate));
    set(95, money(s.Demand_Charge(), Rate));
    set(96, money(s.Demand_Rebate(), Rate));
    set(99, money(s.Utility_Rate(), Rate));
    set(28, money(s.GetFlowControl_SavedOperatingCostPerYear(fc)));
    set(29, money(s.GetFlowControl_SavedOperatingCostPerYearTotal(fc)));
    set(25, money(s.GetFlowControl_SavedCostPerYear(fc)));
    set(26, money(s.GetFlowControl_SavedCostPerYearTotal(fc)));
    set(33, money(s.GetFlowControl_SavedUtilityDemandChargePerYear(fc)));
    set(34, money(s.GetFlowControl_SavedUtilityDemandChargePerYearTotal(fc)));
}

void ResultPanelModel::showPayback(const TQlxEnergySystemAnalysis& s, int fc) {
    using Getter = double (TQlxEnergySystemAnalysis::*)(int, int) const;
    // The items of years 1 to 5 and of the five-year sum.
    struct Row {
        Getter getter;
        std::array<int, 5> years;
        int sum;
    };
    constexpr Row rows[] = {
        {&TQlxEnergySystemAnalysis::GetPaybackPerYear_PaybackTotal, {65, 66, 67, 68, 69}, 64},
        {&TQlxEnergySystemAnalysis::GetPaybackPerYear_SavedOperatingCostTotal,
         {71, 73, 74, 75, 76},
         70},
        {&TQlxEnergySystemAnalysis::GetPaybackPerYear_SavedUtilityDemandChargeTotal,
         {79, 81, 82, 83, 84},
         77},
        {&TQlxEnergySystemAnalysis::GetPaybackPerYear_UtilityRebateTotal, {87, 88, 89, 90, 91}, 85},
    };
    for (const Row& row : rows) {
        for (int year = 0; year < 5; ++year)
            set(row.years[static_cast<std::size_t>(year)],
                money((s.*row.getter)(fc, PaybackYearFirst + year)));
        set(row.sum, money((s.*row.getter)(fc, PaybackYearFiveYearTotal)));
    }
    set(63, money(s.GetPaybackPerYear_InstallationCostTotal(fc, PaybackYearFirst)));
    set(61, money(s.GetPaybackPerYear_InstallationCostTotal(fc, PaybackYearFiveYearTotal)));
    set(56, money(s.GetPaybackPerYear_EquipmentCostTotal(fc, PaybackYearFirst)));
    set(54, money(s.GetPaybackPerYear_EquipmentCostTotal(fc, PaybackYearFiveYearTotal)));
    set(57, money(s.GetPaybackPerYear_Expenses(fc, PaybackYearFirst)));
    set(58, money(s.GetPaybackPerYear_ExpensesTotal(fc, PaybackYearFiveYearTotal)));
    set(59, money(s.GetPaybackPerYear_ExpensesTotal(fc, PaybackYearFirst)));
}

void ResultPanelModel::showProject(int fc) {
    const TQlxEnergyProjectAnalysis& p = m_analysis;
    set(55, money(p.GetPaybackPerYear_EquipmentCostTotal(fc, PaybackYearFiveYearTotal)));
    set(62, money(p.GetPaybackPerYear_InstallationCostTotal(fc, PaybackYearFiveYearTotal)));
    set(60, money(p.GetPaybackPerYear_ExpensesTotal(fc, PaybackYearFiveYearTotal)));
    set(86, money(p.GetPaybackPerYear_UtilityRebateTotal(fc, PaybackYearFiveYearTotal)));
    set(72, money(p.GetPaybackPerYear_SavedOperatingCostTotal(fc, PaybackYearFirst)));
    set(78, money(p.GetPaybackPerYear_SavedUtilityDemandChargeTotal(fc, PaybackYearFiveYearTotal)));
    set(80, money(p.GetPaybackPerYear_SavedUtilityDemandChargeTotal(fc, PaybackYearFirst)));
    set(27, money(p.GetFlowControl_SavedCostPerYearTotal(fc)));
}

void ResultPanelModel::ShowAggregates(int applicationType) {
    const Panels before = m_panels;
    int systems = 0;
    double power = 0;
    for (int index = 1; index <= m_document.SystemCount(); ++index) {
        const TQlxEnergySystem* system = m_document.system(index);
        if (system != nullptr && system->Application_Type() == applicationType) {
            ++systems;
            power += system->Motor_Power();
        }
    }
    set(0, PlainResultText(systems));
    set(1, PlainResultText(power, {}, m_labels.GetPowerUnits()));
    announceChanges(before);
}

ResultChartTexts ResultPanelModel::chartTexts() const {
    ResultChartTexts texts;
    texts.systemTitle = text(92);
    texts.presentMethodName = (text(36).isEmpty() ? text(93) : text(36)) + u' ';
    texts.projectName = m_document.customerInfo().Project;
    texts.currencySymbol = m_settings.CurrencySymbol;
    texts.weightUnitCaption = weightCaption();
    texts.tonsCaption = QString::fromLatin1(TonsCaption);
    texts.paybackModeText = text(53);
    texts.dutyCycleCaption = Caption(EditorCaptions::DutyCycleTitle);
    texts.metric = m_settings.MetricUnits;
    texts.automaticMegawatt = m_settings.AutoPowerUnit;
    return texts;
}
