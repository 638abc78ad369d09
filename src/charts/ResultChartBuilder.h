#pragma once

// The nine result charts, built from plain chart data into a QCustomPlot
// that the estimation window shows and the report draws off screen. Every
// build starts from an empty plot, so a plot can be rebuilt for each system.
// The plot, its series and its axes carry the names the window's design gives
// them (objectName), so that the window and tests can find them.

#include "charts/ResultChart.h"
#include "charts/ResultChartData.h"

#include <QStringList>

class QCPAbstractPlottable;
class QCustomPlot;

QString ResultChartName(ResultChart chart);

void BuildResultChart(QCustomPlot& plot, ResultChart chart, const ResultChartData& data);

// The items of the chart's "Show values:" list after a build (empty for a
// chart without the list). Item 0 is always "None".
QStringList ShowValuesItems(ResultChart chart, const ResultChartData& data);
// Shows the value marks that item `item` of the list chooses and hides the others.
void ShowChartValues(QCustomPlot& plot, ResultChart chart, int item);

// The system payback page's years list, "1 Year" to "5 Years".
QStringList PaybackYearsItems();
// Limits the bottom axis of the system payback chart to 0 .. `years` (1 to 5).
void SetPaybackYears(QCustomPlot& plot, int years);

// Names of the series, as tests and the report look them up.
namespace ResultChartSeries {
inline const QString DutyCycleResult = QStringLiteral("DutySeries2");
inline const QString DutyCycleInput = QStringLiteral("brsDutyCycle");
inline const QString Co2Compare = QStringLiteral("Co2_Required_Anu_Compare");
inline const QString Co2Drive = QStringLiteral("Co2_Required_Anu_Drive");
inline const QString Savings = QStringLiteral("SavingsChart");
inline const QString EnergyCompare = QStringLiteral("PowerRequired_Anu_Compare");
inline const QString EnergyDrive = QStringLiteral("PowerRequired_Anu_Drive");
inline const QString PowerCompare = QStringLiteral("PowerRequired_Compare");
inline const QString PowerDrive = QStringLiteral("PowerRequired_Drive");
inline const QString SystemPayback = QStringLiteral("PaybackChart");
inline const QString SystemPaybackStart = QStringLiteral("PaybackNull");
inline const QString ProjectPayback = QStringLiteral("PaybackChart2Total");
inline const QString ProjectPaybackStart = QStringLiteral("PaybackNull2");
inline const QString SystemCurveDrive = QStringLiteral("SystemCurveDrive");
inline const QString SystemCurveCubeLaw = QStringLiteral("SystemCurveCubeLaw");
inline const QString SystemCurvePresent = QStringLiteral("SystemCurvePresent");
} // namespace ResultChartSeries

// The series of `plot` named `name`, or null.
QCPAbstractPlottable* FindChartSeries(QCustomPlot& plot, const QString& name);
