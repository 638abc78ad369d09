/*
 * Works out, for one pump system, the yearly running hours, power, energy, cost and savings of
 * each flow-control case at each duty-cycle flow point, and caches every result until an input
 * changes. Each Calculate routine calls Require for the values it reads, fills fields of
 * m_bepParameters and then has its bit set in m_savCalculatedValues. The chain runs from operating
 * hours and flow times, through flow percent, shaft power, electrical power and hourly cost, to
 * yearly per-point figures, per-case totals and savings against the drive case. Initialize and
 * SystemChanged clear the whole cache, and the chart accessors copy per-point totals into float
 * arrays.
 */
#include "engine/QlxEnergySystemAnalysis.h"

#include "engine/QlxStaticHead.h"
#include "engine/QlxUnitConversion.h"

#include <algorithm>
#include <cmath>

namespace {

// The input changes that change a result. Texts, the application type, the
// flow-control method (the project re-initialises the system for those two),
// speed, voltage, current and minimum head leave the results as they are;
// the static head changes the drive's power. Mtr_Kw
// counts: setting it also sets Mtr_Hp, on which every power depends, and a
// drive rebate per kW reads it.
bool ChangesResults(TQlxEnergySystemValue value) {
    using enum TQlxEnergySystemValue;
    // Values listed here return true and clear the cache; any other value, including one later
    // added to the enum, falls to the default and leaves cached results in place.
    switch (value) {
    case esvBypassRequired:
    case esvMotor_Type:
    case esvDrive_InstallationCost:
    case esvDrive_MotorEfficiency:
    case esvDrive_Price:
    case esvFlow_IsAcrossTheLine:
    case esvFlow_IsPeak:
    case esvFlow_Percent:
    case esvFlow_StaticHead:
    case esvFlow_Time:
    case esvKwKva:
    case esvMotor_Efficiency:
    case esvMotor_EfficiencyLostPerRewind:
    case esvMotor_NumberOfTimesRewound:
    case esvMotor_PowerHp:
    case esvMotor_PowerKw:
    case esvMotor_Price:
    case esvNumberOfSystems:
    case esvOperation_DaysPerWeek:
    case esvOperation_HoursPerDay:
    case esvOperation_HoursPerYear:
    case esvOperation_HoursSelection:
    case esvOperation_WeeksPerYear:
    case esvUtility_AlternateRate:
    case esvUtility_DemandCharge:
    case esvUtility_DemandChargeRebate:
    case esvUtility_IncentiveRebate:
    case esvUtility_IncentiveRebateInterval:
    case esvUtility_MotorPowerRebate:
    case esvUtility_MotorPowerRebateInterval:
    case esvUtility_MotorPowerRebatePer:
    case esvUtility_Rate:
        return true;
    default:
        return false;
    }
}

// The curve point (1 = 100 % .. 10 = 10 %) at or above a flow: 41 % uses the
// 50 % point, 0 % the 10 % point.
int CurvePointOfFlow(double flowPercent) {
    // With ten points, a flow of 41 gives ceil(4.1) = 5 and point 11 - 5 = 6. A flow of 0 is
    // clamped up to 1 and gives point 10. A flow of 120 is clamped down to 10 and gives point 1.
    const double n =
        std::clamp(std::ceil(flowPercent / 10), 1.0, static_cast<double>(FlowPercentCount));
    return FlowPercentCount + 1 - static_cast<int>(n);
}

// 24 h x 7 d x 52 weeks is meant as a whole year.
constexpr std::int32_t HoursOfFullWeeks = 8736;
constexpr std::int32_t HoursPerYear = 8760;

} // namespace

// The state stays Initializing while SystemChanged is bound to this object's own change events,
// and SystemChanged ignores events in any state but Initialized.
TQlxEnergySystemAnalysis::TQlxEnergySystemAnalysis() {
    m_bcsClassState = TQlxClassState::Initializing;
    AddChangeEventHandler(
        TQlxEnergySystemChangeEvent::Bind<&TQlxEnergySystemAnalysis::SystemChanged>(*this));
    m_bcsClassState = TQlxClassState::Initialized;
}

