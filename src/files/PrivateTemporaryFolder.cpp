#include "files/PrivateTemporaryFolder.h"

#include "files/UserFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNamePrefix = QStringLiteral("solvane-report-");
constexpr qint64 kKeptForSeconds = 24 * 60 * 60;

// Removes this user's report folders in `parent` that were last changed more
// than a day ago. Only real folders by the exact name pattern count: a link
// is never followed, and another user's folder is never touched.
void RemoveOldFolders(const QString& parent) {
    static const QRegularExpression name(QStringLiteral("^solvane-report-[A-Za-z0-9]{6}$"));
    const QDir folder(parent);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString& entry :
         folder.entryList({kNamePrefix + QLatin1Char('*')},
                          QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (!name.match(entry).hasMatch())
            continue;
        const QString path = folder.filePath(entry);
        struct stat status {};
        if (lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
            status.st_uid != geteuid() || now - status.st_mtime < kKeptForSeconds)
            continue;
        // Links inside are removed, never followed.
        QDir(path).removeRecursively();
    }
}

} // namespace

QString CreatePrivateTemporaryFolder(const QString& parent) {
    const QString base = parent.isEmpty() ? SystemTemporaryFolder() : parent;
    QTemporaryDir folder(QDir(base).filePath(kNamePrefix + QStringLiteral("XXXXXX")));
    if (!folder.isValid())
        return {};
    folder.setAutoRemove(false);
    // QTemporaryDir already makes it owner-only; say so explicitly all the same.
    if (!QFile::setPermissions(folder.path(),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        folder.remove();
        return {};
    }
    RemoveOldFolders(base);
    return folder.path();
}
