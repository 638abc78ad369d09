/*
 * Installs verified downloads into an install folder in two passes, so that a failure leaves the
 * old files in place. install first checks every download against its size and SHA-256 and that
 * the install folder exists. An Installation then stages each file as a hidden copy in its
 * target's folder, keeping a hard link to any file it replaces. Only once all are staged does
 * commit rename each copy over its target. When a rename fails, the earlier targets are restored
 * in reverse order, and the destructor removes the staged copies and links that remain.
 */
#include "update/UpdateInstaller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Converts through the local file name encoding, so std::filesystem sees the same bytes that Qt
// would use for the path.
std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool RenameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(FileSystemPath(from), FileSystemPath(to), error);
    return !error;
}

// One file of the update on its way into the install folder.
struct Replacement {
    QString name;
    QString target;
    QString staged; // the new content, beside the target
    QString backup; // a second link to the replaced file; empty for a new file
};

// Owner read and write plus read for group and others; kProgramFile adds execute for all three.
constexpr QFile::Permissions kPlainFile =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kProgramFile =
    kPlainFile | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

bool IsInside(const QString& path, const QString& folder) {
    // The added slash keeps a sibling such as "/opt/appx" from counting as inside "/opt/app".
    return path == folder || path.startsWith(folder + u'/');
}

class Installation {
public:
    explicit Installation(const QString& root) : m_root(root) {}
    ~Installation() {
        // Whatever is left over: the staged copies of a failed install and
        // the links to the replaced files.
        for (const Replacement& replacement : m_replacements) {
            // After a successful commit, staged is empty for every entry, so only the links are
            // removed, and removing a link leaves the target's new content untouched.
            if (!replacement.staged.isEmpty())
                QFile::remove(replacement.staged);
            if (!replacement.backup.isEmpty())
                QFile::remove(replacement.backup);
        }
    }

    // Writes the new content of `file` beside its target and keeps a link to
    // the file it will replace.
    std::optional<QString> stage(const UpdateFile& file, const QString& download) {
        Replacement replacement{file.name, m_root.filePath(file.name), {}, {}};
        const QFileInfo target(replacement.target);
        // The folder is made first because canonicalFilePath is empty for a folder that does not
        // exist yet.
        if (!QDir().mkpath(target.absolutePath()))
            return QStringLiteral("cannot make the folder of ") + file.name;
        // The canonical path has its links resolved, so a folder that is a link pointing elsewhere
        // is refused.
        if (!IsInside(QFileInfo(target.absolutePath()).canonicalFilePath(), m_root.canonicalPath()))
            return file.name + QStringLiteral(" leads out of the install folder");
        // exists() follows links and is false for a link whose target is gone, so isSymLink is
        // checked as well.
        const bool exists = target.exists() || target.isSymLink();
        if (exists && !target.isSymLink() && !target.isFile())
            return file.name + QStringLiteral(" is in the way: it is not a file");

        // Putting the copy in the target's folder keeps the later rename on one file system; the
        // leading dot and the random suffix keep the copy hidden and its name unique.
        QTemporaryFile staged(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                              QStringLiteral(".new-XXXXXX"));
        staged.setAutoRemove(false);
        if (!staged.open())
            return QStringLiteral("cannot write beside ") + file.name;
        replacement.staged = staged.fileName();
        // The replacement is recorded before copying, so the destructor removes the staged file if
        // any later step fails.
        m_replacements.push_back(replacement);
        QFile source(download);
        if (!source.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read the download of ") + file.name;
        while (!source.atEnd()) {
            const QByteArray block = source.read(1 << 16);
            // An empty block before atEnd means the read failed, and a short write means the disk
            // refused the data.
            if (block.isEmpty() || staged.write(block) != block.size())
                return QStringLiteral("cannot write beside ") + file.name;
        }
        // A replaced file keeps its present permissions; the executable flag only decides the
        // permissions of new files.
        const QFile::Permissions permissions = exists
                                                   ? QFile::permissions(replacement.target)
                                                   : (file.executable ? kProgramFile : kPlainFile);
        if (!staged.flush() || !staged.setPermissions(permissions))
            return QStringLiteral("cannot write beside ") + file.name;
        staged.close();

        if (exists) {
            const QString backup = replacement.staged + QStringLiteral(".old");
            std::error_code error;
            // The hard link keeps the old content reachable under the backup name once the rename
            // has swapped the target.
            std::filesystem::create_hard_link(FileSystemPath(replacement.target),
                                              FileSystemPath(backup), error);
            if (error)
                return QStringLiteral("cannot keep the present ") + file.name;
            m_replacements.back().backup = backup;
        }
        return std::nullopt;
    }

    // Renames every staged file over its target; puts the replaced files back
    // when one rename fails.
    std::optional<QString> commit(const UpdateInstaller::RenameFunction& rename) {
        for (std::size_t i = 0; i < m_replacements.size(); ++i) {
            Replacement& replacement = m_replacements[i];
            if (!rename(replacement.staged, replacement.target)) {
                rollBack(i);
                return QStringLiteral("cannot replace ") + replacement.name;
            }
            // Cleared so that the destructor does not remove this path, which is now the installed
            // target.
            replacement.staged.clear();
        }
        return std::nullopt;
    }

private:
    void rollBack(std::size_t replacedCount) {
        // Counts down from replacedCount - 1 to 0, undoing in reverse order: with 2 it visits 1
        // and then 0, and with 0 it visits nothing. The entry whose rename failed was not renamed,
        // so its staged copy is left to the destructor.
        for (std::size_t i = replacedCount; i-- > 0;) {
            Replacement& replacement = m_replacements[i];
            // A file that was new is removed. For a replaced file, its link is renamed back, and
            // the backup is cleared because that name no longer exists.
            if (replacement.backup.isEmpty())
                QFile::remove(replacement.target);
            else if (RenameOver(replacement.backup, replacement.target))
                replacement.backup.clear();
        }
    }

    QDir m_root;
    std::vector<Replacement> m_replacements;
};

} // namespace

