/*
 * Makes one hidden text item per data point of a bar or line series, tags it with the series'
 * object name through a dynamic property, and finds the items again by scanning every item of the
 * plot for that tag. The name is read when the marks are made, so a series must carry its final,
 * distinct object name before AddValueMarks runs; otherwise SetValueMarksVisible cannot tell its
 * marks from another series' marks.
 */
#include "charts/ResultChartValueMarks.h"

#include "charts/ResultChartStyle.h"

namespace {

const char* const MarkSeriesProperty = "markOfSeries";

void AddMark(QCustomPlot& plot, const QString& seriesName, double key, double value,
             const QString& text) {
    auto* mark = new QCPItemText(&plot);
    mark->setProperty(MarkSeriesProperty, seriesName);
    mark->position->setType(QCPItemPosition::ptPlotCoords);
    mark->position->setCoords(key, value);
    // A negative value anchors the mark's top edge at the point, so the mark hangs below it; zero
    // and positive values anchor the bottom edge, so the mark sits above. Either way the mark lies
    // on the side away from zero.
    mark->setPositionAlignment(value < 0 ? (Qt::AlignHCenter | Qt::AlignTop)
                                         : (Qt::AlignHCenter | Qt::AlignBottom));
    mark->setText(text);
    mark->setFont(ChartFont(8));
    mark->setPadding(QMargins(2, 1, 2, 1));
    mark->setBrush(QBrush(QColor(255, 255, 225)));
    mark->setPen(QPen(Qt::gray));
    // Marks are not clipped to the axis rect, so a mark above the tallest bar is still drawn when
    // it reaches past the top of the plot area.
    mark->setClipToAxisRect(false);
    mark->setVisible(false);
}

} // namespace

void AddValueMarks(QCustomPlot& plot, QCPBars& series, double keyOffset,
                   const std::function<QString(double)>& text) {
    for (auto it = series.data()->constBegin(); it != series.data()->constEnd(); ++it)
        AddMark(plot, series.objectName(), it->key + keyOffset, it->value, text(it->value));
}

void AddValueMarks(QCustomPlot& plot, QCPGraph& series,
                   const std::function<QString(double)>& text) {
    for (auto it = series.data()->constBegin(); it != series.data()->constEnd(); ++it)
        AddMark(plot, series.objectName(), it->key, it->value, text(it->value));
}

QList<QCPItemText*> ValueMarks(QCustomPlot& plot, const QString& seriesName) {
    QList<QCPItemText*> marks;
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto* mark = qobject_cast<QCPItemText*>(plot.item(i)))
            if (mark->property(MarkSeriesProperty).toString() == seriesName)
                marks.append(mark);
    return marks;
}

void SetValueMarksVisible(QCustomPlot& plot, const QString& seriesName, bool visible) {
    for (QCPItemText* mark : ValueMarks(plot, seriesName))
        mark->setVisible(visible);
}
