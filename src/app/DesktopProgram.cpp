/*
 * Builds and runs the first copy of the desktop program. The constructor shows the splash and
 * makes the program context on a writable settings store. run starts the context and makes the
 * main window. It then makes the update, setup and estimation windows with the main window as
 * parent, wires the estimation form's services to them and runs the event loop under a fatal error
 * guard. The guard is set on the application only while the loop runs, and the settings are synced
 * after it.
 */
#include "app/DesktopProgram.h"

#include "app/SolvaneApplication.h"
#include "shell_model/FatalErrorGuard.h"
#include "shell_model/ProgramDataFolder.h"
#include "shell_model/ProgramStartup.h"
#include "shell_model/RecoveryCopy.h"
#include "shell_window/MainWindow.h"
#include "shell_window/ProgramArtwork.h"
#include "update_window/AutoUpdate.h"
#include "version/ProgramVersion.h"

#include <QDir>
#include <cstdlib>

namespace {

// An empty data folder gives an empty name rather than a relative one; e.g. "/opt/x/data" and
// "help" give "/opt/x/data/help".
QString DataSubfolder(const QString& dataFolder, const char* name) {
    return dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QString::fromLatin1(name));
}

} // namespace

// m_context takes m_messages by reference, which works because m_messages is declared before it
// and so is built first; false as second argument leaves the store writable, unlike the true of
// the read-only fuzz store.
DesktopProgram::DesktopProgram(std::unique_ptr<QSettings> settings, const QString& startFileName)
    : m_startFileName(startFileName),
      m_context(m_messages, std::make_unique<SettingsStore>(std::move(settings), false)) {
    QApplication::setWindowIcon(ProgramIcon());
    m_splash.showNow();
}

DesktopProgram::~DesktopProgram() = default;

int DesktopProgram::run(SolvaneApplication& application) {
    // A failed start ends with status 1 before any window, guard or update exists.
    if (!m_context.start())
        return 1;

    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = ProgramDataFolder(programFolder);
    const MainWindowServices services{
        m_context,
        m_fileDialogs,
        m_urls,
        m_recoveryPrompt,
        HelpPages(DataSubfolder(dataFolder, "help")),
        DataSubfolder(dataFolder, "literature"),
        RecoveryFolder(),
        programFolder,
        DefaultProjectFolder(),
    };
    m_mainWindow = std::make_unique<MainWindow>(services, m_startFileName, &m_splash);
    MainWindow& mainWindow = *m_mainWindow;
    // The dialog helpers were built before the main window existed, so they only get it as parent
    // here.
    m_fileDialogs.setParent(&mainWindow);
    m_recoveryPrompt.setParent(&mainWindow);
    m_update = std::make_unique<AutoUpdate>(m_context.store(), m_messages,
                                            QString::fromLatin1(ProgramVersion), &mainWindow);
    m_programSetup =
        std::make_unique<DesktopProgramSetup>(m_context.setup(), m_messages, &mainWindow);
    m_estimation = std::make_unique<DesktopEstimationWindow>(m_context, &mainWindow);
    EstimationWindowServices estimationServices;
    // These lambdas hold the main window by reference. m_estimation is declared after
    // m_mainWindow, so it is destroyed first and never outlives the window.
    estimationServices.showHelpTopic = [&mainWindow](const QString& topic) {
        mainWindow.showHelpTopic(topic);
    };
    estimationServices.showCalculator = [&mainWindow] { mainWindow.showCalculator(); };
    estimationServices.closeCalculator = [&mainWindow] { mainWindow.closeCalculator(); };
    // m_programSetup was made above, so it is set before this lambda can run.
    estimationServices.showProgramSetup = [this](ProgramSetupPage page) {
        m_programSetup->showPage(page);
    };
    estimationServices.printerDialog = &m_printerDialog;
    estimationServices.previewDialog = &m_previewDialog;
    estimationServices.fileDialogs = &m_fileDialogs;
    estimationServices.documentOpener = &m_urls;
    m_estimation->form().setServices(estimationServices);
    mainWindow.setWindows({*m_estimation, *m_programSetup, *m_update});

    // Ends at once: no save prompt, no setting written, no destructor that
    // could fail again.
    FatalErrorGuard guard(
        m_messages, [&mainWindow] { mainWindow.keepUnsavedWork(); },
        [] { std::_Exit(EXIT_FAILURE); });
    // The guard is a local, which is why it is taken off the application again before run returns.
    application.setFatalErrorGuard(&guard);
    mainWindow.show();
    const int status = QApplication::exec();
    application.setFatalErrorGuard(nullptr);
    // Nothing may reach the settings file once the next copy can start.
    m_context.store().sync();
    return status;
}

// Does nothing when run ended before the update was made, e.g. when the context failed to start.
void DesktopProgram::startPendingRestart() {
    if (m_update)
        m_update->startPendingRestart();
}
