#include "DesktopProgram.h"

#include "DesktopUrlOpener.h"
#include "FatalErrorGuard.h"
#include "ProgramArtwork.h"
#include "ProgramContext.h"
#include "ProgramDataFolder.h"
#include "ProgramStartup.h"
#include "QtMessageService.h"
#include "QtProjectFileDialogs.h"
#include "QtRecoveryPrompt.h"
#include "RecoveryCopy.h"
#include "SolvaneApplication.h"
#include "TForm1.h"
#include "TLOADING.h"
#include "UnavailableWindows.h"

#include <QDir>
#include <cstdlib>

int RunDesktopProgram(SolvaneApplication& application, std::unique_ptr<QSettings> settings,
                      const QString& startFileName) {
    QApplication::setWindowIcon(ProgramIcon());
    TLOADING splash;
    splash.showNow();

    QtMessageService messages;
    ProgramContext context(messages, std::make_unique<SettingsStore>(std::move(settings), false));
    if (!context.start())
        return 1;

    UnavailableEstimationWindow estimation(messages);
    UnavailableProgramSetup programSetup(messages);
    UnavailableUpdateCheck update(messages);
    QtProjectFileDialogs fileDialogs;
    DesktopUrlOpener urls;
    QtRecoveryPrompt recoveryPrompt;
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = ProgramDataFolder(programFolder);
    const MainWindowServices services{
        context,
        estimation,
        programSetup,
        update,
        fileDialogs,
        urls,
        recoveryPrompt,
        HelpPages(dataFolder.isEmpty() ? QString()
                                       : QDir(dataFolder).filePath(QStringLiteral("help"))),
        dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("literature")),
        RecoveryFolder(),
        programFolder,
        DefaultProjectFolder(),
    };

    TForm1 mainWindow(services, startFileName, &splash);
    fileDialogs.setParent(&mainWindow);
    recoveryPrompt.setParent(&mainWindow);
    // Ends at once: no save prompt, no setting written, no destructor that
    // could fail again.
    FatalErrorGuard guard(
        messages, [&mainWindow] { mainWindow.keepUnsavedWork(); },
        [] { std::_Exit(EXIT_FAILURE); });
    application.setFatalErrorGuard(&guard);

    mainWindow.show();
    const int status = QApplication::exec();
    application.setFatalErrorGuard(nullptr);
    return status;
}
