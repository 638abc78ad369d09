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
};

// Reads the chart arrays of `system` and `project` for the present method
// `flowControlIndex` (3 in the editor) and the drive. The project must already
// be initialised for the system, as showing the system's results does.
ResultChartData ResultChartDataFromAnalysis(const TQlxEnergySystemAnalysis& system,
                                            const TQlxEnergyProjectAnalysis& project,
                                            int flowControlIndex, ResultChartTexts texts);
