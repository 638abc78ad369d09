#pragma once

// Motor power is shown in horsepower or kilowatts; every conversion between
// the two goes through here so that the whole program uses one factor.
namespace QlxUnitConversion {

inline constexpr double KwPerHp = 0.7457;

constexpr double HpToKw(double hp) {
    return hp * KwPerHp;
}
constexpr double KwToHp(double kw) {
    return kw / KwPerHp;
}

// a / b, or not-a-number when b is zero (never a trap or an exception).
double SafeDivide(double a, double b);

} // namespace QlxUnitConversion
