/*
 * Creates a uniquely named folder under `parent` or the system temporary folder and limits it to
 * its owner. It returns the path, which outlives the QTemporaryDir object, or empty when either
 * step fails.
 */
#include "PrivateTemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString CreatePrivateTemporaryFolder(const QString& parent) {
    const QString base = parent.isEmpty() ? QDir::tempPath() : parent;
    QTemporaryDir folder(QDir(base).filePath(QStringLiteral("solvane-report-XXXXXX")));
    if (!folder.isValid())
        return {};
    folder.setAutoRemove(false);
    // QTemporaryDir already makes it owner-only; say so explicitly all the same.
    if (!QFile::setPermissions(folder.path(),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        folder.remove();
        return {};
    }
    return folder.path();
}
