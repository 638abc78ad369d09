/*
 * Divides two numbers, giving not-a-number instead of dividing by exactly zero.
 */
#include "engine/QlxUnitConversion.h"

#include <limits>

namespace QlxUnitConversion {

double SafeDivide(double a, double b) {
    if (b == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return a / b;
}

} // namespace QlxUnitConversion
