#pragma once

// Replaces the files of a per-user install by the downloaded ones, all or
// none. Each download is checked against its size and SHA-256 first; then
// every new file is written beside the one it replaces, and each is renamed
// over its target (an atomic replacement on the same file system). When a
// rename fails, the files already replaced are put back from the links kept
// of them.

#include "update/UpdateDescription.h"
#include "update/UpdateStatus.h"

#include <QString>
#include <functional>
#include <optional>

struct UpdateInstallError {
    UpdateStatusCode code;
    QString detail;
};

// Whether the file at `path` has the size and SHA-256 of `file`.
bool IsVerifiedDownload(const QString& path, const UpdateFile& file);

class UpdateInstaller {
public:
    // Renames `from` over `to`, replacing it; false on failure.
    using RenameFunction = std::function<bool(const QString& from, const QString& to)>;

    UpdateInstaller();
    // Tests make a rename fail to see the install put everything back.
    explicit UpdateInstaller(RenameFunction rename);

    // Installs `files` from `downloadFolder` (same names) into `installRoot`.
    std::optional<UpdateInstallError> install(const QString& installRoot,
                                              const QString& downloadFolder,
                                              const QList<UpdateFile>& files) const;

private:
    RenameFunction m_rename;
};
