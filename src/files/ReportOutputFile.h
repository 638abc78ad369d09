#pragma once

// One file that a report export writes. Every export writes each of its
// files through this class, and so does the recovery copy of unsaved work,
// so that they are all written alike: a file is
// written beside its final name and takes that name only once it is
// complete (an old file of that name stays whole until then, and nothing is
// left of a file that failed), it gets the permissions the user's umask
// gives new files (or those of the file it replaces), and a failure names
// the file and says why. A name that is a folder, a device or a pipe is
// refused, never replaced. What a killed export left of a file of the same
// name (hidden, `.NAME.EXT.XXXXXX`) is removed once it is a day old.
//
// Unlike a project save, a file is not forced to the disk before it takes
// its name: an export of a thousand page images would wait for the disk a
// thousand times, and a report can always be written again.

#include <QFile>
#include <QString>

class ReportOutputFile {
public:
    explicit ReportOutputFile(const QString& fileName);
    ~ReportOutputFile(); // an uncommitted file is removed
    ReportOutputFile(const ReportOutputFile&) = delete;
    ReportOutputFile& operator=(const ReportOutputFile&) = delete;

    // False, with error() set, when the file cannot be created.
    bool open();
    QIODevice& device() { return m_file; }
    // Writes `bytes` whole. A device takes part of a large write without an
    // error when the disk fills (or a file size limit is met) in the middle
    // of it; such a file then fails to commit.
    void write(const QByteArray& bytes);
    // Permissions of its own in place of those the umask gives, after open().
    bool setPermissions(QFileDevice::Permissions permissions) {
        return m_file.setPermissions(permissions);
    }
    // Completes the file; false, with error() set, when it could not be written.
    bool commit();
    // Gives the file up for `reason`: nothing of it is left. Returns false.
    bool fail(const QString& reason);

    const QString& fileName() const { return m_fileName; }
    // "The file NAME could not be created: REASON" or "... could not be written: REASON"
    const QString& error() const { return m_error; }

private:
    void discard();

    QString m_fileName;
    QFile m_file; // the file being written, beside the final one
    QString m_error;
    bool m_cutShort = false; // a write took fewer bytes than it was given
};
