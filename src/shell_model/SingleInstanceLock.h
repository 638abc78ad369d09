#pragma once

// One running copy of the program per settings file: a lock file beside the
// settings file, held for the life of the process. A lock left by a process
// that no longer runs (killed, crashed) is taken over.

#include <QLockFile>
#include <QString>

enum class InstanceRole {
    First,       // this copy holds the lock
    Second,      // a live copy holds it: hand the file over and end
    Unprotected, // the lock cannot be made (folder not writable, ...): run anyway
};

// The lock file of the settings file `settingsFileName`.
QString InstanceLockFileName(const QString& settingsFileName);

class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& lockFileName);

    InstanceRole acquire();
    // Lets the next copy run as the first one (the program ends, and an
    // update may start the new version).
    void release() { m_lock.unlock(); }

private:
    QLockFile m_lock;
};