bool IsVerifiedDownload(const QString& path, const UpdateFile& file) {
    QFile download(path);
    // A file of the wrong size is refused without hashing it.
    if (!download.open(QIODevice::ReadOnly) || download.size() != file.size)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the whole device, and toHex gives lower-case digits, the form in which the
    // description stores the checksum.
    return hash.addData(&download) && hash.result().toHex() == file.sha256;
}

// The default uses std::filesystem::rename, which replaces an existing target.
UpdateInstaller::UpdateInstaller() : UpdateInstaller(RenameOver) {}

UpdateInstaller::UpdateInstaller(RenameFunction rename) : m_rename(std::move(rename)) {}

std::optional<UpdateInstallError> UpdateInstaller::install(const QString& installRoot,
                                                           const QString& downloadFolder,
                                                           const QList<UpdateFile>& files) const {
    const QDir downloads(downloadFolder);
    // Every download is checked before the install folder is touched, so a bad file stops the
    // update with nothing changed.
    for (const UpdateFile& file : files) {
        if (!IsVerifiedDownload(downloads.filePath(file.name), file))
            return UpdateInstallError{UpdateStatusCode::SignatureError,
                                      file.name + QStringLiteral(" does not match the size and "
                                                                 "SHA-256 of the update")};
    }
    if (!QFileInfo(installRoot).isDir())
        return UpdateInstallError{UpdateStatusCode::FileReplaceError,
                                  QStringLiteral("the install folder %1 is missing")
                                      .arg(QDir::toNativeSeparators(installRoot))};

    Installation installation(installRoot);
    // A staging error returns here before any target has been renamed, and the Installation's
    // destructor deletes the copies and links made so far.
    for (const UpdateFile& file : files) {
        if (std::optional<QString> error = installation.stage(file, downloads.filePath(file.name)))
            return UpdateInstallError{UpdateStatusCode::FileReplaceError, *error};
    }
    if (std::optional<QString> error = installation.commit(m_rename))
        return UpdateInstallError{UpdateStatusCode::FileReplaceError, *error};
    return std::nullopt;
}
