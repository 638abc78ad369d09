/*
 * Turns a report value source into pages that can be painted, exported or queried. The constructor
 * reads the report choice and builds the page plan. composePage maps a page index to a template
 * page and a record, and selects that record in the source. It then builds one composed object per
 * template object, with its visibility, text, image or chart. Next it runs the layout script and
 * only then fits texts into their final boxes. paintPage and print scale the millimetre layout to
 * the device's dpi; pictureImage and the queries serve the other exports and tests. Each compose
 * or paint selects its page's record first, because the source answers for the selected record.
 */
#include "report/ReportComposer.h"

#include "charts/ResultChartRenderer.h"
#include "charts/ResultChartStyle.h"
#include "files/UserFile.h"
#include "report/ReportArtwork.h"
#include "report/ReportLayoutScript.h"
#include "report/ReportTextFields.h"

#include <QImageReader>
#include <QLocale>
#include <qcustomplot.h>
#include <utility>

namespace {

constexpr double MmPerInch = 25.4;
// Charts are laid out at this resolution whatever the output device; only LayoutPixelSize uses it.
constexpr double ScreenDpi = 96;
// Pen widths are in millimetres and become pixels only at paint time, so a line is equally thick
// on screen and printer.
constexpr double FrameLineWidthMm = 0.2;
constexpr double RuleLineWidthMm = 0.3;
const QColor TextBlue(0, 0, 255);
const QColor TextRed(255, 0, 0);

// Names match without regard to case, so "frame1" counts as FRAME1.
bool NameIs(const ReportTemplateObject& definition, const char* name) {
    return qstricmp(definition.name, name) == 0;
}

// The picture slot ENERGY_PICTUREk, or 0 for another object.
int EnergyPictureSlot(const ReportTemplateObject& definition) {
    // sizeof(Prefix) - 1 is the prefix length without its terminating nul.
    constexpr const char Prefix[] = "ENERGY_PICTURE";
    if (qstrnicmp(definition.name, Prefix, sizeof(Prefix) - 1) != 0)
        return 0;
    // The digits after the prefix give the slot: "Energy_Picture3" gives 3. A name with nothing or
    // non-digits after the prefix gives 0, as toInt does on failure.
    return QByteArray(definition.name + sizeof(Prefix) - 1).toInt();
}

QImage LoadLogo(const QString& fileName) {
    // The name comes from the settings: a pipe there would keep the report
    // waiting, a device would never end.
    if (fileName.isEmpty() || !InputFileProblem(fileName).isEmpty())
        return {};
    QImageReader reader(fileName);
    return reader.read(); // a null image when the file is missing or unreadable
}

} // namespace

// Example: 100 mm gives 100 / 25.4 * 96 = 377.95, rounded to 378 pixels.
QSize LayoutPixelSize(const QSizeF& millimetres) {
    return QSize(qRound(millimetres.width() / MmPerInch * ScreenDpi),
                 qRound(millimetres.height() / MmPerInch * ScreenDpi));
}

// m_plan is built from m_choice, which works only because m_choice is declared before m_plan in
// the class. The lambda lets the plan ask the source, record by record, whether a record has a
// static head.
ReportComposer::ReportComposer(ReportValueSource& source, ReportComposerOptions options)
    : m_source(source), m_options(std::move(options)), m_choice(source.reportChoice()),
      m_plan(m_choice, source.recordCount(),
             [&source](int record) { return source.recordHasStaticHead(record); }),
      m_recordCount(source.recordCount()) {
    // Copied into a vector so that a picture slot can index it directly.
    for (int box : m_choice.checkedCharts())
        m_checkedCharts.push_back(box);
    // Formatted once per report, in the current locale's short format.
    m_dateText = QLocale().toString(m_options.date, QLocale::ShortFormat);
    m_source.startReport();
}

// m_selectedRecord starts at -1, so the first call always reaches the source; later calls reach it
// only when the record changes.
void ReportComposer::selectRecord(int record) {
    if (record == m_selectedRecord)
        return;
    m_selectedRecord = record;
    m_source.selectRecord(record);
}

bool ReportComposer::isVisibleByRule(const ReportTemplateObject& definition) const {
    // A template hide overrides every rule below.
    if (definition.hiddenInTemplate)
        return false;
    if (NameIs(definition, "FRAME1"))
        return !m_options.rtfExport;
    if (NameIs(definition, "Shape2") || NameIs(definition, "TO_Field") ||
        NameIs(definition, "CUSTOMER_INFO_FIELD"))
        return m_source.showCustomerBlock();
    if (NameIs(definition, "MAIN_LOGO"))
        return m_source.showLogoOnReport();
    // Shown only when the report has exactly one record.
    if (NameIs(definition, "Utility_Label_Main"))
        return m_recordCount == 1;
    return true;
}

