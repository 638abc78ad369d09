#pragma once

// One system's results: what its motor draws and what that costs under the
// seven flow-control cases, what the drive saves against the others, the
// demand charges, rebates, five-year payback, payback time and carbon dioxide.
//
// Results are computed lazily: the first read of a value computes its whole
// matrix (every case and point or year), marks it and keeps it until an input
// or the settings change. The matrices live inside the object, so a read never
// allocates.

#include "engine/QlxEnergySystem.h"
#include "engine/QlxEnergySystemAnalysisSettings.h"
#include "engine/QlxEnergySystemAnalysisValue.h"

#include <bitset>
#include <functional>

class TQlxDebugLog;

// The results of one flow-control case at one duty-cycle point.
struct TQlxFlowPercentResults {
    double Co2WeightPerYear = 0;
    double FlowPercent = 0;
    double FlowTime = 0;
    double OperatingCostPerHour = 0;
    double OperatingCostPerYear = 0;
    double OperatingPowerPerYear = 0;
    double OperatingPowerRequired = 0;
    double OperatingTimePerYear = 0;
    double SavedOperatingPowerPerYear = 0;
    double ShaftPower = 0;
};

// The money of one flow-control case in one payback year.
struct TQlxPaybackYearResults {
    double CumulativePayback = 0;
    double EquipmentCost = 0;
    double Expenses = 0;
    double InstallationCost = 0;
    double Payback = 0;
    double SavedCost = 0;
    double SavedOperatingCost = 0;
    double SavedUtilityDemandCharge = 0;
    double Savings = 0;
    double UtilityRebate = 0;
};

struct TQlxFlowControlResults {
    double Co2WeightPerYear = 0;
    double EarnedUtilityDemandChargeRebate = 0;
    QlxOneBasedArray<TQlxFlowPercentResults, FlowPercentCount> FlowPercent{};
    double OperatingCostPerYear = 0;
    double OperatingPowerPerYear = 0;
    QlxOneBasedArray<TQlxPaybackYearResults, PaybackYearCount> PaybackPerYear{};
    double PaybackTime = 0;
    double SavedCo2WeightPerYear = 0;
    double SavedCostPerYear = 0;
    double SavedOperatingCostPerYear = 0;
    double SavedOperatingPowerPerYear = 0;
    double SavedPowerRequiredMinimum = 0;
    double SavedUtilityDemandChargePerYear = 0;
};

struct TQlxEnergySystemAnalysisParameters {
    double Co2WeightPerPower = 0;
    double EquipmentCost = 0;
    QlxOneBasedArray<TQlxFlowControlResults, FlowControlCount> FlowControl{};
    double InstallationCost = 0;
    TQlxEnergySystemAnalysisSettings Settings{};
    std::int32_t OperatingTimePerYear = 0;
    double UtilityMotorPowerRebate = 0;
};

class TQlxEnergySystemAnalysis : public TQlxEnergySystem {
public:
    using TQlxEnergySystemAnalysisResetEvent =
        std::function<void(TQlxEnergySystemAnalysis& sender)>;

    TQlxEnergySystemAnalysis();

    TQlxClassState AnalysisClassState() const { return m_bcsClassState; }

    // Takes the settings. Settings equal to the present ones keep the cache.
    bool Initialize(const TQlxEnergySystemAnalysisSettings& settings);
    const TQlxEnergySystemAnalysisSettings& Settings() const { return m_bepParameters.Settings; }

    // The utility values the analysis calculates with: the project's when the
    // settings hand them, else the record's.
    float Applied_Alternate_Rate() const;
    float Applied_Demand_Charge() const;
    float Applied_Demand_Rebate() const;
    std::int32_t Applied_Kw_Kva() const;
    float Applied_Utility_Rate() const;

    // Whether the matrix of `value` is cached.
    bool IsCalculated(TQlxEnergySystemAnalysisValue value) const {
        return m_savCalculatedValues.test(static_cast<std::size_t>(value));
    }

