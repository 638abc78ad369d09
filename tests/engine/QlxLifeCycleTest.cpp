#include "engine/QlxLifeCycle.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// An investment of 4,000 that saves 1,500 a year for five years at 5 %:
// the annuity factor of 5 years at 5 % is 4.32948.
LifeCycleInputs FiveYearsAtFivePercent() {
    LifeCycleInputs inputs;
    inputs.analysisPeriodYears = 5;
    inputs.discountRatePercent = 5;
    return inputs;
}

SystemCashFlowInputs DriveOf4000Saving1500() {
    SystemCashFlowInputs system;
    system.equipmentCost = 3000;
    system.installationCost = 1000;
    system.savedEnergyCostPerYear = 1500;
    return system;
}

TEST(QlxLifeCycleTest, WorkedInvestmentOf4000Saving1500AYear) {
    const std::vector<double> flows =
        SystemCashFlows(DriveOf4000Saving1500(), FiveYearsAtFivePercent());
    EXPECT_EQ(flows, (std::vector<double>{-4000, 1500, 1500, 1500, 1500, 1500}));

    const LifeCycleResult result = AnalyseCashFlows(flows, FiveYearsAtFivePercent());
    EXPECT_NEAR(result.netPresentValue, -4000 + 1500 * 4.32948, 0.01); // 2,494.21
    ASSERT_TRUE(result.internalRateOfReturn);
    EXPECT_NEAR(*result.internalRateOfReturn, 0.2541, 0.0001);
    // Discounted: 1,428.57 + 1,360.54 = 2,789.12 after two years; the third
    // year's 1,295.76 covers the remaining 1,210.89 in 0.9345 of it.
    ASSERT_TRUE(result.discountedPaybackYears);
    EXPECT_NEAR(*result.discountedPaybackYears, 2 + 1210.885 / 1295.756, 0.0001);
    ASSERT_TRUE(result.savingsToInvestmentRatio);
    EXPECT_NEAR(*result.savingsToInvestmentRatio, 1500 * 4.32948 / 4000, 0.00001);
}

// Each input changes the flows in one way, everything else as in the worked case.
TEST(QlxLifeCycleTest, EachInputChangesItsFlow) {
    struct Case {
        const char* name;
        void (*change)(SystemCashFlowInputs&, LifeCycleInputs&);
        std::vector<double> flows;
    };
    const Case cases[] = {
        // 10 % a year on the energy saved: 1,500, 1,650, 1,815, 1,996.5, 2,196.15.
        {"escalation",
         [](SystemCashFlowInputs&, LifeCycleInputs& in) { in.energyEscalationPercent = 10; },
         {-4000, 1500, 1650, 1815, 1996.5, 2196.15}},
        // 2 tons saved a year at 50 a ton adds 100 to every year.
        {"carbon",
         [](SystemCashFlowInputs& s, LifeCycleInputs& in) {
             s.savedCo2TonsPerYear = 2;
             in.carbonCostPerTon = 50;
         },
         {-4000, 1600, 1600, 1600, 1600, 1600}},
        // The demand charge saved comes every year, its rebate in year 1 only.
        {"demand",
         [](SystemCashFlowInputs& s, LifeCycleInputs&) {
             s.savedDemandChargePerYear = 200;
             s.demandChargeRebate = 300;
         },
         {-4000, 2000, 1700, 1700, 1700, 1700}},
        // A one-time rebate of 3,000 capped at 50 % of 4,000 pays 2,000 at time zero.
        {"one-time rebate capped",
         [](SystemCashFlowInputs& s, LifeCycleInputs& in) {
             s.driveRebate = 3000;
             in.rebateCapPercent = 50;
         },
         {-2000, 1500, 1500, 1500, 1500, 1500}},
        {"one-time rebate under the cap",
         [](SystemCashFlowInputs& s, LifeCycleInputs& in) {
             s.driveRebate = 1000;
             in.rebateCapPercent = 50;
         },
         {-3000, 1500, 1500, 1500, 1500, 1500}},
        // Yearly 800 capped at 2,000 in all: 800, 800, then the 400 left.
        {"yearly rebate capped",
         [](SystemCashFlowInputs& s, LifeCycleInputs& in) {
             s.driveRebate = 800;
             s.driveRebateYearly = true;
             in.rebateCapPercent = 50;
         },
         {-4000, 2300, 2300, 1900, 1500, 1500}},
        {"yearly rebate without a cap",
         [](SystemCashFlowInputs& s, LifeCycleInputs&) {
             s.driveRebate = 800;
             s.driveRebateYearly = true;
         },
         {-4000, 2300, 2300, 2300, 2300, 2300}},
    };
    for (const Case& c : cases) {
        SystemCashFlowInputs system = DriveOf4000Saving1500();
        LifeCycleInputs inputs = FiveYearsAtFivePercent();
        c.change(system, inputs);
        const std::vector<double> flows = SystemCashFlows(system, inputs);
        ASSERT_EQ(flows.size(), c.flows.size()) << c.name;
        for (std::size_t y = 0; y < flows.size(); ++y)
            EXPECT_NEAR(flows[y], c.flows[y], 1e-9) << c.name << " year " << y;
    }
}

TEST(QlxLifeCycleTest, ProjectAddsSystemsAndItsIncentive) {
    const std::vector<std::vector<double>> systems = {{-4000, 1500, 1500}, {-1000, 200, 300}};
    EXPECT_EQ(ProjectCashFlows(systems, 2, 500, false), (std::vector<double>{-4500, 1700, 1800}));
    EXPECT_EQ(ProjectCashFlows(systems, 2, 500, true), (std::vector<double>{-5000, 2200, 2300}));
    EXPECT_EQ(ProjectCashFlows({}, 2, 0, false), (std::vector<double>{0, 0, 0}));
}

TEST(QlxLifeCycleTest, FiguresThatDoNotExist) {
    // Never negative: no rate makes the value 0, nothing to pay back, no investment.
    const std::vector<double> onlyGains = {0, 100, 100};
    EXPECT_FALSE(InternalRateOfReturn(onlyGains));
    EXPECT_EQ(DiscountedPaybackYears(onlyGains, 0.05), 0.0);
    EXPECT_FALSE(SavingsToInvestmentRatio(onlyGains, 0.05));
    EXPECT_FALSE(InternalRateOfReturn({-100, -50, -10}));

    // 4,000 spent, 100 saved a year for five years: not within the period.
    const std::vector<double> neverPays = {-4000, 100, 100, 100, 100, 100};
    EXPECT_FALSE(DiscountedPaybackYears(neverPays, 0.05));
    EXPECT_FALSE(DiscountedPaybackYears(neverPays, 0));
    // Its IRR is a loss: 100 × a(r, 5) = 4,000 needs a rate below 0.
    ASSERT_TRUE(InternalRateOfReturn(neverPays));
    EXPECT_NEAR(NetPresentValue(neverPays, *InternalRateOfReturn(neverPays)), 0, 0.01);
    EXPECT_LT(*InternalRateOfReturn(neverPays), 0);
}

TEST(QlxLifeCycleTest, PaybackAtTheEndOfAYearAndWithoutDiscount) {
    // Undiscounted, 1,000 back in 2 × 500 is exactly two years.
    EXPECT_DOUBLE_EQ(*DiscountedPaybackYears({-1000, 500, 500, 500}, 0), 2.0);
    // The analysis period sets the number of flows.
    LifeCycleInputs inputs;
    inputs.analysisPeriodYears = 30;
    EXPECT_EQ(SystemCashFlows(DriveOf4000Saving1500(), inputs).size(), 31U);
}

} // namespace
