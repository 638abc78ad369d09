#pragma once

// Everything the result charts show, as plain values: the arrays of one
// system and of the project, and the texts the charts put around them. The
// estimation window and the report fill it the same way, so a chart never
// depends on where it is shown.

#include "results_model/ResultChartTexts.h"

#include <array>

class TQlxEnergySystemAnalysis;
class TQlxEnergyProjectAnalysis;

// One value per duty-cycle point (flow point 1 is element 0).
using ChartFlowPointValues = std::array<double, 10>;
// Time zero, years 1 to 5 and the five-year sum (payback year 1 is element 0).
using ChartPaybackValues = std::array<double, 7>;

// The shaft power against flow, in percent of the motor's full power: the
// drive on the system's curve with its static head and by the cube law alone
// at every `SystemCurveStep` percent of flow from 0 to 100, and the present
// method at the points of its curve, 10 to 100 %.
inline constexpr int SystemCurveStep = 2;
inline constexpr int SystemCurveDrivePoints = 100 / SystemCurveStep + 1;
struct ChartSystemCurve {
    double staticHeadPercent = 0;
    bool pump = true; // the caption of the static head: a pump's, or a fan's fixed pressure
    std::array<double, SystemCurveDrivePoints> flow{};
    std::array<double, SystemCurveDrivePoints> driveWithStaticHead{};
    std::array<double, SystemCurveDrivePoints> driveCubeLaw{};
    ChartFlowPointValues presentFlow{}; // 100 % down to 10 %, as the curves run
    ChartFlowPointValues present{};
};

struct ResultChartData {
    ResultChartTexts texts;
    ChartFlowPointValues flowPercent{};
    ChartFlowPointValues timePercent{};
    // Totals of all identical systems, for the present method and the drive.
    ChartFlowPointValues co2Present{};
    ChartFlowPointValues co2Drive{};
    ChartFlowPointValues energyPresent{};
    ChartFlowPointValues energyDrive{};
    ChartFlowPointValues savedEnergy{};
    ChartFlowPointValues powerPresent{};
    ChartFlowPointValues powerDrive{};
    ChartPaybackValues systemPayback{};
    ChartPaybackValues projectPayback{};
    ChartSystemCurve systemCurve;
};

// Reads the chart arrays of `system` and `project` for the present method
// `flowControlIndex` (3 in the editor) and the drive. The project must already
// be initialised for the system, as showing the system's results does.
ResultChartData ResultChartDataFromAnalysis(const TQlxEnergySystemAnalysis& system,
                                            const TQlxEnergyProjectAnalysis& project,
                                            int flowControlIndex, ResultChartTexts texts);
