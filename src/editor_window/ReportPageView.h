#pragma once

// The report's pages one below the other, as on paper. A page is composed
// only when it first comes into view; the images of the few pages seen last
// are kept, so a report of a thousand pages takes the memory of a handful.
// Page Up and Page Down turn a whole page, Home and End go to the first and
// the last page, the wheel scrolls and Ctrl with the wheel zooms.

#include "editor_window/EstimationWindowServices.h"

#include <QAbstractScrollArea>
#include <vector>

class ReportPageView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Page images kept besides the ones in view.
    static constexpr int KeptPages = 6;

    explicit ReportPageView(const ReportPreviewPages& pages, QWidget* parent = nullptr);

    int pageCount() const { return m_pages.pageCount; }
    // The page at the top of the view (0-based).
    int currentPage() const;
    void showPage(int index);

    static constexpr double ZoomStep = 1.25;
    // 1 is the page at its size on paper. The view starts, and stays while
    // resized, as wide as the pages until a zoom is chosen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void fitWidth();

    // The pages whose images are held, the one seen last at the end.
    std::vector<int> heldPages() const;

signals:
    void currentPageChanged(int index);
    // A page could not be composed; nothing more is painted.
    void pageFailed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF pageSize() const; // on screen, in pixels
    double pageTop(int index) const;
    const QImage* pageImage(int index);
    void applyZoom(double zoom);
    void updateScrollBars();

    const ReportPreviewPages& m_pages;
    double m_zoom = 1;
    bool m_fitsWidth = true;
    bool m_failed = false;
    int m_shownPage = -1;
    struct HeldImage {
        int page;
        int dpi;
        QImage image;
    };
    std::vector<HeldImage> m_images;
};
