#include "files/ReportOutputFile.h"

#include "files/UserFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace {

// The name of a file being written is the final name, hidden, and a suffix
// of this many random letters and digits: `.report.pdf.k3Z9qA`.
constexpr int SuffixLength = 6;
constexpr std::string_view SuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A name beside `target` for the file being written.
QString NameBeside(const QString& target) {
    const QFileInfo info(target);
    QString name = QLatin1Char('.') + info.fileName() + QLatin1Char('.');
    for (int i = 0; i < SuffixLength; ++i)
        name += QLatin1Char(SuffixLetters[QRandomGenerator::global()->bounded(
            static_cast<int>(SuffixLetters.size()))]);
    return info.dir().filePath(name);
}

// An export that was killed leaves its file being written behind, hidden
// from the user. The next export to the same name removes those of its name
// that are older than a day (a younger one may be another export's that is
// still running): only regular files of the user with exactly the name this
// class gives them.
void RemoveStaleFilesBeside(const QString& target) {
    const QFileInfo info(target);
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QLatin1Char('.') + info.fileName()) +
        QStringLiteral("\\.[A-Za-z0-9]{%1}").arg(SuffixLength)));
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    const QDir folder = info.dir();
    for (const QFileInfo& candidate : folder.entryInfoList(
             {QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (ours.match(candidate.fileName()).hasMatch() && candidate.ownerId() == ::getuid() &&
            candidate.lastModified() < dayAgo)
            QFile::remove(candidate.filePath());
}

} // namespace

ReportOutputFile::ReportOutputFile(const QString& fileName) : m_fileName(fileName) {}

ReportOutputFile::~ReportOutputFile() {
    discard();
}

bool ReportOutputFile::open() {
    // A link is followed: the file it names is replaced.
    const QFileInfo target(m_fileName);
    const QString path = target.isSymLink() ? target.symLinkTarget() : m_fileName;
    // Renaming over a device, a pipe or a folder would destroy it.
    if (const QString problem = OutputFileProblem(path); !problem.isEmpty()) {
        m_error = QStringLiteral("The file %1 could not be created: %2")
                      .arg(QDir::toNativeSeparators(m_fileName), problem);
        return false;
    }
    RemoveStaleFilesBeside(path);
    // Created anew, so that the umask decides its permissions; a name taken
    // meanwhile is tried again under another.
    constexpr int Attempts = 16;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        m_file.setFileName(NameBeside(path));
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (QFileInfo::exists(m_file.fileName()))
            continue;
        m_error = QStringLiteral("The file %1 could not be created: %2")
                      .arg(QDir::toNativeSeparators(m_fileName), m_file.errorString());
        return false;
    }
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The file %1 could not be created: no free name beside it")
                      .arg(QDir::toNativeSeparators(m_fileName));
        return false;
    }
    if (target.exists())
        m_file.setPermissions(QFileInfo(path).permissions());
    return true;
}

void ReportOutputFile::write(const QByteArray& bytes) {
    if (m_file.write(bytes) != bytes.size())
        m_cutShort = true;
}

bool ReportOutputFile::commit() {
    if (!m_file.isOpen())
        return fail(QStringLiteral("it was not open"));
    if (m_cutShort)
        return fail(m_file.errorString());
    // The device remembers a failed write only until the next write, so it
    // is asked first; a disk that stays full fails again as the buffer is
    // emptied.
    if (m_file.error() != QFileDevice::NoError || !m_file.flush())
        return fail(m_file.errorString());
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return fail(m_file.errorString());
    // rename() replaces an existing file in one step, which QFile::rename does not.
    const QFileInfo target(m_fileName);
    const QString path = target.isSymLink() ? target.symLinkTarget() : m_fileName;
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    m_file.setFileName(QString());
    return true;
}

bool ReportOutputFile::fail(const QString& reason) {
    // A writer that failed because the file could not take its bytes knows
    // less about why than the file does.
    const QString why = m_file.isOpen() ? WriteFailureReason(m_file, reason) : reason;
    discard();
    m_error = QStringLiteral("The file %1 could not be written: %2")
                  .arg(QDir::toNativeSeparators(m_fileName), why);
    return false;
}

void ReportOutputFile::discard() {
    if (m_file.fileName().isEmpty())
        return;
    m_file.close();
    m_file.remove();
    m_file.setFileName(QString());
}
