#include "files/ReportOutputFile.h"
#include "report/BackgroundTask.h"
#include "report/PngImageWriter.h"
#include "report/ReportExportWriters.h"

#include <algorithm>
#include <optional>

// The RTF export lays each page out as table rows: objects whose tops are
// close together share a row, each in a cell at its place across the page,
// and every row is as tall as the distance to the next one, so the page keeps
// its look in a word processor while its texts stay editable. Frames and
// rules are shapes placed from the margins, behind the text; the rows start
// below a first paragraph that holds them and is as tall as the room above
// the first row.

namespace {

constexpr double TwipsPerMm = 1440 / 25.4;
constexpr double EmuPerMm = 36000; // shape line widths
constexpr double SameRowMm = 1.5;  // tops this close share a row
constexpr double PrintableWidthMm = ReportPageWidthMm - 2 * ReportMarginMm;
constexpr double FrameLineWidthMm = 0.2;
constexpr double RuleLineWidthMm = 0.3;
// The RTF shape types of a rectangle and a straight line.
constexpr int RectangleShape = 1;
constexpr int LineShape = 20;

int Twips(double mm) {
    return qRound(mm * TwipsPerMm);
}

QByteArray Number(double value) {
    return QByteArray::number(qRound(value));
}

QByteArray EscapeRtf(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else {
            out += "\\u" + QByteArray::number(static_cast<short>(code)) + '?';
        }
    }
    return out;
}

// A text as it is printed: its fitted lines at their fitted size.
QByteArray TextRtf(const ComposedReportObject& object) {
    const unsigned style = object.definition->style;
    QByteArray rtf = "\\f0\\fs" + Number(object.fitted.pointSize * 2);
    if (style & Bold)
        rtf += "\\b";
    if (style & Underline)
        rtf += "\\ul";
    rtf += (style & Blue) ? "\\cf2" : (style & Red) ? "\\cf3" : "\\cf1";
    rtf += (style & AlignRight) ? "\\qr " : (style & AlignCenter) ? "\\qc " : "\\ql ";
    for (qsizetype i = 0; i < object.fitted.lines.size(); ++i)
        rtf += (i > 0 ? "\\line " : "") + EscapeRtf(object.fitted.lines[i]);
    return rtf;
}

QByteArray PngPictureRtf(const QImage& image, const QSizeF& sizeMm) {
    return "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
           QByteArray::number(image.height()) + "\\picwgoal" +
           QByteArray::number(Twips(sizeMm.width())) + "\\pichgoal" +
           QByteArray::number(Twips(sizeMm.height())) + "\n" + PngImageBytes(image).toHex() + "}";
}

// A frame or a rule: a shape at its place from the margins, behind the text.
QByteArray ShapeRtf(const ComposedReportObject& object, int id) {
    const bool frame = object.definition->kind == ReportObjectKind::Frame;
    const QRectF& r = object.rect;
    auto property = [](const char* name, const QByteArray& value) {
        return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
    };
    return "{\\shp{\\*\\shpinst\\shpleft" + QByteArray::number(Twips(r.left())) + "\\shptop" +
           QByteArray::number(Twips(r.top())) + "\\shpright" +
           QByteArray::number(Twips(r.right())) + "\\shpbottom" +
           QByteArray::number(Twips(frame ? r.bottom() : r.top())) +
           "\\shpfhdr0\\shpbxmargin\\shpbxignore\\shpbymargin\\shpbyignore\\shpwr3\\shpwrk0"
           "\\shpfblwtxt1\\shpz" +
           QByteArray::number(id) + "\\shplid" + QByteArray::number(1024 + id) +
           property("shapeType", QByteArray::number(frame ? RectangleShape : LineShape)) +
           property("fFilled", "0") +
           property("lineWidth", Number((frame ? FrameLineWidthMm : RuleLineWidthMm) * EmuPerMm)) +
           property("posrelh", "0") + property("posrelv", "0") + property("fLayoutInCell", "0") +
           property("fBehindDocument", "1") + "}}\n";
}

