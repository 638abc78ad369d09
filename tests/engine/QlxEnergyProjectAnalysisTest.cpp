/*
 * Checks TQlxEnergyProjectAnalysis, which holds the analysis slots, the efficiency curves per
 * application and the settings shared by all systems. Its totals sum only the first SystemCount
 * slots, read from a count source. The tests cover the defaults, the sums, the rebate in the
 * payback years, refused values, settings and project utility values that reach every slot without
 * changing its own record, cache resets caused by a slot, curve cloning, refused initialisation,
 * and a clone out of across-the-line. The fixture loads application 1's drive column with 97 and
 * column 4 with the damper curve, and UseFans fills slots 1 to n.
 */
#include "engine/QlxEnergyProjectAnalysis.h"

#include "EngineTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using EngineTest::DamperCurve;
using EngineTest::FixedSystemCount;
using EngineTest::MakeFan;
using enum TQlxEnergyProjectAnalysisValue;

namespace {

// A project with the default curves loaded for fans (drive 97 %, damper) and
// `count` fans in use.
class QlxEnergyProjectAnalysisTest : public ::testing::Test {
protected:
    // The count source is set first, so SystemCount follows count.count. Efficiencies are set by
    // application, column, point and value. Points 1 to 10 run from 100 % down to 10 % flow.
    void SetUp() override {
        project.SetSystemCountSource(&count);
        for (int p = 1; p <= 10; ++p) {
            project.SetEfficiency(1, FlowControlDrive, p, 97);
            project.SetEfficiency(1, 4, p, DamperCurve[static_cast<std::size_t>(p - 1)]);
        }
    }

    // Only slots 1 to n take part. Flow control 1 selects the damper column 4 loaded in SetUp, and
    // InitializeAll must accept them all.
    void UseFans(int n) {
        count.count = n;
        for (int i = 1; i <= n; ++i) {
            MakeFan(*project.GetItems(i));
            project.GetItems(i)->SetFlow_Control(1); // outlet damper
        }
        ASSERT_TRUE(project.InitializeAll());
    }

    // Slots count from 1: GetItems gives null for 0 and for 251, so slots 1 to 250 exist.
    TQlxEnergySystemAnalysis& Slot(int i) { return *project.GetItems(i); }

