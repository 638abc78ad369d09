/*
 * Maps format names and file extensions to export formats, names the per-page files of image
 * exports and sends an export to its format's writer. ExportReport builds one composer with
 * options for the format and refuses a report with no pages. A cancel thrown while pages are
 * composed becomes a cancelled result.
 */
#include "report/ReportExport.h"

#include "report/ReportExportWriters.h"

#include <QDir>
#include <QFileInfo>

const ReportExportFormatInfo& ReportExportFormatDetails(ReportExportFormat format) {
    for (const ReportExportFormatInfo& info : ReportExportFormats)
        if (info.format == format)
            return info;
    // A format without a table entry falls back to the first entry, PDF.
    return ReportExportFormats[0];
}

std::optional<ReportExportFormat> ReportExportFormatNamed(const QString& name) {
    // Table names are lower case, so one lowering serves every comparison: "JPEG" becomes "jpeg"
    // and is matched by its alias.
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
    // Only the text after the last dot counts: "report.v2.PDF" gives Pdf. A name without an
    // extension gives an empty name and no format.
    return ReportExportFormatNamed(QFileInfo(fileName).suffix());
}

namespace {

// TIFF is absent: it writes all pages into one file.
bool IsOneFilePerPage(ReportExportFormat format) {
    return format == ReportExportFormat::Gif || format == ReportExportFormat::Bmp ||
           format == ReportExportFormat::Jpeg;
}

ReportExportResult WriteReport(ReportComposer& composer, ReportExportFormat format,
                               const QString& fileName) {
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
    // Reached only for a value outside the enumerators: a default result, ok false.
    return {};
}

} // namespace

// Page 1 keeps the plain name. Example: "/out/a.b.jpg", page 3, gives "/out/a.b.3.jpg", because
// completeBaseName keeps every dot but the last.
QString ReportPageFileName(const QString& fileName, int pageNumber) {
    if (pageNumber == 1)
        return fileName;
    const QFileInfo info(fileName);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') +
                               QString::number(pageNumber) + QLatin1Char('.') + info.suffix());
}

QStringList ReportExportFiles(ReportValueSource& source, ReportExportFormat format,
                              const QString& fileName) {
    if (!IsOneFilePerPage(format))
        return {fileName};
    // A composer without progress is built only to count the pages; its constructor still starts a
    // report on the source.
    const int pages = ReportComposer(source).pageCount();
    QStringList files;
    for (int page = 1; page <= pages; ++page)
        files.append(ReportPageFileName(fileName, page));
    return files;
}

ReportExportResult ExportReport(ReportValueSource& source, ReportExportFormat format,
                                const QString& fileName, const ReportPageProgress& progress) {
    ReportComposerOptions options;
    // RTF output leaves out FRAME1.
    options.rtfExport = format == ReportExportFormat::Rtf;
    options.progress = progress;
    ReportComposer composer(source, options);
    // A plan without pages fails before any writer opens a file.
    if (composer.pageCount() == 0)
        return {false, QString::fromLatin1(ReportSectionRequiredMessage), {}};
    try {
        return WriteReport(composer, format, fileName);
    } catch (const ReportCancelled&) {
        // The file being written is gone with its writer (and the image
        // writer has removed the pages it finished).
        ReportExportResult result;
        result.cancelled = true;
        result.error = QStringLiteral("The export was cancelled.");
        return result;
    }
}
