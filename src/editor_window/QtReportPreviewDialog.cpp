#include "editor_window/QtReportPreviewDialog.h"

#include "editor_window/ReportPageView.h"
#include "ui/DialogButton.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr double ZoomStep = 1.25;

// The tool bar's buttons, left to right; a null caption is the page number.
struct PreviewButton {
    const char* caption;
    const char* objectName;
    const char* hint;
};
constexpr PreviewButton PreviewButtons[] = {
    {"&Previous", "PreviousPage", "Previous page"},
    {"&Next", "NextPage", "Next page"},
    {nullptr, "PageNumber", nullptr},
    {"Zoom &In", "ZoomIn", "Larger pages"},
    {"Zoom &Out", "ZoomOut", "Smaller pages"},
    {"&Fit Width", "FitWidth", "Pages as wide as the window"},
    {"P&rint", "PrintReport", "Print the report"},
    {"&Close", "ClosePreview", "Close the preview"},
};

} // namespace

void QtReportPreviewDialog::showPreview(QWidget* parent, const ReportPreviewPages& pages) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    dialog.setWindowTitle(QStringLiteral("Energy Savings Estimation Report"));
    auto* view = new ReportPageView(pages, &dialog);
    auto* number = new QLabel(&dialog);
    auto* bar = new QHBoxLayout;
    QList<QPushButton*> buttons;
    for (const PreviewButton& entry : PreviewButtons) {
        if (entry.caption == nullptr) {
            number->setObjectName(QString::fromLatin1(entry.objectName));
            number->setAccessibleName(QStringLiteral("Page number"));
            number->setMinimumWidth(number->fontMetrics().horizontalAdvance(
                QStringLiteral("%1 of %1").arg(pages.pageCount)));
            number->setAlignment(Qt::AlignCenter);
            bar->addWidget(number);
            continue;
        }
        QPushButton* button = CreateDialogButton(QString::fromLatin1(entry.caption),
                                                 QString::fromLatin1(entry.objectName),
                                                 QString::fromLatin1(entry.hint));
        bar->addWidget(button);
        buttons.append(button);
    }
    bar->insertStretch(bar->count() - 2);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(bar);
    layout->addWidget(view, 1);

    const auto showNumber = [&](int page) {
        number->setText(QStringLiteral("%1 of %2").arg(page + 1).arg(pages.pageCount));
    };
    showNumber(view->currentPage());
    QObject::connect(view, &ReportPageView::currentPageChanged, &dialog, showNumber);
    QObject::connect(view, &ReportPageView::pageFailed, &dialog,
                     [&dialog] { QTimer::singleShot(0, &dialog, &QDialog::reject); });
    QObject::connect(buttons[0], &QPushButton::clicked, view,
                     [view] { view->showPage(view->currentPage() - 1); });
    QObject::connect(buttons[1], &QPushButton::clicked, view,
                     [view] { view->showPage(view->currentPage() + 1); });
    QObject::connect(buttons[2], &QPushButton::clicked, view,
                     [view] { view->setZoom(view->zoom() * ZoomStep); });
    QObject::connect(buttons[3], &QPushButton::clicked, view,
                     [view] { view->setZoom(view->zoom() / ZoomStep); });
    QObject::connect(buttons[4], &QPushButton::clicked, view, &ReportPageView::fitWidth);
    QObject::connect(buttons[5], &QPushButton::clicked, &dialog, [&pages] {
        if (pages.print)
            pages.print();
    });
    QObject::connect(buttons[6], &QPushButton::clicked, &dialog, &QDialog::reject);

    dialog.resize(900, 760);
    dialog.exec();
}
