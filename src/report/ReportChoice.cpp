/*
 * Keeps the section rule and the chart boxes. The 1-based box numbers are mapped onto the array,
 * and numbers outside 1 to 6 are ignored.
 */
#include "report/ReportChoice.h"

namespace {

bool IsChartBox(int box) {
    return box >= 1 && box <= ReportChartBoxCount;
}

} // namespace

void ReportChoice::setSystemData(bool on, QlxMessageService& messages) {
    m_systemData = on;
    // The rule is checked after storing, so with chart pages already off, turning system data off
    // turns chart pages back on.
    if (!m_systemData && !m_chartPages) {
        m_chartPages = true;
        messages.Show(TQlxMessageKind::Information, ReportSectionRequiredMessage);
    }
}

void ReportChoice::setChartPages(bool on, QlxMessageService& messages) {
    m_chartPages = on;
    if (!m_systemData && !m_chartPages) {
        m_systemData = true;
        messages.Show(TQlxMessageKind::Information, ReportSectionRequiredMessage);
    }
}

bool ReportChoice::chartChecked(int box) const {
    // Boxes out of range read as unchecked.
    return IsChartBox(box) && m_charts[static_cast<std::size_t>(box - 1)];
}

void ReportChoice::setChartChecked(int box, bool on) {
    if (IsChartBox(box))
        m_charts[static_cast<std::size_t>(box - 1)] = on;
}

std::vector<int> ReportChoice::checkedCharts() const {
    std::vector<int> boxes;
    // Walking the box numbers keeps the result 1-based and in box order.
    for (int box = 1; box <= ReportChartBoxCount; ++box)
        if (chartChecked(box))
            boxes.push_back(box);
    return boxes;
}
