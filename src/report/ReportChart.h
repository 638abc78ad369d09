#pragma once

// The charts the report shows, numbered as the chart boxes G1 to G6, and the
// project payback chart of the summary page.

#include "ResultChart.h"

enum class ReportChart {
    Payback = 1,
    DutyCycle = 2,
    PowerRequired = 3,
    EnergyUsage = 4,
    Co2Emissions = 5,
    EnergySavings = 6,
    ProjectPayback = 7,
};

// The result chart each report chart is drawn from.
constexpr ResultChart ReportChartSource(ReportChart chart) {
    switch (chart) {
    case ReportChart::Payback:
        return ResultChart::PaybackChart1;
    case ReportChart::DutyCycle:
        return ResultChart::DutyChart3;
    case ReportChart::PowerRequired:
        return ResultChart::PowerChart1;
    case ReportChart::EnergyUsage:
        return ResultChart::PowerChart2;
    case ReportChart::Co2Emissions:
        return ResultChart::Co2Chart;
    case ReportChart::EnergySavings:
        return ResultChart::SaveChart;
    case ReportChart::ProjectPayback:
        return ResultChart::PaybackChart2;
    }
    return ResultChart::PaybackChart1;
}
