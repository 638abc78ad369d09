// Demand charges, rebates, investment, payback per year, payback time and
// carbon dioxide of one system. Every case is compared with the drive (case
// 1), whose own entries stay 0.

#include "engine/QlxEnergySystemAnalysis.h"
#include "engine/QlxPaybackTime.h"
#include "engine/QlxUnitConversion.h"

namespace {

// Carbon dioxide sources chosen in Program Setup; any other value means coal.
constexpr std::int32_t Co2SourceNaturalGas = 1;
// Values of Carbon_Foot_Print_Selection. Zero or any unlisted number reaches the default branch of
// CalculateCo2WeightPerPower, which takes Cfp_Lbs1.
constexpr std::int32_t Co2SourceOil = 2;
constexpr std::int32_t Co2SourceUserDefined = 3;

// Multiplies the demand charge into a yearly amount, e.g. 2 kW × 12 × 10 = 240.
constexpr int MonthsPerYear = 12;

// An interval of 1 pays the drive rebate once. Any other interval, 0 included, pays it in each of
// years 1..5.
bool IsPaidOnce(std::uint16_t interval) {
    return interval == 1;
}

} // namespace

// --- Demand ----------------------------------------------------------------------------

// The demand reduction that the utility bills: kW, or kVA through the power factor.
double TQlxEnergySystemAnalysis::DemandBasis(int c) const {
    // This getter caches its own matrix, so no Require is needed here.
    const double kw = GetFlowControl_SavedPowerRequiredMinimum(c);
    // Any positive Kw_Kva bills in kVA: kW is divided by Kva_Conversion, e.g. 2 / 0.9 = 2.22. Zero
    // or a negative value keeps kW.
    return Applied_Kw_Kva() > 0
               ? QlxUnitConversion::SafeDivide(kw, m_bepParameters.Settings.Kva_Conversion)
               : kw;
}

// The drive is the reference and saves nothing against itself. Every other case is billed 12
// months of its demand reduction at the applied charge.
void TQlxEnergySystemAnalysis::CalculateSavedUtilityDemandChargePerYear() const {
    for (int c = 1; c <= FlowControlCount; ++c)
        m_bepParameters.FlowControl[c].SavedUtilityDemandChargePerYear =
            c == FlowControlDrive ? 0 : DemandBasis(c) * MonthsPerYear * Applied_Demand_Charge();
}

// A one-time amount per unit of demand reduction, with no month factor: 2 kW × 50 = 100.
// CalculatePaybackUtilityRebate places it in year 1.
void TQlxEnergySystemAnalysis::CalculateEarnedUtilityDemandChargeRebate() const {
    for (int c = 1; c <= FlowControlCount; ++c)
        m_bepParameters.FlowControl[c].EarnedUtilityDemandChargeRebate =
            c == FlowControlDrive ? 0 : DemandBasis(c) * Applied_Demand_Rebate();
}

// Sums the two savings for every case, the drive included. Both Require calls come first because
// this reads the stored fields directly, not through getters.
void TQlxEnergySystemAnalysis::CalculateSavedCostPerYear() const {
    Require(Value::savFlowControl_SavedOperatingCostPerYear);
    Require(Value::savFlowControl_SavedUtilityDemandChargePerYear);
    for (Case& results : m_bepParameters.FlowControl)
        results.SavedCostPerYear =
            results.SavedOperatingCostPerYear + results.SavedUtilityDemandChargePerYear;
}

// --- Investment and drive rebate ----------------------------------------------------------

double TQlxEnergySystemAnalysis::EquipmentCost() const {
    // Each scalar accessor caches its value through Require, so the payback steps can call it
    // freely.
    Require(Value::savEquipmentCost);
    return m_bepParameters.EquipmentCost;
}

double TQlxEnergySystemAnalysis::InstallationCost() const {
    Require(Value::savInstallationCost);
    return m_bepParameters.InstallationCost;
}

double TQlxEnergySystemAnalysis::UtilityMotorPowerRebate() const {
    Require(Value::savUtilityMotorPowerRebate);
    return m_bepParameters.UtilityMotorPowerRebate;
}

// The drive's sell price per system; the Total getters multiply by Systems() later.
void TQlxEnergySystemAnalysis::CalculateEquipmentCost() const {
    m_bepParameters.EquipmentCost = Drive_Sell_Price();
}

// The installation cost per system, copied from the record.
void TQlxEnergySystemAnalysis::CalculateInstallationCost() const {
    m_bepParameters.InstallationCost = Installation_Cost();
}