ComposedReportObject ReportComposer::composeObject(const ReportTemplateObject& definition,
                                                   int templatePage,
                                                   const ReportTextContext& context) {
    ComposedReportObject object;
    object.definition = &definition;
    // The rect stays in millimetres relative to the margins; paintObject adds ReportMarginMm.
    object.rect = QRectF(definition.x, definition.y, definition.width, definition.height);
    object.visible = isVisibleByRule(definition);
    switch (definition.kind) {
    case ReportObjectKind::Text:
        // Template text has its fields resolved against the page context. An object without
        // template text takes the source's memo text under its own name. Text is filled in even
        // for hidden objects, so queries can read it.
        object.text = definition.text != nullptr
                          ? ResolveReportText(QString::fromUtf8(definition.text), context)
                          : m_source.memoText(QLatin1String(definition.name));
        break;
    case ReportObjectKind::Picture:
        // A hidden picture loads no logo and looks up no chart.
        if (!object.visible)
            break;
        if (definition.picture == ReportPictureContent::CompanyLogo) {
            object.image = LoadLogo(m_source.logoFileName());
            // A logo that did not load hides its picture.
            object.visible = !object.image.isNull();
        } else if (definition.picture == ReportPictureContent::Chart) {
            // On the summary page every chart picture shows the payback chart.
            if (templatePage == SummaryPage) {
                object.chart = ReportChart::ProjectPayback;
            } else {
                // The k-th chart picture shows the k-th checked chart box;
                // a system with static head its System Curve after them.
                const int slot = EnergyPictureSlot(definition);
                const int checked = static_cast<int>(m_checkedCharts.size());
                // Example: checked boxes {4, 7} put chart 4 in slot 1 and chart 7 in slot 2. Slot
                // 3 shows the System Curve only when the record has a static head. Other slots get
                // no chart.
                if (slot >= 1 && slot <= checked)
                    object.chart = static_cast<ReportChart>(m_checkedCharts[slot - 1]);
                else if (slot == checked + 1 && m_source.recordHasStaticHead(m_selectedRecord))
                    object.chart = ReportChart::SystemCurve;
            }
            // A chart the source has no plot for hides its picture.
            object.visible = object.chart.has_value() && m_source.chart(*object.chart) != nullptr;
        }
        break;
    case ReportObjectKind::Line:
    case ReportObjectKind::Frame:
        break;
    }
    return object;
}

ComposedReportPage ReportComposer::composePage(int pageIndex) {
    // Runs before anything of the page is selected or built, so a cancel leaves the selected
    // record unchanged.
    if (m_options.progress && !m_options.progress(pageIndex, m_plan.pageCount()))
        throw ReportCancelled{};
    const ReportPageRef ref = m_plan.page(pageIndex);
    // Field texts, memos and charts are read from the selected record, so it must be selected
    // before any object is composed.
    selectRecord(ref.record);
    ComposedReportPage page;
    page.templatePage = ref.templatePage;
    page.record = ref.record;
    page.pageNumber = pageIndex + 1;
    page.pageCount = m_plan.pageCount();
    // The field lookup reads the source when a text is resolved, that is, for the record just
    // selected.
    const ReportTextContext context{
        [this](const QString& name) { return m_source.fieldText(name); }, m_dateText,
        page.pageNumber, page.pageCount};
    const auto definitions = ReportPageObjects(ref.templatePage);
    page.objects.reserve(definitions.size());
    for (const ReportTemplateObject& definition : definitions)
        page.objects.push_back(composeObject(definition, ref.templatePage, context));
    // The script may move, resize or hide objects, so fitting has to wait until it is done.
    ApplyReportLayoutScript(page);
    // Texts are fitted into their boxes once the boxes have their places.
    for (ComposedReportObject& object : page.objects)
        if (object.definition->kind == ReportObjectKind::Text && object.visible &&
            !object.text.trimmed().isEmpty())
            object.fitted =
                FitReportText(object.text, object.definition->fontPointSize,
                              (object.definition->style & Bold) != 0, object.rect.size());
    return page;
}

void ReportComposer::paintObject(QCPPainter& painter, const ComposedReportObject& object,
                                 double pixelsPerMm) {
    const ReportTemplateObject& definition = *object.definition;
    // Template millimetres are offset by the margin and scaled to device pixels. At 300 dpi, with
    // 11.81 px/mm, an object at 10 mm starts at (10 + ReportMarginMm) * 11.81.
    const QRectF rect((object.rect.left() + ReportMarginMm) * pixelsPerMm,
                      (object.rect.top() + ReportMarginMm) * pixelsPerMm,
                      object.rect.width() * pixelsPerMm, object.rect.height() * pixelsPerMm);
    switch (definition.kind) {
    case ReportObjectKind::Text:
        if (!object.fitted.lines.isEmpty())
            paintText(painter, object, rect, pixelsPerMm);
        return;
    case ReportObjectKind::Line:
        // A rule is drawn along the top edge of its rect only; its height is ignored.
        painter.setPen(QPen(Qt::black, RuleLineWidthMm * pixelsPerMm));
        painter.drawLine(rect.topLeft(), rect.topRight());
        return;
    case ReportObjectKind::Frame:
        painter.setPen(QPen(Qt::black, FrameLineWidthMm * pixelsPerMm));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        return;
    case ReportObjectKind::Picture:
        switch (definition.picture) {
        case ReportPictureContent::CompanyLogo: {
            // The logo keeps its proportions, at the top left of its area.
            QSizeF size = QSizeF(object.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(rect.topLeft(), size), object.image);
            return;
        }
        case ReportPictureContent::ProductLogo:
            PaintProductLogo(painter, rect);
            return;
        case ReportPictureContent::Co2Illustration:
            PaintCo2Illustration(painter, rect);
            return;
        case ReportPictureContent::Chart:
            if (QCustomPlot* plot = object.chart ? m_source.chart(*object.chart) : nullptr)
                PaintResultChart(*plot, painter, rect, LayoutPixelSize(object.rect.size()));
            return;
        case ReportPictureContent::None:
            return;
        }
    }
}

