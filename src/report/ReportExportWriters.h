#pragma once

// The writers behind ExportReport, one per kind of output.

#include "report/ReportComposer.h"
#include "report/ReportExport.h"

ReportExportResult WriteReportPdf(ReportComposer& composer, const QString& fileName);
ReportExportResult WriteReportImages(ReportComposer& composer, ReportExportFormat format,
                                     const QString& fileName);
ReportExportResult WriteReportRtf(ReportComposer& composer, const QString& fileName);
ReportExportResult WriteReportHtml(ReportComposer& composer, const QString& fileName);

// Paints pages as images at `dpi`, one after the other into the same image:
// a page image is large, and a new one for every page costs more than the
// painting.
class ReportPageRaster {
public:
    explicit ReportPageRaster(int dpi);
    // The page, painted on white; valid until the next call.
    const QImage& paint(ReportComposer& composer, const ComposedReportPage& page);

private:
    QImage m_image;
};
