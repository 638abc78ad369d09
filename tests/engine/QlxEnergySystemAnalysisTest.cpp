/*
 * Tests the point-by-point and yearly results of TQlxEnergySystemAnalysis on the fan built by
 * MakeFan and initialised with FanSettings. It covers shaft and operating power at each duty-cycle
 * point, efficiency lookup on the curves, operating hours, rewound motors, peak rates, savings,
 * totals over several systems and index range checks. Case 1 is the drive, case 2 the full-speed
 * reference and case 3 the present method, and points 1 to 10 are the duty-cycle points. Results
 * are computed on first read and cached. Later tests check which inputs clear the cache, that the
 * reset callback fires only on input changes, and that the order of first reads does not change
 * any result.
 */
#include "engine/QlxEnergySystemAnalysis.h"

#include "EngineTestSupport.h"
#include "engine/QlxUnitConversion.h"

#include <gtest/gtest.h>

using EngineTest::DamperCurve;
using EngineTest::FanSettings;
using EngineTest::MakeFan;
using QlxUnitConversion::HpToKw;
using enum TQlxEnergySystemAnalysisValue;

namespace {

// Motor efficiency as a fraction, built from the float 91.2f so that it matches a 91.2 passed
// through a float setter to the last digit. A plain 0.912 differs by about 3e-8 relative, which is
// more than the 1e-9 and 1e-12 tolerances allow.
constexpr double MotorEfficiency = 91.2f / 100.0;
// The drive's curve gives 97 at every flow, so drive power is divided by 0.97 on top of the motor
// efficiency.
constexpr double DriveEfficiency = 0.97;

class QlxEnergySystemAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeFan(fan);
        ASSERT_TRUE(fan.Initialize(FanSettings()));
        // Counts calls of the reset callback. The cache tests use this count to tell an input
        // change, which fires the callback, from a re-Initialize, which clears the cache silently.
        fan.SetOnReset([this](TQlxEnergySystemAnalysis&) { ++resets; });
    }

    TQlxEnergySystemAnalysis fan;
    int resets = 0;
};

TEST_F(QlxEnergySystemAnalysisTest, DriveAndDamperPowerAtHalfFlow) {
    // Point 6 is 50 % flow. The drive follows the cube law, 20 hp × 0.5³ = 2.5 hp, and draws
    // HpToKw(2.5) / (0.912 × 0.97) ≈ 2.107 kW.
    EXPECT_DOUBLE_EQ(fan.GetFlowPercent_FlowPercent(1, 6), 50);
    EXPECT_DOUBLE_EQ(fan.GetFlowPercent_ShaftPower(1, 6), 2.5);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerRequired(1, 6), 2.107, 5e-4);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerRequired(1, 6),
                HpToKw(2.5) / (MotorEfficiency * DriveEfficiency), 1e-12);
    // The present method divides the cube-law power by its curve value, giving 20 / 0.1767 × 0.125
    // ≈ 14.15 hp. It has no drive loss, so only the motor efficiency divides its kW.
    EXPECT_NEAR(fan.GetFlowPercent_ShaftPower(3, 6), 14.15, 5e-3);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerRequired(3, 6),
                HpToKw(20 / 0.1767 * 0.125) / MotorEfficiency, 1e-9);
    // Cases 4 to 7 have an all-zero curve: nothing is computed for them.
    EXPECT_EQ(fan.GetFlowPercent_ShaftPower(5, 6), 0);
    EXPECT_EQ(fan.GetFlowPercent_OperatingPowerRequired(5, 6), 0);
}

TEST_F(QlxEnergySystemAnalysisTest, EfficiencyUsesTheCurvePointAtOrAboveTheFlow) {
    const struct {
        std::uint16_t flow;
        double expected;
    } cases[] = {
        {45, DamperCurve[5]}, {41, DamperCurve[5]}, {50, DamperCurve[5]}, {0, DamperCurve[9]},
        {10, DamperCurve[9]}, {11, DamperCurve[8]}, {100, 1.0},           {150, 1.0},
    };
    for (const auto& c : cases) {
        fan.SetFlow_Percent(1, c.flow);
        // Each flow takes the curve point at or above it: 41 to 50 use DamperCurve[5], 0 to 10 use
        // DamperCurve[9], 11 uses DamperCurve[8], and 100 or more use 1.0. The drive's 97 does not
        // depend on the flow.
        EXPECT_DOUBLE_EQ(fan.GetFlowPercent_Efficiency(3, 1), c.expected) << c.flow << " %";
        EXPECT_DOUBLE_EQ(fan.GetFlowPercent_Efficiency(1, 1), 97) << c.flow << " %";
    }
}