// Always returns true. If the object was already Initialized and the settings are equal to the
// stored ones, the cache is kept. Otherwise every cached bit is cleared and the new settings
// replace the old.
bool TQlxEnergySystemAnalysis::Initialize(const TQlxEnergySystemAnalysisSettings& settings) {
    const TQlxClassState previousState = m_bcsClassState;
    m_bcsClassState = TQlxClassState::Initializing;
    // Every stored efficiency is compared, also those of cases that run across
    // the line now: the across-the-line flag may change later without a new
    // Initialize, and the handed-in curve must then be the one in use.
    if (previousState == TQlxClassState::Initialized && settings == m_bepParameters.Settings) {
        m_bcsClassState = TQlxClassState::Initialized;
        return true;
    }
    // The bits are cleared before the new curves are stored, so no result worked out from the old
    // settings can be read as current.
    m_savCalculatedValues.reset();
    m_bepParameters.Settings = settings;
    m_bcsClassState = TQlxClassState::Initialized;
    return true;
}

// This and the next four getters take the figure from the project's utility when the settings
// carry one; otherwise they use this system's own value.
float TQlxEnergySystemAnalysis::Applied_Alternate_Rate() const {
    const auto& project = m_bepParameters.Settings.ProjectUtility;
    return project ? project->Alternate_Rate : Alternate_Rate();
}

float TQlxEnergySystemAnalysis::Applied_Demand_Charge() const {
    const auto& project = m_bepParameters.Settings.ProjectUtility;
    return project ? project->Demand_Charge : Demand_Charge();
}

float TQlxEnergySystemAnalysis::Applied_Demand_Rebate() const {
    const auto& project = m_bepParameters.Settings.ProjectUtility;
    return project ? project->Demand_Rebate : Demand_Rebate();
}

std::int32_t TQlxEnergySystemAnalysis::Applied_Kw_Kva() const {
    const auto& project = m_bepParameters.Settings.ProjectUtility;
    return project ? project->Kw_Kva : Kw_Kva();
}

float TQlxEnergySystemAnalysis::Applied_Utility_Rate() const {
    const auto& project = m_bepParameters.Settings.ProjectUtility;
    return project ? project->Utility_Rate : Utility_Rate();
}

// Ignored until the object is Initialized and for values that leave the results unchanged.
// Otherwise the whole cache is cleared, so every dependant is worked out again on its next
// Require, and any listener on m_evtReset is told.
void TQlxEnergySystemAnalysis::SystemChanged(TQlxEnergySystem&,
                                             TQlxEnergySystemValue valueChanged) {
    if (m_bcsClassState != TQlxClassState::Initialized || !ChangesResults(valueChanged))
        return;
    m_savCalculatedValues.reset();
    if (m_evtReset)
        m_evtReset(*this);
}

