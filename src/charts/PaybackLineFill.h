#pragma once

// Fills a payback chart: the payback line of time zero and years 1 to 5, a
// zero line, the money format and the value axis.

#include "charts/ResultChartData.h"

#include <QString>
#include <qcustomplot.h>

// Does nothing when a component is missing. An investment (a time-zero value
// below 0) fixes the axis minimum at 1.1 times that value, so the start of the
// line never sits on the frame; otherwise, and when the line falls below that
// minimum, the axis follows the values and 0.
void FillPaybackLine(QCustomPlot* plot, QCPGraph* line, QCPGraph* zeroLine,
                     const ChartPaybackValues& payback, const QString& currencySymbol);

// The value format of the payback line: the currency symbol, a blank, "#,##0".
QString PaybackValueText(double value, const QString& currencySymbol);
