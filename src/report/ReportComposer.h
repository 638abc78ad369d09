#pragma once

// Lays out, fills and paints the report page by page. One composer serves
// every output: PDF and printer (vector pages through a paged paint device),
// the image exports (the same painting into an image) and the RTF and HTML
// writers (the composed objects). Only the page being made is held in memory.
// Tests ask it for the text and visibility of any named object on any page.

#include "report/ComposedReportPage.h"
#include "report/ReportPagePlan.h"
#include "report/ReportTextFields.h"
#include "report/ReportValueSource.h"
#include "report/ReusedImages.h"

#include <QDate>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>

class QCPPainter;

// Told before each page is composed how many pages are done of how many; it
// returns false to stop the report, and composePage() then throws
// ReportCancelled. Long reports show their progress and can be cancelled
// through it.
using ReportPageProgress = std::function<bool(int pagesDone, int pageCount)>;
struct ReportCancelled {};

struct ReportComposerOptions {
    QDate date = QDate::currentDate();
    // The RTF export leaves out the summary page's payback frame.
    bool rtfExport = false;
    ReportPageProgress progress;
};

class ReportComposer {
public:
    explicit ReportComposer(ReportValueSource& source, ReportComposerOptions options = {});

    int pageCount() const { return m_plan.pageCount(); }
    ReportPageRef pageRef(int pageIndex) const { return m_plan.page(pageIndex); }

    // Page `pageIndex` (0-based) laid out and filled, its record selected.
    // Throws ReportCancelled when the progress says stop.
    ComposedReportPage composePage(int pageIndex);

    // Paints a composed page onto a painter whose device is one page (its
    // origin the top-left corner of the sheet). Charts are drawn as vectors,
    // which takes the chart component's painter (a QPainter).
    void paintPage(QCPPainter& painter, const ComposedReportPage& page);

    // Paints every page onto `device` (a PDF writer or a printer), starting a
    // new page for each. False when the device could not be painted on.
    bool print(QPagedPaintDevice& device);

    // A picture object drawn as an image of `size` pixels (HTML and RTF).
    // A chart's image is painted again for a later chart once every copy of
    // it is gone.
    QImage pictureImage(const ComposedReportObject& object, QSize size);

    // Queries without painting: the text and the visibility of the object
    // `name` (compared without regard to case) on page `pageIndex`.
    QString objectText(int pageIndex, const QString& name);
    bool isObjectVisible(int pageIndex, const QString& name);

private:
    void selectRecord(int record);
    ComposedReportObject composeObject(const ReportTemplateObject& definition, int templatePage,
                                       const ReportTextContext& context);
    bool isVisibleByRule(const ReportTemplateObject& definition) const;
    void paintObject(QCPPainter& painter, const ComposedReportObject& object, double pixelsPerMm);
    void paintText(QCPPainter& painter, const ComposedReportObject& object, const QRectF& rect,
                   double pixelsPerMm);

    ReportValueSource& m_source;
    ReportComposerOptions m_options;
    ReportChoice m_choice;
    ReportPagePlan m_plan;
    std::vector<int> m_checkedCharts;
    int m_recordCount = 0;
    int m_selectedRecord = -1;
    QString m_dateText;
    ReusedImages m_chartImages;
};

// Millimetres to pixels at the 96 dots per inch of screen layouts, the size a
// chart is laid out at before it is scaled onto the page.
QSize LayoutPixelSize(const QSizeF& millimetres);