// Routes one result value to its routine. The routines write into m_bepParameters and the cache,
// although this method is const.
void TQlxEnergySystemAnalysis::Calculate(Value value) const {
    using enum TQlxEnergySystemAnalysisValue;
    switch (value) {
    case savOperatingTimePerYear:
        CalculateOperatingTimePerYear();
        break;
    case savFlowPercent_FlowTime:
        CalculateFlowTime();
        break;
    case savFlowPercent_OperatingTimePerYear:
        CalculatePointOperatingTimePerYear();
        break;
    case savFlowPercent_FlowPercent:
        CalculateFlowPercent();
        break;
    case savFlowPercent_ShaftPower:
        CalculateShaftPower();
        break;
    case savFlowPercent_OperatingPowerRequired:
        CalculateOperatingPowerRequired();
        break;
    case savFlowPercent_OperatingCostPerHour:
        CalculateOperatingCostPerHour();
        break;
    case savFlowPercent_OperatingCostPerYear:
        CalculatePointOperatingCostPerYear();
        break;
    case savFlowPercent_OperatingPowerPerYear:
        CalculatePointOperatingPowerPerYear();
        break;
    case savFlowControl_OperatingCostPerYear:
        CalculateOperatingCostPerYear();
        break;
    case savFlowControl_OperatingPowerPerYear:
        CalculateOperatingPowerPerYear();
        break;
    case savFlowControl_SavedPowerRequiredMinimum:
        CalculateSavedPowerRequiredMinimum();
        break;
    case savFlowControl_SavedUtilityDemandChargePerYear:
        CalculateSavedUtilityDemandChargePerYear();
        break;
    case savFlowControl_EarnedUtilityDemandChargeRebate:
        CalculateEarnedUtilityDemandChargeRebate();
        break;
    case savFlowControl_SavedOperatingCostPerYear:
        CalculateSavedOperatingCostPerYear();
        break;
    case savFlowControl_SavedOperatingPowerPerYear:
        CalculateSavedOperatingPowerPerYear();
        break;
    case savFlowControl_SavedCostPerYear:
        CalculateSavedCostPerYear();
        break;
    case savEquipmentCost:
        CalculateEquipmentCost();
        break;
    case savInstallationCost:
        CalculateInstallationCost();
        break;
    case savUtilityMotorPowerRebate:
        CalculateUtilityMotorPowerRebate();
        break;
    case savPaybackPerYear_SavedOperatingCost:
        CalculatePaybackSavedOperatingCost();
        break;
    case savPaybackPerYear_EquipmentCost:
        CalculatePaybackEquipmentCost();
        break;
    case savPaybackPerYear_InstallationCost:
        CalculatePaybackInstallationCost();
        break;
    case savPaybackPerYear_SavedUtilityDemandCharge:
        CalculatePaybackSavedUtilityDemandCharge();
        break;
    case savPaybackPerYear_UtilityRebate:
        CalculatePaybackUtilityRebate();
        break;
    case savPaybackPerYear_Expenses:
        CalculatePaybackExpenses();
        break;
    case savPaybackPerYear_Savings:
        CalculatePaybackSavings();
        break;
    case savPaybackPerYear_Payback:
        CalculatePaybackPayback();
        break;
    case savFlowControl_PaybackTime:
        CalculatePaybackTime();
        break;
    case savCo2WeightPerPower:
        CalculateCo2WeightPerPower();
        break;
    case savFlowControl_Co2WeightPerYear:
        CalculateCo2WeightPerYear();
        break;
    case savFlowControl_SavedCo2WeightPerYear:
        CalculateSavedCo2WeightPerYear();
        break;
    case savFlowPercent_Co2WeightPerYear:
        CalculatePointCo2WeightPerYear();
        break;
    case savFlowPercent_SavedOperatingPowerPerYear:
        CalculatePointSavedOperatingPowerPerYear();
        break;
    case savPaybackPerYear_SavedCost:
        CalculatePaybackSavedCost();
        break;
    case savPaybackPerYear_CumulativePayback:
        CalculatePaybackCumulativePayback();
        break;
    }
    // The bit is set only after the routine has run, so the routine's own Require calls mark their
    // inputs first.
    m_savCalculatedValues.set(static_cast<std::size_t>(value));
}

// --- Operating time ----------------------------------------------------------------

double TQlxEnergySystemAnalysis::OperatingTimePerYear() const {
    // Returns the yearly hours cached by CalculateOperatingTimePerYear, after Require has been
    // called for that value.
    Require(Value::savOperatingTimePerYear);
    return m_bepParameters.OperatingTimePerYear;
}

// With the yearly selection, Hours_PerYear is used as entered. Otherwise hours = hours/day ×
// days/week × weeks/year, worked in int32. Example: 8 × 5 × 50 = 2000 stays 2000, while 24 × 7 ×
// 52 = 8736 becomes 8760.
void TQlxEnergySystemAnalysis::CalculateOperatingTimePerYear() const {
    std::int32_t hours;
    if (HoursSelect() == HoursSelectYearly) {
        hours = Hours_PerYear();
    } else {
        hours = std::int32_t{Hours_PerDay()} * Days_PerWeek() * Weeks_PerYear();
        if (hours == HoursOfFullWeeks)
            hours = HoursPerYear;
    }
    m_bepParameters.OperatingTimePerYear = hours;
}

// The full-speed case spends 100 % of its time at point 1 and none at the other points. Every
// other case uses the system's duty cycle, Flow_Time(p).
void TQlxEnergySystemAnalysis::CalculateFlowTime() const {
    for (int c = 1; c <= FlowControlCount; ++c)
        for (int p = 1; p <= FlowPercentCount; ++p)
            m_bepParameters.FlowControl[c].FlowPercent[p].FlowTime =
                c == FlowControlFullSpeed ? (p == 1 ? 100.0 : 0.0) : Flow_Time(p);
}

