/*
 * Converts the cumulative paybacks at time zero and after year five into years, assuming an even
 * yearly gain between them.
 */
#include "engine/QlxPaybackTime.h"

#include "engine/QlxEnergyTypes.h"

#include <cmath>
#include <limits>

double PaybackTimeYears(int flowControlIndex, double savedCostPerYearTotal,
                        double cumulativePaybackAtTimeZero, double cumulativePaybackAfterYear5) {
    if (flowControlIndex == FlowControlDrive || savedCostPerYearTotal <= 0)
        return std::numeric_limits<double>::infinity();
    if (cumulativePaybackAtTimeZero >= 0)
        return 0;
    if (cumulativePaybackAfterYear5 < 0)
        return 6.0;
    // Here the start is negative and year five is not, so the gain is positive: -1000 and 500 give
    // 300 a year and 3.33 years.
    const double averageYearlyGain =
        (cumulativePaybackAfterYear5 - cumulativePaybackAtTimeZero) / 5;
    return std::fabs(cumulativePaybackAtTimeZero) / averageYearlyGain;
}
