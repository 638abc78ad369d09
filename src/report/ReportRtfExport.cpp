#include "PngImageWriter.h"
#include "ReportExportWriters.h"
#include "ReportOutputFile.h"

#include <algorithm>

// The RTF export lays each page out as table rows: objects whose tops are
// close together share a row, each in a cell at its place across the page,
// and every row is as tall as the distance to the next one, so the page keeps
// its look in a word processor while its texts stay editable.

namespace {

constexpr double TwipsPerMm = 1440 / 25.4;
constexpr double SameRowMm = 1.5; // tops this close share a row
constexpr double PrintableWidthMm = ReportPageWidthMm - 2 * ReportMarginMm;

int Twips(double mm) {
    return qRound(mm * TwipsPerMm);
}

QByteArray EscapeRtf(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += '\\';
            out += static_cast<char>(code);
        } else if (c == QLatin1Char('\n')) {
            out += "\\line ";
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else {
            out += "\\u" + QByteArray::number(static_cast<short>(code)) + '?';
        }
    }
    return out;
}

QByteArray TextFormat(const ReportTemplateObject& definition) {
    QByteArray format = "\\f0\\fs" + QByteArray::number(qRound(definition.fontPointSize * 2));
    if (definition.style & Bold)
        format += "\\b";
    if (definition.style & Underline)
        format += "\\ul";
    format += (definition.style & Blue) ? "\\cf2" : (definition.style & Red) ? "\\cf3" : "\\cf1";
    format += (definition.style & AlignRight)    ? "\\qr"
              : (definition.style & AlignCenter) ? "\\qc"
                                                 : "\\ql";
    return format + ' ';
}

QByteArray PngPicture(const QImage& image, const QSizeF& sizeMm) {
    const QByteArray png = PngImageBytes(image);
    return "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
           QByteArray::number(image.height()) + "\\picwgoal" +
           QByteArray::number(Twips(sizeMm.width())) + "\\pichgoal" +
           QByteArray::number(Twips(sizeMm.height())) + "\n" + png.toHex() + "}";
}

// The objects of a page that the RTF shows: texts and pictures, in rows.
std::vector<std::vector<const ComposedReportObject*>> PageRows(const ComposedReportPage& page) {
    std::vector<const ComposedReportObject*> shown;
    for (const ComposedReportObject& object : page.objects)
        if (object.visible &&
            ((object.definition->kind == ReportObjectKind::Text && !object.text.isEmpty()) ||
             object.definition->kind == ReportObjectKind::Picture))
            shown.push_back(&object);
    std::stable_sort(shown.begin(), shown.end(),
                     [](auto* a, auto* b) { return a->rect.top() < b->rect.top() - 1e-9; });
    std::vector<std::vector<const ComposedReportObject*>> rows;
    for (const ComposedReportObject* object : shown) {
        if (rows.empty() || object->rect.top() - rows.back().front()->rect.top() > SameRowMm)
            rows.emplace_back();
        rows.back().push_back(object);
    }
    // Within a row, left to right; an object that overlaps the one before it
    // starts a row of its own.
    std::vector<std::vector<const ComposedReportObject*>> laidOut;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](auto* a, auto* b) { return a->rect.left() < b->rect.left(); });
        std::vector<const ComposedReportObject*> current, overflow;
        for (const ComposedReportObject* object : row) {
            if (!current.empty() && object->rect.left() < current.back()->rect.right() - 0.01)
                overflow.push_back(object);
            else
                current.push_back(object);
        }
        laidOut.push_back(current);
        if (!overflow.empty())
            laidOut.push_back(overflow);
    }
    return laidOut;
}

QByteArray RowRtf(ReportComposer& composer, const std::vector<const ComposedReportObject*>& row,
                  double heightMm) {
    QByteArray cells = "\\trowd\\trgaph0\\trleft0\\trrh" + QByteArray::number(Twips(heightMm));
    QByteArray contents;
    double edge = 0;
    for (const ComposedReportObject* object : row) {
        if (object->rect.left() > edge + 0.01) { // an empty cell up to the object
            cells += "\\cellx" + QByteArray::number(Twips(object->rect.left()));
            contents += "\\pard\\intbl\\cell ";
        }
        edge = std::min(object->rect.right(), PrintableWidthMm);
        cells += "\\cellx" + QByteArray::number(Twips(std::max(edge, object->rect.left() + 1)));
        contents += "\\pard\\intbl\\plain ";
        if (object->definition->kind == ReportObjectKind::Picture) {
            const QImage image =
                composer.pictureImage(*object, LayoutPixelSize(object->rect.size()));
            if (!image.isNull())
                contents += PngPicture(image, object->rect.size());
        } else {
            contents += TextFormat(*object->definition) + EscapeRtf(object->text);
        }
        contents += "\\cell\n";
    }
    return cells + '\n' + contents + "\\row\n";
}

} // namespace

ReportExportResult WriteReportRtf(ReportComposer& composer, const QString& fileName) {
    ReportOutputFile output(fileName);
    if (!output.open())
        return {false, output.error(), {}};
    QIODevice& file = output.device();
    const QByteArray margin = QByteArray::number(Twips(ReportMarginMm));
    file.write(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\n"
        "\\paperw" +
        QByteArray::number(Twips(ReportPageWidthMm)) + "\\paperh" +
        QByteArray::number(Twips(ReportPageHeightMm)) + "\\margl" + margin + "\\margr" + margin +
        "\\margt" + margin + "\\margb" + margin + "\n");
    for (int index = 0; index < composer.pageCount(); ++index) {
        const ComposedReportPage page = composer.composePage(index);
        const auto rows = PageRows(page);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const double top = rows[r].front()->rect.top();
            double height = 0;
            for (const ComposedReportObject* object : rows[r])
                height = std::max(height, object->rect.height());
            // Up to the next row, so the page keeps its vertical layout.
            if (r + 1 < rows.size())
                height = std::max(height, rows[r + 1].front()->rect.top() - top);
            file.write(RowRtf(composer, rows[r], height));
        }
        if (index + 1 < composer.pageCount())
            file.write("\\pard\\page\n");
    }
    file.write("}\n");
    if (!output.commit())
        return {false, output.error(), {}};
    return {true, {}, {fileName}};
}
