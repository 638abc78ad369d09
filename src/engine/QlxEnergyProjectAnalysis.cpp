/*
 * Holds the slots of up to SystemSlotCount system analyses and the project-wide settings they
 * share, and adds their results into project totals. Each system is initialized from
 * SystemSettings, which joins those shared settings with the efficiency-table columns picked by
 * the system's application type and flow control. Changing a shared setting or an efficiency point
 * re-initializes every active system through SettingsChanged. A system's own change of application
 * or flow type re-initializes only that system, and rebate changes only clear results. Calculate
 * fills m_bepParameters for one requested value by summing the systems' getters over the active
 * systems; for the incentive, rebate and payback values it also adds the project incentive.
 */
#include "engine/QlxEnergyProjectAnalysis.h"

#include "engine/QlxEnergySystemDefaults.h"
#include "engine/QlxPaybackTime.h"

#include <algorithm>

namespace {

using System = TQlxEnergySystemAnalysis;

// Flow_Control 0..4 selects the efficiency table column 3..7.
constexpr std::int32_t FlowControlColumnOffset = 3;
// Flow_Control is accepted only as 0..4; Initialize rejects any other value before it becomes a
// column index.
constexpr std::int32_t FlowControlValueCount = 5;

// An interval of 1 means a one-time incentive; every other value, 0 included, is treated as
// yearly.
bool IsPaidOnce(std::uint16_t interval) {
    return interval == 1;
}

} // namespace

// The state reads Initializing while the slots are built. The across-the-line column is 1.0 at
// every point of every application, so that method never reduces efficiency.
TQlxEnergyProjectAnalysis::TQlxEnergyProjectAnalysis() {
    m_bcsClassState = TQlxClassState::Initializing;
    for (TQlxEfficiencyCurves& application : m_baaApplication)
        application[FlowControlAcrossTheLine].Fill(1.0);
    // Every slot gets a system, even beyond the active count. Defaults are applied before the
    // handlers are attached, so changes made while resetting reach neither SystemChanged nor
    // SystemReset.
    for (std::unique_ptr<System>& slot : m_bsaSystemAnalysis) {
        slot = std::make_unique<System>();
        slot->SetPowerUnitSource(this);
        ResetSystemToDefaults(*slot);
        slot->AddChangeEventHandler(
            TQlxEnergySystemChangeEvent::Bind<&TQlxEnergyProjectAnalysis::SystemChanged>(*this));
        slot->SetOnReset([this](System& sender) { SystemReset(sender); });
    }
    m_bcsClassState = TQlxClassState::Initialized;
}

TQlxEnergyProjectAnalysis::~TQlxEnergyProjectAnalysis() {
    // The body runs before the members are destroyed, so the state already reads Uninitialized
    // while the systems, which hold callbacks into this object, are torn down.
    m_bcsClassState = TQlxClassState::Uninitialized;
}

// --- Slots ---------------------------------------------------------------------------------

int TQlxEnergyProjectAnalysis::SystemCount() const {
    // Without a count source no system is active. The reported count is clamped, so a negative
    // count gives 0 and one above SystemSlotCount gives SystemSlotCount.
    if (m_systemCountSource == nullptr)
        return 0;
    return std::clamp(m_systemCountSource->SystemCount(), 0, SystemSlotCount);
}

TQlxEnergySystemAnalysis* TQlxEnergyProjectAnalysis::GetItems(int itemIndex) const {
    // Slots are numbered from 1, and any index outside 1..SystemSlotCount gives nullptr. The
    // returned slot need not be active.
    if (itemIndex < 1 || itemIndex > SystemSlotCount)
        return nullptr;
    return m_bsaSystemAnalysis[itemIndex].get();
}

bool TQlxEnergyProjectAnalysis::IsValidSystemIndex(int systemIndex) const {
    // An index must name a slot and also lie within the active count. With 3 active systems, index
    // 4 is refused even though its slot exists.
    return systemIndex >= 1 && systemIndex <= SystemSlotCount && systemIndex <= SystemCount();
}