// The share of time at a point is turned into hours. Example: 30 % of 8760 h gives 2628 h at that
// point.
void TQlxEnergySystemAnalysis::CalculatePointOperatingTimePerYear() const {
    Require(Value::savFlowPercent_FlowTime);
    const double hours = OperatingTimePerYear();
    for (Case& results : m_bepParameters.FlowControl)
        for (Point& point : results.FlowPercent)
            point.OperatingTimePerYear = point.FlowTime / 100 * hours;
}

// --- Flow and efficiency -----------------------------------------------------------

bool TQlxEnergySystemAnalysis::GetFlowControl_IsAcrossTheLine(int c) const {
    // The full-speed case is always across the line. Other cases in range follow the system's
    // across-the-line flag, and an index out of range gives false.
    if (c == FlowControlFullSpeed)
        return true;
    return c > FlowControlFullSpeed && c <= FlowControlCount && Flow_IsAcrossTheLine();
}

// A case across the line runs at 100 % flow at every point. Other cases use the duty cycle's flow
// for that point.
void TQlxEnergySystemAnalysis::CalculateFlowPercent() const {
    for (int c = 1; c <= FlowControlCount; ++c) {
        const bool acrossTheLine = GetFlowControl_IsAcrossTheLine(c);
        for (int p = 1; p <= FlowPercentCount; ++p)
            m_bepParameters.FlowControl[c].FlowPercent[p].FlowPercent =
                acrossTheLine ? 100.0 : Flow_Percent(p);
    }
}

double TQlxEnergySystemAnalysis::CurveEfficiency(int c, int n) const {
    // Applied here rather than when the settings are taken, so that a later
    // change of the across-the-line flag finds the method's own curve.
    return GetFlowControl_IsAcrossTheLine(c) ? 1.0 : m_bepParameters.Settings.Efficiency[c][n];
}

// Returns 0 for an index out of range. Otherwise it looks up the curve point of the point's
// calculated flow; for example, a throttling case at 41 % reads curve point 6.
double TQlxEnergySystemAnalysis::GetFlowPercent_Efficiency(int c, int p) const {
    if (!IsValidFlowControlIndex(c) || !IsValidFlowPercentIndex(p))
        return 0;
    return CurveEfficiency(c, CurvePointOfFlow(GetFlowPercent_FlowPercent(c, p)));
}

// --- Power ---------------------------------------------------------------------------

void TQlxEnergySystemAnalysis::CalculateShaftPower() const {
    // ShaftPower = Mtr_Hp / curve value × flow fraction. Example: 100 hp, 50 % flow and a curve
    // value of 0.5 give 100 / 0.5 × 0.125 = 25 hp. A case across the line has a curve value of 1
    // and 100 % flow, so it gives 100 hp. A curve value of 0 gives 0 instead of dividing by zero.
    Require(Value::savFlowPercent_FlowPercent);
    const double motorHp = Mtr_Hp();
    const double staticShare = StaticShareOfPercent(Static_Head());
    for (int c = 1; c <= FlowControlCount; ++c) {
        for (int p = 1; p <= FlowPercentCount; ++p) {
            Point& point = m_bepParameters.FlowControl[c].FlowPercent[p];
            const double flow = point.FlowPercent / 100;
            // The drive follows the system curve (the cube law without static
            // head); a throttling method needs more shaft power by the inverse
            // of its curve value, whatever the system's static head, as a
            // throttled pump rides its own curve.
            const double efficiency = c == FlowControlDrive ? 1.0 : GetFlowPercent_Efficiency(c, p);
            const double fraction = c == FlowControlDrive
                                        ? DriveShaftPowerFraction(flow, staticShare)
                                        : flow * flow * flow;
            point.ShaftPower = efficiency == 0 ? 0 : motorHp / efficiency * fraction;
        }
    }
}

