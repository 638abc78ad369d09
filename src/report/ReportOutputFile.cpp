/*
 * Wraps QSaveFile, so the data goes to a temporary file that replaces fileName only on commit.
 * open, commit and fail each store an error message that names the file with native separators.
 */
#include "ReportOutputFile.h"

#include <QDir>

ReportOutputFile::ReportOutputFile(const QString& fileName)
    : m_fileName(fileName), m_file(fileName) {}

bool ReportOutputFile::open() {
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    m_error = QStringLiteral("The file %1 could not be created: %2")
                  .arg(QDir::toNativeSeparators(m_fileName), m_file.errorString());
    return false;
}

bool ReportOutputFile::commit() {
    // A write that failed on the way is remembered by the device and reported here.
    if (m_file.commit())
        return true;
    m_error = QStringLiteral("The file %1 could not be written: %2")
                  .arg(QDir::toNativeSeparators(m_fileName), m_file.errorString());
    return false;
}

// cancelWriting makes the later commit fail and discards the temporary file. fail returns false so
// callers can write return file.fail(...).
bool ReportOutputFile::fail(const QString& reason) {
    m_file.cancelWriting();
    m_error = QStringLiteral("The file %1 could not be written: %2")
                  .arg(QDir::toNativeSeparators(m_fileName), reason);
    return false;
}
