#pragma once

// The program's single project analysis. It owns the 250 system slots, holds
// what the systems share (efficiency table of every flow-control method,
// power factor, carbon dioxide factors and source, payback display, power
// unit) and the project's own utility incentive, hands each system its
// settings and adds up the systems' totals. Project results are cached like a
// system's: computed for every case and year on first read.

#include "engine/QlxEnergySystemAnalysis.h"
#include "engine/QlxPowerUnitSource.h"
#include "engine/QlxSystemCountSource.h"

#include <bitset>
#include <memory>
#include <optional>

class TQlxDebugLog;

inline constexpr int SystemSlotCount = 250;

enum class TQlxEnergyProjectAnalysisValue {
    pavFlowControl_OperatingPowerPerYearTotal,
    pavFlowControl_SavedOperatingPowerPerYearTotal,
    pavFlowControl_SavedCostPerYearTotal,
    pavPaybackPerYear_SavedOperatingCostTotal,
    pavPaybackPerYear_SavedUtilityDemandChargeTotal,
    pavPaybackPerYear_EquipmentCostTotal,
    pavPaybackPerYear_InstallationCostTotal,
    pavPaybackPerYear_UtilityIncentiveTotal,
    pavPaybackPerYear_UtilityRebateTotal,
    pavPaybackPerYear_ExpensesTotal,
    pavPaybackPerYear_PaybackTotal,
    pavFlowControl_SavedOperatingCostPerYearTotal,
    pavFlowControl_PaybackTime,
    pavFlowControl_Co2WeightPerYearTotal,
    pavFlowControl_SavedCo2WeightPerYearTotal,
    pavPaybackPerYear_SavedCostTotal,
    pavPaybackPerYear_CumulativePaybackTotal,
};

inline constexpr int EnergyProjectAnalysisValueCount =
    static_cast<int>(TQlxEnergyProjectAnalysisValue::pavPaybackPerYear_CumulativePaybackTotal) + 1;

// Which slot to initialise (Mode is kept for the callers; the analysis does
// not read it).
struct TQlxEnergyProjectAnalysisSettings {
    std::int32_t Mode = 0;
    std::int32_t SystemIndex = 0;
};

struct TQlxProjectPaybackYearResults {
    double CumulativePaybackTotal = 0;
    double EquipmentCostTotal = 0;
    double ExpensesTotal = 0;
    double InstallationCostTotal = 0;
    double PaybackTotal = 0;
    double SavedCostTotal = 0;
    double SavedOperatingCostTotal = 0;
    double SavedUtilityDemandChargeTotal = 0;
    double UtilityIncentiveTotal = 0;
    double UtilityRebateTotal = 0;
};

struct TQlxProjectFlowControlResults {
    double Co2WeightPerYearTotal = 0;
    double OperatingPowerPerYearTotal = 0;
    QlxOneBasedArray<TQlxProjectPaybackYearResults, PaybackYearCount> PaybackPerYear{};
    double PaybackTime = 0;
    double SavedCo2WeightPerYearTotal = 0;
    double SavedCostPerYearTotal = 0;
    double SavedOperatingCostPerYearTotal = 0;
    double SavedOperatingPowerPerYearTotal = 0;
};

using TQlxEnergyProjectAnalysisParameters =
    QlxOneBasedArray<TQlxProjectFlowControlResults, FlowControlCount>;

class TQlxEnergyProjectAnalysis : public QlxPowerUnitSource {
public:
    // Creates the 250 slots with the defaults of a new system.
    TQlxEnergyProjectAnalysis();
    ~TQlxEnergyProjectAnalysis() override;
    TQlxEnergyProjectAnalysis(const TQlxEnergyProjectAnalysis&) = delete;
    TQlxEnergyProjectAnalysis& operator=(const TQlxEnergyProjectAnalysis&) = delete;

    TQlxClassState ClassState() const { return m_bcsClassState; }

    // --- Slots ------------------------------------------------------------------------
    // No source: the project has no systems.
    void SetSystemCountSource(const QlxSystemCountSource* source) { m_systemCountSource = source; }
    // Slots 1 to this count are the project's systems (0..250).
    int SystemCount() const;
    // The slot 1..250, or nullptr.
    TQlxEnergySystemAnalysis* GetItems(int itemIndex) const;
    // 1..250 and within the project's system count.
    bool IsValidSystemIndex(int systemIndex) const;

    // Hands the slot its settings; false for a slot outside the project or a
    // system whose application type or flow control is out of range.
    bool Initialize(const TQlxEnergyProjectAnalysisSettings& settings);
    // Initialises the project's systems in order and stops at the first failure;
    // false also when the project has no systems.
    bool InitializeAll();

    // --- Efficiency table: application 1..3, flow-control index 1..7, curve point 1..10 --
    double GetEfficiency(int applicationIndex, int flowControlIndex, int flowPercentIndex) const;
    // Index 2 (full speed) is fixed and refused.
    void SetEfficiency(int applicationIndex, int flowControlIndex, int flowPercentIndex,
                       double value);
    // Copies the ten values of one method from one application to another.
    bool CloneEfficiency(int targetApplicationIndex, int sourceApplicationIndex,
                         int flowControlIndex);

