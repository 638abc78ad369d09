/*
 * Lays the report's pages in one column on a scroll area and paints only the sheets that meet the
 * repaint rectangle, asking for each page image at the dpi of the present zoom and screen.
 * pageSize, pageTop and updateScrollBars all use the same sums of sheet height and PageGap, so a
 * change to one must be made to the others. m_images is kept in order of last use: pageImage moves
 * a hit to the back, and paintEvent trims from the front after each paint. A failed image sets
 * m_failed, and nothing is painted after that.
 */
#include "editor_window/ReportPageView.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// Pixels per inch at zoom 1; with MmPerInch it turns paper millimetres into pixels, so a 210 mm
// wide page is 210 / 25.4 * 96 ≈ 794 px wide.
constexpr double ScreenDpi = 96;
constexpr double MmPerInch = 25.4;
constexpr double PageGap = 12; // around and between the pages
constexpr double MinZoom = 0.25;
constexpr double MaxZoom = 4;

} // namespace

ReportPageView::ReportPageView(const ReportPreviewPages& pages, QWidget* parent)
    : QAbstractScrollArea(parent), m_pages(pages) {
    setObjectName(QStringLiteral("ReportPages"));
    setAccessibleName(QStringLiteral("Report pages"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    updateScrollBars();
}

QSizeF ReportPageView::pageSize() const {
    // Scaling the QSizeF scales both sides; at zoom 2 the 794 px page becomes about 1587 px wide.
    return m_pages.pageSizeMm / MmPerInch * ScreenDpi * m_zoom;
}

double ReportPageView::pageTop(int index) const {
    // Each sheet has one gap above it: with sheets 1122.5 px high, page 2 starts at 12 + 2 *
    // 1134.5 = 2281.
    return PageGap + index * (pageSize().height() + PageGap);
}

int ReportPageView::currentPage() const {
    if (m_pages.pageCount == 0)
        return 0;
    // The page whose sheet reaches furthest into the top of the view.
    const double stride = pageSize().height() + PageGap;
    // Adding half a stride picks the sheet whose top is nearest the scroll value: with a stride of
    // 1134.5, a value of 600 gives (600 + 567.25) / 1134.5 ≈ 1.03, so page 1.
    const int page = static_cast<int>((verticalScrollBar()->value() + stride / 2) / stride);
    return std::clamp(page, 0, m_pages.pageCount - 1);
}

void ReportPageView::showPage(int index) {
    // With no pages the upper bound stays 0, so the clamp's bounds are never reversed and the view
    // goes to the top.
    index = std::clamp(index, 0, std::max(0, m_pages.pageCount - 1));
    // The position is one gap above the sheet, i * stride, which currentPage maps back to page i.
    verticalScrollBar()->setValue(qRound(pageTop(index) - PageGap));
}

void ReportPageView::setZoom(double zoom) {
    // An explicit zoom ends fitting the width, so later resizes keep it.
    m_fitsWidth = false;
    applyZoom(zoom);
}

void ReportPageView::applyZoom(double zoom) {
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    if (zoom == m_zoom)
        return;
    // The page is read before m_zoom changes, as currentPage uses the old stride; the ranges are
    // resized before showPage so the new position fits in them.
    const int page = currentPage();
    m_zoom = zoom;
    updateScrollBars();
    showPage(page);
    viewport()->update();
}

void ReportPageView::fitWidth() {
    m_fitsWidth = true;
    // The page width at zoom 1; for a 1000 px viewport the zoom is (1000 - 24 - 1) / 793.7 ≈ 1.23.
    const double width = m_pages.pageSizeMm.width() / MmPerInch * ScreenDpi;
    // A pixel spare: a rounded-up page width would bring the horizontal
    // scroll bar.
    applyZoom((viewport()->width() - 2 * PageGap - 1) / width);
}

std::vector<int> ReportPageView::heldPages() const {
    std::vector<int> pages;
    for (const HeldImage& held : m_images)
        pages.push_back(held.page);
    return pages;
}

const QImage* ReportPageView::pageImage(int index) {
    const double pixelRatio = devicePixelRatioF();
    // The image is made at device pixels: zoom 1.5 on a 2x screen asks for qRound(96 * 1.5 * 2) =
    // 288 dpi.
    const int dpi = qRound(ScreenDpi * m_zoom * pixelRatio);
    auto held = std::find_if(m_images.begin(), m_images.end(),
                             [&](const HeldImage& image) { return image.page == index; });
    // A held image is used only at the present dpi; one made at another zoom or pixel ratio is
    // erased below and made again.
    if (held != m_images.end() && held->dpi == dpi) {
        // Keeping the vector in order of use is what lets paintEvent trim the oldest from the
        // front.
        std::rotate(held, held + 1, m_images.end()); // seen last
        return &m_images.back().image;
    }
    if (held != m_images.end())
        m_images.erase(held);
    QImage image = m_pages.pageImage(index, dpi);
    // On failure nothing is held for this page and paintEvent gets nullptr.
    if (image.isNull())
        return nullptr;
    image.setDevicePixelRatio(pixelRatio);
    m_images.push_back({index, dpi, std::move(image)});
    // The pointer points into m_images and is good only until the vector next changes.
    return &m_images.back().image;
}

void ReportPageView::keyPressEvent(QKeyEvent* event) {
    const int page = currentPage();
    switch (event->key()) {
    case Qt::Key_PageUp:
        // A page partly scrolled off the top comes back whole first.
        showPage(verticalScrollBar()->value() > qRound(pageTop(page) - PageGap) ? page : page - 1);
        return;
    // Going past the last page, and Home or End with no pages, is bounded by showPage's clamp.
    case Qt::Key_PageDown:
        showPage(page + 1);
        return;
    case Qt::Key_Home:
        showPage(0);
        return;
    case Qt::Key_End:
        showPage(m_pages.pageCount - 1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ReportPageView::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Integer division drops part steps: 60 units give no zoom, two notches of 120 zoom by 1.25² =
    // 1.5625.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        setZoom(m_zoom * std::pow(ZoomStep, notches));
    // Accepted even with no whole notch, so a Ctrl wheel never scrolls.
    event->accept();
}

void ReportPageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    if (m_failed || m_pages.pageCount == 0)
        return;
    const QSizeF size = pageSize();
    // A sheet narrower than the viewport is centred; a wider one starts one gap in and moves with
    // the horizontal bar.
    const double left = std::max(PageGap, (viewport()->width() - size.width()) / 2) -
                        horizontalScrollBar()->value();
    const double top = verticalScrollBar()->value();
    const double stride = size.height() + PageGap;
    const int first = std::max(0, static_cast<int>((top - PageGap) / stride));
    const QRectF visible = event->rect();
    int inView = 0;
    for (int page = first; page < m_pages.pageCount; ++page) {
        const QRectF sheet(QPointF(left, pageTop(page) - top), size);
        // Sheets go down in order, so the first one below the repaint rectangle ends the loop.
        if (sheet.top() > visible.bottom())
            break;
        if (!sheet.intersects(visible))
            continue;
        const QImage* image = pageImage(page);
        if (image == nullptr) {
            // m_failed stays set, so every later paint returns before drawing.
            m_failed = true;
            m_images.clear();
            emit pageFailed();
            return;
        }
        painter.drawImage(sheet, *image);
        ++inView;
    }
    // The images of the pages out of view that were seen last stay.
    const std::size_t keep = static_cast<std::size_t>(inView) + std::size_t{KeptPages};
    // With 2 pages in view and KeptPages 6, a ninth held image drops the first, the one seen
    // longest ago.
    if (m_images.size() > keep)
        m_images.erase(m_images.begin(), m_images.end() - static_cast<std::ptrdiff_t>(keep));
}

void ReportPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // applyZoom updates the ranges only when the zoom changes, so a resize at the same zoom still
    // needs the call below.
    if (m_fitsWidth)
        fitWidth();
    updateScrollBars();
}

// The whole viewport repaints from the new scroll values; the signal fires only when the top page
// changes.
void ReportPageView::scrollContentsBy(int, int) {
    viewport()->update();
    const int page = currentPage();
    if (page != m_shownPage) {
        m_shownPage = page;
        emit currentPageChanged(page);
    }
}

void ReportPageView::updateScrollBars() {
    const QSizeF size = pageSize();
    const double width = size.width() + 2 * PageGap;
    // One gap above each page and one below the last: 3 pages of 1122.5 px need 3 * 1134.5 + 12 =
    // 3415.5, ceiled to 3416.
    const double height = m_pages.pageCount * (size.height() + PageGap) + PageGap;
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(width) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, qCeil(height) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    // Zoom and resizing change the top page without scrolling, so it is checked here too;
    // m_shownPage starts at -1, so the constructor's call always emits.
    if (m_shownPage != currentPage()) {
        m_shownPage = currentPage();
        emit currentPageChanged(m_shownPage);
    }
}
