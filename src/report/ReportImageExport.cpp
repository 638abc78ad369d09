/*
 * Renders report pages to images and writes them. TIFF puts every page into one multi-page file,
 * while GIF, BMP and JPEG write one file per page, named by ReportPageFileName with a 1-based page
 * number. A single ReportPageRaster is reused for all pages, so each page must be written before
 * the next one is painted over it. Every file goes through ReportOutputFile, so it takes its name
 * only on commit. When a per-page export is cancelled, the files already written are removed and
 * the cancellation is passed on.
 */
#include "files/ReportOutputFile.h"
#include "report/GifImageWriter.h"
#include "report/ReportExportWriters.h"
#include "report/TiffPageWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <qcustomplot.h>

namespace {

// Turns dots per inch into the dots per metre that QImage stores; for example, 300 dpi gives about
// 11811.
constexpr double MetresPerInch = 0.0254;
constexpr int JpegQuality = 90;

// One page image in one file of its own.
bool WritePageFile(const QImage& image, ReportExportFormat format, ReportOutputFile& file) {
    if (!file.open())
        return false;
    if (format == ReportExportFormat::Gif) {
        QString reason;
        if (!WriteGifImage(image, file.device(), reason))
            return file.fail(reason);
    } else {
        // Any format other than GIF or BMP is written as JPEG; TIFF never gets here because
        // WriteReportImages sends it to WriteTiff first.
        QImageWriter writer(&file.device(), format == ReportExportFormat::Bmp ? "bmp" : "jpeg");
        if (format == ReportExportFormat::Jpeg)
            writer.setQuality(JpegQuality);
        if (!writer.write(image))
            return file.fail(writer.errorString());
    }
    // Nothing replaces the target name until this commit succeeds.
    return file.commit();
}

ReportExportResult WriteTiff(ReportComposer& composer, const QString& fileName) {
    ReportOutputFile file(fileName);
    if (!file.open())
        return {false, file.error(), {}};
    TiffPageWriter tiff(file.device());
    ReportPageRaster raster(ReportImageDpi);
    // A failed page stops the loop, and the close and commit below report the failure.
    for (int index = 0; index < composer.pageCount(); ++index)
        if (!tiff.addPage(raster.paint(composer, composer.composePage(index)), ReportImageDpi))
            break; // the device keeps the error; committing reports it
    // A failed close gives up the file, so no partial TIFF is left under the name.
    if (!tiff.close()) {
        file.fail(QStringLiteral("the pages could not be written"));
        return {false, file.error(), {}};
    }
    if (!file.commit())
        return {false, file.error(), {}};
    return {true, {}, {fileName}};
}

} // namespace

// The page size is converted from millimetres to pixels at dpi; for example, 215.9 mm at 100 dpi
// gives 850 pixels.
ReportPageRaster::ReportPageRaster(int dpi)
    : m_image(qRound(ReportPageWidthMm / 25.4 * dpi), qRound(ReportPageHeightMm / 25.4 * dpi),
              QImage::Format_RGB32) {
    // Fonts are sized in points: the image must know its resolution.
    m_image.setDotsPerMeterX(qRound(dpi / MetresPerInch));
    m_image.setDotsPerMeterY(qRound(dpi / MetresPerInch));
}

const QImage& ReportPageRaster::paint(ReportComposer& composer, const ComposedReportPage& page) {
    // The image is filled white each time because the same buffer holds the previous page.
    m_image.fill(Qt::white);
    QCPPainter painter(&m_image);
    composer.paintPage(painter, page);
    // The reference stays valid only until the next paint call overwrites the image.
    return m_image;
}

ReportExportResult WriteReportImages(ReportComposer& composer, ReportExportFormat format,
                                     const QString& fileName) {
    if (format == ReportExportFormat::Tiff)
        return WriteTiff(composer, fileName);
    ReportExportResult result;
    ReportPageRaster raster(ReportImageDpi);
    try {
        for (int index = 0; index < composer.pageCount(); ++index) {
            const QImage& image = raster.paint(composer, composer.composePage(index));
            ReportOutputFile file(ReportPageFileName(fileName, index + 1));
            // On a failure, the earlier pages stay on disk and are listed in result.files, while
            // result.ok stays false.
            if (!WritePageFile(image, format, file)) {
                result.error = file.error();
                return result;
            }
            result.files.append(file.fileName());
        }
    } catch (const ReportCancelled&) {
        // The pages of a cancelled export are no report.
        for (const QString& written : result.files)
            QFile::remove(written);
        // The exception is rethrown so the caller still sees the cancellation.
        throw;
    }
    result.ok = true;
    return result;
}