    FixedSystemCount count;
    TQlxEnergyProjectAnalysis project;
};

TEST_F(QlxEnergyProjectAnalysisTest, StartsWithTheProgramDefaults) {
    TQlxEnergyProjectAnalysis fresh;
    EXPECT_EQ(fresh.ClassState(), TQlxClassState::Initialized);
    EXPECT_DOUBLE_EQ(fresh.Kva_Conversion(), 0.98);
    EXPECT_TRUE(fresh.PaybackPerYearCumulative());
    EXPECT_FALSE(fresh.Power_Kw_Selected());
    EXPECT_DOUBLE_EQ(fresh.Cfp_Lbs(), 1.0);
    EXPECT_DOUBLE_EQ(fresh.Cfp_Lbs1(), 0);
    EXPECT_EQ(fresh.Carbon_Foot_Print_Selection(), 0);
    EXPECT_EQ(fresh.CompatibilityMode(), TQlxCompatibilityMode::bcmOndrel);
    EXPECT_EQ(fresh.Utility_IncentiveRebateInterval(), 1);
    EXPECT_EQ(fresh.Utility_Rebate(), 0);
    for (int a = 1; a <= 3; ++a) {
        // For every application, column 7 starts at 1.0 and column 1 at 0, shown here at point 4.
        EXPECT_DOUBLE_EQ(fresh.GetEfficiency(a, 7, 4), 1.0);
        EXPECT_DOUBLE_EQ(fresh.GetEfficiency(a, 1, 4), 0);
    }
    EXPECT_EQ(fresh.SystemCount(), 0); // no count source
    EXPECT_EQ(fresh.GetItems(250)->Systems(), 1);
    EXPECT_EQ(fresh.GetItems(250)->Flow_Percent(2), 90);
    EXPECT_EQ(fresh.GetItems(0), nullptr);
    EXPECT_EQ(fresh.GetItems(251), nullptr);
}

TEST_F(QlxEnergyProjectAnalysisTest, SumsOverTheProjectsSystemsOnly) {
    UseFans(2);
    // Slot 2 stands for three identical systems, so its totals are three times slot 1's.
    Slot(2).SetSystems(3);
    Slot(3).SetMtr_Hp(500); // not in the project
    const double first = Slot(1).GetFlowControl_SavedCostPerYearTotal(3);
    const double second = Slot(2).GetFlowControl_SavedCostPerYearTotal(3);
    EXPECT_NEAR(second, 3 * first, 1e-9);
    EXPECT_NEAR(project.GetFlowControl_SavedCostPerYearTotal(3), first + second, 1e-9);
    EXPECT_NEAR(project.GetFlowControl_OperatingPowerPerYearTotal(1),
                Slot(1).GetFlowControl_OperatingPowerPerYearTotal(1) +
                    Slot(2).GetFlowControl_OperatingPowerPerYearTotal(1),
                1e-9);
    // Slot 1 plus slot 2's three systems make four drives, and 4 × 3000, the drive price, is the
    // case-3 expense in year 1.
    EXPECT_NEAR(project.GetPaybackPerYear_ExpensesTotal(3, 1), 4 * 3000, 1e-9);
    EXPECT_NEAR(project.GetPaybackPerYear_CumulativePaybackTotal(3, 6),
                Slot(1).GetPaybackPerYear_CumulativePaybackTotal(3, 6) +
                    Slot(2).GetPaybackPerYear_CumulativePaybackTotal(3, 6),
                1e-9);
    EXPECT_NEAR(project.GetFlowControl_SavedCo2WeightPerYearTotal(3),
                Slot(1).GetFlowControl_SavedCo2WeightPerYearTotal(3) +
                    Slot(2).GetFlowControl_SavedCo2WeightPerYearTotal(3),
                1e-9);
    // Four identical fans pay back like one.
    EXPECT_NEAR(project.GetFlowControl_PaybackTime(3), Slot(1).GetFlowControl_PaybackTime(3), 1e-9);
    EXPECT_TRUE(std::isinf(project.GetFlowControl_PaybackTime(1)));
    // Case 0 and year 8 lie outside the ranges and give 0.
    EXPECT_EQ(project.GetFlowControl_SavedCostPerYearTotal(0), 0);
    EXPECT_EQ(project.GetPaybackPerYear_SavedCostTotal(3, 8), 0);
}

TEST_F(QlxEnergyProjectAnalysisTest, WithoutSystemsOnlyTheIncentiveRemains) {
    project.SetUtility_Rebate(1000);
    // With the default interval of 1, a rebate of 1000 appears in years 1, 2 and 7 only, while
    // every year's payback total holds 1000.
    const double once[] = {1000, 1000, 0, 0, 0, 0, 1000};
    for (int c = 2; c <= 7; ++c) {
        for (int y = 1; y <= 7; ++y) {
            EXPECT_DOUBLE_EQ(project.GetPaybackPerYear_PaybackTotal(c, y), 1000);
            EXPECT_DOUBLE_EQ(project.GetPaybackPerYear_CumulativePaybackTotal(c, y), 1000);
            EXPECT_DOUBLE_EQ(project.GetPaybackPerYear_UtilityIncentiveTotal(c, y), once[y - 1]);
            EXPECT_DOUBLE_EQ(project.GetPaybackPerYear_UtilityRebateTotal(c, y), once[y - 1]);
            EXPECT_EQ(project.GetPaybackPerYear_SavedCostTotal(c, y), 0);
        }
    }
    // Case 1 takes no incentive, and with no systems the power totals are 0 and InitializeAll
    // fails.
    EXPECT_EQ(project.GetPaybackPerYear_PaybackTotal(1, 3), 0);
    EXPECT_EQ(project.GetFlowControl_OperatingPowerPerYearTotal(3), 0);
    EXPECT_FALSE(project.InitializeAll());
}

TEST_F(QlxEnergyProjectAnalysisTest, YearlyIncentiveAccumulatesEvenWhenNotCumulative) {
    UseFans(1);
    // The array is indexed by year from 1, so index 0 is unused. The second call overwrites the
    // first, so the array holds the non-cumulative totals.
    TPaybackYearArray_Single without{};
    project.PaybackPerYear_PaybackTotal_AsArray(3, without);
    project.SetPaybackPerYearCumulative(false);
    project.PaybackPerYear_PaybackTotal_AsArray(3, without);
    project.SetUtility_Rebate(200);
    // Interval 0 makes the rebate yearly: 200 in each of years 2 to 6 and 1000 in year 7. Summed
    // up, year 6 reaches 5 × 200 = 1000.
    project.SetUtility_IncentiveRebateInterval(0);
    const double added[] = {0, 200, 400, 600, 800, 1000, 1000};
    const double yearly[] = {0, 200, 200, 200, 200, 200, 1000};
    for (int y = 1; y <= 7; ++y) {
        EXPECT_NEAR(project.GetPaybackPerYear_PaybackTotal(3, y), without[y] + added[y - 1], 0.01);
        EXPECT_NEAR(project.GetPaybackPerYear_CumulativePaybackTotal(3, y),
                    Slot(1).GetPaybackPerYear_CumulativePaybackTotal(3, y) + added[y - 1], 1e-9);
        EXPECT_NEAR(project.GetPaybackPerYear_UtilityRebateTotal(3, y),
                    Slot(1).GetPaybackPerYear_UtilityRebateTotal(3, y) + yearly[y - 1], 1e-9);
    }
}

TEST_F(QlxEnergyProjectAnalysisTest, RefusedSettings) {
    // The full-speed column refuses a new value and stays 0. Application 4, column 8 and point 11
    // lie outside the ranges and are ignored.
    project.SetEfficiency(1, FlowControlFullSpeed, 5, 0.5);
    EXPECT_EQ(project.GetEfficiency(1, FlowControlFullSpeed, 5), 0);
    project.SetEfficiency(4, 3, 5, 0.5);
    project.SetEfficiency(1, 8, 5, 0.5);
    project.SetEfficiency(1, 3, 11, 0.5);
    EXPECT_EQ(project.GetEfficiency(4, 3, 5), 0);
    // Zero, negative and NaN conversion factors are refused, and 0.98 remains.
    for (double factor : {0.0, -0.5, double(NAN)}) {
        project.SetKva_Conversion(factor);
        EXPECT_DOUBLE_EQ(project.Kva_Conversion(), 0.98);
    }
    project.SetUtility_Rebate(-1);
    EXPECT_EQ(project.Utility_Rebate(), 0);
    // Cloning from application 0 or for column 8 is refused.
    EXPECT_FALSE(project.CloneEfficiency(0, 1, 3));
    EXPECT_FALSE(project.CloneEfficiency(1, 1, 8));
    EXPECT_TRUE(project.CloneEfficiency(1, 1, 3));
}

TEST_F(QlxEnergyProjectAnalysisTest, SharedSettingsReachEverySystem) {
    UseFans(2);
    // Each shared setting is copied into every slot's settings.
    project.SetKva_Conversion(0.9);
    project.SetCfp_Lbs2(0.419);
    project.SetCarbon_Foot_Print_Selection(1);
    project.SetPower_Kw_Selected(true);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(Slot(i).Settings().Kva_Conversion, 0.9);
        // With selection 1 the CO2 weight comes from Cfp_Lbs2 (0.419). With the default selection
        // 0 it is Cfp_Lbs1, as the debug log's 0.705 shows.
        EXPECT_DOUBLE_EQ(Slot(i).Co2WeightPerPower(), 0.419);
        EXPECT_TRUE(Slot(i).Settings().Power_Kw_Selected);
        EXPECT_FLOAT_EQ(Slot(i).Motor_Power(), Slot(i).Mtr_Kw());
    }
}

