#pragma once

// Which template page, for which record, is page n of the report. Known from
// the report choice, the number of records and which of them has static head
// before anything is painted, so that "Page n of N" is right on the first
// page.

#include "report/ReportChoice.h"

#include <functional>
#include <vector>

struct ReportPageRef {
    int templatePage = 0; // 1 to 6
    int record = 0;       // 0-based dataset record
};

class ReportPagePlan {
public:
    // `showsSystemCurve(record)`: whether the chart pages of that record show
    // the System Curve after the checked charts (a system with static head).
    ReportPagePlan(const ReportChoice& choice, int recordCount,
                   const std::function<bool(int record)>& showsSystemCurve = {});

    int pageCount() const;
    // The page at `index` (0-based, below pageCount()); an empty reference otherwise.
    ReportPageRef page(int index) const;

private:
    std::vector<ReportPageRef> m_pages;
};

// Template pages 3 to 6 hold two charts each, in the order of the checked
// boxes (and the System Curve after them).
int ChartPageCount(int charts);
