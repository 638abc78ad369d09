/*
 * Builds and holds the texts of the result panels for one system of the project analysis and for
 * the project totals, and emits changed() only when those texts really differ. ShowSystemResults
 * checks its arguments, initializes the analysis for the mode and system, and then runs the show
 * helpers; each writes its group of items into m_panels through set(). Flow-point texts go into
 * four per-row arrays instead. Reset, ShowSystemResults and ShowAggregates each copy m_panels
 * first and hand the copy to announceChanges at the end. chartTexts reads back items already set,
 * so it reflects the last successful refresh.
 */
#include "results_model/ResultPanelModel.h"

#include "editor_model/EditorCaptions.h"
#include "editor_model/EditorUnitLabels.h"
#include "editor_model/StoredSystemTexts.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxStaticHead.h"
#include "project/ProjectDocument.h"
#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupModel.h"

namespace {

using Item = ResultItem;

// Rows are 1-based: the row accessors below index their arrays with row - 1.
bool IsRow(int row) {
    return IsValidFlowPercentIndex(row);
}

// The caption's bytes are read as Latin-1.
QString Caption(const EditorCaption& caption) {
    return QString::fromLatin1(caption.text);
}

// "Yearly" or "One-time", as the editor's interval choices say.
QString IntervalCaption(int interval) {
    // Any interval other than RebateIntervalOneTime, including an unexpected value, shows as
    // yearly.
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
    // Every item holds the not-available text before any results are shown.
    Reset();
}

const ResultText& ResultPanelModel::item(ResultItem resultItem) const {
    // An item outside the range gets a shared empty ResultText with the default color, so callers
    // always receive a valid reference.
    static const ResultText none;
    return IsResultItem(resultItem)
               ? m_panels.items[static_cast<std::size_t>(ResultItemNumber(resultItem))]
               : none;
}

QString ResultPanelModel::flowPercentText(int row) const {
    // The same row check guards each of the four per-row accessors; an invalid row yields an empty
    // string.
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

// Writes only into m_panels; the signal comes later from announceChanges, so a whole batch of sets
// emits at most once.
void ResultPanelModel::set(ResultItem item, const QString& text, ResultTextColor color) {
    m_panels.items[static_cast<std::size_t>(ResultItemNumber(item))] = {text, color};
}

void ResultPanelModel::announceChanges(const Panels& before) {
    // Compares the whole panel state, including the per-row arrays and the rebate strip flag, so a
    // refresh that changes nothing emits nothing.
    if (!(m_panels == before))
        emit changed();
}

void ResultPanelModel::Reset() {
    // The copy lets announceChanges stay silent when every item already held the not-available
    // text.
    const Panels before = m_panels;
    for (ResultText& item : m_panels.items)
        item = {QString::fromLatin1(NotAvailableText), ResultTextColor::Default};
    announceChanges(before);
}

QString ResultPanelModel::money(double value, bool rate) const {
    return MoneyResultText(value, m_settings.CurrencySymbol, rate);
}

QString ResultPanelModel::weightCaption() const {
    // The carbon unit label from the setup fields is the small weight unit in the CO2 note, the
    // weight results and the chart texts.
    return m_setup.fields().carbonUnitLabel;
}

QString ResultPanelModel::carbonSourceName() const {
    // Selections 1 and 2 name fixed fuels, and 3 uses the user's description or "User Defined"
    // when it is empty; 0 and any other value fall back to "Coal".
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
    // Only flow-control indexes 2 to 6 are accepted; bad input or a failed Initialize returns
    // false before anything in m_panels changes, so no signal is sent.
    if (!m_analysis.IsValidSystemIndex(systemIndex) || flowControlIndex < 2 || flowControlIndex > 6)
        return false;
    // The analysis must be initialized for this mode and system before any of its results are read
    // below.
    if (!m_analysis.Initialize({mode, systemIndex}))
        return false;
    // The copy is taken after the checks, so only a refresh that actually runs is compared.
    const Panels before = m_panels;
    const TQlxEnergySystemAnalysis& s = *m_analysis.GetItems(systemIndex);
    // fc selects the flow-control method being compared; drive results are always read with
    // FlowControlDrive, whatever fc is.
    const int fc = flowControlIndex;
    // Logging happens before any text is built, so the log shows the values the panels are about
    // to use.
    if (m_debugLog) {
        s.DebugLog();
        m_analysis.DebugLog();
    }
    // Only a motor-power rebate with the yearly interval shows the yearly rebate strip.
    m_panels.yearlyRebateStripVisible =
        s.Utility_MotorPowerRebateInterval() == RebateIntervalYearly;
    set(Item::Co2BasisNote,
        QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity produced "
                       "from %1 at %2 %3 of CO2 per kWh")
            .arg(carbonSourceName(),
                 QString::fromStdString(FormatNumber(s.Co2WeightPerPower(), 0, 3, false)),
                 weightCaption()));
    set(Item::WeightUnitsNote,
        QStringLiteral("Weight Units: ") +
            (m_settings.MetricUnits ? QStringLiteral("Metric") : QStringLiteral("English")));
    showIdentification(s);
    set(Item::PaybackModeNote,
        m_analysis.PaybackPerYearCumulative()
            ? QStringLiteral("Cumulative (Zero-crossing indicates break-even point)")
            : QStringLiteral("Non-Cumulative (Break-even point is total cost divided by the "
                             "savings per year)"));
    set(Item::PaybackTime, PaybackResultText(s.GetFlowControl_PaybackTime(fc)));
    set(Item::ProjectPaybackTime, PaybackResultText(m_analysis.GetFlowControl_PaybackTime(fc)));
    // Each helper fills its own group of items, and the single announceChanges at the end emits at
    // most one changed() for the whole refresh.
    showInputs(s);
    showFlowPoints(s);
    showHours(s);
    showEnergy(s, fc);
    showWeight(s, fc);
    showMoney(s, fc);
    showPayback(s, fc);
    showStaticHead(s, fc);
    showProject(fc);
    announceChanges(before);
    return true;
}

void ResultPanelModel::showIdentification(const TQlxEnergySystemAnalysis& s) {
    // Maps the analysis item back to its document index, which the title and the stored type and
    // flow-control texts are looked up by.
    const int index = m_document.indexOfSystem(&s);
    set(Item::SystemIdentification,
        QString::fromStdString(SystemTitle(s.Application_Description(), index)));
    set(Item::SystemType, m_systemTexts.GetSystemType(index));
    // An empty flow-control text also blanks its caption, so no label is left without a value.
    const QString flowControl = m_systemTexts.flowControlCaptionText(index);
    set(Item::FlowControl, flowControl);
    set(Item::FlowControlCaption,
        flowControl.isEmpty() ? QString() : Caption(EditorCaptions::FlowControlLabel));
}

void ResultPanelModel::showInputs(const TQlxEnergySystemAnalysis& s) {
    const int index = m_document.indexOfSystem(&s);
    // The motor efficiency unit caption is used as the unit of the motor efficiency item.
    const QString percent = Caption(EditorCaptions::MotorEfficiencyUnit);
    set(Item::MinimumHead, PlainResultText(s.Head(), {}, m_labels.GetPressureUnits()));
    set(Item::MotorPower, PlainResultText(s.Motor_Power(), {}, m_labels.GetPowerUnits()));
    set(Item::MotorVoltage, PlainResultText(m_systemTexts.GetSystemVoltageValue(index), {},
                                            QString::fromLatin1(EditorCaptions::VoltageUnit)));
    set(Item::MotorFla, PlainResultText(s.Fla(), {}, Caption(EditorCaptions::MotorFlaUnit)));
    set(Item::MotorEfficiency, PlainResultText(s.Mtr_Eff(), {}, percent));
    set(Item::EfficiencyLostPerRewind,
        PlainResultText(s.Motor_EfficiencyLostPerRewind(), {},
                        Caption(EditorCaptions::EfficiencyLostPerRewindUnit)));
    set(Item::DriveMotorEfficiency,
        PlainResultText(s.Drive_MotorEfficiency(), {},
                        Caption(EditorCaptions::DriveMotorEfficiencyUnit)));
    set(Item::MotorTimesRewound, PlainResultText(s.Motor_NumberOfTimesRewound()));
    set(Item::MotorRpm, PlainResultText(s.Motor_Rpm()));
    set(Item::NumberOfSystems, PlainResultText(s.Systems()));
    // A motor type at or past the end of the caption table gives an empty text.
    const int motorType = s.Motor_Type();
    set(Item::MotorType, motorType < static_cast<int>(std::size(EditorCaptions::MotorTypes))
                             ? QString::fromLatin1(EditorCaptions::MotorTypes[motorType])
                             : QString());
    set(Item::CatalogNumber, s.Catalog_Number().empty()
                                 ? QString::fromLatin1(NotAvailableText)
                                 : QString::fromStdString(s.Catalog_Number()));
    // The currency symbol is PlainResultText's prefix, so a rebate reads as symbol, blank, amount,
    // blank and interval caption.
    const QString currency = m_settings.CurrencySymbol;
    set(Item::UtilityRebate,
        PlainResultText(m_analysis.Utility_Rebate(), currency,
                        IntervalCaption(m_analysis.Utility_IncentiveRebateInterval())));
    // The motor-power rebate is quoted per power unit or per system, followed by its interval
    // after a semicolon.
    const QString basis = s.Utility_MotorPowerRebatePer() == RebatePerPowerUnit
                              ? m_labels.GetPowerUnits()
                              : QString::fromLatin1(EditorCaptions::PerSystemUnit);
    set(Item::MotorPowerRebate,
        PlainResultText(s.Utility_MotorPowerRebate(), currency,
                        QStringLiteral("per ") + basis + QStringLiteral("; ") +
                            IntervalCaption(s.Utility_MotorPowerRebateInterval())));
}

void ResultPanelModel::showFlowPoints(const TQlxEnergySystemAnalysis& s) {
    // The four per-row arrays are not items: they are read only through the row accessors, at
    // index row - 1.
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
        set(Item::HoursPerDayOrYearCaption, Caption(EditorCaptions::HoursPerYearLabel));
        set(Item::HoursPerDayOrYear, PlainResultText(s.Hours_PerYear(), {}, hoursUnit));
    } else {
        set(Item::HoursPerDayOrYearCaption, Caption(EditorCaptions::HoursPerDayLabel));
        set(Item::HoursPerDayOrYear, PlainResultText(s.Hours_PerDay(), {}, hoursUnit));
    }
    set(Item::DaysPerWeek,
        PlainResultText(s.Days_PerWeek(), {}, Caption(EditorCaptions::DaysPerWeekUnit)));
    set(Item::WeeksPerYear,
        PlainResultText(s.Weeks_PerYear(), {}, Caption(EditorCaptions::WeeksPerYearUnit)));
    // Operating hours reuse ScaledResultText with scale 1 and the energy decimal count, so they
    // show whole hours after a blank and the per-year unit.
    const QString yearlyHours = u' ' + Caption(EditorCaptions::HoursPerYearUnit);
    set(Item::OperatingHoursPerYear,
        ScaledResultText(s.OperatingTimePerYear(), 1, EnergyDecimals, yearlyHours));
    set(Item::OperatingHoursPerYearTotal,
        ScaledResultText(s.OperatingTimePerYearTotal(), 1, EnergyDecimals, yearlyHours));
}

