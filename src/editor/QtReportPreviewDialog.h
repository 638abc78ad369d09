#pragma once

#include "EstimationWindowServices.h"

// The report's preview: the print preview window of the desktop. It asks for
// the pages once when it opens (and again only when the user changes the
// page setup); scrolling and zooming show the pages it keeps.
class QtReportPreviewDialog final : public ReportPreviewDialog {
public:
    void showPreview(QWidget* parent, const std::function<bool(QPrinter&)>& paint) override;
};
