#include "shell_model/SingleInstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

std::unique_ptr<QLockFile> LockOf(const QString& fileName) {
    auto lock = std::make_unique<QLockFile>(fileName);
    // A program runs for hours: only a lock whose process is gone is stale.
    lock->setStaleLockTime(0);
    return lock;
}

InstanceRole Acquire(QLockFile& lock) {
    QDir().mkpath(QFileInfo(lock.fileName()).absolutePath());
    if (lock.tryLock(0))
        return InstanceRole::First;
    // Only a lock held by a live process means another copy; any other
    // failure must not keep the program from starting.
    return lock.error() == QLockFile::LockFailedError ? InstanceRole::Second
                                                      : InstanceRole::Unprotected;
}

QString FolderOf(const QLockFile& lock) {
    return QDir::toNativeSeparators(QFileInfo(lock.fileName()).absolutePath());
}

} // namespace

QString InstanceLockFileName(const QString& settingsFileName) {
    // Not "<file>.lock": that one is the settings store's own lock while it writes.
    return settingsFileName + QStringLiteral(".instance.lock");
}

QString RuntimeInstanceLockFileName(const QString& settingsFileName) {
    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtimeFolder.isEmpty())
        return {};
    // One lock per settings file, as beside it; the folder is the user's own.
    const QByteArray settingsFileKey =
        QCryptographicHash::hash(QFileInfo(settingsFileName).absoluteFilePath().toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QDir(runtimeFolder)
        .filePath(QStringLiteral("solvane-%1.instance.lock").arg(QLatin1String(settingsFileKey)));
}

SingleInstanceLock::SingleInstanceLock(const QString& lockFileName,
                                       const QString& fallbackLockFileName)
    : m_lock(LockOf(lockFileName)) {
    if (!fallbackLockFileName.isEmpty())
        m_fallbackLock = LockOf(fallbackLockFileName);
}

InstanceRole SingleInstanceLock::acquire() {
    const InstanceRole role = Acquire(*m_lock);
    if (role != InstanceRole::Unprotected || !m_fallbackLock)
        return role;
    return Acquire(*m_fallbackLock);
}

void SingleInstanceLock::release() {
    m_lock->unlock();
    if (m_fallbackLock)
        m_fallbackLock->unlock();
}

QString SingleInstanceLock::unprotectedWarning() const {
    const QString folders =
        m_fallbackLock
            ? QStringLiteral("%1 or in %2").arg(FolderOf(*m_lock), FolderOf(*m_fallbackLock))
            : FolderOf(*m_lock);
    return QStringLiteral("A second copy of the program can start beside this one: no lock file "
                          "can be made in %1.")
        .arg(folders);
}
