/*
 * Builds a modal preview from ReportPreviewPages: a ReportPageView with a button bar, a page spin
 * box, and a list of systems beside the view in a splitter. Every button goes through one command
 * switch. The view's currentPageChanged updates the page field and the outline with their signals
 * blocked, while the field and the outline in turn move the view, so the three stay in step
 * without echoing. A page that fails to compose closes the preview from the event loop.
 */
#include "editor_window/QtReportPreviewDialog.h"

#include "editor_window/ReportPageView.h"
#include "ui/DialogButton.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <algorithm>

namespace {

enum class PreviewCommand {
    FirstPage,
    PreviousPage,
    NextPage,
    LastPage,
    ZoomIn,
    ZoomOut,
    FitWidth,
    Outline,
    Print,
    Close,
};

// The tool bar's buttons, left to right; the page field follows "Previous".
struct PreviewButton {
    PreviewCommand command;
    const char* caption;
    const char* objectName;
    const char* hint;
};
// The order here is the bar's order; a stretch goes in before Print, pushing Print and Close to
// the right.
constexpr PreviewButton PreviewButtons[] = {
    {PreviewCommand::FirstPage, "First", "FirstPage", "First page (Home)"},
    {PreviewCommand::PreviousPage, "&Previous", "PreviousPage", "Previous page (Page Up)"},
    {PreviewCommand::NextPage, "&Next", "NextPage", "Next page (Page Down)"},
    {PreviewCommand::LastPage, "Last", "LastPage", "Last page (End)"},
    {PreviewCommand::ZoomIn, "Zoom &In", "ZoomIn", "Larger pages (Ctrl+wheel)"},
    {PreviewCommand::ZoomOut, "Zoom &Out", "ZoomOut", "Smaller pages (Ctrl+wheel)"},
    {PreviewCommand::FitWidth, "&Fit Width", "FitWidth", "Pages as wide as the window"},
    {PreviewCommand::Outline, "O&utline", "ShowOutline", "The systems, each at its first page"},
    {PreviewCommand::Print, "P&rint", "PrintReport", "Print the report"},
    {PreviewCommand::Close, "&Close", "ClosePreview", "Close the preview"},
};

// "12 of 1,000" typed or turned: the page field.
QSpinBox* CreatePageField(int pageCount) {
    auto* field = new QSpinBox;
    field->setObjectName(QStringLiteral("PageNumber"));
    field->setAccessibleName(QStringLiteral("Page number"));
    // A report of no pages still gets the range 1 to 1, as a spin box needs one, and its suffix
    // then reads " of 0".
    field->setRange(1, std::max(1, pageCount));
    field->setSuffix(QStringLiteral(" of %1").arg(pageCount));
    field->setAlignment(Qt::AlignRight);
    field->setKeyboardTracking(false); // a page is shown once its number is typed in full
    return field;
}

// The systems of the report, each with its first page; the entry of the
// page in view is the current one.
QListWidget* CreateOutline(const std::vector<ReportOutlineEntry>& entries) {
    auto* outline = new QListWidget;
    outline->setObjectName(QStringLiteral("Outline"));
    outline->setAccessibleName(QStringLiteral("Outline"));
    for (const ReportOutlineEntry& entry : entries) {
        auto* item = new QListWidgetItem(entry.title, outline);
        // The first page is kept 0-based in the item, while the tip shows it 1-based, so firstPage
        // 11 reads "page 12".
        item->setData(Qt::UserRole, entry.firstPage);
        item->setToolTip(QStringLiteral("%1, page %2").arg(entry.title).arg(entry.firstPage + 1));
    }
    return outline;
}

// The outline's entry whose pages include `page`.
int OutlineRowOfPage(const std::vector<ReportOutlineEntry>& entries, int page) {
    // Walks the entries until one starts after `page`, so the entries must be in ascending
    // firstPage order. With starts 0, 3 and 8, page 5 gives row 1; a page before the first start
    // gives -1.
    int row = -1;
    for (std::size_t i = 0; i < entries.size() && entries[i].firstPage <= page; ++i)
        row = static_cast<int>(i);
    return row;
}

} // namespace

