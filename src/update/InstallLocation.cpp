/*
 * Works out the install folder from the program's path: a program in a `bin` folder counts as
 * installed under the folder above it, and as the user's own when that folder lies writable inside
 * the home folder.
 */
#include "update/InstallLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

InstallLocation InstallLocation::ofProgram(const QString& programFile, const QString& homeFolder) {
    const QFileInfo program(programFile);
    InstallLocation location;
    // A missing file has no canonical path, so the plain absolute path stands in.
    location.program = program.canonicalFilePath();
    if (location.program.isEmpty())
        location.program = program.absoluteFilePath();
    const QDir folder = QFileInfo(location.program).absoluteDir();
    if (folder.dirName() != u"bin") {
        location.root = folder.absolutePath();
        return location;
    }
    location.installed = true;
    // /home/u/app/bin/prog gives /home/u/app; the added slash keeps home /home/u from matching
    // /home/u2/app.
    location.root = QFileInfo(folder.absolutePath()).absolutePath();
    const QString home = QFileInfo(homeFolder).canonicalFilePath();
    location.perUser = !home.isEmpty() && home != u"/" && location.root.startsWith(home + u'/') &&
                       QFileInfo(location.root).isWritable();
    return location;
}

InstallLocation InstallLocation::ofRunningProgram() {
    return ofProgram(QCoreApplication::applicationFilePath(), QDir::homePath());
}
