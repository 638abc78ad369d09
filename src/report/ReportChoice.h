#pragma once

// The report choice of the final report step: the summary page alone, or the
// full report with system data and chart pages, and which of the six charts
// the chart pages show. The window and `solvane-cli report` edit it; the
// settings store keeps it from one run of the program to the next
// (report_values/ReportChoiceSettings.h).

#include "engine/QlxMessages.h"

#include <array>
#include <vector>

inline constexpr int ReportChartBoxCount = 6;

class ReportChoice {
public:
    // "Energy Savings Estimation Page" (the summary page alone) and "Full
    // Energy Savings Estimation Report" are alternatives: choosing one clears
    // the other.
    bool summaryPageOnly() const { return m_summaryPageOnly; }
    bool fullReport() const { return !m_summaryPageOnly; }
    void setSummaryPageOnly(bool on) { m_summaryPageOnly = on; }
    void setFullReport(bool on) { m_summaryPageOnly = !on; }

    // The sections of the full report: "System Data" and "Chart Page(s)".
    bool systemData() const { return m_systemData; }
    bool chartPages() const { return m_chartPages; }
    // The section rule: turning off the last report section turns the other
    // one on again and says so.
    void setSystemData(bool on, QlxMessageService& messages);
    void setChartPages(bool on, QlxMessageService& messages);

    // Chart boxes 1 to 6: 1 payback, 2 duty cycle, 3 power required, 4
    // annual energy usage, 5 CO2 emissions, 6 annual energy savings.
    bool chartChecked(int box) const;
    void setChartChecked(int box, bool on);

    // "System Data", "Chart Page(s)" and the chart boxes can be changed only
    // while the full report is chosen.
    bool sectionsEnabled() const { return fullReport(); }

    // The checked chart boxes, in box order.
    std::vector<int> checkedCharts() const;

private:
    bool m_summaryPageOnly = false;
    bool m_systemData = true;
    bool m_chartPages = true;
    std::array<bool, ReportChartBoxCount> m_charts{true, true, true, true, true, true};
};

inline constexpr const char* ReportSectionRequiredMessage =
    "At least one report section has to be selected.";