    // Raised whenever an input change has cleared the cache.
    void SetOnReset(TQlxEnergySystemAnalysisResetEvent handler) { m_evtReset = std::move(handler); }

    // Writes every input and result to the diagnostic value log file.
    void DebugLog() const;
    void DebugLog(TQlxDebugLog& log) const;

    // Every getter returns 0 for an index out of range: flow-control case
    // 1..7, flow point 1..10, payback year 1..7. A "Total" is the value times
    // the number of identical systems.

    // --- Operating time, power and energy ---------------------------------------
    double OperatingTimePerYear() const;
    double OperatingTimePerYearTotal() const { return OperatingTimePerYear() * Systems(); }

    bool GetFlowControl_IsAcrossTheLine(int c) const;

    double GetFlowPercent_FlowTime(int c, int p) const {
        return PointValue(Value::savFlowPercent_FlowTime, &Point::FlowTime, c, p);
    }
    double GetFlowPercent_FlowPercent(int c, int p) const {
        return PointValue(Value::savFlowPercent_FlowPercent, &Point::FlowPercent, c, p);
    }
    // The curve point at or above the flow (not cached).
    double GetFlowPercent_Efficiency(int c, int p) const;
    double GetFlowPercent_ShaftPower(int c, int p) const {
        return PointValue(Value::savFlowPercent_ShaftPower, &Point::ShaftPower, c, p);
    }
    double GetFlowPercent_OperatingPowerRequired(int c, int p) const {
        return PointValue(Value::savFlowPercent_OperatingPowerRequired,
                          &Point::OperatingPowerRequired, c, p);
    }
    double GetFlowPercent_OperatingPowerRequiredTotal(int c, int p) const {
        return GetFlowPercent_OperatingPowerRequired(c, p) * Systems();
    }
    double GetFlowPercent_OperatingTimePerYear(int c, int p) const {
        return PointValue(Value::savFlowPercent_OperatingTimePerYear, &Point::OperatingTimePerYear,
                          c, p);
    }
    double GetFlowPercent_OperatingCostPerHour(int c, int p) const {
        return PointValue(Value::savFlowPercent_OperatingCostPerHour, &Point::OperatingCostPerHour,
                          c, p);
    }
    double GetFlowPercent_OperatingCostPerYear(int c, int p) const {
        return PointValue(Value::savFlowPercent_OperatingCostPerYear, &Point::OperatingCostPerYear,
                          c, p);
    }
    double GetFlowPercent_OperatingPowerPerYear(int c, int p) const {
        return PointValue(Value::savFlowPercent_OperatingPowerPerYear,
                          &Point::OperatingPowerPerYear, c, p);
    }
    double GetFlowPercent_OperatingPowerPerYearTotal(int c, int p) const {
        return GetFlowPercent_OperatingPowerPerYear(c, p) * Systems();
    }
    double GetFlowPercent_SavedOperatingPowerPerYear(int c, int p) const {
        return PointValue(Value::savFlowPercent_SavedOperatingPowerPerYear,
                          &Point::SavedOperatingPowerPerYear, c, p);
    }
    double GetFlowPercent_SavedOperatingPowerPerYearTotal(int c, int p) const {
        return GetFlowPercent_SavedOperatingPowerPerYear(c, p) * Systems();
    }