TEST_F(QlxEnergySystemAnalysisTest, AcrossTheLineRunsAtFullPowerWeightedByTheDutyCycle) {
    fan.SetFlow_IsAcrossTheLine(true);
    double expectedEnergy = 0;
    for (int p = 1; p <= 10; ++p) {
        EXPECT_DOUBLE_EQ(fan.GetFlowPercent_FlowPercent(3, p), 100);
        EXPECT_DOUBLE_EQ(fan.GetFlowPercent_Efficiency(3, p), 1.0);
        EXPECT_DOUBLE_EQ(fan.GetFlowPercent_ShaftPower(3, p), 20);
        // Across the line, each point's share of the 8760-hour year runs at full shaft power:
        // Flow_Time(p) % × 8760 × HpToKw(20) / 0.912, summed over the ten points.
        expectedEnergy += fan.Flow_Time(p) / 100.0 * 8760 * HpToKw(20) / MotorEfficiency;
    }
    EXPECT_TRUE(fan.GetFlowControl_IsAcrossTheLine(3));
    // The across-the-line flag applies to the present method; case 1, the drive, does not take it.
    EXPECT_FALSE(fan.GetFlowControl_IsAcrossTheLine(1));
    EXPECT_NEAR(fan.GetFlowControl_OperatingPowerPerYear(3), expectedEnergy, 1e-6);
}

TEST_F(QlxEnergySystemAnalysisTest, FullSpeedReferenceRunsAtPointOneAllTheTime) {
    fan.SetFlow_Time(1, 0); // the duty cycle does not matter
    // Case 2 counts as across the line without the flag being set. It spends 100 % of the time at
    // point 1 and 0 at point 2, so its yearly energy is point 1's power × 8760.
    EXPECT_TRUE(fan.GetFlowControl_IsAcrossTheLine(2));
    EXPECT_DOUBLE_EQ(fan.GetFlowPercent_FlowTime(2, 1), 100);
    EXPECT_DOUBLE_EQ(fan.GetFlowPercent_FlowTime(2, 2), 0);
    EXPECT_NEAR(fan.GetFlowControl_OperatingPowerPerYear(2),
                fan.GetFlowPercent_OperatingPowerRequired(2, 1) * 8760, 1e-9);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerRequired(2, 1), HpToKw(20) / MotorEfficiency,
                1e-9);
}

TEST_F(QlxEnergySystemAnalysisTest, OperatingHoursPerYear) {
    const struct {
        std::uint16_t perDay, perWeek, weeks, select, perYear;
        double expected;
    } cases[] = {
        {24, 7, 52, 0, 0, 8760}, // a whole year, not 8736
        {24, 7, 51, 0, 0, 8568},
        {8, 5, 50, 0, 0, 2000},
        {8, 5, 50, 1, 5000, 5000},
    };
    for (const auto& c : cases) {
        fan.SetHours_PerDay(c.perDay);
        fan.SetDays_PerWeek(c.perWeek);
        fan.SetWeeks_PerYear(c.weeks);
        fan.SetHoursSelect(c.select);
        fan.SetHours_PerYear(c.perYear);
        // Selection 0 multiplies hours per day, days per week and weeks: 24 × 7 × 51 = 8568 and 8
        // × 5 × 50 = 2000. The full 24 × 7 × 52 gives 8760, a whole year, instead. Selection 1
        // takes Hours_PerYear as given.
        EXPECT_DOUBLE_EQ(fan.OperatingTimePerYear(), c.expected);
        // Point 5 holds 24 % of this duty cycle, so its hours are 0.24 of the year.
        EXPECT_DOUBLE_EQ(fan.GetFlowPercent_OperatingTimePerYear(1, 5), 0.24 * c.expected);
    }
}

