#include "PngImageWriter.h"
#include "ReportExportWriters.h"
#include "ReportOutputFile.h"
#include "ResultChartStyle.h"

#include <QDir>
#include <QFileInfo>

// The HTML export keeps the printed layout: every page is a block of fixed
// width in which each object sits at its place. Pictures are PNG files beside
// the HTML file, named after it, the page and the object.

namespace {

constexpr double PixelsPerMm = 96 / 25.4;

QByteArray Px(double mm) {
    return QByteArray::number(mm * PixelsPerMm, 'f', 1) + "px";
}

QByteArray Box(const QRectF& rect) {
    return "left:" + Px(rect.left()) + ";top:" + Px(rect.top()) + ";width:" + Px(rect.width()) +
           ";height:" + Px(rect.height()) + ";";
}

QByteArray TextStyle(const ReportTemplateObject& definition) {
    QByteArray style = "font-size:" + QByteArray::number(definition.fontPointSize) + "pt;";
    if (definition.style & Bold)
        style += "font-weight:bold;";
    if (definition.style & Underline)
        style += "text-decoration:underline;";
    if (definition.style & Blue)
        style += "color:#0000ff;";
    else if (definition.style & Red)
        style += "color:#ff0000;";
    if (definition.style & AlignRight)
        style += "text-align:right;";
    else if (definition.style & AlignCenter)
        style += "text-align:center;";
    return style;
}

QByteArray HtmlText(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")).toUtf8();
}

bool WritePicture(const QImage& image, ReportOutputFile& picture) {
    if (!picture.open())
        return false;
    if (!WritePngImage(image, picture.device()))
        return picture.fail(QStringLiteral("the PNG image could not be made"));
    return picture.commit();
}

} // namespace

ReportExportResult WriteReportHtml(ReportComposer& composer, const QString& fileName) {
    ReportExportResult result;
    ReportOutputFile output(fileName);
    if (!output.open())
        return {false, output.error(), {}};
    QIODevice& file = output.device();
    const QFileInfo info(fileName);
    const QByteArray pageWidth = Px(ReportPageWidthMm - 2 * ReportMarginMm);
    const QByteArray pageHeight = Px(ReportPageHeightMm - 2 * ReportMarginMm);
    file.write("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
               HtmlText(info.completeBaseName()) +
               "</title>\n<style>\n"
               "body{margin:0;}\n"
               ".page{position:relative;width:" +
               pageWidth + ";height:" + pageHeight + ";margin:" + Px(ReportMarginMm) +
               ";page-break-after:always;font-family:'" + PrintFontFamily().toUtf8() +
               "',Arial,sans-serif;font-size:8pt;}\n"
               ".page div,.page img{position:absolute;box-sizing:border-box;}\n"
               ".rule{border-top:1px solid #000;}\n"
               ".frame{border:1px solid #000;}\n"
               "</style>\n</head>\n<body>\n");
    for (int index = 0; index < composer.pageCount(); ++index) {
        const ComposedReportPage page = composer.composePage(index);
        file.write("<div class=\"page\" id=\"page" + QByteArray::number(index + 1) + "\">\n");
        for (const ComposedReportObject& object : page.objects) {
            if (!object.visible)
                continue;
            const ReportTemplateObject& definition = *object.definition;
            switch (definition.kind) {
            case ReportObjectKind::Text:
                if (!object.text.isEmpty())
                    file.write("<div style=\"" + Box(object.rect) + TextStyle(definition) + "\">" +
                               HtmlText(object.text) + "</div>\n");
                break;
            case ReportObjectKind::Line:
                file.write("<div class=\"rule\" style=\"" + Box(object.rect) + "\"></div>\n");
                break;
            case ReportObjectKind::Frame:
                file.write("<div class=\"frame\" style=\"" + Box(object.rect) + "\"></div>\n");
                break;
            case ReportObjectKind::Picture: {
                const QImage image =
                    composer.pictureImage(object, LayoutPixelSize(object.rect.size()));
                if (image.isNull())
                    break;
                const QString pictureName = info.completeBaseName() + QLatin1Char('.') +
                                            QString::number(index + 1) + QLatin1Char('.') +
                                            QLatin1String(definition.name) + QStringLiteral(".png");
                ReportOutputFile picture(info.dir().filePath(pictureName));
                if (!WritePicture(image, picture))
                    return {false, picture.error(), result.files};
                result.files.append(picture.fileName());
                file.write("<img src=\"" + HtmlText(pictureName) + "\" alt=\"\" style=\"" +
                           Box(object.rect) + "object-fit:contain;\">\n");
                break;
            }
            }
        }
        file.write("</div>\n");
    }
    file.write("</body>\n</html>\n");
    if (!output.commit())
        return {false, output.error(), result.files};
    result.ok = true;
    result.files.prepend(fileName);
    return result;
}