void ReportComposer::paintText(QCPPainter& painter, const ComposedReportObject& object,
                               const QRectF& rect, double pixelsPerMm) {
    const unsigned style = object.definition->style;
    // Drawn at the fitted point size, not the template's.
    QFont font = PrintFont(object.fitted.pointSize, (style & Bold) != 0);
    font.setUnderline((style & Underline) != 0);
    painter.setFont(font);
    // Blue wins when both Blue and Red are set.
    painter.setPen((style & Blue) ? TextBlue : (style & Red) ? TextRed : QColor(Qt::black));
    // AlignRight wins over AlignCenter.
    const Qt::Alignment horizontal = (style & AlignRight)    ? Qt::AlignRight
                                     : (style & AlignCenter) ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    const QFontMetricsF deviceMetrics(font, painter.device());
    // Lines are stepped by the fitted spacing, not by the device font's height.
    const double lineStep = object.fitted.lineSpacingMm * pixelsPerMm;
    QRectF line(rect.left(), rect.top(), rect.width(), lineStep);
    for (const QString& text : object.fitted.lines) {
        // The lines were fitted with the metrics of print; a device whose
        // hinting makes a line a little wider squeezes it rather than let it
        // out of its box.
        const double width = deviceMetrics.horizontalAdvance(text);
        if (width > line.width()) {
            // Squeezed, it fills the line whatever its alignment.
            painter.save();
            painter.translate(line.left(), 0);
            painter.scale(line.width() / width, 1);
            painter.drawText(QRectF(0, line.top(), width, line.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
            // Undoes the squeeze before the next line.
            painter.restore();
        } else {
            painter.drawText(line, horizontal | Qt::AlignTop | Qt::TextDontClip, text);
        }
        line.translate(0, lineStep);
    }
}

void ReportComposer::paintPage(QCPPainter& painter, const ComposedReportPage& page) {
    // A page may be painted after another page was composed, so its own record is selected again
    // for the chart lookup.
    selectRecord(page.record);
    // Example: 96 dpi gives 3.78 px/mm; a 1200 dpi printer gives 47.24.
    const double pixelsPerMm = painter.device()->logicalDpiX() / MmPerInch;
    // save and restore hand the caller's painter back with its state unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ComposedReportObject& object : page.objects)
        if (object.visible)
            paintObject(painter, object, pixelsPerMm);
    painter.restore();
}

bool ReportComposer::print(QPagedPaintDevice& device) {
    QCPPainter painter;
    if (!painter.begin(&device))
        return false;
    // Each page is composed, painted and dropped before the next one, so only one page is held.
    for (int index = 0; index < pageCount(); ++index) {
        // A new page is started only between pages, since the device begins with one.
        if (index > 0 && !device.newPage())
            return false;
        paintPage(painter, composePage(index));
    }
    return painter.end();
}

QImage ReportComposer::pictureImage(const ComposedReportObject& object, QSize size) {
    const ReportTemplateObject& definition = *object.definition;
    if (definition.picture == ReportPictureContent::Chart) {
        QCustomPlot* plot = object.chart ? m_source.chart(*object.chart) : nullptr;
        if (plot == nullptr)
            return {};
        // The image is drawn in one taken from m_chartImages by size and format. The QImage
        // returned shares it by Qt's implicit sharing.
        QImage& image = m_chartImages.take(size, QImage::Format_RGB32);
        PaintResultChartImage(*plot, image);
        return image;
    }
    if (definition.picture == ReportPictureContent::CompanyLogo)
        return object.image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Other pictures are painted on white at exactly `size`; None gives a plain white image.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (definition.picture == ReportPictureContent::ProductLogo)
        PaintProductLogo(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    else if (definition.picture == ReportPictureContent::Co2Illustration)
        PaintCo2Illustration(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QString ReportComposer::objectText(int pageIndex, const QString& name) {
    // The whole page is composed for each query. This reports progress and can throw
    // ReportCancelled, and it changes the selected record.
    const ComposedReportPage page = composePage(pageIndex);
    const ComposedReportObject* object = page.find(name);
    return object != nullptr ? object->text : QString();
}

bool ReportComposer::isObjectVisible(int pageIndex, const QString& name) {
    const ComposedReportPage page = composePage(pageIndex);
    // A missing object counts as hidden.
    const ComposedReportObject* object = page.find(name);
    return object != nullptr && object->visible;
}
