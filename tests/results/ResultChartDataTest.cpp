#include "charts/ResultChartData.h"

#include "engine/QlxEfficiencyTable.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "engine/QlxProgramParameters.h"
#include "engine/QlxSystemCountSource.h"

#include <gtest/gtest.h>

namespace {

struct OneSystem : QlxSystemCountSource {
    int SystemCount() const override { return 1; }
};

// The chart data holds the analysis arrays of the present method and the
// drive, and the project's payback, each at the same position as its point.
TEST(ResultChartDataTest, TakesTheArraysOfThePresentMethodAndTheDrive) {
    OneSystem systemCount;
    QlxProgramParameters parameters;
    TQlxEnergyProjectAnalysis project;
    project.SetSystemCountSource(&systemCount);
    FillEfficiencyTable(project, parameters);
    project.SetCfp_Lbs1(0.705);
    TQlxEnergySystemAnalysis& system = *project.GetItems(1);
    ResetSystemToDefaults(system);
    system.SetMtr_Hp(40);
    system.SetMtr_Eff(92);
    system.SetSystems(2);
    system.SetHours_PerDay(24);
    system.SetDays_PerWeek(7);
    system.SetWeeks_PerYear(52);
    system.SetUtility_Rate(0.1f);
    system.SetDrive_Sell_Price(5000);
    ASSERT_TRUE(project.InitializeAll());

    ResultChartTexts texts;
    texts.systemTitle = QStringLiteral("AHU-1");
    const ResultChartData data = ResultChartDataFromAnalysis(system, project, 3, texts);
    EXPECT_EQ(data.texts.systemTitle, "AHU-1");
    for (int p = 1; p <= FlowPercentCount; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        EXPECT_EQ(data.flowPercent[i], system.Flow_Percent(p));
        EXPECT_EQ(data.timePercent[i], system.Flow_Time(p));
        EXPECT_FLOAT_EQ(data.energyPresent[i],
                        system.GetFlowPercent_OperatingPowerPerYearTotal(3, p));
        EXPECT_FLOAT_EQ(data.energyDrive[i],
                        system.GetFlowPercent_OperatingPowerPerYearTotal(1, p));
        EXPECT_FLOAT_EQ(data.savedEnergy[i],
                        system.GetFlowPercent_SavedOperatingPowerPerYearTotal(3, p));
        EXPECT_FLOAT_EQ(data.powerDrive[i],
                        system.GetFlowPercent_OperatingPowerRequiredTotal(1, p));
        EXPECT_FLOAT_EQ(data.co2Present[i], system.GetFlowPercent_Co2WeightPerYearTotal(3, p));
    }
    EXPECT_GT(data.energyPresent[3], data.energyDrive[3]);
    for (int y = 1; y <= PaybackYearCount; ++y) {
        const auto i = static_cast<std::size_t>(y - 1);
        EXPECT_FLOAT_EQ(data.systemPayback[i], system.GetPaybackPerYear_PaybackTotal(3, y));
        EXPECT_FLOAT_EQ(data.projectPayback[i], project.GetPaybackPerYear_PaybackTotal(3, y));
    }
    EXPECT_LT(data.systemPayback[0], 0);
}

} // namespace
