/*
 * Fills bar series from per-flow-point values and picks a chart unit. Both skip any point whose
 * flow or time share is not above 0, so a hidden point neither adds a bar nor switches the unit.
 */
#include "charts/BarSeriesFill.h"

int FillBarSeries(QCustomPlot* plot, QCPBars* bars, const ChartFlowPointValues& flowPercent,
                  double scale, const ChartFlowPointValues& values,
                  const ChartFlowPointValues& timePercent) {
    if (plot == nullptr || bars == nullptr || scale == 0)
        return 0;
    bars->data()->clear();
    plot->xAxis->setLabel(QStringLiteral("Flow (%)"));
    int count = 0;
    for (std::size_t point = 0; point < flowPercent.size(); ++point) {
        if (!IsFlowPointShown(flowPercent, timePercent, point))
            continue;
        // A scale of 1 leaves values untouched; e.g. 2500 kWh with scale 1000 gives a bar of 2.5.
        const double value = scale == 1 ? values[point] : values[point] / scale;
        bars->addData(flowPercent[point], value);
        ++count;
    }
    if (count > 0) {
        // The room of one bar is the flow axis shared by the bars shown.
        const double room = plot->xAxis->range().size() / count;
        bars->setWidthType(QCPBars::wtPlotCoords);
        bars->setWidth(room * BarWidthPercent(count) / 100.0);
    }
    return count;
}

ChartUnit ChooseChartUnit(const QString& baseUnit, const QString& largerUnit, double threshold,
                          const ChartFlowPointValues& flowPercent,
                          const ChartFlowPointValues& timePercent,
                          std::initializer_list<const ChartFlowPointValues*> series) {
    // The first shown value above the threshold decides; e.g. with threshold 1000 a shown 1200
    // gives the larger unit, while exactly 1000 keeps the base unit.
    for (const ChartFlowPointValues* values : series)
        for (std::size_t point = 0; point < values->size(); ++point)
            if (IsFlowPointShown(flowPercent, timePercent, point) && (*values)[point] > threshold)
                return {largerUnit, threshold};
    return {baseUnit, 1};
}
