/*
 * Shows the report in a modal print preview over a high-resolution printer, drawing its pages
 * through the caller's callback.
 */
#include "QtReportPreviewDialog.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

void QtReportPreviewDialog::showPreview(QWidget* parent,
                                        const std::function<bool(QPrinter&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    dialog.setWindowTitle(QStringLiteral("Energy Savings Estimation Report"));
    // The lambda holds the dialog and callback by reference, which works because exec() blocks
    // until the dialog closes; a false paint result rejects the dialog on the next event-loop
    // turn, not inside the paint request.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&dialog, &paint](QPrinter* target) {
                         // Stopped before its pages are made: nothing to show.
                         if (!paint(*target))
                             QTimer::singleShot(0, &dialog, &QDialog::reject);
                     });
    dialog.resize(900, 760);
    dialog.exec();
}