double TQlxEnergySystemAnalysis::GetShaftPowerFraction(int c, double flowPercent,
                                                       bool withoutStaticHead) const {
    if (!IsValidFlowControlIndex(c))
        return 0;
    if (c != FlowControlDrive && GetFlowControl_IsAcrossTheLine(c))
        return 1;
    const double flow = flowPercent / 100;
    if (c == FlowControlDrive)
        return DriveShaftPowerFraction(flow,
                                       withoutStaticHead ? 0 : StaticShareOfPercent(Static_Head()));
    // The curve point comes from the flow passed in, not from a stored point's flow.
    const double efficiency = CurveEfficiency(c, CurvePointOfFlow(flowPercent));
    return efficiency == 0 ? 0 : flow * flow * flow / efficiency;
}

// Returns 0 for an index out of range or before the object is Initialized. With zero static head
// the system's own savings already follow the cube law, so they are returned directly.
double TQlxEnergySystemAnalysis::GetFlowControl_CubeLawSavedOperatingPowerPerYear(int c) const {
    if (!IsValidFlowControlIndex(c) || m_bcsClassState != TQlxClassState::Initialized)
        return 0;
    if (Static_Head() == 0)
        return GetFlowControl_SavedOperatingPowerPerYear(c);
    // The same system and settings without static head, computed apart so
    // that this system's cache stays as it is.
    TQlxEnergySystemAnalysis cubeLaw;
    cubeLaw.Clone(this);
    // The head is set before Initialize, so the copy's results are worked out with no static head
    // and with this system's efficiency curves and utility.
    cubeLaw.SetStatic_Head(0);
    if (!cubeLaw.Initialize(m_bepParameters.Settings))
        return 0;
    return cubeLaw.GetFlowControl_SavedOperatingPowerPerYear(c);
}

// The rewound motor's efficiency is Mtr_Eff less the loss per rewind times the rewind count.
// Example: 92 % with 1 % lost per rewind and 2 rewinds gives 0.90.
void TQlxEnergySystemAnalysis::CalculateOperatingPowerRequired() const {
    Require(Value::savFlowPercent_ShaftPower);
    double motorEfficiency = Mtr_Eff() / 100.0;
    if (Motor_NumberOfTimesRewound() > 0)
        motorEfficiency -= Motor_EfficiencyLostPerRewind() / 100.0 * Motor_NumberOfTimesRewound();
    // A new motor bought with the drive replaces the rewound one.
    const double driveMotorEfficiency =
        Drive_MotorEfficiency() != 0 ? Drive_MotorEfficiency() / 100.0 : motorEfficiency;
    for (int c = 1; c <= FlowControlCount; ++c) {
        for (int p = 1; p <= FlowPercentCount; ++p) {
            Point& point = m_bepParameters.FlowControl[c].FlowPercent[p];
            double efficiency = motorEfficiency;
            // For the drive, the motor efficiency is scaled by the drive's curve value read as a
            // percent. Example: 0.95 × 97 / 100 = 0.9215.
            if (c == FlowControlDrive)
                efficiency = driveMotorEfficiency * (GetFlowPercent_Efficiency(c, p) / 100);
            // Electrical kW = shaft kW / efficiency. An efficiency of 0 gives 0.
            point.OperatingPowerRequired =
                efficiency == 0 ? 0 : QlxUnitConversion::HpToKw(point.ShaftPower) / efficiency;
        }
    }
}

// --- Cost and energy -------------------------------------------------------------------

void TQlxEnergySystemAnalysis::CalculateOperatingCostPerHour() const {
    Require(Value::savFlowPercent_OperatingPowerRequired);
    // A case across the line runs at full flow all the time; it pays the
    // alternate rate when the duty cycle's full-flow point does.
    bool fullFlowIsPeak = false;
    // Only the first point whose duty flow is exactly 100 is used. With no such point, the cases
    // across the line pay the alternate rate only at points that are themselves marked peak.
    for (int p = 1; p <= FlowPercentCount; ++p) {
        if (Flow_Percent(p) == 100) {
            fullFlowIsPeak = Peak_Select(p);
            break;
        }
    }
    for (int c = 1; c <= FlowControlCount; ++c) {
        const bool casePeak = GetFlowControl_IsAcrossTheLine(c) && fullFlowIsPeak;
        for (int p = 1; p <= FlowPercentCount; ++p) {
            Point& point = m_bepParameters.FlowControl[c].FlowPercent[p];
            // A point pays the alternate rate when it is marked peak or when its case follows a
            // peak full-flow point. Otherwise it pays the normal utility rate. The cost per hour
            // is that rate times the point's kW.
            const double rate =
                casePeak || Peak_Select(p) ? Applied_Alternate_Rate() : Applied_Utility_Rate();
            point.OperatingCostPerHour = rate * point.OperatingPowerRequired;
        }
    }
}

