/*
 * Checks the horsepower–kilowatt conversions one way, the other way and round trip, and checks
 * that SafeDivide returns NaN when the divisor is zero.
 */
#include "engine/QlxUnitConversion.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace QlxUnitConversion;

TEST(QlxUnitConversion, ConvertsBetweenHorsepowerAndKilowatts) {
    // 10 hp gives 7.457 kW, that is 0.7457 kW per hp.
    EXPECT_DOUBLE_EQ(HpToKw(10), 7.457);
    EXPECT_NEAR(KwToHp(7.457), 10.0, 1e-12);
    EXPECT_NEAR(KwToHp(HpToKw(123.4)), 123.4, 1e-12);
}

TEST(QlxUnitConversion, SafeDivisionByZeroIsNotANumber) {
    EXPECT_DOUBLE_EQ(SafeDivide(1, 4), 0.25);
    EXPECT_TRUE(std::isnan(SafeDivide(1, 0)));
    EXPECT_TRUE(std::isnan(SafeDivide(0, 0)));
}
