/*
 * Checks the payback tables, payback time, rebates, demand charges, CO2 and life-cycle cash flows
 * of TQlxEnergySystemAnalysis on a system whose amounts can all be worked by hand. Each test reads
 * case 3, the present method, and some compare it with case 1, the drive. In the payback rows,
 * year index 1 holds the investment, savings start at index 2 and run for five years, and index 7
 * holds the column total. Several tests change inputs after SetUp has called Initialize, and they
 * expect the results to follow those changes.
 */
#include "EngineTestSupport.h"
#include "engine/QlxEnergySystemAnalysis.h"
#include "engine/QlxLifeCycleOfAnalysis.h"
#include "engine/QlxUnitConversion.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Series = std::array<double, 7>;

// A system whose present method (across the line, 1000 h a year at 1.00 per
// kWh, a perfect motor) costs `costPerYear` more than the drive, whose curve is
// zero so that it draws nothing: a drive of 3000 installed for 1000.
class QlxEnergySystemAnalysisPaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemToDefaults(system);
        // HoursSelect 1 takes the year as Hours_PerYear instead of building it from days and
        // weeks. With a 100 % motor and a rate of 1, a 1.5 kW load then costs 1.5 × 1000 × 1 =
        // 1500 a year.
        system.SetHoursSelect(1);
        system.SetHours_PerYear(1000);
        system.SetUtility_Rate(1);
        system.SetMtr_Eff(100);
        system.SetFlow_IsAcrossTheLine(true);
        system.SetDrive_Sell_Price(3000);
        system.SetInstallation_Cost(1000);
        SaveEachYear(1500);
        TQlxEnergySystemAnalysisSettings settings = EngineTest::FanSettings();
        settings.Efficiency[FlowControlDrive].Fill(0);
        system.Initialize(settings);
    }

    // Sets the motor's kW so that 1000 hours at 1.00 per kWh cost costPerYear: 1500 gives 1.5 kW
    // and 500 gives 0.5 kW. The value passes through float, which is why the sums are checked only
    // to within 0.01.
    void SaveEachYear(double costPerYear) {
        system.SetMtr_Kw(static_cast<float>(costPerYear / 1000));
    }

    // A drive rebate per system.
    void SetDriveRebate(float amount, std::uint16_t interval) {
        // An interval of 1 pays the amount once, with the investment. An interval of 0 pays it
        // every year from the first year of savings, as OneTimeDriveRebate and YearlyDriveRebate
        // expect.
        system.SetUtility_MotorPowerRebatePer(1);
        system.SetUtility_MotorPowerRebate(amount);
        system.SetUtility_MotorPowerRebateInterval(interval);
    }

    // Compares year indexes 1 to 7 of one payback row of case 3 with the expected values, and
    // names the row and the year on a failure.
    void ExpectSeries(double (TQlxEnergySystemAnalysis::*getter)(int, int) const,
                      const Series& expected, const char* name) {
        for (int y = 1; y <= 7; ++y)
            EXPECT_NEAR((system.*getter)(3, y), expected[static_cast<std::size_t>(y - 1)], 0.01)
                << name << " year index " << y;
    }

    TQlxEnergySystemAnalysis system;
};