void TQlxEnergySystemAnalysis::CalculateUtilityMotorPowerRebate() const {
    // 0: an amount per hp or kW (the project's power unit); else per system.
    const double rebate = Utility_MotorPowerRebate();
    // Example: a rebate of 20 per unit and a Motor_Power() of 50 give 1000; with per-system
    // pricing the 20 stands.
    m_bepParameters.UtilityMotorPowerRebate =
        Utility_MotorPowerRebatePer() == 0 ? rebate * Motor_Power() : rebate;
}

// --- Payback per year ------------------------------------------------------------------------
//
// Index 1 is time zero, 2..6 are years 1..5, 7 the five-year total. The
// investment and a one-time rebate show both at time zero and in year 1; the
// five-year total counts each once.

namespace {

using YearSeries = QlxOneBasedArray<double, PaybackYearCount>;

// An amount spent once: at time zero, in year 1 and in the five-year total.
YearSeries OneTimeSeries(double amount) {
    // Example: OneTimeSeries(1000) gives 1000 at time zero, 1000 in year 1, 0 in years 2..5 and
    // 1000 as the total.
    YearSeries series{};
    series[PaybackYearTimeZero] = amount;
    series[PaybackYearFirst] = amount;
    series[PaybackYearFiveYearTotal] = amount;
    return series;
}

// Covers PaybackYearFirst..PaybackYearFifth only, so time zero never enters a five-year total.
double SumOfYears1To5(const YearSeries& series) {
    double sum = 0;
    for (int y = PaybackYearFirst; y <= PaybackYearFifth; ++y)
        sum += series[y];
    return sum;
}

// An amount saved in each of years 1..5, with their sum.
YearSeries YearlySeries(double amount) {
    // Example: YearlySeries(200) gives 0 at time zero, 200 in each of years 1..5 and 1000 as the
    // total.
    YearSeries series{};
    for (int y = PaybackYearFirst; y <= PaybackYearFifth; ++y)
        series[y] = amount;
    series[PaybackYearFiveYearTotal] = SumOfYears1To5(series);
    return series;
}

// Stores the series of every case 2..7 in `field`; the drive's stays 0.
template <typename SeriesOfCase>
void StoreSeries(TQlxEnergySystemAnalysisParameters& parameters,
                 double TQlxPaybackYearResults::*field, SeriesOfCase seriesOfCase) {
    for (int c = 1; c <= FlowControlCount; ++c) {
        // The drive gets a zeroed series, and seriesOfCase is never called for it.
        const YearSeries series = c == FlowControlDrive ? YearSeries{} : seriesOfCase(c);
        for (int y = 1; y <= PaybackYearCount; ++y)
            parameters.FlowControl[c].PaybackPerYear[y].*field = series[y];
    }
}

// Copies one field of a case's payback years into a series, so BalanceSeries can combine fields by
// index.
YearSeries SeriesOf(const TQlxFlowControlResults& results, double TQlxPaybackYearResults::*field) {
    YearSeries series{};
    for (int y = 1; y <= PaybackYearCount; ++y)
        series[y] = results.PaybackPerYear[y].*field;
    return series;
}

} // namespace

void TQlxEnergySystemAnalysis::CalculatePaybackEquipmentCost() const {
    const double cost = EquipmentCost();
    StoreSeries(m_bepParameters, &Year::EquipmentCost, [&](int) { return OneTimeSeries(cost); });
}

void TQlxEnergySystemAnalysis::CalculatePaybackInstallationCost() const {
    const double cost = InstallationCost();
    StoreSeries(m_bepParameters, &Year::InstallationCost, [&](int) { return OneTimeSeries(cost); });
}

// Reads stored fields directly, hence the two Require calls. Example: equipment 1000 plus
// installation 500 gives 1500 at time zero and in year 1, 0 in years 2..5, and a total of 1500.
void TQlxEnergySystemAnalysis::CalculatePaybackExpenses() const {
    Require(Value::savPaybackPerYear_EquipmentCost);
    Require(Value::savPaybackPerYear_InstallationCost);
    StoreSeries(m_bepParameters, &Year::Expenses, [&](int c) {
        YearSeries expenses{};
        for (int y = PaybackYearTimeZero; y <= PaybackYearFifth; ++y) {
            const Year& year = m_bepParameters.FlowControl[c].PaybackPerYear[y];
            expenses[y] = year.EquipmentCost + year.InstallationCost;
        }
        expenses[PaybackYearFiveYearTotal] = SumOfYears1To5(expenses);
        return expenses;
    });
}

