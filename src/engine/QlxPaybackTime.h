#pragma once

// The simple payback time in years, the same rule for one system and for the
// whole project, from totals over all systems counted.
//   never (infinity): the drive itself, or nothing is saved
//   0: the rebates at time zero already cover the investment
//   6: still short after five years, shown as "more than five years"
//   else the initial shortfall divided by the average yearly gain.
double PaybackTimeYears(int flowControlIndex, double savedCostPerYearTotal,
                        double cumulativePaybackAtTimeZero, double cumulativePaybackAfterYear5);
