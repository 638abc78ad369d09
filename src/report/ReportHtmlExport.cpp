#include "charts/ResultChartStyle.h"
#include "files/ReportOutputFile.h"
#include "report/BackgroundTask.h"
#include "report/PngImageWriter.h"
#include "report/ReportExportWriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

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

// The style of a text as it is printed, at its fitted size.
QByteArray TextStyle(const ComposedReportObject& object) {
    const ReportTemplateObject& definition = *object.definition;
    QByteArray style = "font-size:" + QByteArray::number(object.fitted.pointSize) + "pt;";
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
    return text.toHtmlEscaped().toUtf8();
}

// The fitted lines of a text.
QByteArray HtmlLines(const QStringList& lines) {
    QByteArray html;
    for (qsizetype i = 0; i < lines.size(); ++i)
        html += (i > 0 ? "<br>" : "") + HtmlText(lines[i]);
    return html;
}

// The picture files of a page. They are encoded on other threads while the
// next page is composed, and written once it is: the encoding costs about as
// much as everything else of the export, and a second core takes it over.
class PagePictures {
public:
    void add(const QString& path, const QImage& image) {
        m_pictures.push_back({path, RunInBackground([image] { return PngImageBytes(image); })});
    }
    // False, with `error` set, when a picture could not be written.
    bool write(QStringList& written, QString& error) {
        for (Picture& picture : m_pictures) {
            ReportOutputFile file(picture.path);
            if (!WritePng(file, picture.png.get())) {
                error = file.error();
                return false;
            }
            written.append(picture.path);
        }
        m_pictures.clear();
        return true;
    }

private:
    static bool WritePng(ReportOutputFile& file, const QByteArray& png) {
        if (!file.open())
            return false;
        if (png.isEmpty())
            return file.fail(QStringLiteral("the PNG image could not be made"));
        file.write(png);
        return file.commit();
    }

    struct Picture {
        QString path;
        std::future<QByteArray> png;
    };
    std::vector<Picture> m_pictures;
};

// The pages, each page's pictures written while the next is composed (the
// last page's are left in `pending`). False, with the result's error set,
// when a picture could not be written.
bool WritePages(ReportComposer& composer, const QFileInfo& info, QIODevice& file,
                PagePictures& pending, ReportExportResult& result) {
    for (int index = 0; index < composer.pageCount(); ++index) {
        const ComposedReportPage page = composer.composePage(index);
        PagePictures pictures;
        file.write("<div class=\"page\" id=\"page" + QByteArray::number(index + 1) + "\">\n");
        for (const ComposedReportObject& object : page.objects) {
            if (!object.visible)
                continue;
            const ReportTemplateObject& definition = *object.definition;
            switch (definition.kind) {
            case ReportObjectKind::Text:
                if (!object.fitted.lines.isEmpty())
                    file.write("<div style=\"" + Box(object.rect) + TextStyle(object) + "\">" +
                               HtmlLines(object.fitted.lines) + "</div>\n");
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
                pictures.add(info.dir().filePath(pictureName), image);
                // A relative URL: "#", "?", "%" and blanks of the project's
                // name would otherwise cut or change the link.
                file.write("<img src=\"" + QUrl::toPercentEncoding(pictureName) +
                           "\" alt=\"\" style=\"" + Box(object.rect) + "object-fit:contain;\">\n");
                break;
            }
            }
        }
        file.write("</div>\n");
        if (!pending.write(result.files, result.error))
            return false;
        pending = std::move(pictures);
    }
    return true;
}

// The page and its pictures; on failure `files` holds the pictures written.
ReportExportResult WritePageAndPictures(ReportComposer& composer, const QString& fileName) {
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
               ".page div{white-space:nowrap;overflow:hidden;}\n"
               ".rule{border-top:1px solid #000;}\n"
               ".frame{border:1px solid #000;}\n"
               "</style>\n</head>\n<body>\n");
    PagePictures pending;
    try {
        if (!WritePages(composer, info, file, pending, result))
            return result;
    } catch (const ReportCancelled&) {
        // The pictures of a cancelled export belong to no page.
        for (const QString& written : result.files)
            QFile::remove(written);
        throw;
    }
    if (!pending.write(result.files, result.error))
        return result;
    file.write("</body>\n</html>\n");
    if (!output.commit())
        return {false, output.error(), result.files};
    result.ok = true;
    result.files.prepend(fileName);
    return result;
}

} // namespace

ReportExportResult WriteReportHtml(ReportComposer& composer, const QString& fileName) {
    ReportExportResult result = WritePageAndPictures(composer, fileName);
    // Pictures without their page are no report: those this export wrote go
    // again (pictures of an earlier export that it did not write stay).
    if (!result.ok) {
        for (const QString& written : std::as_const(result.files))
            QFile::remove(written);
        result.files.clear();
    }
    return result;
}