void TQlxEnergySystemAnalysis::CalculatePaybackSavedOperatingCost() const {
    Require(Value::savFlowControl_SavedOperatingCostPerYear);
    StoreSeries(m_bepParameters, &Year::SavedOperatingCost, [&](int c) {
        return YearlySeries(m_bepParameters.FlowControl[c].SavedOperatingCostPerYear);
    });
}

void TQlxEnergySystemAnalysis::CalculatePaybackSavedUtilityDemandCharge() const {
    Require(Value::savFlowControl_SavedUtilityDemandChargePerYear);
    StoreSeries(m_bepParameters, &Year::SavedUtilityDemandCharge, [&](int c) {
        return YearlySeries(m_bepParameters.FlowControl[c].SavedUtilityDemandChargePerYear);
    });
}

void TQlxEnergySystemAnalysis::CalculatePaybackSavedCost() const {
    Require(Value::savFlowControl_SavedCostPerYear);
    StoreSeries(m_bepParameters, &Year::SavedCost, [&](int c) {
        return YearlySeries(m_bepParameters.FlowControl[c].SavedCostPerYear);
    });
}

// Traced with a drive rebate of 300 and a demand rebate of 50. Paid once: 300 at time zero, 50 +
// 300 = 350 in year 1, 0 in years 2..5, and a total of 350. Paid yearly: 0 at time zero, 350 in
// year 1, 300 in each of years 2..5, and a total of 1550.
void TQlxEnergySystemAnalysis::CalculatePaybackUtilityRebate() const {
    Require(Value::savFlowControl_EarnedUtilityDemandChargeRebate);
    const double driveRebate = UtilityMotorPowerRebate();
    const bool once = IsPaidOnce(Utility_MotorPowerRebateInterval());
    StoreSeries(m_bepParameters, &Year::UtilityRebate, [&](int c) {
        YearSeries rebate{};
        rebate[PaybackYearTimeZero] = once ? driveRebate : 0;
        // The demand-charge rebate is paid once, in year 1.
        rebate[PaybackYearFirst] = m_bepParameters.FlowControl[c].EarnedUtilityDemandChargeRebate +
                                   rebate[PaybackYearTimeZero] + (once ? 0 : driveRebate);
        // Years 2..5 carry the drive rebate only when it recurs.
        for (int y = PaybackYearFirst + 1; y <= PaybackYearFifth; ++y)
            rebate[y] = once ? 0 : driveRebate;
        rebate[PaybackYearFiveYearTotal] = SumOfYears1To5(rebate);
        return rebate;
    });
}

// Example with a saved cost of 200 a year and the one-time rebate above: 300 at time zero, 550 in
// year 1, 200 in each of years 2..5, and a total of 1350.
void TQlxEnergySystemAnalysis::CalculatePaybackSavings() const {
    Require(Value::savPaybackPerYear_SavedCost);
    Require(Value::savPaybackPerYear_UtilityRebate);
    StoreSeries(m_bepParameters, &Year::Savings, [&](int c) {
        YearSeries savings{};
        for (int y = PaybackYearTimeZero; y <= PaybackYearFifth; ++y) {
            const Year& year = m_bepParameters.FlowControl[c].PaybackPerYear[y];
            savings[y] = year.SavedCost + year.UtilityRebate;
        }
        savings[PaybackYearFiveYearTotal] = SumOfYears1To5(savings);
        return savings;
    });
}

namespace {

// The balance of each year; from year 2 on, `cumulative` adds the previous
// year's value. Year 1 stands alone because the investment and a one-time
// rebate are counted at time zero and again in year 1. The five-year total is
// the sum of the balances of years 1..5 either way.
YearSeries BalanceSeries(const TQlxFlowControlResults& results, bool cumulative) {
    // Example with those savings and expenses of 1500, 1500, 0, 0, 0, 0: the differences are
    // −1200, −950, then 200 a year. Running balances for years 2..5 become −750, −550, −350 and
    // −150. The total is −950 + 800 = −150 in both modes.
    const YearSeries savings = SeriesOf(results, &TQlxPaybackYearResults::Savings);
    const YearSeries expenses = SeriesOf(results, &TQlxPaybackYearResults::Expenses);
    YearSeries balance{};
    double fiveYearTotal = 0;
    for (int y = PaybackYearTimeZero; y <= PaybackYearFifth; ++y) {
        const double difference = savings[y] - expenses[y];
        balance[y] = difference;
        // Year 1 never adds time zero, so the investment counted in both slots is not subtracted
        // twice.
        if (cumulative && y > PaybackYearFirst)
            balance[y] += balance[y - 1];
        // Time zero is left out of the total, which sums plain differences, not the running
        // balances.
        if (y >= PaybackYearFirst)
            fiveYearTotal += difference;
    }
    balance[PaybackYearFiveYearTotal] = fiveYearTotal;
    return balance;
}

} // namespace

