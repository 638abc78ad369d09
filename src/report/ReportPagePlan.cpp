/*
 * Lists, before anything is painted, which template page shows which record on each report page,
 * so page counts are known in advance.
 */
#include "report/ReportPagePlan.h"

#include "report/ReportTemplate.h"

int ChartPageCount(int charts) {
    // Rounds up to two charts per page: 3 charts need 2 pages, and 0 charts need none.
    return (charts + 1) / 2;
}

ReportPagePlan::ReportPagePlan(const ReportChoice& choice, int recordCount,
                               const std::function<bool(int record)>& showsSystemCurve) {
    // With no records, even the summary page is left out, giving an empty plan.
    if (choice.summaryPageOnly()) {
        // The summary page is printed once, with the first record's values.
        if (recordCount > 0)
            m_pages.push_back({SummaryPage, 0});
        return;
    }
    const int checkedCharts = static_cast<int>(choice.checkedCharts().size());
    for (int record = 0; record < recordCount; ++record) {
        if (choice.systemData())
            m_pages.push_back({SystemDataPage, record});
        if (!choice.chartPages())
            continue;
        // An empty callback means no record gets a System Curve.
        const bool systemCurve = showsSystemCurve && showsSystemCurve(record);
        // For example, 3 checked charts plus a System Curve make 4 charts, which need 2 chart
        // pages.
        const int chartPages = ChartPageCount(checkedCharts + (systemCurve ? 1 : 0));
        for (int i = 0; i < chartPages; ++i)
            m_pages.push_back({FirstChartPage + i, record});
    }
}

int ReportPagePlan::pageCount() const {
    return static_cast<int>(m_pages.size());
}

ReportPageRef ReportPagePlan::page(int index) const {
    // An index out of range gives a default reference, with template page 0 and record 0.
    if (index < 0 || index >= pageCount())
        return {};
    return m_pages[static_cast<std::size_t>(index)];
}
