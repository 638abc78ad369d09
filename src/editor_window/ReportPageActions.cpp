/*
 * Runs the report step's four actions on the project's report values. Each public action first
 * checks that its service exists, then goes through run, which hands RunReportAction the
 * document's state and a callback that creates a fresh ProjectReportValueSource for the work.
 * newProgress wraps either the injected progress or a QtReportProgress, and on cancel it calls an
 * optional callback and returns false. Print, and Print inside the preview, share printWith.
 * WaitLabelShown shows an action's wait label only for as long as the work lasts.
 */
#include "editor_window/ReportPageActions.h"

#include "editor_window/QtReportProgress.h"
#include "editor_window/ReportPageTexts.h"
#include "engine/QlxEnergySystemAnalysis.h"
#include "project/ProjectDocument.h"
#include "report/ReportComposer.h"
#include "report/ReportExportWriters.h"
#include "report/ReportMailHandOff.h"
#include "report/ReportTemplate.h"
#include "report_values/ProjectReportValueSource.h"
#include "shell_model/ProgramContext.h"
#include "shell_model/ProjectFileDialogs.h"
#include "ui/UrlOpener.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QUrl>
#include <memory>

namespace {

// The report's pages fill the sheet: its own margins are on the pages.
void SetUpReportPages(QPrinter& printer) {
    // Full page makes the painter's origin the paper's corner rather than the printable area;
    // Letter, portrait, with no margins.
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// Shows an action's wait label for as long as it lives.
class WaitLabelShown {
public:
    // The constructor shows the label and the destructor hides it, so the label is hidden again
    // even when the work ends with an exception such as ReportCancelled.
    WaitLabelShown(const std::function<void(ReportAction, bool)>& show, ReportAction action)
        : m_show(show), m_action(action) {
        if (m_show)
            m_show(m_action, true);
    }
    ~WaitLabelShown() {
        if (m_show)
            m_show(m_action, false);
    }
    WaitLabelShown(const WaitLabelShown&) = delete;
    WaitLabelShown& operator=(const WaitLabelShown&) = delete;

private:
    // Held by reference: the function it refers to, m_showWait, must outlive this object.
    const std::function<void(ReportAction, bool)>& m_show;
    ReportAction m_action;
};

// A default result, returned when an action ends with nothing more to report: the user cancelled
// or the work finished.
const ReportActionResult NothingFurther{};

} // namespace

ReportPageActions::ReportPageActions(ProgramContext& context, const ReportChoice& choice,
                                     const EstimationWindowServices& services, QWidget* window,
                                     std::function<void(ReportAction, bool)> showWait)
    : m_context(context), m_choice(choice), m_services(services), m_window(window),
      m_showWait(std::move(showWait)) {}

bool ReportPageActions::run(ReportAction action, const Work& work) {
    const ProjectDocument& document = m_context.document();
    // The value source is built inside the callback, so it exists only while the work runs.
    return RunReportAction(action, document.isActive(), document.SystemCount(),
                           m_context.messages(), [&] {
                               ProjectReportValueSource source(m_context, m_choice);
                               return work(source);
                           });
}

ReportPageProgress ReportPageActions::newProgress(std::function<void()> onCancel) {
    // Held in a shared_ptr because the returned std::function must be copyable; the unique_ptr
    // converts into it.
    std::shared_ptr<ReportProgress> progress = m_services.reportProgress
                                                   ? m_services.reportProgress(m_window)
                                                   : std::make_unique<QtReportProgress>(m_window);
    // True lets the pages go on; after a cancel it calls onCancel, for example the printer's
    // abort, and returns false.
    return [progress, onCancel = std::move(onCancel)](int done, int count) {
        if (progress->pageDone(done, count))
            return true;
        if (onCancel)
            onCancel();
        return false;
    };
}

namespace {

// Each system's title at the first of its pages; a report of one system has no outline.
std::vector<ReportOutlineEntry> ReportOutline(const ReportComposer& composer,
                                              const ProjectReportValueSource& source,
                                              const ProjectDocument& document) {
    std::vector<ReportOutlineEntry> outline;
    const std::vector<int>& systems = source.reportOrder();
    // lastRecord starts at -1, so the first page's record is always taken; pages with records 0,
    // 0, 1, 1, 1 give entries at pages 0 and 2, and records past the report order are skipped.
    for (int page = 0, lastRecord = -1; page < composer.pageCount(); ++page) {
        const int record = composer.pageRef(page).record;
        if (record == lastRecord || record >= static_cast<int>(systems.size()))
            continue;
        lastRecord = record;
        const int system = systems[static_cast<std::size_t>(record)];
        outline.push_back({QString::fromStdString(SystemTitle(
                               document.system(system)->Application_Description(), system)),
                           page});
    }
    // One system, or none, gives an empty outline.
    if (outline.size() < 2)
        outline.clear();
    return outline;
}

} // namespace

bool ReportPageActions::preview() {
    // Without a preview dialog nothing runs and the action counts as failed.
    if (m_services.previewDialog == nullptr)
        return false;
    return run(ReportAction::Preview, [this](ProjectReportValueSource& source) {
        ReportActionResult result;
        // Composed page by page as the preview shows them; a page is composed
        // again only once the preview has let go of its image.
        auto composer = std::make_unique<ReportComposer>(source);
        ReportPreviewPages pages;
        pages.pageCount = composer->pageCount();
        pages.pageSizeMm = QSizeF(ReportPageWidthMm, ReportPageHeightMm);
        pages.outline = ReportOutline(*composer, source, m_context.document());
        // Captures locals by reference, so the preview may use it only until showPreview returns.
        pages.pageImage = [&](int index, int dpi) {
            // After the first failure every page is empty, and result keeps that first error.
            if (!result.ok)
                return QImage();
            try {
                ReportPageRaster raster(dpi);
                return raster.paint(*composer, composer->composePage(index));
            } catch (const std::exception& error) {
                // Kept until the preview closes and returned as the action's result.
                result = {false, QString::fromLocal8Bit(error.what())};
            }
            return QImage();
        };
        pages.print = [&] {
            // A print failure is reported by RunReportAction here and does not change the
            // preview's result.
            RunReportAction(ReportAction::Print, true, 1, m_context.messages(),
                            [&] { return printWith(source); });
            // Printing selected other records of the source behind the
            // preview's composer: a new one selects its own again.
            composer = std::make_unique<ReportComposer>(source);
        };
        m_services.previewDialog->showPreview(m_window, pages);
        return result;
    });
}

bool ReportPageActions::print() {
    if (m_services.printerDialog == nullptr)
        return false;
    return run(ReportAction::Print,
               [this](ProjectReportValueSource& source) { return printWith(source); });
}

ReportActionResult ReportPageActions::printWith(ProjectReportValueSource& source) {
    QPrinter* printer =
        m_services.printerDialog ? m_services.printerDialog->choosePrinter(m_window) : nullptr;
    if (printer == nullptr)
        return NothingFurther;
    // The printer keeps its set-up for the graph pages, which print across.
    const QPageLayout graphLayout = printer->pageLayout();
    const bool graphFullPage = printer->fullPage();
    SetUpReportPages(*printer);
    ReportActionResult result;
    {
        // Inside this block so the wait label hides before the layout is restored.
        const WaitLabelShown wait(m_showWait, ReportAction::Print);
        ReportComposerOptions options;
        // Pages already sent stay out of the printer's queue.
        options.progress = newProgress([printer] { printer->abort(); });
        ReportComposer composer(source, options);
        try {
            // False from print becomes the failure message; a cancel throws ReportCancelled
            // instead.
            if (!composer.print(*printer))
                result = {false, QStringLiteral("The printer could not be used.")};
        } catch (const ReportCancelled&) {
            // Printed to a file, the pages painted so far are no report
            // (a file printer cannot abort its run).
            if (!printer->outputFileName().isEmpty())
                QFile::remove(printer->outputFileName());
        }
    }
    // Restored on every path after the printer was chosen, cancel and failure included.
    printer->setFullPage(graphFullPage);
    printer->setPageLayout(graphLayout);
    return result;
}

QString ReportPageActions::chooseExportFile(ProjectReportValueSource& source,
                                            ReportExportFormat format) {
    const ReportExportFormatInfo& info = ReportExportFormatDetails(format);
    const QString extension = QString::fromLatin1(info.name);
    const std::optional<QString> chosen = m_services.fileDialogs->chooseSaveFileName(
        {QString::fromLatin1(ReportPageTexts::ExportDialogTitle),
         ProjectFileFilter(QString::fromLatin1(info.itemText), {extension}),
         m_context.commands().projectDirectory(),
         ReportBaseName(m_context.document().fileName()) + QLatin1Char('.') + extension});
    if (!chosen)
        return {};
    QString fileName = *chosen;
    // A name whose format does not match the chosen one gets the format's extension added.
    if (ReportExportFormatOfFile(fileName) != format)
        fileName += QLatin1Char('.') + extension;

    // One question for every file the export replaces: an image export
    // writes a file a page.
    QStringList existing;
    // With three existing page files the question names the first and says 2 more.
    for (const QString& file : ReportExportFiles(source, format, fileName))
        if (QFileInfo::exists(file))
            existing.append(QFileInfo(file).fileName());
    if (existing.isEmpty())
        return fileName;
    const QString question =
        existing.size() == 1
            ? QString::fromLatin1(ReportPageTexts::ReplaceOneFile).arg(existing.first())
            : QString::fromLatin1(ReportPageTexts::ReplacePageFiles)
                  .arg(existing.first())
                  .arg(existing.size() - 1);
    const TQlxMessageAnswer answer = m_context.messages().Show(
        TQlxMessageKind::Confirmation, question.toStdString(), TQlxMessageButtons::YesNo);
    // Any answer but Yes returns an empty name, which ends the export quietly.
    return answer == TQlxMessageAnswer::Yes ? fileName : QString();
}

bool ReportPageActions::exportReport(ReportExportFormat format) {
    if (m_services.fileDialogs == nullptr)
        return false;
    return run(ReportAction::Export, [&](ProjectReportValueSource& source) {
        const QString fileName = chooseExportFile(source, format);
        if (fileName.isEmpty())
            return NothingFurther;
        // No cancel callback: a cancelled export is reported through written.cancelled.
        const ReportExportResult written = ExportReport(source, format, fileName, newProgress());
        if (written.cancelled)
            return NothingFurther;
        if (!written.ok)
            return ReportActionResult{false, written.error};
        // Only RTF output is opened afterwards, and only when an opener is given.
        if (format == ReportExportFormat::Rtf && m_services.documentOpener != nullptr)
            m_services.documentOpener->openUrl(QUrl::fromLocalFile(fileName));
        return NothingFurther;
    });
}

bool ReportPageActions::mail() {
    return run(ReportAction::EMail, [this](ProjectReportValueSource& source) {
        ReportMailHandOff handOff(m_context.messages(), m_services.mailProgram);
        // Without a mail folder the hand-off uses its own default place for the PDF.
        if (!m_services.mailFolder.isEmpty())
            handOff.setTemporaryParent(m_services.mailFolder);
        ReportMailHandOff::Result mailed;
        {
            // The wait label covers the hand-off only, not the answer handling below.
            const WaitLabelShown wait(m_showWait, ReportAction::EMail);
            mailed = handOff.mailReport(source, ReportBaseName(m_context.document().fileName()),
                                        newProgress());
        }
        if (mailed.cancelled)
            return NothingFurther;
        // A failed hand-off has told the user why and where the PDF is.
        return ReportActionResult{mailed.outcome != ReportMailHandOff::Outcome::AttachmentFailed,
                                  mailed.error};
    });
}
