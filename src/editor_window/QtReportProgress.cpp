#include "editor_window/QtReportProgress.h"

#include <QProgressDialog>

QtReportProgress::~QtReportProgress() {
    delete m_dialog;
}

bool QtReportProgress::pageDone(int pagesDone, int pageCount) {
    // Made at the first page, so that its timer starts with the report.
    if (m_dialog == nullptr) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setObjectName(QStringLiteral("ReportProgress"));
        m_dialog->setWindowTitle(QStringLiteral("Energy Savings Estimation Report"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(ShowAfterMs);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
    }
    m_dialog->setMaximum(pageCount);
    m_dialog->setLabelText(QStringLiteral("Preparing page %1 of %2...")
                               .arg(qMin(pagesDone + 1, pageCount))
                               .arg(pageCount));
    // A shown modal progress dialog lets the program answer the screen here.
    m_dialog->setValue(pagesDone);
    return !m_dialog->wasCanceled();
}
