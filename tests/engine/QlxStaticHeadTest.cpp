/*
 * Checks the pump analysis's shaft power once a static head share is set: each duty-cycle point
 * gets the motor horsepower times q × (s + (1 − s) × q²), with q the flow and s the static head as
 * fractions. A 100 hp pump is built with four flows. The tests set a static head and compare shaft
 * power, power required, yearly energy and cost, savings and chart fractions. They compare against
 * hand-worked values or against values read before the change. Setting a different static head
 * clears the cached results and fires the reset callback, so each result is read again after the
 * change.
 */
#include "engine/QlxStaticHead.h"

#include "EngineTestSupport.h"
#include "engine/QlxEnergySystemAnalysis.h"
#include "engine/QlxUnitConversion.h"

#include <gtest/gtest.h>

// The drive's shaft power on a system with static head:
// Mtr_Hp × q × (s + (1 − s) × q²), s the static head share, against values
// computed by hand; and without static head the cube law, bit for bit.

using EngineTest::FanSettings;
using EngineTest::MakeFan;
using QlxUnitConversion::HpToKw;
using enum TQlxEnergySystemAnalysisValue;

namespace {

// The f suffix rounds 91.2 to a float before the division, so this differs from 0.912 in its last
// digits; the expected power required below is built from this same value.
constexpr double PumpMotorEfficiency = 91.2f / 100.0;
constexpr double PumpDriveEfficiency = 0.97;

// A 100 hp pump (20 hp would do as well: every value scales with the motor)
// whose first four duty-cycle points run at 100, 70, 40 and 10 % flow.
class QlxStaticHeadTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeFan(pump);
        pump.SetApplication_Type(ApplicationTypePump);
        pump.SetMtr_Hp(100);
        const std::uint16_t flows[] = {100, 70, 40, 10};
        for (int p = 1; p <= 4; ++p)
            pump.SetFlow_Percent(p, flows[p - 1]);
        // A fatal failure here stops SetUp, and gtest then does not run the test body.
        ASSERT_TRUE(pump.Initialize(FanSettings()));
        // Counts each reset the analysis reports, so a test can tell a real change of static head
        // from a repeated one.
        pump.SetOnReset([this](TQlxEnergySystemAnalysis&) { ++resets; });
    }

    TQlxEnergySystemAnalysis pump;
    int resets = 0;
};

TEST_F(QlxStaticHeadTest, AHundredHorsepowerPumpWithThirtyPercentStaticHeadAtSeventyPercentFlow) {
    // 100 hp, 30 % static head, 70 % flow: 0.7 × (0.3 + 0.7 × 0.49) = 0.4501,
    // against 0.343 by the cube law.
    EXPECT_NEAR(pump.GetFlowPercent_ShaftPower(FlowControlDrive, 2), 34.3, 1e-12);
    // Point 2 runs at 70 % flow, so before this call it gives 100 × 0.343 = 34.3 hp.
    pump.SetStatic_Head(30);
    EXPECT_NEAR(pump.GetFlowPercent_ShaftPower(FlowControlDrive, 2), 45.01, 1e-12);
    EXPECT_NEAR(pump.GetShaftPowerFraction(FlowControlDrive, 70), 0.4501, 1e-15);
    // The third argument asks for the cube-law fraction, which ignores the static head set above.
    EXPECT_NEAR(pump.GetShaftPowerFraction(FlowControlDrive, 70, true), 0.343, 1e-15);
}

TEST_F(QlxStaticHeadTest, ShaftPowerAtEachStaticHeadAndFlowAgainstValuesWorkedByHand) {
    // q × (s + (1 − s) × q²) for q = 1, 0.7, 0.4, 0.1, worked out by hand.
    const struct {
        float staticHead;
        double fractions[4];
    } cases[] = {{0, {1, 0.343, 0.064, 0.001}},
                 {30, {1, 0.4501, 0.1648, 0.0307}},    // 0.7 × 0.643, 0.4 × 0.412, 0.1 × 0.307
                 {70, {1, 0.5929, 0.2992, 0.0703}},    // 0.7 × 0.847, 0.4 × 0.748, 0.1 × 0.703
                 {95, {1, 0.68215, 0.3832, 0.09505}}}; // 0.7 × 0.9745, 0.4 × 0.958, 0.1 × 0.9505
    for (const auto& c : cases) {
        pump.SetStatic_Head(c.staticHead);
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(testing::Message() << c.staticHead << " % static head, point " << p);
            // The fractions are scaled by the 100 hp motor: at 30 % static head, point 2 gives 100
            // × 0.4501 = 45.01 hp.
            const double shaftPower = 100 * c.fractions[p - 1];
            EXPECT_NEAR(pump.GetFlowPercent_ShaftPower(FlowControlDrive, p), shaftPower, 1e-11);
            // Everything downstream follows from the shaft power.
            const double powerRequired =
                HpToKw(shaftPower) / (PumpMotorEfficiency * PumpDriveEfficiency);
            EXPECT_NEAR(pump.GetFlowPercent_OperatingPowerRequired(FlowControlDrive, p),
                        powerRequired, 1e-9);
            // Flow_Time is the point's share of the year in percent, turned into hours of an
            // 8760-hour year.
            const double hours = pump.Flow_Time(p) / 100.0 * 8760;
            EXPECT_NEAR(pump.GetFlowPercent_OperatingPowerPerYear(FlowControlDrive, p),
                        hours * powerRequired, 1e-6);
            // The float literal 0.1f is not exactly 0.1; the expected cost uses it as written.
            EXPECT_NEAR(pump.GetFlowPercent_OperatingCostPerYear(FlowControlDrive, p),
                        hours * powerRequired * 0.1f, 1e-6);
        }
    }
}