TQlxEnergySystemAnalysisSettings
TQlxEnergyProjectAnalysis::SystemSettings(int applicationIndex, int flowControlColumn) const {
    // Only the shared CO2, kVA, payback, power-unit and project-utility values are copied. The
    // rebate and its interval are left out, which is why their setters only clear results.
    TQlxEnergySystemAnalysisSettings settings;
    settings.Carbon_Foot_Print_Selection = m_intCo2Emissions_Selection;
    settings.Cfp_Lbs = m_relCo2Emissions_Custom;
    settings.Cfp_Lbs1 = m_relCo2Emissions_Coal;
    settings.Cfp_Lbs2 = m_relCo2Emissions_NaturalGas;
    settings.Cfp_Lbs3 = m_relCo2Emissions_Oil;
    settings.CompatibilityMode = m_bcmCompatibilityMode;
    settings.Kva_Conversion = m_relKvaPowerFactor;
    settings.PaybackPerYearCumulative = m_blnPaybackPerYear_Cumulative;
    settings.Power_Kw_Selected = m_blnPower_IsInKw;
    settings.ProjectUtility = m_projectUtilityValues;
    // Cases 4 to 7 keep the all-zero curve.
    const TQlxEfficiencyCurves& table = m_baaApplication[applicationIndex];
    // The drive and full-speed curves come from their own columns; the present method's curve
    // comes from the column that Initialize chose.
    settings.Efficiency[FlowControlDrive] = table[FlowControlDrive];
    settings.Efficiency[FlowControlFullSpeed] = table[FlowControlFullSpeed];
    settings.Efficiency[FlowControlPresentMethod] = table[flowControlColumn];
    return settings;
}

bool TQlxEnergyProjectAnalysis::Initialize(const TQlxEnergyProjectAnalysisSettings& settings) {
    if (!IsValidSystemIndex(settings.SystemIndex))
        return false;
    System& system = *m_bsaSystemAnalysis[settings.SystemIndex];
    // Application_Type is 0-based and becomes application index 1..ApplicationCount. For example,
    // type 1 with Flow_Control 2 uses application 2 and column 5.
    const std::int32_t applicationType = system.Application_Type();
    const std::int32_t flowControl = system.Flow_Control();
    // An out-of-range value returns false before SystemSettings can index the table with it.
    if (applicationType < 0 || applicationType >= ApplicationCount || flowControl < 0 ||
        flowControl >= FlowControlValueCount)
        return false;
    return system.Initialize(
        SystemSettings(applicationType + 1, flowControl + FlowControlColumnOffset));
}

bool TQlxEnergyProjectAnalysis::InitializeAll() {
    const int count = SystemCount();
    // With no active system, false is returned and results are not cleared.
    if (count == 0)
        return false;
    // Results are cleared once before the loop. The first system that fails to initialize ends it
    // with false, and the later systems are left as they were.
    ClearResults();
    for (int i = 1; i <= count; ++i)
        if (!Initialize({0, i}))
            return false;
    return true;
}

void TQlxEnergyProjectAnalysis::SystemChanged(TQlxEnergySystem& sender,
                                              TQlxEnergySystemValue valueChanged) {
    // Only a new application type or flow type changes which efficiency columns a system uses, so
    // other changes are ignored here.
    if (valueChanged != TQlxEnergySystemValue::esvApplication_Type &&
        valueChanged != TQlxEnergySystemValue::esvFlow_Type)
        return;
    const int count = SystemCount();
    if (count < 1)
        return;
    // Results are cleared even when the sender turns out not to be among the active systems.
    ClearResults();
    // A new application or method takes another column of the efficiency table.
    for (int i = 1; i <= count; ++i) {
        // The sender is found by its address among the active slots. The result of Initialize is
        // not checked.
        if (m_bsaSystemAnalysis[i].get() == &sender) {
            Initialize({0, i});
            return;
        }
    }
}

void TQlxEnergyProjectAnalysis::SystemReset(TQlxEnergySystemAnalysis&) {
    // A system reset makes every project total stale, so all cached results are dropped.
    ClearResults();
}

// --- Efficiency table ---------------------------------------------------------------------

double TQlxEnergyProjectAnalysis::GetEfficiency(int applicationIndex, int flowControlIndex,
                                                int flowPercentIndex) const {
    // Any index out of range reads as 0 rather than failing.
    if (!IsValidApplicationIndex(applicationIndex) || !IsValidFlowControlIndex(flowControlIndex) ||
        !IsValidFlowPercentIndex(flowPercentIndex))
        return 0;
    return m_baaApplication[applicationIndex][flowControlIndex][flowPercentIndex];
}

void TQlxEnergyProjectAnalysis::SetEfficiency(int applicationIndex, int flowControlIndex,
                                              int flowPercentIndex, double value) {
    // The full-speed column is never written through this method, and out-of-range indexes are
    // ignored without notice.
    if (!IsValidApplicationIndex(applicationIndex) || !IsValidFlowControlIndex(flowControlIndex) ||
        flowControlIndex == FlowControlFullSpeed || !IsValidFlowPercentIndex(flowPercentIndex))
        return;
    double& stored = m_baaApplication[applicationIndex][flowControlIndex][flowPercentIndex];
    // An unchanged value returns early. Every real change re-initializes all active systems, so
    // writing ten new points can re-initialize them ten times.
    if (stored == value)
        return;
    stored = value;
    SettingsChanged();
}

