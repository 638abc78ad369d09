#pragma once

// The first running copy of the desktop program: everything it owns, built
// in the order start-up needs, from the splash to the main window and the
// windows it opens.

#include "editor_window/DesktopEstimationWindow.h"
#include "editor_window/QtLandscapePrinterDialog.h"
#include "editor_window/QtReportPreviewDialog.h"
#include "shell_model/ProgramContext.h"
#include "shell_window/DesktopProgramSetup.h"
#include "shell_window/DesktopUrlOpener.h"
#include "shell_window/QtProjectFileDialogs.h"
#include "shell_window/QtRecoveryPrompt.h"
#include "shell_window/SplashScreen.h"
#include "ui/QtMessageService.h"

#include <QString>
#include <memory>

class AutoUpdate;
class QSettings;
class SolvaneApplication;
class MainWindow;

class DesktopProgram {
public:
    // Shows the splash at once; `startFileName` is the absolute name of the
    // file of the command line.
    DesktopProgram(std::unique_ptr<QSettings> settings, const QString& startFileName);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // Runs the program until the main window closes; the process's exit
    // status (1 when the program cannot start).
    int run(SolvaneApplication& application);
    // Starts the new version when an update asked for it: the last step of
    // the process, once the windows have closed and the single-instance lock
    // is released.
    void startPendingRestart();

private:
    QString m_startFileName;
    SplashScreen m_splash;
    QtMessageService m_messages;
    ProgramContext m_context;
    QtProjectFileDialogs m_fileDialogs;
    DesktopUrlOpener m_urls;
    QtRecoveryPrompt m_recoveryPrompt;
    std::unique_ptr<MainWindow> m_mainWindow;
    // The windows the main window opens, made after it as its children.
    std::unique_ptr<AutoUpdate> m_update;
    std::unique_ptr<DesktopProgramSetup> m_programSetup;
    QtLandscapePrinterDialog m_printerDialog;
    QtReportPreviewDialog m_previewDialog;
    std::unique_ptr<DesktopEstimationWindow> m_estimation;
};