    double GetFlowControl_OperatingCostPerYear(int c) const {
        return CaseValue(Value::savFlowControl_OperatingCostPerYear, &Case::OperatingCostPerYear,
                         c);
    }
    double GetFlowControl_OperatingPowerPerYear(int c) const {
        return CaseValue(Value::savFlowControl_OperatingPowerPerYear, &Case::OperatingPowerPerYear,
                         c);
    }
    double GetFlowControl_OperatingPowerPerYearTotal(int c) const {
        return GetFlowControl_OperatingPowerPerYear(c) * Systems();
    }
    double GetFlowControl_SavedOperatingCostPerYear(int c) const {
        return CaseValue(Value::savFlowControl_SavedOperatingCostPerYear,
                         &Case::SavedOperatingCostPerYear, c);
    }
    double GetFlowControl_SavedOperatingCostPerYearTotal(int c) const {
        return GetFlowControl_SavedOperatingCostPerYear(c) * Systems();
    }
    double GetFlowControl_SavedOperatingPowerPerYear(int c) const {
        return CaseValue(Value::savFlowControl_SavedOperatingPowerPerYear,
                         &Case::SavedOperatingPowerPerYear, c);
    }
    double GetFlowControl_SavedOperatingPowerPerYearTotal(int c) const {
        return GetFlowControl_SavedOperatingPowerPerYear(c) * Systems();
    }
    // What the drive would save against case c by the cube law alone, as
    // though the system had no static head: GetFlowControl_SavedOperatingPowerPerYear
    // of the same system with Static_Head 0, and exactly that value when it
    // has none (not cached).
    double GetFlowControl_CubeLawSavedOperatingPowerPerYear(int c) const;
    double GetFlowControl_CubeLawSavedOperatingPowerPerYearTotal(int c) const {
        return GetFlowControl_CubeLawSavedOperatingPowerPerYear(c) * Systems();
    }
    // The shaft power of case c at `flowPercent` (0 to 100) as a fraction of
    // the motor's full power, as the analysis computes it at a duty-cycle
    // point of that flow: the drive on the system curve of the static head
    // (on the cube law when `withoutStaticHead`), another case by the cube
    // law over its curve value, 1 across the line (not cached).
    double GetShaftPowerFraction(int c, double flowPercent, bool withoutStaticHead = false) const;
    // The smallest positive reduction of power required over the points in use, kW.
    double GetFlowControl_SavedPowerRequiredMinimum(int c) const {
        return CaseValue(Value::savFlowControl_SavedPowerRequiredMinimum,
                         &Case::SavedPowerRequiredMinimum, c);
    }

    // --- Demand, rebates and investment ----------------------------------------
    double GetFlowControl_SavedUtilityDemandChargePerYear(int c) const {
        return CaseValue(Value::savFlowControl_SavedUtilityDemandChargePerYear,
                         &Case::SavedUtilityDemandChargePerYear, c);
    }
    double GetFlowControl_SavedUtilityDemandChargePerYearTotal(int c) const {
        return GetFlowControl_SavedUtilityDemandChargePerYear(c) * Systems();
    }
    double GetFlowControl_EarnedUtilityDemandChargeRebate(int c) const {
        return CaseValue(Value::savFlowControl_EarnedUtilityDemandChargeRebate,
                         &Case::EarnedUtilityDemandChargeRebate, c);
    }
    double GetFlowControl_SavedCostPerYear(int c) const {
        return CaseValue(Value::savFlowControl_SavedCostPerYear, &Case::SavedCostPerYear, c);
    }
    double GetFlowControl_SavedCostPerYearTotal(int c) const {
        return GetFlowControl_SavedCostPerYear(c) * Systems();
    }
    double EquipmentCost() const;
    double InstallationCost() const;
    double UtilityMotorPowerRebate() const;

