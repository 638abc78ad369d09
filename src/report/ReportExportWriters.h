#pragma once

// The writers behind ExportReport, one per kind of output.

#include "ReportComposer.h"
#include "ReportExport.h"

ReportExportResult WriteReportPdf(ReportComposer& composer, const QString& fileName);
ReportExportResult WriteReportImages(ReportComposer& composer, ReportExportFormat format,
                                     const QString& fileName);
ReportExportResult WriteReportRtf(ReportComposer& composer, const QString& fileName);
ReportExportResult WriteReportHtml(ReportComposer& composer, const QString& fileName);

// A page as an image at `dpi`, white, with the page painted on it.
QImage ReportPageImage(ReportComposer& composer, const ComposedReportPage& page, int dpi);