bool TQlxEnergyProjectAnalysis::CloneEfficiency(int targetApplicationIndex,
                                                int sourceApplicationIndex, int flowControlIndex) {
    if (!IsValidApplicationIndex(targetApplicationIndex) ||
        !IsValidApplicationIndex(sourceApplicationIndex) ||
        !IsValidFlowControlIndex(flowControlIndex))
        return false;
    // Copying goes point by point through SetEfficiency, so every changed point re-initializes the
    // systems. Cloning onto itself copies nothing but still returns true. A clone into the
    // full-speed column also returns true, although SetEfficiency refuses each point.
    if (targetApplicationIndex != sourceApplicationIndex)
        for (int p = 1; p <= FlowPercentCount; ++p)
            SetEfficiency(targetApplicationIndex, flowControlIndex, p,
                          m_baaApplication[sourceApplicationIndex][flowControlIndex][p]);
    return true;
}

// --- Shared settings -------------------------------------------------------------------------

void TQlxEnergyProjectAnalysis::SettingsChanged() {
    // Every shared value flows into each system's settings, so all active systems are rebuilt. The
    // result of InitializeAll is not used.
    InitializeAll();
}

void TQlxEnergyProjectAnalysis::SetCfp_Lbs(double value) {
    // Each setter stores only a changed value, so setting the same value again re-initializes
    // nothing.
    if (value == m_relCo2Emissions_Custom)
        return;
    m_relCo2Emissions_Custom = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetCfp_Lbs1(double value) {
    if (value == m_relCo2Emissions_Coal)
        return;
    m_relCo2Emissions_Coal = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetCfp_Lbs2(double value) {
    if (value == m_relCo2Emissions_NaturalGas)
        return;
    m_relCo2Emissions_NaturalGas = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetCfp_Lbs3(double value) {
    if (value == m_relCo2Emissions_Oil)
        return;
    m_relCo2Emissions_Oil = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetCarbon_Foot_Print_Selection(std::int32_t value) {
    if (value == m_intCo2Emissions_Selection)
        return;
    m_intCo2Emissions_Selection = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetCompatibilityMode(TQlxCompatibilityMode value) {
    if (value == m_bcmCompatibilityMode)
        return;
    m_bcmCompatibilityMode = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetPaybackPerYearCumulative(bool value) {
    if (value == m_blnPaybackPerYear_Cumulative)
        return;
    m_blnPaybackPerYear_Cumulative = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetPower_Kw_Selected(bool value) {
    if (value == m_blnPower_IsInKw)
        return;
    m_blnPower_IsInKw = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetKva_Conversion(double value) {
    // The negated comparison rejects 0, negative values and NaN alike, so the stored factor stays
    // positive.
    if (!(value > 0) || value == m_relKvaPowerFactor)
        return;
    m_relKvaPowerFactor = value;
    SettingsChanged();
}

void TQlxEnergyProjectAnalysis::SetUtility_Rebate(float value) {
    // A negative rebate is ignored. The rebate is not part of SystemSettings, so a change only
    // drops cached results instead of re-initializing systems.
    if (value < 0 || value == m_sngUtility_IncentiveRebate)
        return;
    m_sngUtility_IncentiveRebate = value;
    ClearResults();
}

void TQlxEnergyProjectAnalysis::SetUtility_IncentiveRebateInterval(std::uint16_t value) {
    if (value == m_wrdUtility_IncentiveRebateInterval)
        return;
    m_wrdUtility_IncentiveRebateInterval = value;
    ClearResults();
}

void TQlxEnergyProjectAnalysis::SetProjectUtilityValues(
    const std::optional<TQlxProjectUtilityValues>& values) {
    // std::optional compares both presence and value, so switching between having no values and
    // having values counts as a change.
    if (values == m_projectUtilityValues)
        return;
    m_projectUtilityValues = values;
    SettingsChanged();
}

// --- Project results ----------------------------------------------------------------------------

void TQlxEnergyProjectAnalysis::Calculate(Value value) const {
    using enum TQlxEnergyProjectAnalysisValue;
    // Each case fills one field of m_bepParameters for every flow-control case c, and for per-year
    // values every payback index y as well.
    switch (value) {
    case pavFlowControl_OperatingPowerPerYearTotal:
        SumOverSystems(&Case::OperatingPowerPerYearTotal,
                       &System::GetFlowControl_OperatingPowerPerYearTotal);
        break;
    case pavFlowControl_SavedOperatingPowerPerYearTotal:
        SumOverSystems(&Case::SavedOperatingPowerPerYearTotal,
                       &System::GetFlowControl_SavedOperatingPowerPerYearTotal);
        break;
    case pavFlowControl_SavedCostPerYearTotal:
        SumOverSystems(&Case::SavedCostPerYearTotal, &System::GetFlowControl_SavedCostPerYearTotal);
        break;
    case pavPaybackPerYear_SavedOperatingCostTotal:
        SumOverSystems(&Year::SavedOperatingCostTotal,
                       &System::GetPaybackPerYear_SavedOperatingCostTotal);
        break;
    case pavPaybackPerYear_SavedUtilityDemandChargeTotal:
        SumOverSystems(&Year::SavedUtilityDemandChargeTotal,
                       &System::GetPaybackPerYear_SavedUtilityDemandChargeTotal);
        break;
    case pavPaybackPerYear_EquipmentCostTotal:
        SumOverSystems(&Year::EquipmentCostTotal, &System::GetPaybackPerYear_EquipmentCostTotal);
        break;
    case pavPaybackPerYear_InstallationCostTotal:
        SumOverSystems(&Year::InstallationCostTotal,
                       &System::GetPaybackPerYear_InstallationCostTotal);
        break;
    case pavPaybackPerYear_UtilityIncentiveTotal:
        CalculateUtilityIncentive();
        break;
    case pavPaybackPerYear_UtilityRebateTotal:
        CalculateUtilityRebate();
        break;
    case pavPaybackPerYear_ExpensesTotal:
        SumOverSystems(&Year::ExpensesTotal, &System::GetPaybackPerYear_ExpensesTotal);
        break;
    case pavPaybackPerYear_PaybackTotal:
        CalculatePaybackWithIncentive(&Year::PaybackTotal, &System::GetPaybackPerYear_PaybackTotal);
        break;
    case pavFlowControl_SavedOperatingCostPerYearTotal:
        SumOverSystems(&Case::SavedOperatingCostPerYearTotal,
                       &System::GetFlowControl_SavedOperatingCostPerYearTotal);
        break;
    case pavFlowControl_PaybackTime:
        CalculatePaybackTime();
        break;
    case pavFlowControl_Co2WeightPerYearTotal:
        SumOverSystems(&Case::Co2WeightPerYearTotal, &System::GetFlowControl_Co2WeightPerYearTotal);
        break;
    case pavFlowControl_SavedCo2WeightPerYearTotal:
        SumOverSystems(&Case::SavedCo2WeightPerYearTotal,
                       &System::GetFlowControl_SavedCo2WeightPerYearTotal);
        break;
    case pavPaybackPerYear_SavedCostTotal:
        SumOverSystems(&Year::SavedCostTotal, &System::GetPaybackPerYear_SavedCostTotal);
        break;
    case pavPaybackPerYear_CumulativePaybackTotal:
        CalculatePaybackWithIncentive(&Year::CumulativePaybackTotal,
                                      &System::GetPaybackPerYear_CumulativePaybackTotal);
        break;
    }
    // The bit index is the numeric value of the enum.
    m_pavCalculatedValues.set(static_cast<std::size_t>(value));
}

// For each flow-control case c, the getter's results of the active systems are added up; with no
// active system every sum is 0. The method is const yet writes m_bepParameters, which serves as
// the result cache.
void TQlxEnergyProjectAnalysis::SumOverSystems(double Case::*field, SystemCaseGetter getter) const {
    const int count = SystemCount();
    for (int c = 1; c <= FlowControlCount; ++c) {
        double sum = 0;
        for (int i = 1; i <= count; ++i)
            sum += (m_bsaSystemAnalysis[i].get()->*getter)(c);
        m_bepParameters[c].*field = sum;
    }
}

// Does the same for per-year values: every case c and every payback index y gets the sum over the
// active systems.
void TQlxEnergyProjectAnalysis::SumOverSystems(double Year::*field, SystemYearGetter getter) const {
    const int count = SystemCount();
    for (int c = 1; c <= FlowControlCount; ++c) {
        for (int y = 1; y <= PaybackYearCount; ++y) {
            double sum = 0;
            for (int i = 1; i <= count; ++i)
                sum += (m_bsaSystemAnalysis[i].get()->*getter)(c, y);
            m_bepParameters[c].PaybackPerYear[y].*field = sum;
        }
    }
}

// The project's incentive in year y: paid once (at time zero, in year 1 and in
// the total, like the investment) or in each of years 1..5.
double TQlxEnergyProjectAnalysis::UtilityIncentive(int c, int y) const {
    // The drive case never receives the project incentive.
    if (c == FlowControlDrive)
        return 0;
    const double incentive = m_sngUtility_IncentiveRebate;
    // Example with U = 1000 paid once: 1000 at time zero, in year 1 and in the five-year total,
    // and 0 in years 2 to 5.
    if (IsPaidOnce(m_wrdUtility_IncentiveRebateInterval))
        return y == PaybackYearTimeZero || y == PaybackYearFirst || y == PaybackYearFiveYearTotal
                   ? incentive
                   : 0;
    // Example with U = 1000 paid yearly: 0 at time zero, 1000 in each of years 1 to 5, and 5000 in
    // the total.
    if (y == PaybackYearTimeZero)
        return 0;
    return y == PaybackYearFiveYearTotal ? 5 * incentive : incentive;
}

void TQlxEnergyProjectAnalysis::CalculateUtilityIncentive() const {
    // Only the project incentive is stored here; the systems contribute nothing to this value.
    for (int c = 1; c <= FlowControlCount; ++c)
        for (int y = 1; y <= PaybackYearCount; ++y)
            m_bepParameters[c].PaybackPerYear[y].UtilityIncentiveTotal = UtilityIncentive(c, y);
}

void TQlxEnergyProjectAnalysis::CalculateUtilityRebate() const {
    // The systems' own rebates are summed first, then the project incentive is added to each
    // entry.
    SumOverSystems(&Year::UtilityRebateTotal, &System::GetPaybackPerYear_UtilityRebateTotal);
    for (int c = 1; c <= FlowControlCount; ++c)
        for (int y = 1; y <= PaybackYearCount; ++y)
            m_bepParameters[c].PaybackPerYear[y].UtilityRebateTotal += UtilityIncentive(c, y);
}

// The systems' balances plus the incentive received so far: a one-time
// incentive adds U at every index, a yearly one 0, U, 2U, ... 5U and 5U in the
// total, whether or not the payback is shown cumulative.
void TQlxEnergyProjectAnalysis::CalculatePaybackWithIncentive(double Year::*field,
                                                              SystemYearGetter getter) const {
    // The incentive is added to the systems' sum, so SumOverSystems must run first to overwrite
    // the old totals.
    SumOverSystems(field, getter);
    const bool once = IsPaidOnce(m_wrdUtility_IncentiveRebateInterval);
    for (int c = 1; c <= FlowControlCount; ++c) {
        double incentiveSoFar = 0;
        for (int y = 1; y <= PaybackYearCount; ++y) {
            // The reset at the total keeps it from collecting the running sum of all earlier
            // indexes. The reset at year 1 keeps a one-time incentive from counting twice after
            // time zero already added it. Paid once with U = 1000, this gives 1000 at every index.
            if (y == PaybackYearFiveYearTotal || (y == PaybackYearFirst && once))
                incentiveSoFar = 0;
            incentiveSoFar += UtilityIncentive(c, y);
            m_bepParameters[c].PaybackPerYear[y].*field += incentiveSoFar;
        }
    }
}

void TQlxEnergyProjectAnalysis::CalculatePaybackTime() const {
    // The payback time reads the yearly saved cost and the cumulative payback at time zero and in
    // year 5 through the public getters, not from the cache fields directly.
    for (int c = 1; c <= FlowControlCount; ++c)
        m_bepParameters[c].PaybackTime =
            PaybackTimeYears(c, GetFlowControl_SavedCostPerYearTotal(c),
                             GetPaybackPerYear_CumulativePaybackTotal(c, PaybackYearTimeZero),
                             GetPaybackPerYear_CumulativePaybackTotal(c, PaybackYearFifth));
}

void TQlxEnergyProjectAnalysis::PaybackPerYear_PaybackTotal_AsArray(
    int c, TPaybackYearArray_Single& values) const {
    // An invalid case leaves the array untouched. Index 0 is never written, and each double is
    // narrowed to float.
    if (!IsValidFlowControlIndex(c))
        return;
    for (int y = 1; y <= PaybackYearCount; ++y)
        values[y] = static_cast<float>(GetPaybackPerYear_PaybackTotal(c, y));
}