// Yearly cost per point = hours × cost per hour. Example: 2628 h × 5 per hour = 13 140.
void TQlxEnergySystemAnalysis::CalculatePointOperatingCostPerYear() const {
    Require(Value::savFlowPercent_OperatingTimePerYear);
    Require(Value::savFlowPercent_OperatingCostPerHour);
    for (Case& results : m_bepParameters.FlowControl)
        for (Point& point : results.FlowPercent)
            point.OperatingCostPerYear = point.OperatingTimePerYear * point.OperatingCostPerHour;
}

// Yearly energy per point in kWh = hours × kW.
void TQlxEnergySystemAnalysis::CalculatePointOperatingPowerPerYear() const {
    Require(Value::savFlowPercent_OperatingTimePerYear);
    Require(Value::savFlowPercent_OperatingPowerRequired);
    for (Case& results : m_bepParameters.FlowControl)
        for (Point& point : results.FlowPercent)
            point.OperatingPowerPerYear = point.OperatingTimePerYear * point.OperatingPowerRequired;
}

// Savings are taken against the drive at the same point. The drive itself gets 0, and a point
// where the drive uses more energy gives a negative value.
void TQlxEnergySystemAnalysis::CalculatePointSavedOperatingPowerPerYear() const {
    Require(Value::savFlowPercent_OperatingPowerPerYear);
    auto& cases = m_bepParameters.FlowControl;
    for (int c = 1; c <= FlowControlCount; ++c)
        for (int p = 1; p <= FlowPercentCount; ++p)
            cases[c].FlowPercent[p].SavedOperatingPowerPerYear =
                c == FlowControlDrive
                    ? 0
                    : cases[c].FlowPercent[p].OperatingPowerPerYear -
                          cases[FlowControlDrive].FlowPercent[p].OperatingPowerPerYear;
}

// A case's yearly cost is the sum of its points' yearly costs.
void TQlxEnergySystemAnalysis::CalculateOperatingCostPerYear() const {
    Require(Value::savFlowPercent_OperatingCostPerYear);
    for (Case& results : m_bepParameters.FlowControl) {
        double sum = 0;
        for (const Point& point : results.FlowPercent)
            sum += point.OperatingCostPerYear;
        results.OperatingCostPerYear = sum;
    }
}

// A case's yearly energy is the sum of its points' yearly energy.
void TQlxEnergySystemAnalysis::CalculateOperatingPowerPerYear() const {
    Require(Value::savFlowPercent_OperatingPowerPerYear);
    for (Case& results : m_bepParameters.FlowControl) {
        double sum = 0;
        for (const Point& point : results.FlowPercent)
            sum += point.OperatingPowerPerYear;
        results.OperatingPowerPerYear = sum;
    }
}

// Each case's saving is its yearly cost less the drive's. The drive records 0.
void TQlxEnergySystemAnalysis::CalculateSavedOperatingCostPerYear() const {
    Require(Value::savFlowControl_OperatingCostPerYear);
    auto& cases = m_bepParameters.FlowControl;
    for (int c = 1; c <= FlowControlCount; ++c)
        cases[c].SavedOperatingCostPerYear =
            c == FlowControlDrive
                ? 0
                : cases[c].OperatingCostPerYear - cases[FlowControlDrive].OperatingCostPerYear;
}

// Each case's energy saving is its yearly energy less the drive's. The drive records 0.
void TQlxEnergySystemAnalysis::CalculateSavedOperatingPowerPerYear() const {
    Require(Value::savFlowControl_OperatingPowerPerYear);
    auto& cases = m_bepParameters.FlowControl;
    for (int c = 1; c <= FlowControlCount; ++c)
        cases[c].SavedOperatingPowerPerYear =
            c == FlowControlDrive
                ? 0
                : cases[c].OperatingPowerPerYear - cases[FlowControlDrive].OperatingPowerPerYear;
}