// The objects of a page that the rows show: texts and pictures, in rows.
std::vector<std::vector<const ComposedReportObject*>> PageRows(const ComposedReportPage& page) {
    std::vector<const ComposedReportObject*> shown;
    for (const ComposedReportObject& object : page.objects)
        if (object.visible && ((object.definition->kind == ReportObjectKind::Text &&
                                !object.fitted.lines.isEmpty()) ||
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

// The RTF of one page. Its pictures are encoded on other threads while the
// rest of the page, and the next page, are composed: the encoding costs
// about as much as everything else of the export, and a second core takes
// it over. Only two pages are ever in hand, so memory stays flat.
class RtfPage {
public:
    void append(const QByteArray& text) {
        if (m_parts.empty() || m_parts.back().picture.valid())
            m_parts.emplace_back();
        m_parts.back().text += text;
    }
    void appendPicture(const QImage& image, const QSizeF& sizeMm) {
        m_parts.emplace_back();
        m_parts.back().picture =
            RunInBackground([image, sizeMm] { return PngPictureRtf(image, sizeMm); });
    }
    // Waits for the pictures.
    void writeTo(QIODevice& device) {
        for (Part& part : m_parts)
            device.write(part.picture.valid() ? part.picture.get() : part.text);
    }

private:
    struct Part {
        QByteArray text;
        std::future<QByteArray> picture;
    };
    std::vector<Part> m_parts;
};

void AppendRow(RtfPage& rtf, ReportComposer& composer,
               const std::vector<const ComposedReportObject*>& row, double heightMm) {
    // Each object's cell, after an empty cell where it starts right of the last one's end.
    struct Cell {
        const ComposedReportObject* object; // null for an empty cell
        double right;
    };
    std::vector<Cell> cells;
    double edge = 0;
    for (const ComposedReportObject* object : row) {
        if (object->rect.left() > edge + 0.01)
            cells.push_back({nullptr, object->rect.left()});
        edge = std::min(object->rect.right(), PrintableWidthMm);
        cells.push_back({object, std::max(edge, object->rect.left() + 1)});
    }
    // No padding in the cells: the texts were fitted to the objects' widths.
    QByteArray definition =
        "\\trowd\\trgaph0\\trleft0\\trpaddl0\\trpaddr0\\trpaddfl3\\trpaddfr3\\trrh" +
        QByteArray::number(Twips(heightMm));
    for (const Cell& cell : cells)
        definition += "\\cellx" + QByteArray::number(Twips(cell.right));
    rtf.append(definition + '\n');
    for (const Cell& cell : cells) {
        rtf.append("\\pard\\intbl\\plain ");
        if (cell.object != nullptr && cell.object->definition->kind == ReportObjectKind::Text) {
            rtf.append(TextRtf(*cell.object));
        } else if (cell.object != nullptr) {
            const QImage image =
                composer.pictureImage(*cell.object, LayoutPixelSize(cell.object->rect.size()));
            if (!image.isNull())
                rtf.appendPicture(image, cell.object->rect.size());
        }
        rtf.append("\\cell\n");
    }
    rtf.append("\\row\n");
}

RtfPage PageRtf(ReportComposer& composer, const ComposedReportPage& page, bool last) {
    RtfPage rtf;
    const auto rows = PageRows(page);
    // The shapes, in a paragraph as tall as the room above the first row.
    const double firstTop = rows.empty() ? 0 : rows.front().front()->rect.top();
    QByteArray shapes =
        "\\pard\\plain\\sl-" + QByteArray::number(std::max(1, Twips(firstTop))) + "\\slmult0\\fs2 ";
    int id = 0;
    for (const ComposedReportObject& object : page.objects)
        if (object.visible && (object.definition->kind == ReportObjectKind::Frame ||
                               object.definition->kind == ReportObjectKind::Line))
            shapes += ShapeRtf(object, ++id);
    rtf.append(shapes + "\\par\n");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double top = rows[r].front()->rect.top();
        double height = 0;
        for (const ComposedReportObject* object : rows[r])
            height = std::max(height, object->rect.height());
        // Up to the next row, so the page keeps its vertical layout.
        if (r + 1 < rows.size())
            height = std::max(height, rows[r + 1].front()->rect.top() - top);
        AppendRow(rtf, composer, rows[r], height);
    }
    if (!last)
        rtf.append("\\pard\\page\n");
    return rtf;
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
    // Each page is written once the next one is composed, its pictures encoded meanwhile.
    std::optional<RtfPage> pending;
    for (int index = 0; index < composer.pageCount(); ++index) {
        RtfPage page =
            PageRtf(composer, composer.composePage(index), index + 1 == composer.pageCount());
        if (pending)
            pending->writeTo(file);
        pending = std::move(page);
    }
    if (pending)
        pending->writeTo(file);
    file.write("}\n");
    if (!output.commit())
        return {false, output.error(), {}};
    return {true, {}, {fileName}};
}