    // --- Payback per year (1 time zero, 2..6 years 1..5, 7 five-year total) ------
    double GetPaybackPerYear_EquipmentCost(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_EquipmentCost, &Year::EquipmentCost, c, y);
    }
    double GetPaybackPerYear_EquipmentCostTotal(int c, int y) const {
        return GetPaybackPerYear_EquipmentCost(c, y) * Systems();
    }
    double GetPaybackPerYear_InstallationCost(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_InstallationCost, &Year::InstallationCost, c, y);
    }
    double GetPaybackPerYear_InstallationCostTotal(int c, int y) const {
        return GetPaybackPerYear_InstallationCost(c, y) * Systems();
    }
    double GetPaybackPerYear_Expenses(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_Expenses, &Year::Expenses, c, y);
    }
    double GetPaybackPerYear_ExpensesTotal(int c, int y) const {
        return GetPaybackPerYear_Expenses(c, y) * Systems();
    }
    double GetPaybackPerYear_SavedOperatingCost(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_SavedOperatingCost, &Year::SavedOperatingCost, c,
                         y);
    }
    double GetPaybackPerYear_SavedOperatingCostTotal(int c, int y) const {
        return GetPaybackPerYear_SavedOperatingCost(c, y) * Systems();
    }
    double GetPaybackPerYear_SavedUtilityDemandCharge(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_SavedUtilityDemandCharge,
                         &Year::SavedUtilityDemandCharge, c, y);
    }
    double GetPaybackPerYear_SavedUtilityDemandChargeTotal(int c, int y) const {
        return GetPaybackPerYear_SavedUtilityDemandCharge(c, y) * Systems();
    }
    double GetPaybackPerYear_SavedCost(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_SavedCost, &Year::SavedCost, c, y);
    }
    double GetPaybackPerYear_SavedCostTotal(int c, int y) const {
        return GetPaybackPerYear_SavedCost(c, y) * Systems();
    }
    double GetPaybackPerYear_UtilityRebate(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_UtilityRebate, &Year::UtilityRebate, c, y);
    }
    double GetPaybackPerYear_UtilityRebateTotal(int c, int y) const {
        return GetPaybackPerYear_UtilityRebate(c, y) * Systems();
    }
    double GetPaybackPerYear_Savings(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_Savings, &Year::Savings, c, y);
    }
    double GetPaybackPerYear_Payback(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_Payback, &Year::Payback, c, y);
    }
    double GetPaybackPerYear_PaybackTotal(int c, int y) const {
        return GetPaybackPerYear_Payback(c, y) * Systems();
    }
    double GetPaybackPerYear_CumulativePayback(int c, int y) const {
        return YearValue(Value::savPaybackPerYear_CumulativePayback, &Year::CumulativePayback, c,
                         y);
    }
    double GetPaybackPerYear_CumulativePaybackTotal(int c, int y) const {
        return GetPaybackPerYear_CumulativePayback(c, y) * Systems();
    }
    // Years; infinity when the case never pays back.
    double GetFlowControl_PaybackTime(int c) const {
        return CaseValue(Value::savFlowControl_PaybackTime, &Case::PaybackTime, c);
    }

    // --- Carbon dioxide (weight unit of the factors per kWh) -----------------------
    double Co2WeightPerPower() const;
    double GetFlowControl_Co2WeightPerYear(int c) const {
        return CaseValue(Value::savFlowControl_Co2WeightPerYear, &Case::Co2WeightPerYear, c);
    }
    double GetFlowControl_Co2WeightPerYearTotal(int c) const {
        return GetFlowControl_Co2WeightPerYear(c) * Systems();
    }
    double GetFlowControl_SavedCo2WeightPerYear(int c) const {
        return CaseValue(Value::savFlowControl_SavedCo2WeightPerYear, &Case::SavedCo2WeightPerYear,
                         c);
    }
    double GetFlowControl_SavedCo2WeightPerYearTotal(int c) const {
        return GetFlowControl_SavedCo2WeightPerYear(c) * Systems();
    }
    double GetFlowPercent_Co2WeightPerYear(int c, int p) const {
        return PointValue(Value::savFlowPercent_Co2WeightPerYear, &Point::Co2WeightPerYear, c, p);
    }
    double GetFlowPercent_Co2WeightPerYearTotal(int c, int p) const {
        return GetFlowPercent_Co2WeightPerYear(c, p) * Systems();
    }

    // --- Arrays for the charts (left untouched for a case out of range) -------------
    void FlowPercent_OperatingPowerRequiredTotal_AsArray(int c,
                                                         TFlowPercentArray_Single& values) const;
    void FlowPercent_OperatingPowerPerYearTotal_AsArray(int c,
                                                        TFlowPercentArray_Single& values) const;
    void
    FlowPercent_SavedOperatingPowerPerYearTotal_AsArray(int c,
                                                        TFlowPercentArray_Single& values) const;
    void FlowPercent_Co2WeightPerYearTotal_AsArray(int c, TFlowPercentArray_Single& values) const;
    void PaybackPerYear_PaybackTotal_AsArray(int c, TPaybackYearArray_Single& values) const;

