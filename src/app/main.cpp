// solvane, the desktop program. One copy runs per user (per settings file):
// a second copy hands the file of its command line to the running one and
// ends at once, without a window and without a connection to the display.

#include "app/DesktopProgram.h"
#include "app/SolvaneApplication.h"
#include "files/FileSizeLimit.h"
#include "settings/SettingsStore.h"
#include "shell_model/FileHandOff.h"
#include "shell_model/SingleInstanceLock.h"
#include "shell_model/StartFileName.h"
#include "ui/QtMessageService.h"
#include "version/ProgramVersion.h"

#include <QDir>
#include <iostream>
#include <string_view>

namespace {

// Also the source of the manual page, which help2man makes from it.
constexpr const char* kHelp =
    R"(Usage: solvane [FILE]
       solvane --help
       solvane --version

Estimates the energy, money and CO2 a variable frequency drive saves on a fan
or pump. Opens on the main window; with FILE, also opens that project file
(.QORBEProj). Every word after the program's name is part of FILE, so a path
with blanks needs no quotes.

One copy runs per user: while one runs, `solvane FILE` hands FILE to it, which
opens it as soon as no dialog is open there, and ends at once.

Options:
  --help       print this help and exit
  --version    print the program's version and exit
)";

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kHelp;
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "solvane " << ProgramVersion << '\n';
        return 0;
    }
    IgnoreFileSizeLimitSignal();
    // The lock file names its program; another copy knows a live holder by it.
    QCoreApplication::setApplicationName(QStringLiteral("solvane"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString startFileName = AbsoluteStartFileName(arguments, QDir::currentPath());

    // QSettings reads its file as it is made: a folder, a device or a pipe
    // in its place would keep the program waiting before any window says why.
    const QString settingsFile = SettingsStore::userSettingsFileName();
    if (const QString problem = SettingsStore::fileProblem(settingsFile); !problem.isEmpty()) {
        const std::string message = "The settings file " + settingsFile.toStdString() +
                                    " cannot be read: " + problem.toStdString() + ".";
        std::cerr << "solvane: " << message << '\n';
        SolvaneApplication application(argc, argv);
        QtMessageService().Show(TQlxMessageKind::Error, message);
        return 1;
    }

    std::unique_ptr<QSettings> settings = SettingsStore::openUserSettings();
    SingleInstanceLock lock(InstanceLockFileName(settings->fileName()),
                            RuntimeInstanceLockFileName(settings->fileName()));
    const InstanceRole role = lock.acquire();
    if (role == InstanceRole::Second) {
        SettingsStore store(std::move(settings), false);
        if (FileHandOff(store).request(startFileName) || startFileName.isEmpty())
            return 0;
        const std::string message = "The file " + startFileName.toStdString() +
                                    " cannot be handed to the running copy of the program: the "
                                    "settings file " +
                                    store.fileName().toStdString() + " cannot be written.";
        std::cerr << "solvane: " << message << '\n';
        SolvaneApplication application(argc, argv);
        QtMessageService().Show(TQlxMessageKind::Error, message);
        return 1;
    }

    SolvaneApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("solvane"));
    if (role == InstanceRole::Unprotected) {
        const QString warning = lock.unprotectedWarning();
        std::cerr << "solvane: " << warning.toStdString() << '\n';
        QtMessageService().Show(TQlxMessageKind::Warning, warning.toStdString());
    }
    DesktopProgram program(std::move(settings), startFileName);
    const int status = program.run(application);
    // An updated program starts as the first copy, with this one's windows
    // closed and its settings written.
    lock.release();
    program.startPendingRestart();
    return status;
}