void ResultPanelModel::showEnergy(const TQlxEnergySystemAnalysis& s, int fc) {
    const bool automatic = m_settings.AutoPowerUnit;
    auto energy = [](double value, const ResultUnit& unit) {
        return ScaledResultText(value, unit.scale, EnergyDecimals, unit.unit);
    };
    // All system rows share the unit picked from this system's present energy per year, so totals
    // and drive values stay in the same unit. E.g. present 800 and total 4800 both show in kWh
    // even though the total is above 1000.
    const ResultUnit system =
        EnergyResultUnit(s.GetFlowControl_OperatingPowerPerYear(fc), automatic);
    set(Item::PresentEnergyPerYear, energy(s.GetFlowControl_OperatingPowerPerYear(fc), system));
    set(Item::PresentEnergyPerYearTotal,
        energy(s.GetFlowControl_OperatingPowerPerYearTotal(fc), system));
    set(Item::DriveEnergyPerYear,
        energy(s.GetFlowControl_OperatingPowerPerYear(FlowControlDrive), system));
    set(Item::DriveEnergyPerYearTotal,
        energy(s.GetFlowControl_OperatingPowerPerYearTotal(FlowControlDrive), system));
    set(Item::EnergySavedPerYear, energy(s.GetFlowControl_SavedOperatingPowerPerYear(fc), system));
    set(Item::EnergySavedPerYearTotal,
        energy(s.GetFlowControl_SavedOperatingPowerPerYearTotal(fc), system));
    // The project rows pick their own unit from the project's present total, independently of the
    // system rows.
    const ResultUnit project =
        EnergyResultUnit(m_analysis.GetFlowControl_OperatingPowerPerYearTotal(fc), automatic);
    set(Item::ProjectPresentEnergyPerYear,
        energy(m_analysis.GetFlowControl_OperatingPowerPerYearTotal(fc), project));
    set(Item::ProjectDriveEnergyPerYear,
        energy(m_analysis.GetFlowControl_OperatingPowerPerYearTotal(FlowControlDrive), project));
    set(Item::ProjectEnergySavedPerYear,
        energy(m_analysis.GetFlowControl_SavedOperatingPowerPerYearTotal(fc), project));
}