TEST_F(QlxEnergySystemAnalysisTest, RewindsLowerTheMotorUnlessTheDriveComesWithANewMotor) {
    fan.SetMotor_NumberOfTimesRewound(2);
    fan.SetMotor_EfficiencyLostPerRewind(1.5f);
    // Two rewinds at 1.5 points each take 3 points off 91.2 %: 0.912 - 0.03 = 0.882.
    const double rewound = MotorEfficiency - 0.03;
    EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerRequired(3, 6),
                HpToKw(fan.GetFlowPercent_ShaftPower(3, 6)) / rewound, 1e-9);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerRequired(1, 6),
                HpToKw(2.5) / (rewound * DriveEfficiency), 1e-9);
    // A drive motor efficiency of its own replaces the rewound motor for the drive only. The
    // present method keeps 0.882.
    fan.SetDrive_MotorEfficiency(95);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerRequired(1, 6),
                HpToKw(2.5) / (0.95 * DriveEfficiency), 1e-9);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerRequired(3, 6),
                HpToKw(fan.GetFlowPercent_ShaftPower(3, 6)) / rewound, 1e-9);
}

TEST_F(QlxEnergySystemAnalysisTest, CostUsesTheAlternateRateAtPeakPoints) {
    fan.SetPeak_Select(6, true);
    // Peak points are billed at the alternate rate of 0.05 and the others at the utility rate of
    // 0.1. The float literals match those float rates exactly.
    EXPECT_NEAR(fan.GetFlowPercent_OperatingCostPerHour(1, 6),
                0.05f * fan.GetFlowPercent_OperatingPowerRequired(1, 6), 1e-12);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingCostPerHour(1, 5),
                0.1f * fan.GetFlowPercent_OperatingPowerRequired(1, 5), 1e-12);
    // Across the line, the full-flow point's flag decides for every point.
    fan.SetPeak_Select(1, true);
    EXPECT_NEAR(fan.GetFlowPercent_OperatingCostPerHour(2, 5),
                0.05f * fan.GetFlowPercent_OperatingPowerRequired(2, 5), 1e-12);
    // Case 3 is not across the line in this fan, so point 5 keeps its own off-peak rate even
    // though point 1 is now a peak point.
    EXPECT_NEAR(fan.GetFlowPercent_OperatingCostPerHour(3, 5),
                0.1f * fan.GetFlowPercent_OperatingPowerRequired(3, 5), 1e-12);
}

TEST_F(QlxEnergySystemAnalysisTest, YearlyValuesAndSavingsAgainstTheDrive) {
    double cost = 0, energy = 0;
    for (int p = 1; p <= 10; ++p) {
        const double hours = fan.GetFlowPercent_OperatingTimePerYear(3, p);
        // For each point, yearly energy is hours × kW. The saving is the present method's energy
        // less the drive's, and the drive's saving against itself is 0. The yearly figures are the
        // sums over the ten points.
        EXPECT_NEAR(fan.GetFlowPercent_OperatingPowerPerYear(3, p),
                    hours * fan.GetFlowPercent_OperatingPowerRequired(3, p), 1e-9);
        EXPECT_NEAR(fan.GetFlowPercent_SavedOperatingPowerPerYear(3, p),
                    fan.GetFlowPercent_OperatingPowerPerYear(3, p) -
                        fan.GetFlowPercent_OperatingPowerPerYear(1, p),
                    1e-9);
        EXPECT_EQ(fan.GetFlowPercent_SavedOperatingPowerPerYear(1, p), 0);
        cost += fan.GetFlowPercent_OperatingCostPerYear(3, p);
        energy += fan.GetFlowPercent_OperatingPowerPerYear(3, p);
    }
    EXPECT_NEAR(fan.GetFlowControl_OperatingCostPerYear(3), cost, 1e-9);
    EXPECT_NEAR(fan.GetFlowControl_OperatingPowerPerYear(3), energy, 1e-9);
    EXPECT_NEAR(fan.GetFlowControl_SavedOperatingCostPerYear(3),
                cost - fan.GetFlowControl_OperatingCostPerYear(1), 1e-9);
    EXPECT_GT(fan.GetFlowControl_SavedOperatingPowerPerYear(3), 0);
    EXPECT_EQ(fan.GetFlowControl_SavedOperatingCostPerYear(1), 0);
}