// Only cases with an index above the drive's are worked out here. Points used under 1 % of the
// time are skipped, and only positive reductions count. Example: reductions of 12, 5 and -2 kW
// give 5. With no positive reduction the result is 0, so the starting value of 1 000 000 000 is
// never stored.
void TQlxEnergySystemAnalysis::CalculateSavedPowerRequiredMinimum() const {
    Require(Value::savFlowPercent_FlowTime);
    Require(Value::savFlowPercent_OperatingPowerRequired);
    auto& cases = m_bepParameters.FlowControl;
    cases[FlowControlDrive].SavedPowerRequiredMinimum = 0;
    for (int c = FlowControlDrive + 1; c <= FlowControlCount; ++c) {
        // The demand falls by the smallest reduction over the points in use.
        double minimum = 1'000'000'000;
        bool found = false;
        for (int p = 1; p <= FlowPercentCount; ++p) {
            const Point& point = cases[c].FlowPercent[p];
            if (point.FlowTime < 1)
                continue;
            const double reduction = point.OperatingPowerRequired -
                                     cases[FlowControlDrive].FlowPercent[p].OperatingPowerRequired;
            if (reduction > 0 && reduction < minimum) {
                minimum = reduction;
                found = true;
            }
        }
        cases[c].SavedPowerRequiredMinimum = found ? minimum : 0;
    }
}

// --- Arrays for the charts ---------------------------------------------------------------

template <typename Getter>
void TQlxEnergySystemAnalysis::FillTotals(int c, TFlowPercentArray_Single& values,
                                          Getter getter) const {
    // For an index out of range the array is left untouched. Otherwise points 1 to
    // FlowPercentCount are filled by calling the member getter and narrowing its result to float.
    if (!IsValidFlowControlIndex(c))
        return;
    for (int p = 1; p <= FlowPercentCount; ++p)
        values[p] = static_cast<float>((this->*getter)(c, p));
}

// Fills the chart array with each point's total electrical power for case c.
void TQlxEnergySystemAnalysis::FlowPercent_OperatingPowerRequiredTotal_AsArray(
    int c, TFlowPercentArray_Single& values) const {
    FillTotals(c, values, &TQlxEnergySystemAnalysis::GetFlowPercent_OperatingPowerRequiredTotal);
}

// Fills the chart array with each point's total yearly energy for case c.
void TQlxEnergySystemAnalysis::FlowPercent_OperatingPowerPerYearTotal_AsArray(
    int c, TFlowPercentArray_Single& values) const {
    FillTotals(c, values, &TQlxEnergySystemAnalysis::GetFlowPercent_OperatingPowerPerYearTotal);
}

// Fills the chart array with each point's total yearly energy saved against the drive.
void TQlxEnergySystemAnalysis::FlowPercent_SavedOperatingPowerPerYearTotal_AsArray(
    int c, TFlowPercentArray_Single& values) const {
    FillTotals(c, values,
               &TQlxEnergySystemAnalysis::GetFlowPercent_SavedOperatingPowerPerYearTotal);
}

// Fills the chart array with each point's total yearly CO2 weight for case c.
void TQlxEnergySystemAnalysis::FlowPercent_Co2WeightPerYearTotal_AsArray(
    int c, TFlowPercentArray_Single& values) const {
    FillTotals(c, values, &TQlxEnergySystemAnalysis::GetFlowPercent_Co2WeightPerYearTotal);
}

// Copies years 1 to PaybackYearCount of the case's payback totals as floats. For an index out of
// range the array is left untouched.
void TQlxEnergySystemAnalysis::PaybackPerYear_PaybackTotal_AsArray(
    int c, TPaybackYearArray_Single& values) const {
    if (!IsValidFlowControlIndex(c))
        return;
    for (int y = 1; y <= PaybackYearCount; ++y)
        values[y] = static_cast<float>(GetPaybackPerYear_PaybackTotal(c, y));
}
