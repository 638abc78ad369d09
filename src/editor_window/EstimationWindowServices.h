#pragma once

// What the estimation window asks of the rest of the program: the main
// window's help, calculator and Program Setup, the printer, and for the
// final report its preview, save dialog, document opener, progress and mail
// program. The desktop
// program fills them once its main window exists; a test answers them. An
// empty function does nothing.

#include "settings/ProgramSetupWindow.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class ProjectFileDialogs;
class QPrinter;
class QWidget;
class UrlOpener;

// The printer dialog: the printer the user chose, set up for one landscape
// page, or null when the dialog was cancelled.
class LandscapePrinterDialog {
public:
    virtual ~LandscapePrinterDialog() = default;
    virtual QPrinter* choosePrinter(QWidget* parent) = 0;
};

// A system of the report and its first page (0-based), for the preview's outline.
struct ReportOutlineEntry {
    QString title;
    int firstPage = 0;
};

// The report as its preview window shows it: the page count and sheet size
// are known before any page is composed, so the window composes only the
// pages it shows.
struct ReportPreviewPages {
    int pageCount = 0;
    QSizeF pageSizeMm;
    // The systems in report order; one entry or none: no outline to show.
    std::vector<ReportOutlineEntry> outline;
    // Page `index` (0-based) composed and painted on white at `dpi`; a null
    // image when it could not be composed (the action then says why, and
    // the preview closes).
    std::function<QImage(int index, int dpi)> pageImage;
    // Prints the whole report through the print action: printer dialog,
    // progress and Cancel.
    std::function<void()> print;
};

// The report's preview window. Returns once the preview has closed.
class ReportPreviewDialog {
public:
    virtual ~ReportPreviewDialog() = default;
    virtual void showPreview(QWidget* parent, const ReportPreviewPages& pages) = 0;
};

// The progress of one report action: told the pages done of how many, it
// returns false once the user has cancelled.
class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    virtual bool pageDone(int pagesDone, int pageCount) = 0;
};

struct EstimationWindowServices {
    std::function<void(const QString& topic)> showHelpTopic;
    std::function<void()> showCalculator;
    std::function<void()> closeCalculator;
    // Program Setup, modal, on one of its pages.
    std::function<void(ProgramSetupPage page)> showProgramSetup;
    LandscapePrinterDialog* printerDialog = nullptr;
    ReportPreviewDialog* previewDialog = nullptr;
    // The export's save dialog; it leaves replacing a file to the window.
    ProjectFileDialogs* fileDialogs = nullptr;
    // Opens the exported RTF in the user's word processor.
    UrlOpener* documentOpener = nullptr;
    // Empty: a progress dialog that appears once a report takes half a second.
    std::function<std::unique_ptr<ReportProgress>(QWidget* parent)> reportProgress;
    QString mailProgram = QStringLiteral("xdg-email");
    // Where the mail attachment's folder is made; empty: the system's temporary folder.
    QString mailFolder;
};