void ResultPanelModel::showWeight(const TQlxEnergySystemAnalysis& s, int fc) {
    const bool metric = m_settings.MetricUnits;
    const QString tons = QString::fromLatin1(TonsCaption);
    auto weight = [](double value, const ResultUnit& unit) {
        return ScaledResultText(value, unit.scale, WeightDecimals, unit.unit);
    };
    // As with energy, one unit chosen from the system's present CO2 per year serves every system
    // row, including totals and drive values.
    const ResultUnit system =
        WeightResultUnit(s.GetFlowControl_Co2WeightPerYear(fc), metric, weightCaption(), tons);
    set(Item::PresentCo2PerYear, weight(s.GetFlowControl_Co2WeightPerYear(fc), system));
    set(Item::PresentCo2PerYearTotal, weight(s.GetFlowControl_Co2WeightPerYearTotal(fc), system));
    set(Item::DriveCo2PerYear, weight(s.GetFlowControl_Co2WeightPerYear(FlowControlDrive), system));
    set(Item::DriveCo2PerYearTotal,
        weight(s.GetFlowControl_Co2WeightPerYearTotal(FlowControlDrive), system));
    set(Item::Co2SavedPerYear, weight(s.GetFlowControl_SavedCo2WeightPerYear(fc), system));
    set(Item::Co2SavedPerYearTotal,
        weight(s.GetFlowControl_SavedCo2WeightPerYearTotal(fc), system));
    // The project rows get their own unit, chosen from the project's present CO2 total.
    const ResultUnit project = WeightResultUnit(m_analysis.GetFlowControl_Co2WeightPerYearTotal(fc),
                                                metric, weightCaption(), tons);
    set(Item::ProjectPresentCo2PerYear,
        weight(m_analysis.GetFlowControl_Co2WeightPerYearTotal(fc), project));
    set(Item::ProjectDriveCo2PerYear,
        weight(m_analysis.GetFlowControl_Co2WeightPerYearTotal(FlowControlDrive), project));
    set(Item::ProjectCo2SavedPerYear,
        weight(m_analysis.GetFlowControl_SavedCo2WeightPerYearTotal(fc), project));
}

