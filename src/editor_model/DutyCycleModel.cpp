/*
 * Holds the duty cycle's alternate-rate boxes and flow labels plus the markings of the last check,
 * while flow and time values are read by row from the program parameters. Each mutator snapshots
 * rows and markings, applies its change, then calls announceChanges, which emits changed only when
 * something differs. restoreDefaults loads presets and re-checks silently before its one
 * announcement.
 */
#include "editor_model/DutyCycleModel.h"

#include "engine/QlxEnergyTypes.h"
#include "engine/QlxMessages.h"
#include "engine/QlxProgramParameters.h"
#include "engine/QlxShared.h"

namespace {

// Rows count from 1: row 1 is slot 0, row 10 slot 9.
std::size_t Slot(int row) {
    return static_cast<std::size_t>(row - 1);
}

} // namespace

DutyCycleModel::DutyCycleModel(QlxProgramParameters& parameters, QlxMessageService& messages)
    : m_parameters(parameters), m_messages(messages) {}

bool DutyCycleModel::peak(int row) const {
    return IsValidFlowPercentIndex(row) && m_rows.peak[Slot(row)];
}

QString DutyCycleModel::flowPercentLabel(int row) const {
    return IsValidFlowPercentIndex(row) ? m_rows.flowPercentLabel[Slot(row)] : QString();
}

void DutyCycleModel::setPeak(int row, bool peak) {
    if (!IsValidFlowPercentIndex(row))
        return;
    Rows rows = m_rows;
    rows.peak[Slot(row)] = peak;
    setRows(rows);
}

void DutyCycleModel::setFlowPercentLabel(int row, const QString& label) {
    if (!IsValidFlowPercentIndex(row))
        return;
    Rows rows = m_rows;
    rows.flowPercentLabel[Slot(row)] = label;
    setRows(rows);
}

void DutyCycleModel::setRows(const Rows& rows) {
    const Rows rowsBefore = m_rows;
    const Marks marksBefore = m_marks;
    m_rows = rows;
    announceChanges(rowsBefore, marksBefore);
}

void DutyCycleModel::announceChanges(const Rows& rowsBefore, const Marks& marksBefore) {
    if (!(m_rows == rowsBefore) || !(m_marks == marksBefore))
        emit changed();
}

// The edits' texts as whole numbers; anything else counts as 0.
int DutyCycleModel::flow(int row) const {
    // Row n reads parameter PrmFirstFlowPercent + n - 1, so the ten flow parameters must be
    // consecutive.
    return m_parameters.PrmControlInteger(PrmFirstFlowPercent + row - 1, 0);
}

int DutyCycleModel::time(int row) const {
    return m_parameters.PrmControlInteger(PrmFirstFlowTime + row - 1, 0);
}

// Rows with a flow or time of 0 or less are skipped, so bars keep row order and may number fewer
// than ten.
std::vector<DutyCycleModel::Bar> DutyCycleModel::bars() const {
    std::vector<Bar> bars;
    for (int row = 1; row <= FlowPercentCount; ++row)
        if (flow(row) > 0 && time(row) > 0)
            bars.push_back({flow(row), time(row)});
    return bars;
}

bool DutyCycleModel::Check(bool withMessages) {
    const Marks before = m_marks;
    const bool passed = check(withMessages);
    announceChanges(m_rows, before);
    return passed;
}

bool DutyCycleModel::check(bool withMessages) {
    // Rows 2 and 5 both at flow 50 with equal peak boxes are duplicates; if only row 5 is peak
    // they are not. The loops stop at the first duplicate.
    bool duplicate = false;
    for (int i = 1; i <= FlowPercentCount && !duplicate; ++i)
        for (int j = 1; j <= FlowPercentCount && !duplicate && flow(i) > 0; ++j)
            duplicate = j != i && flow(i) == flow(j) && peak(i) == peak(j);
    if (duplicate && withMessages)
        m_messages.Show(TQlxMessageKind::Error,
                        "Duplicate Flow Percentage entered.\n"
                        "Please re-enter Flow Percentages or click Restore button.");

    int total = 0;
    for (int row = 1; row <= FlowPercentCount; ++row)
        total += time(row);
    const QString totalText = QString::fromStdString(FormatInteger(total, 0, false)) + u'%';
    // The total message appears only when no duplicate was reported; times 60 and 30 give "90%".
    if (total != 100 && withMessages && !duplicate && !m_totalMessageSuppressed)
        m_messages.Show(TQlxMessageKind::Error, "Total Duty Cycle Percentages should equal 100%.\n"
                                                "Percentages entered currently equal: " +
                                                    totalText.toStdString());
    m_marks = {totalText, total == 100, duplicate ? DuplicateMark : QString(), bars()};
    return !duplicate && total == 100;
}

void DutyCycleModel::restoreDefaults(int applicationType) {
    // Application types 0..2 map to preset indexes 1..3.
    const int applicationIndex = applicationType + 1;
    if (!IsValidApplicationIndex(applicationIndex))
        return;
    const Rows rowsBefore = m_rows;
    const Marks marksBefore = m_marks;
    // Only the labels are cleared; the peak array keeps its values.
    m_rows.flowPercentLabel = {};
    for (int row = 1; row <= FlowPercentCount; ++row) {
        m_parameters.PrmShowPreset(PrmFirstFlowPercent + row - 1, applicationIndex);
        m_parameters.PrmShowPreset(PrmFirstFlowTime + row - 1, applicationIndex);
    }
    check(false);
    announceChanges(rowsBefore, marksBefore);
}
