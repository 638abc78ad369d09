#pragma once

// The four actions of the final report step: preview, print, export and
// e-mail. Each runs through RunReportAction (the checks before it, the
// message when it fails) on the project's report values and the report
// library's composer and exports, and shows its progress once it takes
// longer than a moment; a cancelled action leaves nothing behind.

#include "editor_window/EstimationWindowServices.h"
#include "report/ReportActions.h"
#include "report/ReportComposer.h"
#include "report/ReportExport.h"

#include <functional>

class ProgramContext;
class ProjectReportValueSource;
class QWidget;

class ReportPageActions {
public:
    // `showWait` shows or hides the wait label of an action while its report
    // is prepared.
    ReportPageActions(ProgramContext& context, const ReportChoice& choice,
                      const EstimationWindowServices& services, QWidget* window,
                      std::function<void(ReportAction, bool shown)> showWait);

    // True when the action ran (or the user stopped it) without failing.
    bool preview();
    bool print();
    bool exportReport(ReportExportFormat format);
    bool mail();

private:
    using Work = std::function<ReportActionResult(ProjectReportValueSource& source)>;
    bool run(ReportAction action, const Work& work);
    // The print action on `source`: the printer dialog, then every page.
    ReportActionResult printWith(ProjectReportValueSource& source);
    // A progress for one run of the report's pages.
    ReportPageProgress newProgress(std::function<void()> onCancel = {});
    // The export's file: asked in the save dialog, with the format's
    // extension; empty when cancelled or when the user keeps existing files.
    QString chooseExportFile(ProjectReportValueSource& source, ReportExportFormat format);

    ProgramContext& m_context;
    const ReportChoice& m_choice;
    const EstimationWindowServices& m_services;
    QWidget* m_window;
    std::function<void(ReportAction, bool)> m_showWait;
};
