/*
 * Turns a log of readings into duty-cycle points. Durations gives each reading a weight in seconds
 * and records gaps in the result, and FlowPercentOf maps each value to a percent of full scale.
 * MeasureDutyCycle then sorts the running readings into ten 10 % bins, merges bins whose means
 * round alike, and hands their times to WholeShares for whole percentages. `error` is written only
 * on the paths that return nullopt, and the hour fields are filled only for a timed log.
 */
#include "measured_duty/MeasuredDutyCycle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

constexpr int kBinCount = 10;
constexpr double kGapFactor = 3;
constexpr double kHoursPerYear = 8760;

// Takes a copy because nth_element reorders it, and needs a non-empty vector. For an even size,
// middle is the upper middle and the lower one is the largest element before it. For example,
// {4,1,3,2} gives 3 and 2, so the median is 2.5.
double MedianOf(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// How long each reading counts; nothing for the reading before a gap.
std::vector<double> Durations(const LoggedReadings& log, MeasuredDutyCycle& result) {
    const std::vector<LoggedReading>& readings = log.readings;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < readings.size(); ++i)
        intervals.push_back(readings[i].seconds - readings[i - 1].seconds);
    // A lone reading has no interval and so counts for 1 second. The median is also what the last
    // reading keeps in durations.
    const double median = intervals.empty() ? 1 : MedianOf(intervals);
    std::vector<double> durations(readings.size(), median);
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        // With readings every 60 s and one 300 s interval, the median is 60 and 300 > 180, so that
        // is a gap. The reading before it gets duration 0 and the caller skips it.
        if (intervals[i] > kGapFactor * median) {
            ++result.gaps;
            result.gapHours += intervals[i] / 3600;
            durations[i] = 0;
        } else {
            durations[i] = intervals[i];
        }
    }
    return durations;
}

// Without a full scale the value is taken as a percent already. For power, 50 of 100 gives the
// cube root of 0.5, which is about 79.4 %.
double FlowPercentOf(double value, const MeasuredDutyOptions& options) {
    const double fraction = value / options.fullScale.value_or(100);
    return 100 * (options.kind == ReadingKind::Power ? std::cbrt(fraction) : fraction);
}

// Shares of 100 % in proportion to `weights`, whole numbers that add up to
// 100: each rounded down, the rest to the largest remainders (the higher
// flow first among equal ones).
std::vector<int> WholeShares(const std::vector<double>& weights) {
    // The weights are positive bin times, so total is above zero. With weights 1,1,1 each share
    // floors to 33, so given is 99 and one extra goes to the first, highest flow.
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<int> shares(weights.size());
    std::vector<double> remainders(weights.size());
    int given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double exact = 100 * weights[i] / total;
        shares[i] = static_cast<int>(std::floor(exact));
        remainders[i] = exact - shares[i];
        given += shares[i];
    }
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps index order, which runs from high to low flow, among equal remainders.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t i = 0; given < 100 && i < order.size(); ++i, ++given)
        ++shares[order[i]];
    return shares;
}

} // namespace

std::optional<MeasuredDutyCycle> MeasureDutyCycle(const LoggedReadings& log,
                                                  const MeasuredDutyOptions& options,
                                                  std::string& error) {
    if (options.kind == ReadingKind::Power && !options.fullScale) {
        error = "power readings need the full-load input power as their full scale";
        return std::nullopt;
    }
    // Written as a negation so that a NaN full scale is refused too.
    if (options.fullScale && !(*options.fullScale > 0)) {
        error = "the full scale must be above zero";
        return std::nullopt;
    }
    if (log.readings.empty()) {
        error = "the log holds no reading that could be read";
        return std::nullopt;
    }

    MeasuredDutyCycle result;
    const std::vector<double> durations = Durations(log, result);
    std::array<double, kBinCount> binTime{};
    std::array<double, kBinCount> binFlowTime{};
    double running = 0;
    double off = 0;
    for (std::size_t i = 0; i < log.readings.size(); ++i) {
        // A zero or negative duration (before a gap, or a time that went backwards) is skipped and
        // not counted as used.
        if (durations[i] <= 0)
            continue;
        ++result.readingsUsed;
        double flow = FlowPercentOf(log.readings[i].value, options);
        if (flow <= options.offPercent) {
            ++result.readingsOff;
            off += durations[i];
            continue;
        }
        if (flow > 100) {
            ++result.readingsAboveFullScale;
            flow = 100;
        }
        // A flow of 37.5 falls in bin 3, and exactly 100 would give 10, so it is clamped into bin
        // 9.
        const int bin = std::min(kBinCount - 1, static_cast<int>(flow / 10));
        binTime[static_cast<std::size_t>(bin)] += durations[i];
        binFlowTime[static_cast<std::size_t>(bin)] += flow * durations[i];
        running += durations[i];
    }
    if (running <= 0) {
        error = "every reading of the log is at or below the off threshold of " +
                std::to_string(static_cast<int>(std::lround(options.offPercent))) + " %";
        return std::nullopt;
    }

    // The bins from the highest flow down, those that round to the same
    // flow merged into one point.
    std::vector<int> flows;
    std::vector<double> weights;
    // Each bin's mean lies inside its 10 % range, so only neighbouring bins can round alike, for
    // example 59.6 and 60.2 both giving 60.
    for (int bin = kBinCount - 1; bin >= 0; --bin) {
        const auto b = static_cast<std::size_t>(bin);
        if (binTime[b] <= 0)
            continue;
        const int flow = static_cast<int>(std::lround(binFlowTime[b] / binTime[b]));
        if (!flows.empty() && flows.back() == flow) {
            weights.back() += binTime[b];
            continue;
        }
        flows.push_back(flow);
        weights.push_back(binTime[b]);
    }
    const std::vector<int> shares = WholeShares(weights);
    for (std::size_t i = 0; i < flows.size(); ++i)
        result.points.push_back({flows[i], shares[i]});

    // With 6 h running and 2 h off, the suggestion is 0.75 × 8760 = 6570 hours.
    if (log.timed) {
        result.runningHours = running / 3600;
        result.offHours = off / 3600;
        result.loggedHours = (running + off) / 3600;
        result.suggestedHoursPerYear =
            static_cast<int>(std::lround(running / (running + off) * kHoursPerYear));
    }
    return result;
}
