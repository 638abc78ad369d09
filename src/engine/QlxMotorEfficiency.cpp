/*
 * Looks up the motor efficiency the editor proposes from two 22-entry rows, one per motor type,
 * using 21 ascending power bounds in hp. The column is the first bound above the power, so each
 * bound belongs to the column after it.
 */
#include "engine/QlxMotorEfficiency.h"

#include <array>
#include <cstddef>

namespace {

// A power below bound i takes column i; 200 hp and above take the last column.
constexpr std::array<double, 21> PowerBoundsHp = {1,  1.5, 2,  3,  5,  5.5, 7.5, 10,  15,  20, 25,
                                                  30, 40,  50, 60, 75, 100, 125, 150, 175, 200};

constexpr std::array<double, 22> AcInductionEfficiency = {
    79.6, 81.4, 82.8, 84.3, 85.5, 86.6, 87.7, 88.7, 89.8, 90.6, 91.2,
    91.6, 92.3, 92.7, 93.1, 93.5, 94.0, 94.2, 94.5, 94.7, 94.9, 95.1};

constexpr std::array<double, 22> PmMotorEfficiency = {
    82.5, 84.1, 85.3, 86.7, 87.7, 88.6, 89.6, 90.4, 91.4, 92.1, 92.6,
    93.0, 93.6, 93.9, 94.2, 94.6, 95.0, 95.2, 95.4, 95.6, 95.8, 96.0};

constexpr int AcInductionMotor = 0;

} // namespace

double DefaultMotorEfficiency(int motorType, double powerHp) {
    const auto& row = motorType == AcInductionMotor ? AcInductionEfficiency : PmMotorEfficiency;
    std::size_t column = 0;
    // At 4 hp the first bound above 4 is 5, in column 4, giving 85.5 for AC induction. At exactly
    // 7.5 hp the search moves past 7.5 to column 7. At 200 hp and above it stops at column 21, the
    // last entry.
    while (column < PowerBoundsHp.size() && !(PowerBoundsHp[column] > powerHp))
        ++column;
    return row[column];
}
