#pragma once

// The charts the report shows, numbered as the chart boxes G1 to G6, the
// project payback chart of the summary page, and the System Curve that the
// chart pages of a system with static head show after the checked charts.

#include "charts/ResultChart.h"

enum class ReportChart {
    Payback = 1,
    DutyCycle = 2,
    PowerRequired = 3,
    EnergyUsage = 4,
    Co2Emissions = 5,
    EnergySavings = 6,
    ProjectPayback = 7,
    SystemCurve = 8,
};
inline constexpr int ReportChartCount = 8;

// The result chart each report chart is drawn from.
constexpr ResultChart ReportChartSource(ReportChart chart) {
    switch (chart) {
    case ReportChart::Payback:
        return ResultChart::SystemPayback;
    case ReportChart::DutyCycle:
        return ResultChart::DutyCycleResult;
    case ReportChart::PowerRequired:
        return ResultChart::PowerRequired;
    case ReportChart::EnergyUsage:
        return ResultChart::EnergyUsage;
    case ReportChart::Co2Emissions:
        return ResultChart::Co2Emissions;
    case ReportChart::EnergySavings:
        return ResultChart::EnergySavings;
    case ReportChart::ProjectPayback:
        return ResultChart::ProjectPayback;
    case ReportChart::SystemCurve:
        return ResultChart::SystemCurve;
    }
    return ResultChart::SystemPayback;
}
