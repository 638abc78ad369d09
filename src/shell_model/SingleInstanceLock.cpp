#include "shell_model/SingleInstanceLock.h"

#include <QDir>
#include <QFileInfo>

QString InstanceLockFileName(const QString& settingsFileName) {
    // Not "<file>.lock": that one is the settings store's own lock while it writes.
    return settingsFileName + QStringLiteral(".instance.lock");
}

SingleInstanceLock::SingleInstanceLock(const QString& lockFileName) : m_lock(lockFileName) {
    // A program runs for hours: only a lock whose process is gone is stale.
    m_lock.setStaleLockTime(0);
}

InstanceRole SingleInstanceLock::acquire() {
    QDir().mkpath(QFileInfo(m_lock.fileName()).absolutePath());
    if (m_lock.tryLock(0))
        return InstanceRole::First;
    // Only a lock held by a live process means another copy; any other
    // failure must not keep the program from starting.
    return m_lock.error() == QLockFile::LockFailedError ? InstanceRole::Second
                                                        : InstanceRole::Unprotected;
}
