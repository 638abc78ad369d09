#include "files/ReportOutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Content(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReportOutputFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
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
    QFile::setPermissions(path(QStringLiteral("report.pdf")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    {
        ReportOutputFile file(path(QStringLiteral("report.pdf")));
        ASSERT_TRUE(file.open());
        file.device().write("new report, half");
        EXPECT_EQ(Content(path(QStringLiteral("report.pdf"))), "old report");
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
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.pdf"))).isSymLink());
    EXPECT_EQ(Content(path(QStringLiteral("target.pdf"))), "new report");
}

} // namespace