// A multi-system project's utility values: every system is calculated with
// them, its own record keeps its values, and without them the record counts.
TEST_F(QlxEnergyProjectAnalysisTest, TheProjectsUtilityValuesReachEverySystemAndNoRecord) {
    UseFans(2);
    constexpr int c = FlowControlPresentMethod;
    // The savings at the slot's own rate of 0.1, with no demand charge.
    const double ownSavings = Slot(1).GetFlowControl_SavedOperatingCostPerYear(c);
    ASSERT_GT(ownSavings, 0);
    EXPECT_DOUBLE_EQ(Slot(1).GetFlowControl_SavedUtilityDemandChargePerYear(c), 0);

    // Twice the rate (the duty cycle has no peak hours), 10 per kW and month,
    // 20 per kW once.
    project.SetProjectUtilityValues(TQlxProjectUtilityValues{
        .Alternate_Rate = 0.05f, .Demand_Charge = 10, .Demand_Rebate = 20, .Utility_Rate = 0.2f});
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const double kw = Slot(i).GetFlowControl_SavedPowerRequiredMinimum(c);
        ASSERT_GT(kw, 0);
        EXPECT_DOUBLE_EQ(Slot(i).GetFlowControl_SavedOperatingCostPerYear(c), 2 * ownSavings);
        EXPECT_DOUBLE_EQ(Slot(i).GetFlowControl_SavedUtilityDemandChargePerYear(c), kw * 12 * 10);
        EXPECT_DOUBLE_EQ(Slot(i).GetFlowControl_EarnedUtilityDemandChargeRebate(c), kw * 20);
        EXPECT_FLOAT_EQ(Slot(i).Applied_Utility_Rate(), 0.2f);
        EXPECT_FLOAT_EQ(Slot(i).Utility_Rate(), 0.1f);
        EXPECT_FLOAT_EQ(Slot(i).Demand_Charge(), 0);
    }

    // Without project values, each slot is calculated from its own record again.
    project.SetProjectUtilityValues(std::nullopt);
    EXPECT_DOUBLE_EQ(Slot(2).GetFlowControl_SavedOperatingCostPerYear(c), ownSavings);
    EXPECT_DOUBLE_EQ(Slot(2).GetFlowControl_SavedUtilityDemandChargePerYear(c), 0);
}