private:
    using Value = TQlxEnergySystemAnalysisValue;
    using Point = TQlxFlowPercentResults;
    using Year = TQlxPaybackYearResults;
    using Case = TQlxFlowControlResults;

    // Computes the matrix of `value` unless it is cached.
    void Require(Value value) const {
        if (!IsCalculated(value))
            Calculate(value);
    }
    void Calculate(Value value) const;

    double PointValue(Value value, double Point::*field, int c, int p) const {
        if (!IsValidFlowControlIndex(c) || !IsValidFlowPercentIndex(p))
            return 0;
        Require(value);
        return m_bepParameters.FlowControl[c].FlowPercent[p].*field;
    }
    double CaseValue(Value value, double Case::*field, int c) const {
        if (!IsValidFlowControlIndex(c))
            return 0;
        Require(value);
        return m_bepParameters.FlowControl[c].*field;
    }
    double YearValue(Value value, double Year::*field, int c, int y) const {
        if (!IsValidFlowControlIndex(c) || !IsValidPaybackYearIndex(y))
            return 0;
        Require(value);
        return m_bepParameters.FlowControl[c].PaybackPerYear[y].*field;
    }
    template <typename Getter>
    void FillTotals(int c, TFlowPercentArray_Single& values, Getter getter) const;

    void SystemChanged(TQlxEnergySystem& sender, TQlxEnergySystemValue valueChanged);

    // The curve value of case c at curve point n, 1.0 when the case runs across the line.
    double CurveEfficiency(int c, int n) const;

    // Power and energy (one function per cached matrix).
    void CalculateOperatingTimePerYear() const;
    void CalculateFlowTime() const;
    void CalculateFlowPercent() const;
    void CalculateShaftPower() const;
    void CalculateOperatingPowerRequired() const;
    void CalculatePointOperatingTimePerYear() const;
    void CalculateOperatingCostPerHour() const;
    void CalculatePointOperatingCostPerYear() const;
    void CalculatePointOperatingPowerPerYear() const;
    void CalculatePointSavedOperatingPowerPerYear() const;
    void CalculateOperatingCostPerYear() const;
    void CalculateOperatingPowerPerYear() const;
    void CalculateSavedOperatingCostPerYear() const;
    void CalculateSavedOperatingPowerPerYear() const;
    void CalculateSavedPowerRequiredMinimum() const;
    // Demand, rebates, payback and carbon dioxide.
    double DemandBasis(int c) const;
    void CalculateSavedUtilityDemandChargePerYear() const;
    void CalculateEarnedUtilityDemandChargeRebate() const;
    void CalculateSavedCostPerYear() const;
    void CalculateEquipmentCost() const;
    void CalculateInstallationCost() const;
    void CalculateUtilityMotorPowerRebate() const;
    void CalculatePaybackEquipmentCost() const;
    void CalculatePaybackInstallationCost() const;
    void CalculatePaybackExpenses() const;
    void CalculatePaybackSavedOperatingCost() const;
    void CalculatePaybackSavedUtilityDemandCharge() const;
    void CalculatePaybackSavedCost() const;
    void CalculatePaybackUtilityRebate() const;
    void CalculatePaybackSavings() const;
    void CalculatePaybackPayback() const;
    void CalculatePaybackCumulativePayback() const;
    void CalculatePaybackTime() const;
    void CalculateCo2WeightPerPower() const;
    void CalculateCo2WeightPerYear() const;
    void CalculateSavedCo2WeightPerYear() const;
    void CalculatePointCo2WeightPerYear() const;

    mutable std::bitset<EnergySystemAnalysisValueCount> m_savCalculatedValues;
    TQlxClassState m_bcsClassState = TQlxClassState::Uninitialized;
    mutable TQlxEnergySystemAnalysisParameters m_bepParameters;
    TQlxEnergySystemAnalysisResetEvent m_evtReset;
};
