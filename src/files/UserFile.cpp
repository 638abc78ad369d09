/*
 * Checks and reads files the user names, and describes write failures, using POSIX stat, open and
 * read so that devices, folders and over-large files are caught before Qt touches them.
 * InputFileProblem and OutputFileProblem only inspect a name and return an empty text when there
 * is nothing to object to. ReadUserFile stats, opens without blocking, checks the open descriptor
 * again, restores blocking reads, and then reads through ReadToEnd with a size cap. Errors come
 * back as readable text taken from strerror or from the helpers below, which ReportOutputFile puts
 * into its messages.
 */
#include "files/UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString NotARegularFile(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? QStringLiteral("it is a folder")
                                   : QStringLiteral("it is not a regular file");
}

QString TooLarge(qint64 limit) {
    return QStringLiteral("it is larger than %1 MB").arg(limit / (1024 * 1024));
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    // A negative descriptor, left by a failed open, is never closed.
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads to the end, but never more than one byte past `limit`.
std::optional<QByteArray> ReadToEnd(int fd, qint64 limit, QString& problem) {
    QByteArray bytes;
    constexpr qint64 Chunk = 64 * 1024;
    for (;;) {
        // The cap is limit + 1 so that one extra byte proves the file is too large: with a limit
        // of 100, the first read may take 101 bytes; if it gets 101, the next room is 0 and the
        // read fails, while a 100-byte file reads 100 and then ends on 0.
        const qint64 room = std::min(Chunk, limit + 1 - bytes.size());
        if (room <= 0) {
            problem = TooLarge(limit);
            return std::nullopt;
        }
        const qsizetype before = bytes.size();
        bytes.resize(before + room);
        const ssize_t got = ::read(fd, bytes.data() + before, static_cast<std::size_t>(room));
        // A read interrupted by a signal drops the unused room and retries.
        if (got < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        if (got < 0) {
            problem = ErrnoText(errno);
            return std::nullopt;
        }
        // The buffer is shrunk to what arrived, so a short read leaves no zero bytes behind.
        bytes.resize(before + got);
        if (got == 0)
            return bytes;
    }
}

} // namespace

QString InputFileProblem(const QString& fileName, qint64 limit) {
    struct stat status {};
    // A name that cannot be stat'ed is not reported here; the later open reports it.
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode))
        return NotARegularFile(status);
    if (status.st_size > limit)
        return TooLarge(limit);
    return {};
}

std::optional<QByteArray> ReadUserFile(const QString& fileName, QString& problem, qint64 limit) {
    // Not blocking, so that opening a pipe nobody writes to returns at once;
    // a device is never even opened.
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        problem = ErrnoText(errno);
        return std::nullopt;
    }
    // A pipe is accepted; a folder, a device or a socket is refused before it is opened.
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
        problem = NotARegularFile(status);
        return std::nullopt;
    }
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        problem = ErrnoText(errno);
        return std::nullopt;
    }
    // Looked at again once open: the name may have changed meanwhile.
    if (::fstat(fd.get(), &status) != 0) {
        problem = ErrnoText(errno);
        return std::nullopt;
    }
    // Only a regular file has a meaningful size up front; a pipe is limited by ReadToEnd.
    if (S_ISREG(status.st_mode) && status.st_size > limit) {
        problem = TooLarge(limit);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
        problem = NotARegularFile(status);
        return std::nullopt;
    }
    // A pipe is read as it comes; one without a writer simply ends.
    if (::fcntl(fd.get(), F_SETFL, O_RDONLY) != 0) {
        problem = ErrnoText(errno);
        return std::nullopt;
    }
    try {
        return ReadToEnd(fd.get(), limit, problem);
    } catch (const std::bad_alloc&) {
        problem = QStringLiteral("there is not enough memory to read it");
        return std::nullopt;
    }
}

QString OutputFileProblem(const QString& fileName) {
    struct stat status {};
    // A missing name or a regular file is acceptable as an output; anything else is refused.
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    return NotARegularFile(status) + QStringLiteral(", which is never replaced");
}

bool IsSameFile(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    // Two names are the same file when both stat and have the same device and inode, which also
    // catches links; false if either is missing.
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

QString WriteFailureReason(QFileDevice& file, const QString& otherwise) {
    struct stat status {};
    if (const int fd = file.handle(); fd >= 0 && ::fstat(fd, &status) == 0) {
        const char byte = 0;
        // One byte is written at the current end, without moving the file offset, to make the
        // failure happen again and capture its errno; if that write succeeds, the caller's text is
        // returned.
        if (::pwrite(fd, &byte, 1, status.st_size) < 0)
            return ErrnoText(errno);
    }
    return otherwise;
}

QString SystemTemporaryFolder() {
    QString temporary = QDir::tempPath();
    // Qt's temporary path is used only if it is a non-empty absolute folder; otherwise /tmp is
    // used.
    if (!temporary.isEmpty() && QDir::isAbsolutePath(temporary) && QFileInfo(temporary).isDir())
        return temporary;
    return QStringLiteral("/tmp");
}
