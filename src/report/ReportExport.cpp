#include "ReportExport.h"

#include "ReportExportWriters.h"

#include <QFileInfo>

const ReportExportFormatInfo& ReportExportFormatDetails(ReportExportFormat format) {
    for (const ReportExportFormatInfo& info : ReportExportFormats)
        if (info.format == format)
            return info;
    return ReportExportFormats[0];
}

std::optional<ReportExportFormat> ReportExportFormatNamed(const QString& name) {
    const QString lower = name.toLower();
    for (const ReportExportFormatInfo& info : ReportExportFormats)
        if (lower == QLatin1String(info.name))
            return info.format;
    if (lower == QLatin1String("htm"))
        return ReportExportFormat::Html;
    if (lower == QLatin1String("jpeg"))
        return ReportExportFormat::Jpeg;
    if (lower == QLatin1String("tiff"))
        return ReportExportFormat::Tiff;
    return std::nullopt;
}

std::optional<ReportExportFormat> ReportExportFormatOfFile(const QString& fileName) {
    return ReportExportFormatNamed(QFileInfo(fileName).suffix());
}

ReportExportResult ExportReport(ReportValueSource& source, ReportExportFormat format,
                                const QString& fileName) {
    ReportComposerOptions options;
    options.rtfExport = format == ReportExportFormat::Rtf;
    ReportComposer composer(source, options);
    if (composer.pageCount() == 0)
        return {false, QString::fromLatin1(ReportSectionRequiredMessage), {}};
    switch (format) {
    case ReportExportFormat::Pdf:
        return WriteReportPdf(composer, fileName);
    case ReportExportFormat::Rtf:
        return WriteReportRtf(composer, fileName);
    case ReportExportFormat::Html:
        return WriteReportHtml(composer, fileName);
    case ReportExportFormat::Gif:
    case ReportExportFormat::Bmp:
    case ReportExportFormat::Jpeg:
    case ReportExportFormat::Tiff:
        return WriteReportImages(composer, format, fileName);
    }
    return {};
}
