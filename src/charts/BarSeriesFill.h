#pragma once

// The shared routine behind every bar chart, and the unit and scale choice
// for the bars of a chart.

#include "charts/ResultChartData.h"

#include <QString>
#include <initializer_list>
#include <qcustomplot.h>

// Bars fill 3 % of the room of one bar for every bar shown, plus 3 %: few bars
// stay slim, a full duty cycle gets broader bars.
constexpr double BarWidthPercent(int barCount) {
    return 3.0 * barCount + 3.0;
}

// A flow point is shown when both its flow and its share of the time are above 0.
inline bool IsFlowPointShown(const ChartFlowPointValues& flowPercent,
                             const ChartFlowPointValues& timePercent, std::size_t point) {
    return flowPercent[point] > 0 && timePercent[point] > 0;
}

// Refills `bars` with one bar per shown flow point at X = the flow percentage
// and Y = the value divided by `scale`, sets the flow axis title and the bar
// width, and returns the number of bars. Does nothing (returns 0) without a
// plot or series or with a scale of 0.
int FillBarSeries(QCustomPlot* plot, QCPBars* bars, const ChartFlowPointValues& flowPercent,
                  double scale, const ChartFlowPointValues& values,
                  const ChartFlowPointValues& timePercent);

struct ChartUnit {
    QString text;
    double scale = 1;
};

// The base unit with scale 1, or the larger unit with `threshold` as scale when
// a shown point of any of the series is above the threshold.
ChartUnit ChooseChartUnit(const QString& baseUnit, const QString& largerUnit, double threshold,
                          const ChartFlowPointValues& flowPercent,
                          const ChartFlowPointValues& timePercent,
                          std::initializer_list<const ChartFlowPointValues*> series);