    // --- Shared settings (a change re-initialises every system) ---------------------
    double Cfp_Lbs() const { return m_relCo2Emissions_Custom; }
    void SetCfp_Lbs(double value);
    double Cfp_Lbs1() const { return m_relCo2Emissions_Coal; }
    void SetCfp_Lbs1(double value);
    double Cfp_Lbs2() const { return m_relCo2Emissions_NaturalGas; }
    void SetCfp_Lbs2(double value);
    double Cfp_Lbs3() const { return m_relCo2Emissions_Oil; }
    void SetCfp_Lbs3(double value);
    std::int32_t Carbon_Foot_Print_Selection() const { return m_intCo2Emissions_Selection; }
    void SetCarbon_Foot_Print_Selection(std::int32_t value);
    TQlxCompatibilityMode CompatibilityMode() const { return m_bcmCompatibilityMode; }
    void SetCompatibilityMode(TQlxCompatibilityMode value);
    bool PaybackPerYearCumulative() const { return m_blnPaybackPerYear_Cumulative; }
    void SetPaybackPerYearCumulative(bool value);
    bool Power_Kw_Selected() const override { return m_blnPower_IsInKw; }
    void SetPower_Kw_Selected(bool value);
    double Kva_Conversion() const { return m_relKvaPowerFactor; }
    // A power factor must be positive; other values are refused.
    void SetKva_Conversion(double value);

    // --- The project's utility incentive -------------------------------------------------
    float Utility_Rebate() const { return m_sngUtility_IncentiveRebate; }
    void SetUtility_Rebate(float value); // negative values are refused
    // 1: paid once; any other value: every year.
    std::uint16_t Utility_IncentiveRebateInterval() const {
        return m_wrdUtility_IncentiveRebateInterval;
    }
    void SetUtility_IncentiveRebateInterval(std::uint16_t value);
    // A multi-system project's utility values, which each of its systems is
    // calculated with; none: each system's record holds its own.
    const std::optional<TQlxProjectUtilityValues>& ProjectUtilityValues() const {
        return m_projectUtilityValues;
    }
    void SetProjectUtilityValues(const std::optional<TQlxProjectUtilityValues>& values);

    // --- Project results: sums over the project's systems (their totals) -----------------
    // Each returns 0 for a case 1..7 or a year 1..7 out of range.
    double GetFlowControl_OperatingPowerPerYearTotal(int c) const {
        return CaseValue(Value::pavFlowControl_OperatingPowerPerYearTotal,
                         &Case::OperatingPowerPerYearTotal, c);
    }
    double GetFlowControl_SavedOperatingPowerPerYearTotal(int c) const {
        return CaseValue(Value::pavFlowControl_SavedOperatingPowerPerYearTotal,
                         &Case::SavedOperatingPowerPerYearTotal, c);
    }
    double GetFlowControl_SavedOperatingCostPerYearTotal(int c) const {
        return CaseValue(Value::pavFlowControl_SavedOperatingCostPerYearTotal,
                         &Case::SavedOperatingCostPerYearTotal, c);
    }
    double GetFlowControl_SavedCostPerYearTotal(int c) const {
        return CaseValue(Value::pavFlowControl_SavedCostPerYearTotal, &Case::SavedCostPerYearTotal,
                         c);
    }
    double GetFlowControl_Co2WeightPerYearTotal(int c) const {
        return CaseValue(Value::pavFlowControl_Co2WeightPerYearTotal, &Case::Co2WeightPerYearTotal,
                         c);
    }
    double GetFlowControl_SavedCo2WeightPerYearTotal(int c) const {
        return CaseValue(Value::pavFlowControl_SavedCo2WeightPerYearTotal,
                         &Case::SavedCo2WeightPerYearTotal, c);
    }
    // Years, with the project incentive; infinity when the case never pays back.
    double GetFlowControl_PaybackTime(int c) const {
        return CaseValue(Value::pavFlowControl_PaybackTime, &Case::PaybackTime, c);
    }
    double GetPaybackPerYear_EquipmentCostTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_EquipmentCostTotal, &Year::EquipmentCostTotal, c,
                         y);
    }
    double GetPaybackPerYear_InstallationCostTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_InstallationCostTotal,
                         &Year::InstallationCostTotal, c, y);
    }
    double GetPaybackPerYear_ExpensesTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_ExpensesTotal, &Year::ExpensesTotal, c, y);
    }
    double GetPaybackPerYear_SavedOperatingCostTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_SavedOperatingCostTotal,
                         &Year::SavedOperatingCostTotal, c, y);
    }
    double GetPaybackPerYear_SavedUtilityDemandChargeTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_SavedUtilityDemandChargeTotal,
                         &Year::SavedUtilityDemandChargeTotal, c, y);
    }
    double GetPaybackPerYear_SavedCostTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_SavedCostTotal, &Year::SavedCostTotal, c, y);
    }
    // The project incentive alone (cases 2..7).
    double GetPaybackPerYear_UtilityIncentiveTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_UtilityIncentiveTotal,
                         &Year::UtilityIncentiveTotal, c, y);
    }
    // The systems' rebates plus the project incentive.
    double GetPaybackPerYear_UtilityRebateTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_UtilityRebateTotal, &Year::UtilityRebateTotal, c,
                         y);
    }
    double GetPaybackPerYear_PaybackTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_PaybackTotal, &Year::PaybackTotal, c, y);
    }
    double GetPaybackPerYear_CumulativePaybackTotal(int c, int y) const {
        return YearValue(Value::pavPaybackPerYear_CumulativePaybackTotal,
                         &Year::CumulativePaybackTotal, c, y);
    }
    // Whether the project matrix of `value` is cached for the present system count.
    bool IsCalculated(TQlxEnergyProjectAnalysisValue value) const {
        return m_calculatedSystemCount == SystemCount() &&
               m_pavCalculatedValues.test(static_cast<std::size_t>(value));
    }
    // Left untouched for a case out of range.
    void PaybackPerYear_PaybackTotal_AsArray(int c, TPaybackYearArray_Single& values) const;

    // Writes the project's incentive and totals to the diagnostic value log file.
    void DebugLog() const;
    void DebugLog(TQlxDebugLog& log) const;