TEST_F(QlxEnergyProjectAnalysisTest, NewFlowControlTakesItsColumnAndClearsTheProjectCache) {
    UseFans(2);
    // Flow control 0 gives slot 2 column 3 as its present-method column.
    Slot(2).SetFlow_Control(0);
    project.InitializeAll();
    project.GetFlowControl_SavedCostPerYearTotal(3);
    ASSERT_TRUE(project.IsCalculated(pavFlowControl_SavedCostPerYearTotal));
    // Point 6 is 50 % flow. Slot 2 uses column 3, so the new value lands in its present-method
    // curve.
    project.SetEfficiency(1, 3, 6, 0.25); // inlet vane at 50 %
    EXPECT_DOUBLE_EQ(Slot(2).Settings().Efficiency[3][6], 0.25);

    // The switch copies column 4 into slot 2's curve, so point 6 becomes the damper's 0.1767, and
    // the project's cached total is dropped.
    Slot(2).SetFlow_Control(1); // inlet vane -> outlet damper (column 4)
    EXPECT_FALSE(project.IsCalculated(pavFlowControl_SavedCostPerYearTotal));
    EXPECT_DOUBLE_EQ(Slot(2).Settings().Efficiency[3][6], DamperCurve[5]);

    project.GetFlowControl_SavedCostPerYearTotal(3);
    // Changing a slot input drops both the slot's and the project's cached results.
    Slot(1).SetUtility_Rate(0.2f); // the slot's reset reaches the project
    EXPECT_FALSE(project.IsCalculated(pavFlowControl_SavedCostPerYearTotal));
    EXPECT_FALSE(
        Slot(1).IsCalculated(TQlxEnergySystemAnalysisValue::savFlowControl_SavedCostPerYear));
}

TEST_F(QlxEnergyProjectAnalysisTest, CloningACurveCopiesItToTheOtherApplication) {
    UseFans(1);
    // Type 1 takes curves from application 2, and flow control 2 from column 5. Values set for
    // application 1 therefore do not reach the slot (0 at point 4).
    Slot(1).SetApplication_Type(1); // a pump with the first custom curve
    Slot(1).SetFlow_Control(2);
    for (int p = 1; p <= 10; ++p)
        project.SetEfficiency(1, 5, p, 0.1 * p);
    EXPECT_DOUBLE_EQ(Slot(1).Settings().Efficiency[3][4], 0);
    // The first argument is the target: application 1's column 5 is copied into application 2, and
    // the slot picks up 0.4 at point 4.
    EXPECT_TRUE(project.CloneEfficiency(2, 1, 5));
    for (int p = 1; p <= 10; ++p)
        EXPECT_DOUBLE_EQ(project.GetEfficiency(2, 5, p), 0.1 * p);
    EXPECT_DOUBLE_EQ(Slot(1).Settings().Efficiency[3][4], 0.4);
}