void QtReportPreviewDialog::showPreview(QWidget* parent, const ReportPreviewPages& pages) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    dialog.setWindowTitle(QStringLiteral("Energy Savings Estimation Report"));
    auto* view = new ReportPageView(pages, &dialog);
    QSpinBox* pageField = CreatePageField(pages.pageCount);
    QListWidget* outline = CreateOutline(pages.outline);

    auto* bar = new QHBoxLayout;
    auto act = [&](PreviewCommand command) {
        switch (command) {
        case PreviewCommand::FirstPage:
            view->showPage(0);
            break;
        case PreviewCommand::PreviousPage:
            view->showPage(view->currentPage() - 1);
            break;
        case PreviewCommand::NextPage:
            view->showPage(view->currentPage() + 1);
            break;
        case PreviewCommand::LastPage:
            view->showPage(pages.pageCount - 1);
            break;
        case PreviewCommand::ZoomIn:
            view->setZoom(view->zoom() * ReportPageView::ZoomStep);
            break;
        case PreviewCommand::ZoomOut:
            view->setZoom(view->zoom() / ReportPageView::ZoomStep);
            break;
        case PreviewCommand::FitWidth:
            view->fitWidth();
            break;
        case PreviewCommand::Outline:
            outline->setVisible(!outline->isVisible());
            break;
        case PreviewCommand::Print:
            if (pages.print)
                pages.print();
            break;
        case PreviewCommand::Close:
            dialog.reject();
            break;
        }
    };
    for (const PreviewButton& entry : PreviewButtons) {
        QPushButton* button = CreateDialogButton(QString::fromLatin1(entry.caption),
                                                 QString::fromLatin1(entry.objectName),
                                                 QString::fromLatin1(entry.hint));
        const PreviewCommand command = entry.command;
        QObject::connect(button, &QPushButton::clicked, &dialog, [&act, command] { act(command); });
        if (command == PreviewCommand::Outline) {
            // An outline only for a report of several systems, open from the start.
            button->setCheckable(true);
            // Checked and shown only when there are at least two entries, as the outline's own
            // visibility is set below.
            button->setChecked(pages.outline.size() > 1);
            button->setVisible(pages.outline.size() > 1);
        }
        if (command == PreviewCommand::Print)
            bar->addStretch();
        bar->addWidget(button);
        if (command == PreviewCommand::PreviousPage)
            bar->addWidget(pageField);
    }
    outline->setVisible(pages.outline.size() > 1);

    auto* split = new QSplitter;
    split->addWidget(outline);
    split->addWidget(view);
    split->setStretchFactor(1, 1);
    // The outline starts as wide as its widest title plus 24 pixels; the view takes the remaining
    // room, and any later growth, through its stretch factor.
    split->setSizes({outline->sizeHintForColumn(0) + 24, 700});
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    const auto showPageNumber = [&](int page) {
        // Signals are blocked so that setting the field and the row does not send the view to
        // another page. Without this, an outline row would jump the view back to its system's
        // first page.
        const QSignalBlocker blocker(pageField);
        pageField->setValue(page + 1);
        const int row = OutlineRowOfPage(pages.outline, page);
        const QSignalBlocker outlineBlocker(outline);
        outline->setCurrentRow(row);
    };
    // Shows the starting page at once, as no currentPageChanged has fired yet.
    showPageNumber(view->currentPage());
    QObject::connect(view, &ReportPageView::currentPageChanged, &dialog, showPageNumber);
    QObject::connect(pageField, &QSpinBox::valueChanged, view,
                     [view](int number) { view->showPage(number - 1); });
    QObject::connect(outline, &QListWidget::currentRowChanged, view, [&pages, view](int row) {
        // Row -1 comes when the current row is cleared, and is ignored.
        if (row >= 0 && row < static_cast<int>(pages.outline.size()))
            view->showPage(pages.outline[static_cast<std::size_t>(row)].firstPage);
    });
    QObject::connect(view, &ReportPageView::pageFailed, &dialog,
                     [&dialog] { QTimer::singleShot(0, &dialog, &QDialog::reject); });

    dialog.resize(900, 760);
    view->setFocus(); // the page keys work at once
    // Blocks until the dialog closes, which keeps `pages` and the locals captured by reference
    // alive for all the slots.
    dialog.exec();
}
