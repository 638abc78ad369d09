#pragma once

// The seven export formats of the report and one entry point for all of them.

#include "ReportValueSource.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class ReportExportFormat { Pdf, Rtf, Html, Gif, Bmp, Jpeg, Tiff };

struct ReportExportFormatInfo {
    ReportExportFormat format;
    const char* itemText; // the item of the export list of the final report step
    const char* name;     // `solvane-cli report --format NAME` and the file extension
};

inline constexpr ReportExportFormatInfo ReportExportFormats[] = {
    {ReportExportFormat::Pdf, "PDF File (Adobe Acrobat Reader)", "pdf"},
    {ReportExportFormat::Rtf, "RTF (MS-Word)", "rtf"},
    {ReportExportFormat::Html, "HTML File (Web Browser)", "html"},
    {ReportExportFormat::Gif, "GIF (Graphics Program)", "gif"},
    {ReportExportFormat::Bmp, "BMP (Graphics Program)", "bmp"},
    {ReportExportFormat::Jpeg, "JPG (Graphics Program)", "jpg"},
    {ReportExportFormat::Tiff, "TIF (Graphics Program)", "tif"},
};

const ReportExportFormatInfo& ReportExportFormatDetails(ReportExportFormat format);

// The format named `name` ("pdf", "rtf", "html", "gif", "bmp", "jpg", "tif",
// also "htm", "jpeg" and "tiff"), without regard to case.
std::optional<ReportExportFormat> ReportExportFormatNamed(const QString& name);
// The format of a file name's extension.
std::optional<ReportExportFormat> ReportExportFormatOfFile(const QString& fileName);

struct ReportExportResult {
    bool ok = false;
    QString error;     // why it failed, for the user
    QStringList files; // every file written
};

// Writes the report of `source` to `fileName` in `format`. The image formats
// write one image per page (TIFF: one file of all pages); HTML writes its
// pictures beside the file.
ReportExportResult ExportReport(ReportValueSource& source, ReportExportFormat format,
                                const QString& fileName);

// The resolution of the image exports, dots per inch.
inline constexpr int ReportImageDpi = 96;