private:
    using Value = TQlxEnergyProjectAnalysisValue;
    using Case = TQlxProjectFlowControlResults;
    using Year = TQlxProjectPaybackYearResults;
    using SystemCaseGetter = double (TQlxEnergySystemAnalysis::*)(int) const;
    using SystemYearGetter = double (TQlxEnergySystemAnalysis::*)(int, int) const;

    void Require(Value value) const {
        // The count lives in the project document and may change without a
        // word to this object: sums made for another count are stale.
        const int count = SystemCount();
        if (count != m_calculatedSystemCount) {
            m_pavCalculatedValues.reset();
            m_calculatedSystemCount = count;
        }
        if (!m_pavCalculatedValues.test(static_cast<std::size_t>(value)))
            Calculate(value);
    }
    void Calculate(Value value) const;
    double CaseValue(Value value, double Case::*field, int c) const {
        if (!IsValidFlowControlIndex(c))
            return 0;
        Require(value);
        return m_bepParameters[c].*field;
    }
    double YearValue(Value value, double Year::*field, int c, int y) const {
        if (!IsValidFlowControlIndex(c) || !IsValidPaybackYearIndex(y))
            return 0;
        Require(value);
        return m_bepParameters[c].PaybackPerYear[y].*field;
    }

    void ClearResults() { m_pavCalculatedValues.reset(); }
    void SettingsChanged();
    void SystemChanged(TQlxEnergySystem& sender, TQlxEnergySystemValue valueChanged);
    void SystemReset(TQlxEnergySystemAnalysis& sender);
    TQlxEnergySystemAnalysisSettings SystemSettings(int applicationIndex,
                                                    int flowControlColumn) const;

    void SumOverSystems(double Case::*field, SystemCaseGetter getter) const;
    void SumOverSystems(double Year::*field, SystemYearGetter getter) const;
    double UtilityIncentive(int c, int y) const;
    void CalculateUtilityIncentive() const;
    void CalculateUtilityRebate() const;
    void CalculatePaybackWithIncentive(double Year::*field, SystemYearGetter getter) const;
    void CalculatePaybackTime() const;

    QlxOneBasedArray<TQlxEfficiencyCurves, ApplicationCount> m_baaApplication{};
    TQlxCompatibilityMode m_bcmCompatibilityMode = TQlxCompatibilityMode::bcmOndrel;
    TQlxClassState m_bcsClassState = TQlxClassState::Uninitialized;
    mutable TQlxEnergyProjectAnalysisParameters m_bepParameters{};
    bool m_blnPaybackPerYear_Cumulative = true;
    bool m_blnPower_IsInKw = false;
    QlxOneBasedArray<std::unique_ptr<TQlxEnergySystemAnalysis>, SystemSlotCount>
        m_bsaSystemAnalysis{};
    std::int32_t m_intCo2Emissions_Selection = 0;
    mutable std::bitset<EnergyProjectAnalysisValueCount> m_pavCalculatedValues;
    mutable int m_calculatedSystemCount = 0;
    double m_relCo2Emissions_Coal = 0;
    double m_relCo2Emissions_Custom = 1.0;
    double m_relCo2Emissions_NaturalGas = 0;
    double m_relCo2Emissions_Oil = 0;
    double m_relKvaPowerFactor = 0.98;
    float m_sngUtility_IncentiveRebate = 0;
    std::uint16_t m_wrdUtility_IncentiveRebateInterval = 1;
    std::optional<TQlxProjectUtilityValues> m_projectUtilityValues;

    const QlxSystemCountSource* m_systemCountSource = nullptr;
};
