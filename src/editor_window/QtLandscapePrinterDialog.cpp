/*
 * Shows Qt's print dialog on one kept printer, set to landscape each time; on cancel it returns
 * null.
 */
#include "editor_window/QtLandscapePrinterDialog.h"

#include <QPrintDialog>

QPrinter* QtLandscapePrinterDialog::choosePrinter(QWidget* parent) {
    m_printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&m_printer, parent);
    return dialog.exec() == QDialog::Accepted ? &m_printer : nullptr;
}
