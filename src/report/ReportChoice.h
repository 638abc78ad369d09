#pragma once

// The report choice of the final report step: the summary page alone, or the
// full report with system data and chart pages, and which of the six charts
// the chart pages show. The window and `solvane-cli report` edit it; the
// settings store keeps it under the keys below.

#include "engine/QlxMessages.h"

#include <array>
#include <vector>

inline constexpr int ReportChartBoxCount = 6;

class ReportChoice {
public:
    // "Energy Savings Estimation Page" and "Full Energy Savings Estimation
    // Report" are alternatives: choosing one clears the other.
    bool Page_R1() const { return m_summaryPage; }
    bool Page_R2() const { return !m_summaryPage; }
    void SetPage_R1(bool on) { m_summaryPage = on; }
    void SetPage_R2(bool on) { m_summaryPage = !on; }

    bool Page_R2b() const { return m_systemData; }
    bool Page_R2c() const { return m_chartPages; }
    // The section rule: turning off the last report section turns the other
    // one on again and says so.
    void SetPage_R2b(bool on, QlxMessageService& messages);
    void SetPage_R2c(bool on, QlxMessageService& messages);

    // Chart boxes G1 to G6: 1 payback, 2 duty cycle, 3 power required, 4
    // annual energy usage, 5 CO2 emissions, 6 annual energy savings.
    bool G(int box) const;
    void SetG(int box, bool on);

    // "System Data", "Chart Page(s)" and the chart boxes can be changed only
    // while the full report is chosen.
    bool SectionsEnabled() const { return Page_R2(); }

    // The checked chart boxes, in box order.
    std::vector<int> CheckedCharts() const;

private:
    bool m_summaryPage = false;
    bool m_systemData = true;
    bool m_chartPages = true;
    std::array<bool, ReportChartBoxCount> m_charts{true, true, true, true, true, true};
};

inline constexpr const char* ReportSectionRequiredMessage =
    "At least one report section has to be selected.";

// Where the settings store keeps the choice, and the value of a missing key.
struct ReportChoiceKey {
    const char* key;
    bool defaultValue;
};
inline constexpr ReportChoiceKey ReportChoiceKeys[] = {
    {"PRG/PR1", false}, {"PRG/PR2", true}, {"PRG/PR2B", true}, {"PRG/PR2C", true}, {"PRG/G1", true},
    {"PRG/G2", true},   {"PRG/G3", true},  {"PRG/G4", true},   {"PRG/G5", true},   {"PRG/G6", true},
};