void TQlxEnergySystemAnalysis::CalculatePaybackPayback() const {
    Require(Value::savPaybackPerYear_Savings);
    Require(Value::savPaybackPerYear_Expenses);
    // The settings flag chooses running or per-year balances for Payback only; CumulativePayback
    // below always runs.
    const bool cumulative = m_bepParameters.Settings.PaybackPerYearCumulative;
    StoreSeries(m_bepParameters, &Year::Payback,
                [&](int c) { return BalanceSeries(m_bepParameters.FlowControl[c], cumulative); });
}

void TQlxEnergySystemAnalysis::CalculatePaybackCumulativePayback() const {
    Require(Value::savPaybackPerYear_Savings);
    Require(Value::savPaybackPerYear_Expenses);
    StoreSeries(m_bepParameters, &Year::CumulativePayback,
                [&](int c) { return BalanceSeries(m_bepParameters.FlowControl[c], true); });
}

// Uses the Total getters, so the yearly saved cost and the balances at time zero and year 5 reach
// PaybackTimeYears already multiplied by Systems(). Those getters also compute their matrices on
// demand.
void TQlxEnergySystemAnalysis::CalculatePaybackTime() const {
    for (int c = 1; c <= FlowControlCount; ++c)
        m_bepParameters.FlowControl[c].PaybackTime =
            PaybackTimeYears(c, GetFlowControl_SavedCostPerYearTotal(c),
                             GetPaybackPerYear_CumulativePaybackTotal(c, PaybackYearTimeZero),
                             GetPaybackPerYear_CumulativePaybackTotal(c, PaybackYearFifth));
}

// --- Carbon dioxide ---------------------------------------------------------------------------

double TQlxEnergySystemAnalysis::Co2WeightPerPower() const {
    Require(Value::savCo2WeightPerPower);
    return m_bepParameters.Co2WeightPerPower;
}

// Picks one of the four Cfp_Lbs settings by the selection and stores it as is, with no unit
// conversion.
void TQlxEnergySystemAnalysis::CalculateCo2WeightPerPower() const {
    const TQlxEnergySystemAnalysisSettings& settings = m_bepParameters.Settings;
    switch (settings.Carbon_Foot_Print_Selection) {
    case Co2SourceNaturalGas:
        m_bepParameters.Co2WeightPerPower = settings.Cfp_Lbs2;
        break;
    case Co2SourceOil:
        m_bepParameters.Co2WeightPerPower = settings.Cfp_Lbs3;
        break;
    case Co2SourceUserDefined:
        m_bepParameters.Co2WeightPerPower = settings.Cfp_Lbs;
        break;
    default:
        m_bepParameters.Co2WeightPerPower = settings.Cfp_Lbs1;
        break;
    }
}

// Weight is the factor times the yearly energy: 0.5 per kWh × 16000 kWh = 8000.
void TQlxEnergySystemAnalysis::CalculateCo2WeightPerYear() const {
    Require(Value::savFlowControl_OperatingPowerPerYear);
    const double weightPerKwh = Co2WeightPerPower();
    for (Case& results : m_bepParameters.FlowControl)
        results.Co2WeightPerYear = weightPerKwh * results.OperatingPowerPerYear;
}

// Positive when the case emits more than the drive, e.g. 12000 − 8000 = 4000.
void TQlxEnergySystemAnalysis::CalculateSavedCo2WeightPerYear() const {
    Require(Value::savFlowControl_Co2WeightPerYear);
    auto& cases = m_bepParameters.FlowControl;
    for (int c = 1; c <= FlowControlCount; ++c)
        cases[c].SavedCo2WeightPerYear =
            c == FlowControlDrive
                ? 0
                : cases[c].Co2WeightPerYear - cases[FlowControlDrive].Co2WeightPerYear;
}

// Applies the same factor to each duty-cycle point's yearly energy, for the per-point getters and
// the chart arrays.
void TQlxEnergySystemAnalysis::CalculatePointCo2WeightPerYear() const {
    Require(Value::savFlowPercent_OperatingPowerPerYear);
    const double weightPerKwh = Co2WeightPerPower();
    for (Case& results : m_bepParameters.FlowControl)
        for (Point& point : results.FlowPercent)
            point.Co2WeightPerYear = weightPerKwh * point.OperatingPowerPerYear;
}
