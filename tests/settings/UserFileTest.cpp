/*
 * Checks the helpers that read and replace user-named files on paths in a temporary folder.
 * InputFileProblem and OutputFileProblem return an empty text when a name may be used, and
 * otherwise a reason. ReadUserFile returns the bytes, or nullopt with the reason in its out
 * parameter. IsSameFile compares by file identity, and SystemTemporaryFolder checks TMPDIR before
 * using it. The fixture's helpers each create a regular file, FIFO or folder in the temporary
 * folder and return its full path.
 */
#include "files/UserFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Whatever a name names, reading and writing by it never waits for ever,
// never runs out of memory and never destroys something that is not a file.

namespace {

class UserFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // The QFile is closed by its destructor on return, so the bytes are on disk before the caller
    // uses the name.
    QString file(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    QString fifo(const QString& name) const {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
        return path(name);
    }
    QString folder(const QString& name) const {
        EXPECT_TRUE(QDir(m_folder.path()).mkdir(name));
        return path(name);
    }

    QTemporaryDir m_folder;
};

// With a 10-byte limit, the reason says "0 MB" because the limit is shown in whole megabytes and
// 10 bytes rounds down to 0. A missing name passes here because opening it will report the error
// itself.
TEST_F(UserFileTest, OnlyARegularFileWithinTheLimitIsAFileToRead) {
    const struct {
        QString name;
        qint64 limit;
        const char* problem;
    } cases[] = {
        {file(QStringLiteral("small"), "0123456789"), 10, ""},
        {path(QStringLiteral("missing")), 10, ""}, // opening it says so
        {file(QStringLiteral("large"), "0123456789A"), 10, "it is larger than 0 MB"},
        {folder(QStringLiteral("folder")), 10, "it is a folder"},
        {fifo(QStringLiteral("pipe")), 10, "it is not a regular file"},
        {QStringLiteral("/dev/zero"), UserFileSizeLimit, "it is not a regular file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InputFileProblem(c.name, c.limit), QLatin1String(c.problem))
            << c.name.toStdString();
    EXPECT_EQ(InputFileProblem(file(QStringLiteral("sparse"), {})), QString());
    // Grows the file without writing data, one byte past the default limit. This is refused from
    // its size alone, and the message shows that the default limit is 64 MB.
    ASSERT_TRUE(QFile::resize(path(QStringLiteral("sparse")), UserFileSizeLimit + 1));
    EXPECT_EQ(InputFileProblem(path(QStringLiteral("sparse"))), "it is larger than 64 MB");
}

TEST_F(UserFileTest, ReadsAFileOrAPipeButNothingEndlessOrWithoutEnd) {
    QString problem;
    EXPECT_EQ(ReadUserFile(file(QStringLiteral("small"), "0123456789"), problem, 10),
              QByteArray("0123456789"));

    const struct {
        QString name;
        const char* problem;
    } refused[] = {
        {file(QStringLiteral("large"), "0123456789A"), "it is larger than 0 MB"},
        {folder(QStringLiteral("folder")), "it is a folder"},
        {QStringLiteral("/dev/zero"), "it is not a regular file"},
        {path(QStringLiteral("missing")), "No such file or directory"},
    };
    for (const auto& c : refused) {
        // Cleared before each case so that a leftover reason can't pass for a new one.
        problem.clear();
        EXPECT_EQ(ReadUserFile(c.name, problem, 10), std::nullopt) << c.name.toStdString();
        EXPECT_EQ(problem, QLatin1String(c.problem)) << c.name.toStdString();
    }

    // A pipe nobody writes to ends at once instead of keeping the reader waiting.
    EXPECT_EQ(ReadUserFile(fifo(QStringLiteral("silent")), problem, 10), QByteArray());

    // A pipe is read as its writer gives it, and no further than the limit.
    const QString pipe = fifo(QStringLiteral("pipe"));
    // Each writer thread opens the write end, which waits until a reader opens the FIFO, writes
    // everything, and closes. The close marks the end of the data for the reader.
    auto writeToPipe = [&](QByteArray bytes) {
        return std::thread([name = QFile::encodeName(pipe), bytes] {
            const int fd = ::open(name.constData(), O_WRONLY);
            ASSERT_GE(fd, 0);
            // A reader that stops early makes the rest fail: that is expected.
            [[maybe_unused]] const ssize_t written =
                ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
            ::close(fd);
        });
    };
    // The writer opens first: a reader that opened before it would see an empty pipe.
    std::thread writer = writeToPipe("[PROJECT]\r\nfrom a pipe\r\n");
    // Gives the writer time to block in open before ReadUserFile opens the read end.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ReadUserFile(pipe, problem, 1000), QByteArray("[PROJECT]\r\nfrom a pipe\r\n"));
    writer.join();

    // 4096 bytes against a 1000-byte limit: the reader stops at the limit and refuses the pipe,
    // even though a pipe has no size to check beforehand.
    writer = writeToPipe(QByteArray(4096, 'x'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ReadUserFile(pipe, problem, 1000), std::nullopt);
    EXPECT_EQ(problem, "it is larger than 0 MB");
    writer.join();
}

TEST_F(UserFileTest, OnlyAMissingOrRegularFileMayBeReplaced) {
    const QString fifoName = fifo(QStringLiteral("pipe"));
    const QString folderName = folder(QStringLiteral("folder"));
    const QString linkToFifo = path(QStringLiteral("link"));
    // A symbolic link to the FIFO must be refused as well, so the check looks at what the link
    // points to.
    ASSERT_TRUE(QFile::link(fifoName, linkToFifo));
    const struct {
        QString name;
        const char* problem;
    } cases[] = {
        {file(QStringLiteral("report.pdf"), "old"), ""},
        {path(QStringLiteral("new.pdf")), ""},
        {fifoName, "it is not a regular file, which is never replaced"},
        {linkToFifo, "it is not a regular file, which is never replaced"},
        {QStringLiteral("/dev/null"), "it is not a regular file, which is never replaced"},
        {folderName, "it is a folder, which is never replaced"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputFileProblem(c.name), QLatin1String(c.problem)) << c.name.toStdString();
}

// Symbolic link, hard link and a path through "./" all resolve to one file. A missing name matches
// nothing, not even itself.
TEST_F(UserFileTest, TheSameFileIsKnownUnderEveryName) {
    const QString project = file(QStringLiteral("plant.QORBEProj"), "project");
    const QString other = file(QStringLiteral("other.QORBEProj"), "project");
    const QString symbolic = path(QStringLiteral("symbolic"));
    const QString hard = path(QStringLiteral("hard"));
    ASSERT_TRUE(QFile::link(project, symbolic));
    ASSERT_EQ(::link(QFile::encodeName(project).constData(), QFile::encodeName(hard).constData()),
              0);
    EXPECT_TRUE(IsSameFile(project, project));
    EXPECT_TRUE(IsSameFile(symbolic, project));
    EXPECT_TRUE(IsSameFile(project, hard));
    EXPECT_TRUE(IsSameFile(m_folder.path() + QStringLiteral("/./plant.QORBEProj"), project));
    EXPECT_FALSE(IsSameFile(project, other)); // the same bytes are not the same file
    EXPECT_FALSE(IsSameFile(project, path(QStringLiteral("missing"))));
    EXPECT_FALSE(IsSameFile(path(QStringLiteral("missing")), path(QStringLiteral("missing"))));
}

// A TMPDIR that names no folder used to put the program's folders into the current one.
TEST_F(UserFileTest, AMissingTemporaryFolderFallsBackToTmp) {
    // Kept so the caller's TMPDIR can be restored after the cases.
    const QByteArray kept = qgetenv("TMPDIR");
    const struct {
        QByteArray tmpdir;
        QString folder;
    } cases[] = {
        {QFile::encodeName(m_folder.path()), m_folder.path()},
        {"/no/such/folder", QStringLiteral("/tmp")},
        {"no-such-relative-folder", QStringLiteral("/tmp")},
        {file(QStringLiteral("not-a-folder"), "").toLocal8Bit(), QStringLiteral("/tmp")},
    };
    for (const auto& c : cases) {
        qputenv("TMPDIR", c.tmpdir);
        EXPECT_EQ(SystemTemporaryFolder(), c.folder) << c.tmpdir.toStdString();
    }
    // isNull tells an unset TMPDIR from one set to an empty value, so the environment goes back to
    // exactly how it was.
    if (kept.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", kept);
}

} // namespace