TEST_F(QlxEnergySystemAnalysisTest, SmallestDemandReductionOverThePointsInUse) {
    for (int p = 1; p <= 10; ++p)
        fan.SetFlow_Time(p, 0);
    fan.SetFlow_Time(1, 50); // at full flow the damper beats the drive's losses
    fan.SetFlow_Time(6, 50);
    // At point 1 the drive needs more than the damper, so that point is passed over. The smallest
    // reduction left is point 6's: damper kW less drive kW at 50 % flow.
    EXPECT_NEAR(fan.GetFlowControl_SavedPowerRequiredMinimum(3),
                HpToKw(20 / 0.1767 * 0.125) / MotorEfficiency -
                    HpToKw(2.5) / (MotorEfficiency * DriveEfficiency),
                1e-9);
    EXPECT_EQ(fan.GetFlowControl_SavedPowerRequiredMinimum(1), 0);

    // A present method as good as the cube law never needs less than the drive.
    TQlxEnergySystemAnalysisSettings settings = FanSettings();
    settings.Efficiency[FlowControlPresentMethod].Fill(1.0);
    fan.Initialize(settings);
    // With no point where the drive needs less, the result is 0 rather than a negative reduction.
    EXPECT_EQ(fan.GetFlowControl_SavedPowerRequiredMinimum(3), 0);
}

TEST_F(QlxEnergySystemAnalysisTest, TotalsCountTheIdenticalSystems) {
    const double perSystem = fan.GetFlowControl_OperatingPowerPerYear(3);
    const double pointPower = fan.GetFlowPercent_OperatingPowerRequired(3, 4);
    // Per-system values stay the same, while each Total getter multiplies by Systems. The AsArray
    // form fills the index equal to the point, so totals[4] holds point 4 as a float.
    fan.SetSystems(3);
    EXPECT_DOUBLE_EQ(fan.GetFlowControl_OperatingPowerPerYear(3), perSystem);
    EXPECT_DOUBLE_EQ(fan.GetFlowControl_OperatingPowerPerYearTotal(3), 3 * perSystem);
    EXPECT_DOUBLE_EQ(fan.GetFlowPercent_OperatingPowerRequiredTotal(3, 4), 3 * pointPower);
    EXPECT_DOUBLE_EQ(fan.OperatingTimePerYearTotal(), 3 * 8760);
    TFlowPercentArray_Single totals{};
    fan.FlowPercent_OperatingPowerRequiredTotal_AsArray(3, totals);
    EXPECT_FLOAT_EQ(totals[4], static_cast<float>(3 * pointPower));
    // With no systems, a total reads 0.
    fan.SetSystems(0);
    EXPECT_EQ(fan.GetFlowControl_SavedOperatingPowerPerYearTotal(3), 0);
}

TEST_F(QlxEnergySystemAnalysisTest, IndexesOutOfRangeReadZeroAndLeaveArraysAlone) {
    // Controls outside 1 to 7, points outside 1 to 10 and payback years above 7 read 0.
    for (int c : {0, 8})
        EXPECT_EQ(fan.GetFlowControl_OperatingCostPerYear(c), 0);
    for (int p : {0, 11})
        EXPECT_EQ(fan.GetFlowPercent_ShaftPower(1, p), 0);
    EXPECT_EQ(fan.GetPaybackPerYear_Savings(3, 8), 0);
    EXPECT_EQ(fan.GetFlowPercent_Efficiency(0, 1), 0);
    EXPECT_FALSE(fan.GetFlowControl_IsAcrossTheLine(8));
    TFlowPercentArray_Single values{};
    // The -1 sentinels show that AsArray calls with a bad control index leave the array exactly as
    // it was.
    values.Fill(-1);
    fan.FlowPercent_OperatingPowerPerYearTotal_AsArray(8, values);
    fan.FlowPercent_Co2WeightPerYearTotal_AsArray(0, values);
    EXPECT_FLOAT_EQ(values[1], -1);
    TPaybackYearArray_Single years{};
    years.Fill(-1);
    fan.PaybackPerYear_PaybackTotal_AsArray(0, years);
    EXPECT_FLOAT_EQ(years[7], -1);
}

