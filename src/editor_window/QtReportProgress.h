#pragma once

#include "editor_window/EstimationWindowServices.h"

#include <QPointer>

class QProgressDialog;

// The progress of a report as a dialog with the pages done and a Cancel
// button. It appears only once the report has taken about half a second,
// so short reports show nothing. While it is shown, the program goes on
// answering the screen (it repaints, the Cancel button works).
class QtReportProgress final : public ReportProgress {
public:
    explicit QtReportProgress(QWidget* parent) : m_parent(parent) {}
    ~QtReportProgress() override;
    bool pageDone(int pagesDone, int pageCount) override;

    // How long a report runs before the dialog appears.
    static constexpr int ShowAfterMs = 500;

private:
    QWidget* m_parent;
    QPointer<QProgressDialog> m_dialog;
};
