/*
 * Turns one system's yearly savings and costs into cash flows for years 0..N, sums systems into
 * project flows, and derives the finance figures from a flow vector. SystemCashFlows and
 * ProjectCashFlows build the vectors. AnalyseCashFlows then runs NetPresentValue,
 * InternalRateOfReturn, DiscountedPaybackYears and SavingsToInvestmentRatio on one vector and
 * keeps the flows in the result. All rates arrive as percents and are divided by 100 before use.
 */
#include "engine/QlxLifeCycle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace {

constexpr double PercentPerUnit = 100;
constexpr double IrrLowestRate = -0.99;
constexpr double IrrHighestRate = 10.0;
// The range is searched in steps this wide for a sign change to bisect, so
// that a root is found even where the value does not fall steadily.
constexpr double IrrSearchStep = 0.01;
constexpr double IrrTolerance = 1e-7;

// Slots for years 0..N inclusive, so a 15-year period gives 16. A negative period is clamped to 0,
// which leaves only the time-zero slot.
std::size_t YearCount(int analysisPeriodYears) {
    return static_cast<std::size_t>(std::max(analysisPeriodYears, 0)) + 1;
}

} // namespace

std::vector<double> SystemCashFlows(const SystemCashFlowInputs& system,
                                    const LifeCycleInputs& inputs) {
    const int years = inputs.analysisPeriodYears;
    std::vector<double> flows(YearCount(years), 0.0);
    const double investment = system.equipmentCost + system.installationCost;
    // A capped rebate pays at most this much over all the years it is paid.
    double rebateLeft = inputs.rebateCapPercent > 0
                            ? inputs.rebateCapPercent / PercentPerUnit * investment
                            : std::numeric_limits<double>::infinity();
    // Each call pays the rebate but never more than the cap still left. With an investment of
    // 10,000 and a 10 % cap there is 1,000 left, so a yearly rebate of 400 pays 400, 400, 200,
    // then 0.
    auto rebatePayment = [&] {
        const double payment = std::min(system.driveRebate, rebateLeft);
        rebateLeft -= payment;
        return payment;
    };
    flows[0] = -investment + (system.driveRebateYearly ? 0 : rebatePayment());
    const double escalation = 1 + inputs.energyEscalationPercent / PercentPerUnit;
    const double carbonValue = inputs.carbonCostPerTon * system.savedCo2TonsPerYear;
    for (int y = 1; y <= years; ++y) {
        // Escalation compounds from year 2 on: year 1 uses the power 0. With C = 1,000 and 3 %,
        // year 3 gives 1,000 × 1.03² = 1,060.9.
        double flow = system.savedEnergyCostPerYear * std::pow(escalation, y - 1) +
                      system.savedDemandChargePerYear + carbonValue;
        if (system.driveRebateYearly)
            flow += rebatePayment();
        if (y == 1)
            flow += system.demandChargeRebate;
        flows[static_cast<std::size_t>(y)] = flow;
    }
    return flows;
}

std::vector<double> ProjectCashFlows(const std::vector<std::vector<double>>& systemFlows,
                                     int analysisPeriodYears, double incentive,
                                     bool incentiveYearly) {
    std::vector<double> flows(YearCount(analysisPeriodYears), 0.0);
    for (const std::vector<double>& system : systemFlows)
        for (std::size_t y = 0; y < flows.size() && y < system.size(); ++y)
            flows[y] += system[y];
    // A yearly incentive goes into every year after time zero; a one-time incentive goes only into
    // year 0.
    for (std::size_t y = 0; y < flows.size(); ++y)
        if (incentiveYearly ? y > 0 : y == 0)
            flows[y] += incentive;
    return flows;
}

double NetPresentValue(const std::vector<double>& flows, double rate) {
    double value = 0;
    for (std::size_t y = 0; y < flows.size(); ++y)
        value += flows[y] / std::pow(1 + rate, static_cast<double>(y));
    return value;
}

std::optional<double> InternalRateOfReturn(const std::vector<double>& flows) {
    const bool anyNegative =
        std::any_of(flows.begin(), flows.end(), [](double f) { return f < 0; });
    const bool anyPositive =
        std::any_of(flows.begin(), flows.end(), [](double f) { return f > 0; });
    // A root needs at least one negative and one positive flow. Otherwise the net present value
    // keeps one sign at every rate.
    if (!anyNegative || !anyPositive)
        return std::nullopt;
    double low = IrrLowestRate;
    double lowValue = NetPresentValue(flows, low);
    // (10 − (−0.99)) / 0.01 gives 1,099 steps. The first interval whose ends differ in sign is
    // bisected, so the lowest root in the range is the one returned.
    const int steps =
        static_cast<int>(std::lround((IrrHighestRate - IrrLowestRate) / IrrSearchStep));
    for (int step = 1; step <= steps; ++step) {
        double high = IrrLowestRate + step * IrrSearchStep;
        double highValue = NetPresentValue(flows, high);
        // A net present value of exactly 0 at the start of an interval is already the root.
        // Bisection would not see it, because 0 counts as not negative.
        if (lowValue == 0)
            return low;
        if ((lowValue < 0) != (highValue < 0)) {
            while (high - low > IrrTolerance) {
                const double middle = (low + high) / 2;
                const double middleValue = NetPresentValue(flows, middle);
                if ((middleValue < 0) == (lowValue < 0)) {
                    low = middle;
                    lowValue = middleValue;
                } else {
                    high = middle;
                }
            }
            return (low + high) / 2;
        }
        low = high;
        lowValue = highValue;
    }
    return std::nullopt;
}

std::optional<double> DiscountedPaybackYears(const std::vector<double>& flows, double rate) {
    if (flows.empty())
        return std::nullopt;
    double cumulative = flows[0];
    if (cumulative >= 0)
        return 0.0;
    for (std::size_t y = 1; y < flows.size(); ++y) {
        const double present = flows[y] / std::pow(1 + rate, static_cast<double>(y));
        if (cumulative + present >= 0)
            return static_cast<double>(y - 1) + -cumulative / present;
        cumulative += present;
    }
    return std::nullopt;
}

std::optional<double> SavingsToInvestmentRatio(const std::vector<double>& flows, double rate) {
    if (flows.empty() || flows[0] >= 0)
        return std::nullopt;
    // Taking the time-zero flow out of the net present value leaves the present value of years
    // 1..N. For flows −1,000 then 1,200 in present value, the ratio is 1.2.
    return (NetPresentValue(flows, rate) - flows[0]) / -flows[0];
}

LifeCycleResult AnalyseCashFlows(std::vector<double> flows, const LifeCycleInputs& inputs) {
    const double rate = inputs.discountRatePercent / PercentPerUnit;
    LifeCycleResult result;
    result.netPresentValue = NetPresentValue(flows, rate);
    result.internalRateOfReturn = InternalRateOfReturn(flows);
    result.discountedPaybackYears = DiscountedPaybackYears(flows, rate);
    result.savingsToInvestmentRatio = SavingsToInvestmentRatio(flows, rate);
    // The figures are computed from `flows` before it is moved into the result.
    result.cashFlows = std::move(flows);
    return result;
}