// With no rebate the investment is 3000 + 1000 = 4000. It appears at index 1 and again at index 2,
// next to the first 1500 of savings.
TEST_F(QlxEnergySystemAnalysisPaybackTest, InvestmentAndSavingsWithoutRebates) {
    EXPECT_NEAR(system.GetFlowControl_SavedCostPerYear(3), 1500, 0.01);
    EXPECT_DOUBLE_EQ(system.EquipmentCost(), 3000);
    EXPECT_DOUBLE_EQ(system.InstallationCost(), 1000);
    using A = TQlxEnergySystemAnalysis;
    ExpectSeries(&A::GetPaybackPerYear_EquipmentCost, {3000, 3000, 0, 0, 0, 0, 3000}, "equipment");
    ExpectSeries(&A::GetPaybackPerYear_InstallationCost, {1000, 1000, 0, 0, 0, 0, 1000},
                 "installation");
    ExpectSeries(&A::GetPaybackPerYear_Expenses, {4000, 4000, 0, 0, 0, 0, 4000}, "expenses");
    ExpectSeries(&A::GetPaybackPerYear_SavedOperatingCost, {0, 1500, 1500, 1500, 1500, 1500, 7500},
                 "saved operating cost");
    ExpectSeries(&A::GetPaybackPerYear_SavedCost, {0, 1500, 1500, 1500, 1500, 1500, 7500},
                 "saved cost");
    ExpectSeries(&A::GetPaybackPerYear_UtilityRebate, {0, 0, 0, 0, 0, 0, 0}, "rebate");
    // The cumulative row starts at -4000 and climbs 1500 a year: -2500 at index 2 and 3500 at
    // index 6. Index 7 repeats that final 3500, while the saved rows sum to 5 × 1500 = 7500.
    ExpectSeries(&A::GetPaybackPerYear_CumulativePayback,
                 {-4000, -2500, -1000, 500, 2000, 3500, 3500}, "cumulative");
    ExpectSeries(&A::GetPaybackPerYear_Payback, {-4000, -2500, -1000, 500, 2000, 3500, 3500},
                 "payback shown cumulative");
    // Payback time is the investment divided by the mean yearly saving. The five-year total 3500 +
    // 4000 = 7500 gives 1500 a year, and 4000 / 1500 ≈ 2.667 years.
    EXPECT_NEAR(system.GetFlowControl_PaybackTime(3), 4000 / ((3500 + 4000) / 5.0), 1e-4);
    // The drive itself never pays back and has no payback table.
    EXPECT_TRUE(std::isinf(system.GetFlowControl_PaybackTime(1)));
    EXPECT_EQ(system.GetPaybackPerYear_Expenses(1, 1), 0);
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, PaybackOfEachYearAloneWhenNotCumulative) {
    TQlxEnergySystemAnalysisSettings settings = system.Settings();
    settings.PaybackPerYearCumulative = false;
    // Re-initialises with a copy of the current settings, so this one flag is the only difference.
    system.Initialize(settings);
    // The Payback row now shows year index 4's 1500 on its own. The cumulative row still gives
    // -4000 + 3 × 1500 = 500, and index 7 shows the net 7500 - 4000 = 3500 in both modes.
    EXPECT_NEAR(system.GetPaybackPerYear_Payback(3, 4), 1500, 0.01);
    EXPECT_NEAR(system.GetPaybackPerYear_CumulativePayback(3, 4), 500, 0.01);
    EXPECT_NEAR(system.GetPaybackPerYear_Payback(3, 7), 3500, 0.01);
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, OneTimeDriveRebate) {
    SetDriveRebate(500, 1);
    using A = TQlxEnergySystemAnalysis;
    ExpectSeries(&A::GetPaybackPerYear_UtilityRebate, {500, 500, 0, 0, 0, 0, 500}, "rebate");
    ExpectSeries(&A::GetPaybackPerYear_Savings, {500, 2000, 1500, 1500, 1500, 1500, 8000},
                 "savings");
    ExpectSeries(&A::GetPaybackPerYear_CumulativePayback,
                 {-3500, -2000, -500, 1000, 2500, 4000, 4000}, "cumulative");
    // The 500 lands at index 1 and raises the first year's savings to 1500 + 500 = 2000. It cuts
    // the investment to 3500, so the payback time is 3500 / 1500 ≈ 2.333.
    EXPECT_NEAR(system.GetFlowControl_PaybackTime(3), 3500 / 1500.0, 1e-4);
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, LifeCycleFlowsCountEverySystem) {
    SetDriveRebate(500, 0);
    system.SetSystems(2);
    LifeCycleInputs inputs;
    // A three-year period gives four cash flows: year 0 and years 1 to 3.
    inputs.analysisPeriodYears = 3;
    inputs.carbonCostPerTon = 100;
    // Two systems: 8,000 invested, 3,000 saved and 1,000 of rebate a year,
    // and 2 × 1,500 kWh × 0.705 lb = 2,115 lb = 1.0575 short tons of CO2,
    // worth 105.75 at 100 a ton.
    const LifeCycleResult result = SystemLifeCycle(system, inputs, 2000);
    // Year 0 holds only the outlay for both systems, 2 × 4000, so the yearly rebate is not paid in
    // year 0. Each following year brings 3000 + 1000 + 105.75 = 4105.75.
    const std::array<double, 4> expected = {-8000, 4105.75, 4105.75, 4105.75};
    ASSERT_EQ(result.cashFlows.size(), expected.size());
    for (std::size_t y = 0; y < expected.size(); ++y)
        EXPECT_NEAR(result.cashFlows[y], expected[y], 0.01) << "year " << y;
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, YearlyDriveRebate) {
    // With interval 0, index 1 gets no rebate, indexes 2 to 6 get 500 each, and index 7 sums them
    // to 2500.
    SetDriveRebate(500, 0);
    ExpectSeries(&TQlxEnergySystemAnalysis::GetPaybackPerYear_UtilityRebate,
                 {0, 500, 500, 500, 500, 500, 2500}, "rebate");
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, DriveRebatePerUnitOfMotorPowerFollowsThePowerUnit) {
    struct Kw : QlxPowerUnitSource {
        bool Power_Kw_Selected() const override { return true; }
    } kw;
    system.SetUtility_MotorPowerRebate(10);
    // With no power-unit source, and RebatePer left at 0 by the defaults, the rebate is counted
    // per horsepower: 10 × Mtr_Hp.
    EXPECT_NEAR(system.UtilityMotorPowerRebate(), 10 * system.Mtr_Hp(), 1e-9);
    system.SetPowerUnitSource(&kw);
    system.SetUtility_MotorPowerRebate(20); // any rebate change recomputes
    // With a kW source the rate applies to Mtr_Kw, which is 1.5 from SetUp: 20 × 1.5 = 30.
    EXPECT_NEAR(system.UtilityMotorPowerRebate(), 20 * 1.5, 1e-5);
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, PaybackTimeLimits) {
    const struct {
        const char* name;
        double savedPerYear;
        float oneTimeRebate;
        double expected;
    } cases[] = {
        {"rebate covers the investment", 1500, 5000, 0},
        {"short after five years", 500, 0, 6.0},
        {"nothing saved", 0, 0, INFINITY},
    };
    for (const auto& c : cases) {
        SaveEachYear(c.savedPerYear);
        // All cases share one system. Each case sets its rebate afresh, so a zero rebate clears
        // the 5000 left by the case before it.
        SetDriveRebate(c.oneTimeRebate, 1);
        // These are exact comparisons. A 5000 rebate covers the 4000 investment and gives 0.
        // Saving 500 a year would need 4000 / 500 = 8 years, but the time is reported as 6.0 once
        // it passes the five-year table. No saving at all gives infinity.
        EXPECT_EQ(system.GetFlowControl_PaybackTime(3), c.expected) << c.name;
    }
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, DemandChargesAndTheirRebate) {
    system.SetDemand_Charge(10);
    system.SetDemand_Rebate(20);
    // The drive draws nothing, so the demand falls by the full 1.5 kW.
    EXPECT_NEAR(system.GetFlowControl_SavedPowerRequiredMinimum(3), 1.5, 1e-5);
    // 1.5 kW × 10 × 12 = 180 a year.
    EXPECT_NEAR(system.GetFlowControl_SavedUtilityDemandChargePerYear(3), 180, 1e-3);
    // The demand rebate is 1.5 kW × 20 = 30, and it shows at year index 2 of the rebate row.
    EXPECT_NEAR(system.GetFlowControl_EarnedUtilityDemandChargeRebate(3), 30, 1e-4);
    // The yearly saving adds the demand charge to the energy cost: 1500 + 180 = 1680. Index 7 of
    // the demand-charge row is 5 × 180 = 900.
    EXPECT_NEAR(system.GetFlowControl_SavedCostPerYear(3), 1680, 0.01);
    EXPECT_NEAR(system.GetPaybackPerYear_UtilityRebate(3, 2), 30, 1e-4);
    EXPECT_NEAR(system.GetPaybackPerYear_SavedUtilityDemandCharge(3, 7), 900, 0.01);

    system.SetKw_Kva(1); // billed per kVA through the power factor 0.98
    // The drive saves no demand charge against itself, so case 1 reads 0.
    EXPECT_NEAR(system.GetFlowControl_SavedUtilityDemandChargePerYear(3), 180 / 0.98, 1e-3);
    EXPECT_EQ(system.GetFlowControl_SavedUtilityDemandChargePerYear(1), 0);
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, CarbonDioxideBySource) {
    const struct {
        int selection;
        double factor;
    } cases[] = {{0, 0.705}, {1, 0.419}, {2, 0.55}, {3, 1.0}, {7, 0.705}};
    for (const auto& c : cases) {
        TQlxEnergySystemAnalysisSettings settings = system.Settings();
        settings.Carbon_Foot_Print_Selection = c.selection;
        system.Initialize(settings);
        // Selection 7 gets the same factor as selection 0. Every yearly CO2 figure is the factor
        // times the matching yearly energy. Saved CO2 is the present method's figure less the
        // drive's.
        EXPECT_DOUBLE_EQ(system.Co2WeightPerPower(), c.factor) << c.selection;
        EXPECT_DOUBLE_EQ(system.GetFlowControl_Co2WeightPerYear(3),
                         c.factor * system.GetFlowControl_OperatingPowerPerYear(3));
        EXPECT_DOUBLE_EQ(system.GetFlowPercent_Co2WeightPerYear(3, 5),
                         c.factor * system.GetFlowPercent_OperatingPowerPerYear(3, 5));
        EXPECT_DOUBLE_EQ(system.GetFlowControl_SavedCo2WeightPerYear(3),
                         system.GetFlowControl_Co2WeightPerYear(3) -
                             system.GetFlowControl_Co2WeightPerYear(1));
    }
}

TEST_F(QlxEnergySystemAnalysisPaybackTest, PaybackTotalsCountTheIdenticalSystems) {
    system.SetSystems(2);
    // The first year index carries both systems' investment, 2 × 4000.
    EXPECT_NEAR(system.GetPaybackPerYear_CumulativePaybackTotal(3, 1), -8000, 0.01);
    EXPECT_NEAR(system.GetPaybackPerYear_ExpensesTotal(3, 1), 8000, 0.01);
    EXPECT_NEAR(system.GetFlowControl_SavedCostPerYearTotal(3), 3000, 0.02);
    TPaybackYearArray_Single totals{};
    system.PaybackPerYear_PaybackTotal_AsArray(3, totals);
    // totals[7] is year index 7 of the total payback row: 2 × (7500 - 4000) = 7000.
    EXPECT_NEAR(totals[7], 7000, 0.05);
    // The payback time is a ratio: the same for one system or two.
    EXPECT_NEAR(system.GetFlowControl_PaybackTime(3), 4000 / 1500.0, 1e-4);
}

} // namespace
