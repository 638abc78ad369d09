#include "PaybackProjectFixture.h"
#include "QStringPrinter.h"
#include "editor_model/EditorModel.h"
#include "results_model/ResultPanelModel.h"

// Each payback item of the result panels against the amount worked out by
// hand for the payback project: an item that showed another item's value (a
// swapped row, year or system) fails. Cells that the engine makes equal
// cannot be told apart this way: a cost paid once shows in year 1 and in the
// five-year sum, a yearly saving in every year.

namespace {

using PaybackItemsTest = PaybackProjectFixture;
using Item = ResultItem;

struct ItemCase {
    Item item;
    QString text;
};

void ExpectItems(const ResultPanelModel& results, std::span<const ItemCase> cases) {
    for (const ItemCase& c : cases)
        EXPECT_EQ(results.text(c.item), c.text) << "item " << ResultItemNumber(c.item);
}

TEST_F(PaybackItemsTest, EachItemShowsItsOwnAmount) {
    using namespace PaybackAmounts;
    const ItemCase cases[] = {
        {Item::PaybackEquipmentCostYear1, EquipmentCost},
        {Item::PaybackEquipmentCostFiveYears, EquipmentCost},
        {Item::PaybackInstallationCostYear1, InstallationCost},
        {Item::PaybackInstallationCostFiveYears, InstallationCost},
        {Item::PaybackExpensesPerUnitYear1, ExpensesOfAUnit},
        {Item::PaybackExpensesYear1, Expenses},
        {Item::PaybackExpensesFiveYears, Expenses},
        {Item::PaybackUtilityRebatesYear1, RebatesYear1},
        {Item::PaybackUtilityRebatesYear2, RebatesLaterYear},
        {Item::PaybackUtilityRebatesYear3, RebatesLaterYear},
        {Item::PaybackUtilityRebatesYear4, RebatesLaterYear},
        {Item::PaybackUtilityRebatesYear5, RebatesLaterYear},
        {Item::PaybackUtilityRebatesFiveYears, RebatesFiveYears},
        {Item::PaybackDemandSavingsYear1, DemandSavings},
        {Item::PaybackDemandSavingsYear2, DemandSavings},
        {Item::PaybackDemandSavingsYear3, DemandSavings},
        {Item::PaybackDemandSavingsYear4, DemandSavings},
        {Item::PaybackDemandSavingsYear5, DemandSavings},
        {Item::PaybackDemandSavingsFiveYears, DemandSavingsFiveYears},
        {Item::PaybackEnergySavedYear1, EnergySaved},
        {Item::PaybackEnergySavedYear2, EnergySaved},
        {Item::PaybackEnergySavedYear3, EnergySaved},
        {Item::PaybackEnergySavedYear4, EnergySaved},
        {Item::PaybackEnergySavedYear5, EnergySaved},
        {Item::PaybackEnergySavedFiveYears, EnergySavedFiveYears},
        {Item::PaybackNetCashFlowYear1, NetCashFlow[0]},
        {Item::PaybackNetCashFlowYear2, NetCashFlow[1]},
        {Item::PaybackNetCashFlowYear3, NetCashFlow[2]},
        {Item::PaybackNetCashFlowYear4, NetCashFlow[3]},
        {Item::PaybackNetCashFlowYear5, NetCashFlow[4]},
        {Item::PaybackNetCashFlowFiveYears, NetCashFlowFiveYears},
        {Item::PaybackTime, PaybackTime},
        {Item::ProjectEquipmentCost, ProjectEquipmentCost},
        {Item::ProjectInstallationCost, ProjectInstallationCost},
        {Item::ProjectExpenses, ProjectExpenses},
        {Item::ProjectUtilityRebates, ProjectRebates},
        {Item::ProjectEnergySavedYear1, ProjectEnergySaved},
        {Item::ProjectDemandSavingsYear1, ProjectDemandSavings},
        {Item::ProjectDemandSavingsFiveYears, ProjectDemandSavingsFiveYears},
        {Item::ProjectYearlySavings, ProjectYearlySavings},
        {Item::ProjectPaybackTime, ProjectPaybackTime},
    };
    ExpectItems(context().results(), cases);
    EXPECT_TRUE(context().results().yearlyRebateStripVisible());
}

// Not cumulative, each year's balance stands alone: 2 x -2190 in year 1,
// 2 x 1780 in each later year, and the five-year sum is no year's.
TEST_F(PaybackItemsTest, TheNetCashFlowOfEachYearWhenNotCumulative) {
    using namespace PaybackAmounts;
    context().analysis().SetPaybackPerYearCumulative(false);
    ASSERT_TRUE(context().results().ShowSystemResults(1, FlowControlPresentMethod, 0));
    const ItemCase cases[] = {
        {Item::PaybackNetCashFlowYear1, "$ -4,380"},
        {Item::PaybackNetCashFlowYear2, "$ 3,560"},
        {Item::PaybackNetCashFlowYear5, "$ 3,560"},
        {Item::PaybackNetCashFlowFiveYears, NetCashFlowFiveYears},
        {Item::PaybackTime, PaybackTime}, // the payback time is always cumulative
    };
    ExpectItems(context().results(), cases);
}

// System 2: three units, a one-time drive rebate (the strip of years 2 to 5 hides).
TEST_F(PaybackItemsTest, AOneTimeRebateIsPaidInYear1) {
    ASSERT_TRUE(context().results().ShowSystemResults(2, FlowControlPresentMethod, 0));
    const ItemCase cases[] = {
        {Item::PaybackEquipmentCostYear1, "$ 7,500"},    // 3 x 2500
        {Item::PaybackInstallationCostYear1, "$ 1,500"}, // 3 x 500
        {Item::PaybackUtilityRebatesYear1, "$ 372"},     // 3 x (24 + 100)
        {Item::PaybackUtilityRebatesYear2, "$ 0"},
        {Item::PaybackUtilityRebatesFiveYears, "$ 372"},
        {Item::PaybackNetCashFlowYear1, "$ -5,316"},                    // 3 x -1772
        {Item::PaybackNetCashFlowYear5, "$ 7,932"},                     // 3 x 2644
        {Item::ProjectPaybackTime, PaybackAmounts::ProjectPaybackTime}, // the same project
    };
    ExpectItems(context().results(), cases);
    EXPECT_FALSE(context().results().yearlyRebateStripVisible());
}

// The Step 2 values of the multi-system project, calculated through the
// estimation window: a demand charge of 5 per kW and month and a demand
// charge rebate of 50 per kW (the systems' own records say 10 and 20). Per
// unit of system 1 (1.5 kW): 90 of demand charges saved a year, 75 + 400 of
// rebates in year 1, so 1200 + 90 + 475 - 4000 = -2235 in year 1 and
// 1200 + 90 + 400 = 1690 more each later year; system 2 (three units of
// 1.2 kW) saves 72 a unit a year and earns 60 + 100 a unit in year 1.
TEST_F(PaybackItemsTest, AMultiSystemProjectIsCalculatedWithTheDemandValuesOfStep2) {
    ProgramContext& c = context();
    EditorModel& editor = c.editor();
    editor.setFieldText(PrmUtilityRate, QStringLiteral("1.000"));
    editor.setFieldText(PrmAlternateRate, QStringLiteral("0.500"));
    editor.setFieldText(PrmDemandCharge, QStringLiteral("5.00"));
    editor.setFieldText(PrmDemandRebate, QStringLiteral("50.00"));
    editor.setFieldText(PrmUtilityRebate, QStringLiteral("700.0"));
    editor.utilityInformation().setIncentiveOneTime(false);
    ASSERT_TRUE(editor.recalculateAllSystems());
    ASSERT_TRUE(c.results().ShowSystemResults(1, FlowControlPresentMethod, 0));
    const ItemCase cases[] = {
        {Item::DemandChargeSavedPerYear, "$ 90"},
        {Item::DemandChargeSavedPerYearTotal, "$ 180"},
        {Item::PaybackDemandSavingsYear1, "$ 180"},
        {Item::PaybackDemandSavingsYear5, "$ 180"},
        {Item::PaybackDemandSavingsFiveYears, "$ 900"},
        {Item::PaybackUtilityRebatesYear1, "$ 950"}, // 2 x (75 + 400)
        {Item::PaybackUtilityRebatesYear2, "$ 800"},
        {Item::PaybackUtilityRebatesFiveYears, "$ 4,150"},
        {Item::PaybackEnergySavedYear1, PaybackAmounts::EnergySaved},
        {Item::PaybackNetCashFlowYear1, "$ -4,470"}, // 2 x -2235
        {Item::PaybackNetCashFlowYear2, "$ -1,090"},
        {Item::PaybackNetCashFlowYear5, "$ 9,050"}, // 2 x (-2235 + 4 x 1690)
        {Item::PaybackTime, "2.346 Years"},         // 8000 / ((9050 + 8000) / 5)
        {Item::ProjectDemandSavingsYear1, "$ 396"}, // 2 x 90 + 3 x 72
        {Item::ProjectDemandSavingsFiveYears, "$ 1,980"},
        {Item::ProjectUtilityRebates, "$ 8,130"}, // 4150 + 3 x 160 + 5 x 700
    };
    ExpectItems(c.results(), cases);
}

} // namespace