TEST_F(QlxEnergySystemAnalysisTest, InputChangesClearTheCacheOnlyWhenTheyMatter) {
    // Reading the saved cost computes shaft power on the way, so the cache holds a result that the
    // following setters could clear.
    fan.GetFlowControl_SavedCostPerYear(3);
    ASSERT_TRUE(fan.IsCalculated(savFlowPercent_ShaftPower));

    fan.SetFlow_PercentLabel(2, "Morning");
    fan.SetUtility_Name("City Power");
    fan.SetFlow_Control(1); // the project re-initialises for a new method
    fan.SetMotor_Rpm(1750);
    // The label, name, flow-control choice and motor speed changes leave the shaft power cached
    // and fire no reset.
    EXPECT_TRUE(fan.IsCalculated(savFlowPercent_ShaftPower));
    EXPECT_EQ(resets, 0);

    fan.SetUtility_Rate(0.12f);
    // A rate change clears the cache and fires the reset callback once.
    EXPECT_FALSE(fan.IsCalculated(savFlowPercent_ShaftPower));
    EXPECT_EQ(resets, 1);

    // Mtr_Kw also sets Mtr_Hp, so the powers must follow.
    EXPECT_DOUBLE_EQ(fan.GetFlowPercent_ShaftPower(1, 1), 20);
    fan.SetMtr_Kw(HpToKw(30));
    // Setting 30 hp in kW makes Mtr_Hp 30, so the next read recomputes shaft power at 30 hp. That
    // is the second input change, so resets reaches 2.
    EXPECT_NEAR(fan.GetFlowPercent_ShaftPower(1, 1), 30, 1e-5);
    EXPECT_EQ(resets, 2);
}

TEST_F(QlxEnergySystemAnalysisTest, EqualSettingsKeepTheCacheOthersClearItSilently) {
    fan.GetFlowControl_Co2WeightPerYear(3);
    // Initialize with equal settings keeps the cached CO2. A different carbon selection clears it
    // without firing a reset, and the analysis stays Initialized.
    EXPECT_TRUE(fan.Initialize(FanSettings()));
    EXPECT_TRUE(fan.IsCalculated(savFlowControl_Co2WeightPerYear));

    TQlxEnergySystemAnalysisSettings settings = FanSettings();
    settings.Carbon_Foot_Print_Selection = 1;
    EXPECT_TRUE(fan.Initialize(settings));
    EXPECT_FALSE(fan.IsCalculated(savFlowControl_Co2WeightPerYear));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(fan.AnalysisClassState(), TQlxClassState::Initialized);
}

// The curve handed in for the present method stays the method's curve when the
// across-the-line flag changes after Initialize.
TEST_F(QlxEnergySystemAnalysisTest, AcrossTheLineFlagChangedAfterInitializeUsesTheRightCurve) {
    fan.SetFlow_IsAcrossTheLine(true);
    ASSERT_TRUE(fan.Initialize(FanSettings()));
    // At point 6 across the line, the present method runs at the full 20 hp. Once the flag is
    // cleared it uses its curve instead, 20 / 0.1767 × 0.125.
    EXPECT_DOUBLE_EQ(fan.GetFlowPercent_ShaftPower(3, 6), 20);
    fan.SetFlow_IsAcrossTheLine(false);
    EXPECT_NEAR(fan.GetFlowPercent_ShaftPower(3, 6), 20 / 0.1767 * 0.125, 1e-9);
    // And an equal Initialize afterwards keeps that result.
    EXPECT_TRUE(fan.Initialize(FanSettings()));
    EXPECT_TRUE(fan.IsCalculated(savFlowPercent_ShaftPower));
}

TEST_F(QlxEnergySystemAnalysisTest, TheOrderOfFirstReadsDoesNotMatter) {
    TQlxEnergySystemAnalysis other;
    MakeFan(other);
    other.SetDemand_Charge(8);
    fan.SetDemand_Charge(8);
    other.Initialize(FanSettings());
    // The two fans match but are read in different orders. The other fan reads payback time first
    // and had its demand charge set before Initialize. This fan reads a point cost and a payback
    // year first and had its demand charge set after Initialize.
    const double paybackFirst = other.GetFlowControl_PaybackTime(3);
    fan.GetFlowPercent_OperatingCostPerYear(3, 1);
    fan.GetPaybackPerYear_Savings(3, 2);
    EXPECT_DOUBLE_EQ(fan.GetFlowControl_PaybackTime(3), paybackFirst);
    EXPECT_DOUBLE_EQ(fan.GetPaybackPerYear_CumulativePayback(3, 7),
                     other.GetPaybackPerYear_CumulativePayback(3, 7));
}

} // namespace
