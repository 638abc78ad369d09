#pragma once

// The seven export formats of the report and one entry point for all of them.

#include "report/ReportComposer.h"
#include "report/ReportValueSource.h"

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
    bool cancelled = false;
};

// Writes the report of `source` to `fileName` in `format`. The image formats
// write one image per page (TIFF: one file of all pages); HTML writes its
// pictures beside the file. Stopped by `progress`, it leaves no file of
// this export behind (not even the finished pages of an image export).
ReportExportResult ExportReport(ReportValueSource& source, ReportExportFormat format,
                                const QString& fileName, const ReportPageProgress& progress = {});

// The report files an export of `source` to `fileName` writes: the file
// itself, and for the image formats but TIFF one more file a page
// (report.jpg, report.2.jpg, ...). HTML's pictures are not counted.
QStringList ReportExportFiles(ReportValueSource& source, ReportExportFormat format,
                              const QString& fileName);
// The file of page `pageNumber` (1-based) of an image export to `fileName`.
QString ReportPageFileName(const QString& fileName, int pageNumber);

// The resolution of the image exports, dots per inch.
inline constexpr int ReportImageDpi = 96;
