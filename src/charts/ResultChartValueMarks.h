#pragma once

// Value marks: the number written above each bar or line point. They are made
// with the series, hidden, and shown by the "Show values:" choice of a chart.

#include <QString>
#include <functional>
#include <qcustomplot.h>

// Adds a hidden mark for every point of `series`, shifted by `keyOffset` (the
// place of the bar inside a pair), with `text` for each value.
void AddValueMarks(QCustomPlot& plot, QCPBars& series, double keyOffset,
                   const std::function<QString(double)>& text);
void AddValueMarks(QCustomPlot& plot, QCPGraph& series, const std::function<QString(double)>& text);

// Shows or hides the marks of the series named `seriesName`.
void SetValueMarksVisible(QCustomPlot& plot, const QString& seriesName, bool visible);

// The marks of the series named `seriesName`.
QList<QCPItemText*> ValueMarks(QCustomPlot& plot, const QString& seriesName);
