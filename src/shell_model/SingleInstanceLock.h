#pragma once

// One running copy of the program per settings file: a lock file beside the
// settings file, held for the life of the process; where the settings folder
// cannot be written, a lock file of that settings file in the user's runtime
// folder instead. A lock left by a process that no longer runs (killed,
// crashed) is taken over.

#include <QLockFile>
#include <QString>
#include <memory>

enum class InstanceRole {
    First,       // this copy holds the lock
    Second,      // a live copy holds it: hand the file over and end
    Unprotected, // no lock can be made (no folder writable, ...): run anyway, and say so
};

// The lock file of the settings file `settingsFileName`, beside it.
QString InstanceLockFileName(const QString& settingsFileName);
// Its lock file in the user's runtime folder; empty when there is no such folder.
QString RuntimeInstanceLockFileName(const QString& settingsFileName);

class SingleInstanceLock {
public:
    // Takes `lockFileName`, or `fallbackLockFileName` (when not empty) where
    // the first cannot be made.
    explicit SingleInstanceLock(const QString& lockFileName,
                                const QString& fallbackLockFileName = {});

    InstanceRole acquire();
    // Lets the next copy run as the first one (the program ends, and an
    // update may start the new version).
    void release();
    // What the user is told when acquire() gave Unprotected.
    QString unprotectedWarning() const;

private:
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLockFile> m_fallbackLock; // null without a fallback
};
