/*
 * Builds one calculated system inside a project and checks that ResultChartDataFromAnalysis copies
 * the analysis's per-flow-point and per-year values into its arrays and derives the system curve.
 * Each test first gives the project a system count source and an efficiency table, resets the
 * system to defaults, sets its inputs, and calls InitializeAll, which must succeed before any
 * value is read. Method 3 is passed as the present method and method 1 is read as the drive
 * throughout.
 */
#include "charts/ResultChartData.h"

#include "engine/QlxEfficiencyTable.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "engine/QlxProgramParameters.h"
#include "engine/QlxSystemCountSource.h"

#include <gtest/gtest.h>

namespace {

// Reports a single system, so the project has one item and GetItems(1) is that system.
struct OneSystem : QlxSystemCountSource {
    int SystemCount() const override { return 1; }
};

// The chart data holds the analysis arrays of the present method and the
// drive, and the project's payback, each at the same position as its point.
TEST(ResultChartDataTest, TakesTheArraysOfThePresentMethodAndTheDrive) {
    OneSystem systemCount;
    QlxProgramParameters parameters;
    TQlxEnergyProjectAnalysis project;
    // The count source is a local of the test, so it lives as long as the project that is given
    // its address.
    project.SetSystemCountSource(&systemCount);
    FillEfficiencyTable(project, parameters);
    // The project's CO2 weight per kWh, which feeds the co2Present values compared below.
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
    // Every value read below comes from this calculation; the ASSERT stops the test before any
    // array is read if it fails.
    ASSERT_TRUE(project.InitializeAll());

    ResultChartTexts texts;
    texts.systemTitle = QStringLiteral("AHU-1");
    const ResultChartData data = ResultChartDataFromAnalysis(system, project, 3, texts);
    EXPECT_EQ(data.texts.systemTitle, "AHU-1");
    // The analysis numbers flow points from 1 to FlowPercentCount while the chart arrays start at
    // 0, so point p sits at index p - 1.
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
    // At the fourth flow point the present method must use more energy than the drive.
    EXPECT_GT(data.energyPresent[3], data.energyDrive[3]);
    for (int y = 1; y <= PaybackYearCount; ++y) {
        const auto i = static_cast<std::size_t>(y - 1);
        EXPECT_FLOAT_EQ(data.systemPayback[i], system.GetPaybackPerYear_PaybackTotal(3, y));
        EXPECT_FLOAT_EQ(data.projectPayback[i], project.GetPaybackPerYear_PaybackTotal(3, y));
    }
    // With a drive price of 5000 the first year's payback total must still be negative.
    EXPECT_LT(data.systemPayback[0], 0);

    // The system curve: the drive without static head is the cube law.
    const ChartSystemCurve& curve = data.systemCurve;
    // The defaults leave static head at 0 and the application not a pump, so the drive's
    // static-head line must equal the cube law exactly, over a flow axis from 0 to 100.
    EXPECT_EQ(curve.staticHeadPercent, 0);
    EXPECT_FALSE(curve.pump);
    EXPECT_EQ(curve.driveWithStaticHead, curve.driveCubeLaw);
    EXPECT_EQ(curve.flow.front(), 0);
    EXPECT_EQ(curve.flow.back(), 100);
}

// With static head the drive's line rises above the cube law's; the present
// method's points are those of its curve, whatever the static head.
TEST(ResultChartDataTest, TheSystemCurveOfAPumpWithStaticHead) {
    OneSystem systemCount;
    QlxProgramParameters parameters;
    TQlxEnergyProjectAnalysis project;
    project.SetSystemCountSource(&systemCount);
    FillEfficiencyTable(project, parameters);
    TQlxEnergySystemAnalysis& system = *project.GetItems(1);
    ResetSystemToDefaults(system);
    system.SetApplication_Type(ApplicationTypePump);
    system.SetFlow_Control(0); // throttling valve
    system.SetFlow_IsAcrossTheLine(false);
    system.SetMtr_Hp(100);
    system.SetStatic_Head(30);
    ASSERT_TRUE(project.InitializeAll());

    const ResultChartData data = ResultChartDataFromAnalysis(system, project, 3, {});
    const ChartSystemCurve& curve = data.systemCurve;
    EXPECT_EQ(curve.staticHeadPercent, 30);
    EXPECT_TRUE(curve.pump);
    // The curve's flow starts at 0 and rises by SystemCurveStep, so this is the index of 70 %
    // flow, which the next line checks.
    const std::size_t seventy = 70 / SystemCurveStep;
    EXPECT_DOUBLE_EQ(curve.flow[seventy], 70);
    // The expected numbers fit head share times flow plus the rest times flow cubed: 0.3 × 0.7 +
    // 0.7 × 0.343 = 0.4501, against 0.7³ = 0.343 for the cube law.
    EXPECT_NEAR(curve.driveWithStaticHead[seventy], 45.01, 1e-9);
    EXPECT_NEAR(curve.driveCubeLaw[seventy], 34.3, 1e-9);
    // The first and last points are skipped because at 0 % and 100 % flow both lines meet (0 and
    // 0.3 + 0.7 = 1).
    for (std::size_t i = 1; i + 1 < curve.flow.size(); ++i)
        EXPECT_GT(curve.driveWithStaticHead[i], curve.driveCubeLaw[i]) << curve.flow[i];
    // presentFlow runs 100, 90, 80 and so on down by 10, and each present point is 100 times the
    // shaft power fraction method 3 gives at that flow.
    for (std::size_t i = 0; i < curve.presentFlow.size(); ++i) {
        EXPECT_DOUBLE_EQ(curve.presentFlow[i], 100 - 10 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(curve.present[i],
                         100 * system.GetShaftPowerFraction(3, curve.presentFlow[i]));
    }
    // 50 % flow through the valve's 0.1767.
    EXPECT_NEAR(curve.present[5], 100 * 0.125 / 0.1767, 1e-5); // the curve holds Singles
}

} // namespace
