#include "GifImageWriter.h"
#include "ReportExportWriters.h"
#include "TiffPageWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace {

constexpr double MetresPerInch = 0.0254;
constexpr int JpegQuality = 90;

// Page 1 is the file named; page n the same name with ".n" before the extension.
QString PageFileName(const QString& fileName, int pageNumber) {
    if (pageNumber == 1)
        return fileName;
    const QFileInfo info(fileName);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') +
                               QString::number(pageNumber) + QLatin1Char('.') + info.suffix());
}

bool WriteQtImage(const QImage& image, const QString& fileName, const char* format,
                  QString& error) {
    QImageWriter writer(fileName, format);
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(JpegQuality);
    if (writer.write(image))
        return true;
    error =
        QStringLiteral("The file %1 could not be written: %2").arg(fileName, writer.errorString());
    return false;
}

} // namespace

QImage ReportPageImage(ReportComposer& composer, const ComposedReportPage& page, int dpi) {
    const QSize size(qRound(ReportPageWidthMm / 25.4 * dpi),
                     qRound(ReportPageHeightMm / 25.4 * dpi));
    QImage image(size, QImage::Format_RGB32);
    // Fonts are sized in points: the image must know its resolution.
    image.setDotsPerMeterX(qRound(dpi / MetresPerInch));
    image.setDotsPerMeterY(qRound(dpi / MetresPerInch));
    image.fill(Qt::white);
    QCPPainter painter(&image);
    composer.paintPage(painter, page);
    return image;
}

ReportExportResult WriteReportImages(ReportComposer& composer, ReportExportFormat format,
                                     const QString& fileName) {
    ReportExportResult result;
    if (format == ReportExportFormat::Tiff) {
        TiffPageWriter tiff(fileName);
        if (!tiff.isOpen())
            return {false, QStringLiteral("The file %1 could not be created.").arg(fileName), {}};
        for (int index = 0; index < composer.pageCount(); ++index)
            if (!tiff.addPage(
                    ReportPageImage(composer, composer.composePage(index), ReportImageDpi),
                    ReportImageDpi))
                return {
                    false, QStringLiteral("The file %1 could not be written.").arg(fileName), {}};
        if (!tiff.close())
            return {false, QStringLiteral("The file %1 could not be completed.").arg(fileName), {}};
        return {true, {}, {fileName}};
    }

    for (int index = 0; index < composer.pageCount(); ++index) {
        const QImage image = ReportPageImage(composer, composer.composePage(index), ReportImageDpi);
        const QString pageFile = PageFileName(fileName, index + 1);
        const bool written = format == ReportExportFormat::Gif
                                 ? WriteGifImage(image, pageFile, result.error)
                             : format == ReportExportFormat::Bmp
                                 ? WriteQtImage(image, pageFile, "bmp", result.error)
                                 : WriteQtImage(image, pageFile, "jpeg", result.error);
        if (!written)
            return result;
        result.files.append(pageFile);
    }
    result.ok = true;
    return result;
}