TEST_F(QlxStaticHeadTest, WithoutStaticHeadTheDriveFollowsTheCubeLawBitForBit) {
    // Point 5 is reused for every whole percent from 0 to 100, both ends included, and compared
    // with EXPECT_EQ rather than within a tolerance.
    for (std::uint16_t flow = 0; flow <= 100; ++flow) {
        pump.SetFlow_Percent(5, flow);
        const double q = flow / 100.0;
        // Today's expression, in today's order.
        EXPECT_EQ(pump.GetFlowPercent_ShaftPower(FlowControlDrive, 5),
                  static_cast<double>(pump.Mtr_Hp()) / 1.0 * (q * q * q))
            << flow << " %";
        // With s = 0 the free function reduces to q × q × q, exactly.
        EXPECT_EQ(DriveShaftPowerFraction(q, 0), q * q * q) << flow << " %";
    }
}

TEST_F(QlxStaticHeadTest, ThePresentMethodsAreUnchanged) {
    // Indexed from 1 like the analysis, with one spare row and column; row and column 0 stay zero.
    double present[FlowControlCount + 1][FlowPercentCount + 1] = {};
    // Cases from 2 upward are read before the static head changes; case 1 is left out.
    for (int c = 2; c <= FlowControlCount; ++c)
        for (int p = 1; p <= FlowPercentCount; ++p)
            present[c][p] = pump.GetFlowPercent_OperatingPowerPerYear(c, p);
    const double presentEnergy =
        pump.GetFlowControl_OperatingPowerPerYear(FlowControlPresentMethod);
    // A 50 % static head must leave every value read above exactly as it was.
    pump.SetStatic_Head(50);
    for (int c = 2; c <= FlowControlCount; ++c)
        for (int p = 1; p <= FlowPercentCount; ++p)
            EXPECT_EQ(pump.GetFlowPercent_OperatingPowerPerYear(c, p), present[c][p])
                << "case " << c << ", point " << p;
    EXPECT_EQ(pump.GetFlowControl_OperatingPowerPerYear(FlowControlPresentMethod), presentEnergy);
    // Across the line too.
    pump.SetFlow_IsAcrossTheLine(true);
    EXPECT_DOUBLE_EQ(pump.GetFlowPercent_ShaftPower(FlowControlPresentMethod, 4), 100);
    EXPECT_DOUBLE_EQ(pump.GetShaftPowerFraction(FlowControlPresentMethod, 10), 1);
}

TEST_F(QlxStaticHeadTest, StaticHeadLowersTheSavingsAndPayback) {
    const double saved = pump.GetFlowControl_SavedOperatingPowerPerYear(FlowControlPresentMethod);
    const double savedCost = pump.GetFlowControl_SavedCostPerYear(FlowControlPresentMethod);
    const double co2Saved = pump.GetFlowControl_SavedCo2WeightPerYear(FlowControlPresentMethod);
    // With s > 0, q × (s + (1 − s) × q²) is at least q³ at every part flow, so the drive uses more
    // power. The energy, cost and CO2 saved against the present method therefore fall, and the
    // payback time grows.
    const double payback = pump.GetFlowControl_PaybackTime(FlowControlPresentMethod);
    pump.SetStatic_Head(30);
    EXPECT_LT(pump.GetFlowControl_SavedOperatingPowerPerYear(FlowControlPresentMethod), saved);
    EXPECT_LT(pump.GetFlowControl_SavedCostPerYear(FlowControlPresentMethod), savedCost);
    EXPECT_LT(pump.GetFlowControl_SavedCo2WeightPerYear(FlowControlPresentMethod), co2Saved);
    EXPECT_GT(pump.GetFlowControl_PaybackTime(FlowControlPresentMethod), payback);
}

