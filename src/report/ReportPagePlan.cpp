#include "report/ReportPagePlan.h"

#include "report/ReportTemplate.h"

int ChartPageCount(int checkedCharts) {
    return (checkedCharts + 1) / 2;
}

ReportPagePlan::ReportPagePlan(const ReportChoice& choice, int recordCount) {
    if (choice.summaryPageOnly()) {
        // The summary page is printed once, with the first record's values.
        m_pagesPerRecord = {SummaryPage};
        m_recordCount = recordCount > 0 ? 1 : 0;
        return;
    }
    m_recordCount = recordCount;
    if (choice.systemData())
        m_pagesPerRecord.push_back(SystemDataPage);
    if (choice.chartPages()) {
        const int chartPages = ChartPageCount(static_cast<int>(choice.checkedCharts().size()));
        for (int i = 0; i < chartPages; ++i)
            m_pagesPerRecord.push_back(FirstChartPage + i);
    }
}

int ReportPagePlan::pageCount() const {
    return static_cast<int>(m_pagesPerRecord.size()) * m_recordCount;
}

ReportPageRef ReportPagePlan::page(int index) const {
    const int perRecord = static_cast<int>(m_pagesPerRecord.size());
    return {m_pagesPerRecord[static_cast<std::size_t>(index % perRecord)], index / perRecord};
}
