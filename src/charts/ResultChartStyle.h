#pragma once

// The fixed look shared by every result chart: colours, fonts, number
// formats, title rows and the flow axis.

#include <QFont>
#include <QRgb>
#include <QString>
#include <optional>
#include <qcustomplot.h>

inline constexpr QRgb ChartLightBlue = qRgb(166, 202, 240);
inline constexpr QRgb ChartRed = qRgb(255, 0, 0);
inline constexpr QRgb ChartLime = qRgb(0, 255, 0);
inline constexpr QRgb ChartBlue = qRgb(0, 0, 255);

// Arial where it is installed, else the metric-compatible Liberation Sans, so
// that texts take the same room on every machine.
QString PrintFontFamily();
QFont PrintFont(double pointSize, bool bold = false);
// The same font sized in pixels of a 96 dpi layout: a chart is laid out at
// screen size and then scaled onto a page or an image of any resolution, so
// its texts must scale with it rather than follow the resolution of the device.
QFont ChartFont(double pointSize, bool bold = false);

// "#,##0": the program's thousands separator, no decimals.
QString ChartNumberText(double value);

// Tick labels in the "#,##0" form; when the ticks are not whole numbers
// (small values on an automatic axis) all of them get the same one or two
// decimals.
// A value of the chart's own can carry a tick as well (the investment at
// time zero of a payback line); the automatic ticks too close to it give way.
class GroupedNumberTicker : public QCPAxisTicker {
public:
    void setMarkedValue(std::optional<double> value) { m_markedValue = value; }

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale& locale,
                                       QChar formatChar, int precision) override;

private:
    std::optional<double> m_markedValue;
};

// Empties the plot (series, value marks, title rows) and sets the title and,
// when given, the subtitle above the axis rectangle.
void ResetChart(QCustomPlot& plot, const QString& title, const QString& subtitle = {});

// Bottom axis "Flow (%)" from 0 to `maximum` with ticks every 10 percent.
void SetFlowAxis(QCustomPlot& plot, double maximum);

// The value axis from a little below the lowest bar (or 0) to a little above
// the highest (or 0).
void FitBarValueAxis(QCustomPlot& plot);
// Widens the flow axis just enough that the bars at the highest flow are
// drawn whole; the ticks stay those of the flow axis.
void FitFlowAxisToBars(QCustomPlot& plot);