void ResultPanelModel::showMoney(const TQlxEnergySystemAnalysis& s, int fc) {
    set(Item::DriveInstallationCost, money(s.Installation_Cost()));
    set(Item::DrivePrice, money(s.Drive_Sell_Price()));
    set(Item::RewindCost, money(s.Motor_Price()));
    // Only these per-unit rates can get two decimals, when they lie strictly between 0 and 1;
    // every other amount shows none.
    constexpr bool Rate = true;
    set(Item::AlternateRate, money(s.Applied_Alternate_Rate(), Rate));
    set(Item::DemandCharge, money(s.Applied_Demand_Charge(), Rate));
    set(Item::DemandRebate, money(s.Applied_Demand_Rebate(), Rate));
    set(Item::UtilityRate, money(s.Applied_Utility_Rate(), Rate));
    set(Item::EnergyCostSavedPerYear, money(s.GetFlowControl_SavedOperatingCostPerYear(fc)));
    set(Item::EnergyCostSavedPerYearTotal,
        money(s.GetFlowControl_SavedOperatingCostPerYearTotal(fc)));
    set(Item::YearlySavings, money(s.GetFlowControl_SavedCostPerYear(fc)));
    set(Item::YearlySavingsTotal, money(s.GetFlowControl_SavedCostPerYearTotal(fc)));
    set(Item::DemandChargeSavedPerYear,
        money(s.GetFlowControl_SavedUtilityDemandChargePerYear(fc)));
    set(Item::DemandChargeSavedPerYearTotal,
        money(s.GetFlowControl_SavedUtilityDemandChargePerYearTotal(fc)));
}

