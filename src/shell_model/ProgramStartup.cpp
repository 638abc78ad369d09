/*
 * Keeps the startup entries of the settings store. The call at start reads the first-run marker,
 * records the program's folder and version, picks the dialogs' folder and loads the recent list;
 * the other calls each write one entry later. Every writer syncs the store at once, so its entries
 * survive an abrupt end.
 */
#include "shell_model/ProgramStartup.h"

#include "shell_model/ProgramContext.h"
#include "version/ProgramVersion.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString kFirstRun = QStringLiteral("PROGRAM/QORBSLV_32_1");
const QString kProjectPath = QStringLiteral("PROGRAM/PROJECTPATH");

} // namespace

StartupSettings ApplyStartupSettings(ProgramContext& context, const QString& programFolder,
                                     const QString& defaultProjectFolder) {
    SettingsStore& store = context.store();
    StartupSettings startup;
    // A store without the marker reads as a first run.
    startup.firstRun = store.readBool(kFirstRun, true);
    store.writeText(QStringLiteral("PROGRAM/PROGRAMPATH"), QDir(programFolder).path() + '/');
    store.writeText(QStringLiteral("PROGRAM/PROGRAMVERSION"), QString::fromLatin1(ProgramVersion));
    const QString projectFolder = store.readText(kProjectPath, defaultProjectFolder);
    // A stored folder that is empty or was deleted since the last run falls back to the default.
    context.commands().setProjectDirectory(!projectFolder.isEmpty() && QDir(projectFolder).exists()
                                               ? projectFolder
                                               : defaultProjectFolder);
    // The program settings themselves were loaded when the program started.
    context.commands().loadRecentProjects();
    // Set to 1 at every start.
    store.writeText(QStringLiteral("REPORTNUM/QN1"), QStringLiteral("1"));
    store.sync();
    return startup;
}

void MarkFirstRunDone(ProgramContext& context) {
    context.store().writeText(kFirstRun, QStringLiteral("0"));
    context.store().sync();
}

void StoreProjectFolder(ProgramContext& context) {
    context.store().writeText(kProjectPath, context.commands().projectDirectory());
    context.store().sync();
}

QString DefaultProjectFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation gives an empty text when the platform has no documents location; that case
    // and a location not on disk both fall back.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}
