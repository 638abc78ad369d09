// solvane, the desktop program. One copy runs per user (per settings file):
// a second copy hands the file of its command line to the running one and
// ends at once, without a window and without a connection to the display.

#include "DesktopProgram.h"
#include "FileHandOff.h"
#include "SettingsStore.h"
#include "SingleInstanceLock.h"
#include "SolvaneApplication.h"
#include "StartFileName.h"

#include <QDir>

int main(int argc, char** argv) {
    // The lock file names its program; another copy knows a live holder by it.
    QCoreApplication::setApplicationName(QStringLiteral("solvane"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString startFileName = AbsoluteStartFileName(arguments, QDir::currentPath());

    std::unique_ptr<QSettings> settings = SettingsStore::openUserSettings();
    SingleInstanceLock lock(InstanceLockFileName(settings->fileName()));
    if (lock.acquire() == InstanceRole::Second) {
        SettingsStore store(std::move(settings), false);
        FileHandOff(store).request(startFileName);
        return 0;
    }

    SolvaneApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("solvane"));
    DesktopProgram program(std::move(settings), startFileName);
    const int status = program.run(application);
    // An updated program starts as the first copy, with this one's windows
    // closed and its settings written.
    lock.release();
    program.startPendingRestart();
    return status;
}
