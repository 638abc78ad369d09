/*
 * Tests ReportOutputFile, which keeps the destination untouched while a report is written and puts
 * the new content in place only on commit. Writes go through device() after open(). commit()
 * replaces the target, while fail() or destruction without commit leaves the old file and no
 * hidden temporary behind. The other tests cover symbolic links, removal of day-old hidden
 * leftovers, and a file size limit that must fail the write with a reason instead of ending the
 * process.
 */
#include "files/ReportOutputFile.h"

#include "files/FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Empty when the file cannot be opened, so a missing file compares unequal to any expected
// content.
QByteArray Content(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReportOutputFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // Hidden and system entries are listed too, so a leftover dot-file temporary would show up.
    QStringList entries() const {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    void writeOld(const QString& name) {
        QFile old(path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }

    QTemporaryDir m_folder;
};

TEST_F(ReportOutputFileTest, TheOldFileStaysWholeUntilTheNewOneIsComplete) {
    writeOld(QStringLiteral("report.pdf"));
    // Owner read and write plus group read, so the commit below can be checked to keep these bits.
    QFile::setPermissions(path(QStringLiteral("report.pdf")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    {
        ReportOutputFile file(path(QStringLiteral("report.pdf")));
        ASSERT_TRUE(file.open());
        file.device().write("new report, half");
        EXPECT_EQ(Content(path(QStringLiteral("report.pdf"))), "old report");
        // fail() returns false and stores the reason, prefixed with the path, as error().
        EXPECT_FALSE(file.fail(QStringLiteral("the disk is full")));
        EXPECT_EQ(file.error(), "The file " + path(QStringLiteral("report.pdf")) +
                                    " could not be written: the disk is full");
    }
    EXPECT_EQ(Content(path(QStringLiteral("report.pdf"))), "old report");
    {
        // Given up without a word: nothing is left either.
        ReportOutputFile file(path(QStringLiteral("report.pdf")));
        ASSERT_TRUE(file.open());
        file.device().write("never committed");
    }
    // Destroyed without commit: only the old report remains, with no temporary beside it.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("report.pdf")});

    ReportOutputFile file(path(QStringLiteral("report.pdf")));
    ASSERT_TRUE(file.open());
    file.device().write("new report");
    ASSERT_TRUE(file.commit()) << file.error().toStdString();
    EXPECT_EQ(Content(path(QStringLiteral("report.pdf"))), "new report");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("report.pdf")});
    // The replaced file's permissions stay.
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("report.pdf"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser |
                  QFile::WriteUser);
}

TEST_F(ReportOutputFileTest, ALinkIsFollowed) {
    writeOld(QStringLiteral("target.pdf"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("target.pdf")), path(QStringLiteral("link.pdf"))));
    ReportOutputFile file(path(QStringLiteral("link.pdf")));
    ASSERT_TRUE(file.open());
    file.device().write("new report");
    ASSERT_TRUE(file.commit());
    // The link stays a link, and the new content lands in its target.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.pdf"))).isSymLink());
    EXPECT_EQ(Content(path(QStringLiteral("target.pdf"))), "new report");
}

TEST_F(ReportOutputFileTest, WhatAKilledExportLeftOfTheSameNameGoesOnceItIsADayOld) {
    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        const char* name;
        QDateTime modified;
        bool kept;
    } cases[] = {
        {".report.pdf.AbC123", now.addDays(-2), false},
        {".report.pdf.zzzzzz", now.addSecs(-25 * 3600), false},
        {".report.pdf.xYz789", now.addSecs(-3600), true}, // another export may be writing it
        {".other.pdf.ABCDEF", now.addDays(-2), true},
        {".report.pdf.ABC", now.addDays(-2), true},
        {".report.pdf.ABCDEFG", now.addDays(-2), true},
        {".report.pdf.AB-DEF", now.addDays(-2), true},
        {"report.pdf.ABCDEF", now.addDays(-2), true},
        {".report.pdfXABCDEF", now.addDays(-2), true},
    };
    for (const auto& c : cases) {
        QFile file(path(QLatin1String(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left behind");
        file.flush(); // the time is set after the last write
        ASSERT_TRUE(file.setFileTime(c.modified, QFileDevice::FileModificationTime));
    }
    // Opening and committing report.pdf is what clears the stale copies.
    ReportOutputFile file(path(QStringLiteral("report.pdf")));
    ASSERT_TRUE(file.open());
    file.device().write("new report");
    ASSERT_TRUE(file.commit());
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(path(QLatin1String(c.name))), c.kept) << c.name;
    EXPECT_EQ(Content(path(QStringLiteral("report.pdf"))), "new report");
}

// Under a file size limit (`ulimit -f`), a write past it would end the
// program without a word; the programs ignore that signal, so the write
// fails and says why, and the old file stays whole.
TEST_F(ReportOutputFileTest, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    writeOld(QStringLiteral("report.pdf"));
    // Forked so that the limit and the ignored signal apply only to the child. If the child dies
    // of the signal, the parent sees that and not an exit code.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A 1024-byte soft and hard limit; the 64 KiB written goes far past it.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        IgnoreFileSizeLimitSignal();
        ReportOutputFile file(path(QStringLiteral("report.pdf")));
        const bool opened = file.open();
        file.write(QByteArray(64 * 1024, 'x'));
        const bool failedAsExpected =
            opened && !file.commit() && file.error().endsWith(QStringLiteral(": File too large"));
        if (!failedAsExpected)
            std::fprintf(stderr, "%s\n", qPrintable(file.error()));
        ::_exit(failedAsExpected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Ending by a signal means the write killed the child. The exit code tells whether commit
    // failed with the expected reason, and the parent then finds the old report whole with no
    // temporary left.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Content(path(QStringLiteral("report.pdf"))), "old report");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("report.pdf")});
}

} // namespace
