#pragma once

// Life-cycle economics of a drive project: the yearly cash flows of the
// drive against the present method over an analysis period, and what finance
// reads from them (net present value, internal rate of return, discounted
// payback, savings-to-investment ratio). Pure arithmetic on amounts the
// analysis has already totalled over the system's `Systems`.

#include <optional>
#include <vector>

// The project's assumptions. A rebate cap of 0 means no cap.
struct LifeCycleInputs {
    int analysisPeriodYears = 15;
    double discountRatePercent = 5;
    double energyEscalationPercent = 0; // per year, on the energy cost saved
    double carbonCostPerTon = 0;        // the ton of the weight unit shown
    double rebateCapPercent = 0;        // of equipment + installation cost

    bool operator==(const LifeCycleInputs&) const = default;
};

// The range each input accepts.
inline constexpr int LifeCyclePeriodMinimum = 1;
inline constexpr int LifeCyclePeriodMaximum = 30;
inline constexpr double LifeCycleDiscountRateMaximum = 30;
inline constexpr double LifeCycleEscalationMinimum = -10;
inline constexpr double LifeCycleEscalationMaximum = 20;
inline constexpr double LifeCycleCarbonCostMaximum = 10000;
inline constexpr double LifeCycleRebateCapMaximum = 100;

// What one system (times its `Systems`) spends and earns against the present method.
struct SystemCashFlowInputs {
    double equipmentCost = 0;            // E
    double installationCost = 0;         // I
    double savedEnergyCostPerYear = 0;   // C, in the first year
    double savedDemandChargePerYear = 0; // M
    double driveRebate = 0;              // R, each time it is paid
    bool driveRebateYearly = false;      // else paid once, at time zero
    double demandChargeRebate = 0;       // Q, paid in year 1
    double savedCo2TonsPerYear = 0;      // W
};

// Cash flows of years 0..N (N + 1 values) of one system.
std::vector<double> SystemCashFlows(const SystemCashFlowInputs& system,
                                    const LifeCycleInputs& inputs);

// The systems' flows summed year by year, plus the project incentive at
// time zero when paid once or in every year 1..N when yearly.
std::vector<double> ProjectCashFlows(const std::vector<std::vector<double>>& systemFlows,
                                     int analysisPeriodYears, double incentive,
                                     bool incentiveYearly);

// Σ CF_y ÷ (1 + r)^y, r as a fraction.
double NetPresentValue(const std::vector<double>& flows, double rate);

// The rate (a fraction) at which the net present value is 0, between −99 %
// and 1,000 %; none when the flows never change sign or no root lies there.
std::optional<double> InternalRateOfReturn(const std::vector<double>& flows);

// Years until the cumulative discounted flow first reaches 0, interpolated
// within the year; 0 when time zero already does; none when it never does
// within the flows given.
std::optional<double> DiscountedPaybackYears(const std::vector<double>& flows, double rate);

// Present value of years 1..N over the investment at time zero; none
// without an investment (a time-zero flow of 0 or more).
std::optional<double> SavingsToInvestmentRatio(const std::vector<double>& flows, double rate);

struct LifeCycleResult {
    std::vector<double> cashFlows; // years 0..N
    double netPresentValue = 0;
    std::optional<double> internalRateOfReturn; // a fraction
    std::optional<double> discountedPaybackYears;
    std::optional<double> savingsToInvestmentRatio;
};

// Every figure of `flows` at the discount rate of `inputs`.
LifeCycleResult AnalyseCashFlows(std::vector<double> flows, const LifeCycleInputs& inputs);