void ResultPanelModel::showPayback(const TQlxEnergySystemAnalysis& s, int fc) {
    using Getter = double (TQlxEnergySystemAnalysis::*)(int, int) const;
    // The items of years 1 to 5 and of the five-year sum.
    struct Row {
        // A member-function pointer taking the flow control and the payback year, called on s for
        // each cell of the row.
        Getter getter;
        std::array<Item, 5> years;
        Item sum;
    };
    constexpr Row rows[] = {
        {&TQlxEnergySystemAnalysis::GetPaybackPerYear_PaybackTotal,
         {Item::PaybackNetCashFlowYear1, Item::PaybackNetCashFlowYear2,
          Item::PaybackNetCashFlowYear3, Item::PaybackNetCashFlowYear4,
          Item::PaybackNetCashFlowYear5},
         Item::PaybackNetCashFlowFiveYears},
        {&TQlxEnergySystemAnalysis::GetPaybackPerYear_SavedOperatingCostTotal,
         {Item::PaybackEnergySavedYear1, Item::PaybackEnergySavedYear2,
          Item::PaybackEnergySavedYear3, Item::PaybackEnergySavedYear4,
          Item::PaybackEnergySavedYear5},
         Item::PaybackEnergySavedFiveYears},
        {&TQlxEnergySystemAnalysis::GetPaybackPerYear_SavedUtilityDemandChargeTotal,
         {Item::PaybackDemandSavingsYear1, Item::PaybackDemandSavingsYear2,
          Item::PaybackDemandSavingsYear3, Item::PaybackDemandSavingsYear4,
          Item::PaybackDemandSavingsYear5},
         Item::PaybackDemandSavingsFiveYears},
        {&TQlxEnergySystemAnalysis::GetPaybackPerYear_UtilityRebateTotal,
         {Item::PaybackUtilityRebatesYear1, Item::PaybackUtilityRebatesYear2,
          Item::PaybackUtilityRebatesYear3, Item::PaybackUtilityRebatesYear4,
          Item::PaybackUtilityRebatesYear5},
         Item::PaybackUtilityRebatesFiveYears},
    };
    // For each row, years PaybackYearFirst to PaybackYearFirst + 4 fill the five year items and
    // PaybackYearFiveYearTotal fills the sum.
    for (const Row& row : rows) {
        for (int year = 0; year < 5; ++year)
            set(row.years[static_cast<std::size_t>(year)],
                money((s.*row.getter)(fc, PaybackYearFirst + year)));
        set(row.sum, money((s.*row.getter)(fc, PaybackYearFiveYearTotal)));
    }
    set(Item::PaybackInstallationCostYear1,
        money(s.GetPaybackPerYear_InstallationCostTotal(fc, PaybackYearFirst)));
    set(Item::PaybackInstallationCostFiveYears,
        money(s.GetPaybackPerYear_InstallationCostTotal(fc, PaybackYearFiveYearTotal)));
    set(Item::PaybackEquipmentCostYear1,
        money(s.GetPaybackPerYear_EquipmentCostTotal(fc, PaybackYearFirst)));
    set(Item::PaybackEquipmentCostFiveYears,
        money(s.GetPaybackPerYear_EquipmentCostTotal(fc, PaybackYearFiveYearTotal)));
    set(Item::PaybackExpensesPerUnitYear1,
        money(s.GetPaybackPerYear_Expenses(fc, PaybackYearFirst)));
    set(Item::PaybackExpensesFiveYears,
        money(s.GetPaybackPerYear_ExpensesTotal(fc, PaybackYearFiveYearTotal)));
    set(Item::PaybackExpensesYear1, money(s.GetPaybackPerYear_ExpensesTotal(fc, PaybackYearFirst)));
}

