#pragma once

// Which template page, for which record, is page n of the report. Known from
// the report choice and the number of records before anything is painted, so
// that "Page n of N" is right on the first page; nothing is held per page.

#include "report/ReportChoice.h"

#include <vector>

struct ReportPageRef {
    int templatePage = 0; // 1 to 5
    int record = 0;       // 0-based dataset record
};

class ReportPagePlan {
public:
    ReportPagePlan(const ReportChoice& choice, int recordCount);

    int pageCount() const;
    // The page at `index` (0-based, below pageCount()).
    ReportPageRef page(int index) const;

private:
    std::vector<int> m_pagesPerRecord; // template pages printed for every record
    int m_recordCount = 0;
};

// Template pages 3 to 5 hold two charts each, in the order of the checked boxes.
int ChartPageCount(int checkedCharts);
