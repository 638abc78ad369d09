#pragma once

#include "editor_window/EstimationWindowServices.h"

// The report's preview on the desktop: the pages in a scrolling view that
// composes only the pages it shows, with page buttons, a page field, zoom,
// the outline of the systems and Print. A page that cannot be composed
// closes the preview.
class QtReportPreviewDialog final : public ReportPreviewDialog {
public:
    void showPreview(QWidget* parent, const ReportPreviewPages& pages) override;
};