TEST_F(QlxStaticHeadTest, TheCubeLawComparisonIsTheSavingWithoutStaticHead) {
    // Read with no static head, so the system's own saving equals the cube-law saving.
    const double cubeLaw = pump.GetFlowControl_SavedOperatingPowerPerYear(FlowControlPresentMethod);
    EXPECT_EQ(pump.GetFlowControl_CubeLawSavedOperatingPowerPerYear(FlowControlPresentMethod),
              cubeLaw);
    pump.SetStatic_Head(30);
    // Two systems let the total below be checked as twice the single-system saving.
    pump.SetSystems(2);
    const double withStaticHead =
        pump.GetFlowControl_SavedOperatingPowerPerYear(FlowControlPresentMethod);
    EXPECT_LT(withStaticHead, cubeLaw);
    // The cube-law saving ignores both the static head and the system count.
    EXPECT_EQ(pump.GetFlowControl_CubeLawSavedOperatingPowerPerYear(FlowControlPresentMethod),
              cubeLaw);
    EXPECT_EQ(pump.GetFlowControl_CubeLawSavedOperatingPowerPerYearTotal(FlowControlPresentMethod),
              2 * cubeLaw);
    // Computed apart: the system's own results stay cached and unchanged.
    EXPECT_TRUE(pump.IsCalculated(savFlowControl_SavedOperatingPowerPerYear));
    EXPECT_EQ(pump.GetFlowControl_SavedOperatingPowerPerYear(FlowControlPresentMethod),
              withStaticHead);
    EXPECT_EQ(pump.Static_Head(), 30);
    // Case 0 yields 0.
    EXPECT_EQ(pump.GetFlowControl_CubeLawSavedOperatingPowerPerYear(0), 0);
}

TEST_F(QlxStaticHeadTest, AChangedStaticHeadClearsTheResults) {
    // Reading a saving computes the shaft power on the way, so its cached flag is set before the
    // change.
    pump.GetFlowControl_SavedCostPerYear(FlowControlPresentMethod);
    ASSERT_TRUE(pump.IsCalculated(savFlowPercent_ShaftPower));
    pump.SetStatic_Head(30);
    EXPECT_FALSE(pump.IsCalculated(savFlowPercent_ShaftPower));
    EXPECT_EQ(resets, 1);
    // Setting the same value again neither clears the results nor calls the reset callback.
    pump.SetStatic_Head(30);
    EXPECT_EQ(resets, 1);
    pump.SetStatic_Head(-5); // refused, as every negative amount
    EXPECT_EQ(pump.Static_Head(), 30);
}

TEST_F(QlxStaticHeadTest, ThePowerFractionsOfTheSystemCurveChart) {
    pump.SetStatic_Head(30);
    // At 30 % static head the drive's fraction is 0 at no flow and 1 at full flow; at 40 % flow it
    // is 0.4 × (0.3 + 0.7 × 0.16) = 0.1648.
    EXPECT_DOUBLE_EQ(pump.GetShaftPowerFraction(FlowControlDrive, 0), 0);
    EXPECT_DOUBLE_EQ(pump.GetShaftPowerFraction(FlowControlDrive, 100), 1);
    EXPECT_NEAR(pump.GetShaftPowerFraction(FlowControlDrive, 40), 0.1648, 1e-15);
    // The present method takes the curve point at or above the flow, as the
    // analysis does: 50 % flow over the damper's 0.1767, 45 % as well.
    EXPECT_NEAR(pump.GetShaftPowerFraction(FlowControlPresentMethod, 50), 0.125 / 0.1767, 1e-12);
    EXPECT_NEAR(pump.GetShaftPowerFraction(FlowControlPresentMethod, 45), 0.091125 / 0.1767, 1e-12);
    // At a duty-cycle point, the fraction times the motor is the shaft power.
    for (int c : {FlowControlDrive, FlowControlPresentMethod})
        for (int p = 1; p <= FlowPercentCount; ++p)
            EXPECT_NEAR(100 * pump.GetShaftPowerFraction(c, pump.Flow_Percent(p)),
                        pump.GetFlowPercent_ShaftPower(c, p), 1e-9)
                << "case " << c << ", point " << p;
    // Case 8 gives 0 rather than a fraction.
    EXPECT_EQ(pump.GetShaftPowerFraction(8, 50), 0);
}

} // namespace