void ResultPanelModel::showStaticHead(const TQlxEnergySystemAnalysis& s, int fc) {
    const float staticHead = s.Static_Head();
    const int type = s.Application_Type();
    set(Item::StaticHeadCaption, QString::fromLatin1(EditorCaptions::StaticHeadShortCaption(type)));
    set(Item::StaticHead,
        PlainResultText(staticHead, {}, QString::fromLatin1(EditorCaptions::StaticHeadUnit(type))));
    QString note;
    // The cube-law note appears only with a positive static head; otherwise it is cleared to an
    // empty text.
    if (staticHead > 0) {
        // In the unit of the energy saved beside it.
        const ResultUnit unit =
            EnergyResultUnit(s.GetFlowControl_OperatingPowerPerYear(fc), m_settings.AutoPowerUnit);
        const double saved = s.GetFlowControl_SavedOperatingPowerPerYearTotal(fc);
        const double cubeLaw = s.GetFlowControl_CubeLawSavedOperatingPowerPerYearTotal(fc);
        // E.g. saved 1000 and cube-law 1250 give (1250 - 1000) / 1000 * 100 = 25, which fills the
        // second text's placeholder.
        note = QString::fromLatin1(CubeLawEnergySavedText)
                   .arg(ScaledResultText(cubeLaw, unit.scale, EnergyDecimals, unit.unit));
        // A share of nothing saved would mean nothing.
        if (saved > 0)
            note += QString::fromLatin1(CubeLawMoreText)
                        .arg(QString::fromStdString(
                            FormatNumber((cubeLaw - saved) / saved * 100, 0, 0, false)));
    }
    set(Item::CubeLawEnergySavedNote, note);
    // Above the limit the caution shows in red; otherwise it is cleared, so an earlier system's
    // caution does not stay on screen.
    if (staticHead > StaticHeadCautionAbovePercent)
        set(Item::StaticHeadCaution, QString::fromLatin1(StaticHeadCautionText),
            ResultTextColor::Red);
    else
        set(Item::StaticHeadCaution, QString());
}

void ResultPanelModel::showProject(int fc) {
    // Read through the project analysis's const interface; these are project-wide sums for the
    // chosen flow control.
    const TQlxEnergyProjectAnalysis& p = m_analysis;
    set(Item::ProjectEquipmentCost,
        money(p.GetPaybackPerYear_EquipmentCostTotal(fc, PaybackYearFiveYearTotal)));
    set(Item::ProjectInstallationCost,
        money(p.GetPaybackPerYear_InstallationCostTotal(fc, PaybackYearFiveYearTotal)));
    set(Item::ProjectExpenses,
        money(p.GetPaybackPerYear_ExpensesTotal(fc, PaybackYearFiveYearTotal)));
    set(Item::ProjectUtilityRebates,
        money(p.GetPaybackPerYear_UtilityRebateTotal(fc, PaybackYearFiveYearTotal)));
    set(Item::ProjectEnergySavedYear1,
        money(p.GetPaybackPerYear_SavedOperatingCostTotal(fc, PaybackYearFirst)));
    set(Item::ProjectDemandSavingsFiveYears,
        money(p.GetPaybackPerYear_SavedUtilityDemandChargeTotal(fc, PaybackYearFiveYearTotal)));
    set(Item::ProjectDemandSavingsYear1,
        money(p.GetPaybackPerYear_SavedUtilityDemandChargeTotal(fc, PaybackYearFirst)));
    set(Item::ProjectYearlySavings, money(p.GetFlowControl_SavedCostPerYearTotal(fc)));
}

// Counts the systems whose application type matches and sums their motor power, skipping null
// slots. With no match both show 0.
void ResultPanelModel::ShowAggregates(int applicationType) {
    const Panels before = m_panels;
    int systems = 0;
    double power = 0;
    // Systems are numbered from 1 to SystemCount.
    for (int index = 1; index <= m_document.SystemCount(); ++index) {
        const TQlxEnergySystem* system = m_document.system(index);
        if (system != nullptr && system->Application_Type() == applicationType) {
            ++systems;
            power += system->Motor_Power();
        }
    }
    set(Item::AggregateSystemCount, PlainResultText(systems));
    set(Item::AggregateMotorPower, PlainResultText(power, {}, m_labels.GetPowerUnits()));
    announceChanges(before);
}

ResultChartTexts ResultPanelModel::chartTexts() const {
    ResultChartTexts texts;
    // These chart texts are read back from items, so they show what the last refresh or Reset left
    // there.
    texts.systemTitle = text(Item::SystemIdentification);
    texts.presentMethodName =
        (text(Item::FlowControl).isEmpty() ? text(Item::SystemType) : text(Item::FlowControl)) +
        u' ';
    texts.projectName = m_document.customerInfo().Project;
    texts.currencySymbol = m_settings.CurrencySymbol;
    texts.weightUnitCaption = weightCaption();
    texts.tonsCaption = QString::fromLatin1(TonsCaption);
    texts.paybackModeText = text(Item::PaybackModeNote);
    texts.dutyCycleCaption = Caption(EditorCaptions::DutyCycleTitle);
    texts.metric = m_settings.MetricUnits;
    texts.automaticMegawatt = m_settings.AutoPowerUnit;
    return texts;
}
