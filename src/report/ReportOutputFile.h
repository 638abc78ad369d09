#pragma once

// One file that a report export writes. Every export writes each of its
// files through this class, so that they are all written alike: a file takes
// its name only once it is complete (an old file of that name stays whole
// until then, as when a project is saved), it gets the permissions the
// user's umask gives new files, and a failure names the file and says why.

#include <QSaveFile>
#include <QString>

class ReportOutputFile {
public:
    explicit ReportOutputFile(const QString& fileName);

    // False, with error() set, when the file cannot be created.
    bool open();
    QIODevice& device() { return m_file; }
    // Completes the file; false, with error() set, when it could not be written.
    bool commit();
    // Gives the file up for `reason`: nothing of it is left. Returns false.
    bool fail(const QString& reason);

    const QString& fileName() const { return m_fileName; }
    // "The file NAME could not be written: REASON"
    const QString& error() const { return m_error; }

private:
    QString m_fileName;
    QSaveFile m_file;
    QString m_error;
};