TEST_F(QlxEnergyProjectAnalysisTest, InitializeRefusesSlotsOutsideTheProjectAndBadSystems) {
    UseFans(2);
    // Valid indexes run from 1 to the system count, so slot 3 is refused.
    EXPECT_TRUE(project.IsValidSystemIndex(2));
    EXPECT_FALSE(project.IsValidSystemIndex(3));
    EXPECT_FALSE(project.IsValidSystemIndex(0));
    EXPECT_FALSE(project.Initialize({0, 3}));

    const TQlxEnergySystemAnalysisSettings before = Slot(1).Settings();
    // Flow control 5 is refused. InitializeAll stops at slot 1, whose settings stay as they were,
    // and never reaches slot 2, which keeps Cfp_Lbs1 0.
    Slot(1).SetFlow_Control(5);
    project.SetCfp_Lbs1(0.7); // re-initialises all; stops at slot 1
    EXPECT_FALSE(project.InitializeAll());
    EXPECT_EQ(Slot(1).Settings(), before);
    EXPECT_DOUBLE_EQ(Slot(2).Settings().Cfp_Lbs1, 0);
    Slot(1).SetFlow_Control(1);
    // Application type 3 is refused. Type 2 is accepted, and then the pending 0.7 reaches slot 2.
    Slot(1).SetApplication_Type(3);
    EXPECT_FALSE(project.Initialize({0, 1}));
    Slot(1).SetApplication_Type(2); // a cooling tower
    EXPECT_TRUE(project.InitializeAll());
    EXPECT_DOUBLE_EQ(Slot(2).Settings().Cfp_Lbs1, 0.7);
}

TEST_F(QlxEnergyProjectAnalysisTest, AChangedSystemCountRecomputesTheSums) {
    UseFans(2);
    const double twoFans = project.GetFlowControl_SavedCostPerYearTotal(3);
    // The count is read again on each call: with one fan the total halves, and with none it is 0.
    count.count = 1;
    EXPECT_NEAR(project.GetFlowControl_SavedCostPerYearTotal(3), twoFans / 2, 1e-9);
    count.count = 0;
    EXPECT_EQ(project.GetFlowControl_SavedCostPerYearTotal(3), 0);
}

// Copying a system that moves from "None (Across-the-Line)" to the damper sets
// the method first (re-initialising with the damper column while the old flag
// still holds) and the flag afterwards.
TEST_F(QlxEnergyProjectAnalysisTest, CloneFromAcrossTheLineToADamperUsesTheDamperCurve) {
    UseFans(1);
    // Across-the-line keeps full shaft power, 20 hp, even at the 50 % point.
    Slot(1).SetFlow_Control(4);
    Slot(1).SetFlow_IsAcrossTheLine(true);
    EXPECT_DOUBLE_EQ(Slot(1).GetFlowPercent_ShaftPower(3, 6), 20);

    TQlxEnergySystem edited;
    MakeFan(edited);
    edited.SetFlow_Control(1);
    EXPECT_TRUE(Slot(1).Clone(&edited));
    // The damper's 0.1767 at point 6 now applies: 20 / 0.1767 × 0.125 ≈ 14.15 hp.
    EXPECT_NEAR(Slot(1).GetFlowPercent_ShaftPower(3, 6), 20 / 0.1767 * 0.125, 1e-9);

    edited.SetFlow_Control(4);
    edited.SetFlow_IsAcrossTheLine(true);
    EXPECT_TRUE(Slot(1).Clone(&edited));
    // Cloning back to across-the-line restores the full 20 hp.
    EXPECT_DOUBLE_EQ(Slot(1).GetFlowPercent_ShaftPower(3, 6), 20);
}

} // namespace
