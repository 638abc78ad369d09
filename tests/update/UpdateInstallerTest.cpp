/*
 * Checks that UpdateInstaller moves verified downloads into an install folder with all of them in
 * place or none, keeping the permissions of replaced files. It also checks that InstallLocation
 * tells a per-user install from others. The fixture sets up an install with an old program and
 * readme. downloaded writes each published file under the download folder and builds its entry
 * from the content's size and SHA-256, so entries match the downloads until a test spoils them.
 * install returns no value on success, and otherwise an error with a code and detail.
 */
#include "update/UpdateInstaller.h"

#include "UpdateTestSupport.h"
#include "update/InstallLocation.h"

#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

// Installing verified downloads into a per-user install: all files or none,
// and nothing left beside them.

namespace {

class UpdateInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(root() + QStringLiteral("/bin/solvane"), "old program");
        QFile::setPermissions(root() + QStringLiteral("/bin/solvane"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup);
        WriteFile(root() + QStringLiteral("/share/readme.txt"), "old readme");
    }

    // The files, downloaded as published, and their description entries.
    QList<UpdateFile> downloaded(const QList<PublishedFile>& files) {
        QList<UpdateFile> entries;
        for (const PublishedFile& file : files) {
            WriteFile(downloads() + QLatin1Char('/') + file.name, file.content);
            entries.append(
                {file.name, file.content.size(), Sha256Hex(file.content), file.executable});
        }
        return entries;
    }

    QString root() const { return m_folder.filePath(QStringLiteral("install")); }
    QString downloads() const { return m_folder.filePath(QStringLiteral("download")); }
    QString file(const char* name) const { return root() + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir m_folder;
    const QList<PublishedFile> m_update = {{QStringLiteral("bin/solvane"), "new program", true},
                                           {QStringLiteral("share/readme.txt"), "new readme"},
                                           {QStringLiteral("lib/added.so"), "added", true}};
};

TEST_F(UpdateInstallerTest, ReplacesEveryFileKeepingItsPermissions) {
    const QList<UpdateFile> files = downloaded(m_update);
    // An empty result means success, hence EXPECT_FALSE.
    EXPECT_FALSE(UpdateInstaller().install(root(), downloads(), files));
    EXPECT_EQ(ReadFile(file("bin/solvane")), "new program");
    EXPECT_EQ(ReadFile(file("share/readme.txt")), "new readme");
    EXPECT_EQ(ReadFile(file("lib/added.so")), "added");
    // The replaced program keeps its rwxr-x---; a new file takes what the update says.
    EXPECT_TRUE(QFile::permissions(file("bin/solvane")) & QFile::ExeGroup);
    EXPECT_FALSE(QFile::permissions(file("bin/solvane")) & QFile::ReadOther);
    EXPECT_TRUE(QFile::permissions(file("lib/added.so")) & QFile::ExeOther);
    EXPECT_FALSE(QFile::permissions(file("share/readme.txt")) & QFile::ExeOwner);
    // Only the three installed files remain; no backups or temporaries are left beside them.
    EXPECT_EQ(FilesUnder(root()), QStringList({"bin/solvane", "lib/added.so", "share/readme.txt"}));
}

TEST_F(UpdateInstallerTest, AFailedReplacementPutsBackWhatWasAlreadyReplaced) {
    const QList<UpdateFile> files = downloaded(m_update);
    int renames = 0;
    // The injected rename replaces the real one. Files go in the listed order, so the third call
    // is lib/added.so, as the error detail confirms.
    const UpdateInstaller installer([&](const QString& from, const QString& to) {
        // The third file cannot be put in place.
        if (++renames == 3)
            return false;
        return std::rename(QFile::encodeName(from).constData(),
                           QFile::encodeName(to).constData()) == 0;
    });
    const std::optional<UpdateInstallError> error = installer.install(root(), downloads(), files);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, UpdateStatusCode::FileReplaceError);
    EXPECT_EQ(error->detail, "cannot replace lib/added.so");
    // The two files already moved are put back with their old content and execute bit, and the new
    // library is gone.
    EXPECT_EQ(ReadFile(file("bin/solvane")), "old program");
    EXPECT_EQ(ReadFile(file("share/readme.txt")), "old readme");
    EXPECT_TRUE(QFileInfo(file("bin/solvane")).isExecutable());
    EXPECT_EQ(FilesUnder(root()), QStringList({"bin/solvane", "share/readme.txt"}));
}

TEST_F(UpdateInstallerTest, RefusesBeforeReplacingAnything) {
    struct Case {
        const char* name;
        // Spoils the install, the downloads or the folder outside them.
        std::function<void(const QString& root, const QString& downloads, const QString& outside)>
            spoil;
        UpdateStatusCode code;
    };
    // Case one changes the library's content but keeps its 5-byte size, so only the hash catches
    // it. Case three makes lib a link to a folder outside the install, which must stay empty.
    const Case cases[] = {
        {"a download changed after it was checked",
         [](const QString&, const QString& downloads, const QString&) {
             WriteFile(downloads + QStringLiteral("/lib/added.so"), "addeD");
         },
         UpdateStatusCode::SignatureError},
        {"a folder where a file goes",
         [](const QString& root, const QString&, const QString&) {
             QDir().mkpath(root + QStringLiteral("/lib/added.so/inside"));
         },
         UpdateStatusCode::FileReplaceError},
        {"a folder that leads out of the install",
         [](const QString& root, const QString&, const QString& outside) {
             QDir().mkpath(outside);
             QFile::link(outside, root + QStringLiteral("/lib"));
         },
         UpdateStatusCode::FileReplaceError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh install and fresh downloads, since the previous case may
        // have spoiled them.
        QDir(root()).removeRecursively();
        QDir(downloads()).removeRecursively();
        SetUp();
        QList<UpdateFile> files = downloaded(m_update);
        c.spoil(root(), downloads(), m_folder.filePath(QStringLiteral("elsewhere")));
        // The listing is taken after spoiling, so a refusal must leave exactly this set.
        const QStringList before = FilesUnder(root());

        const std::optional<UpdateInstallError> error =
            UpdateInstaller().install(root(), downloads(), files);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, c.code) << error->detail.toStdString();
        EXPECT_EQ(ReadFile(file("bin/solvane")), "old program");
        EXPECT_EQ(ReadFile(file("share/readme.txt")), "old readme");
        EXPECT_EQ(FilesUnder(root()), before);
        EXPECT_TRUE(FilesUnder(m_folder.filePath(QStringLiteral("elsewhere"))).isEmpty());
    }
}

TEST(InstallLocationTest, OnlyAProgramInABinFolderInsideTheHomeIsThePersonalInstall) {
    QTemporaryDir folder;
    const QString home = folder.filePath(QStringLiteral("home"));
    struct Case {
        QString program;
        QString root;
        bool perUser;
    };
    // In these cases the root is the program's folder, or the folder above it when that folder is
    // bin. Per-user holds just for a bin inside home that is not home/bin itself. Traced:
    // home/.local/opt/solvane/bin/solvane gives root home/.local/opt/solvane and per-user;
    // usr/bin/solvane lies outside home, so it is not per-user.
    const Case cases[] = {
        {home + QStringLiteral("/.local/opt/solvane/bin/solvane"),
         home + QStringLiteral("/.local/opt/solvane"), true},
        {folder.filePath(QStringLiteral("usr/bin/solvane")), folder.filePath(QStringLiteral("usr")),
         false},
        {home + QStringLiteral("/solvane/solvane"), home + QStringLiteral("/solvane"), false},
        {home + QStringLiteral("/bin/solvane"), home, false},
    };
    for (const Case& c : cases) {
        // The program must exist because canonicalFilePath returns an empty string for a missing
        // path. Canonical paths are compared since the temporary folder may sit behind a link.
        WriteFile(c.program, "program");
        const InstallLocation location = InstallLocation::ofProgram(c.program, home);
        EXPECT_EQ(location.root, QFileInfo(c.root).canonicalFilePath()) << c.program.toStdString();
        EXPECT_EQ(location.program, QFileInfo(c.program).canonicalFilePath());
        EXPECT_EQ(location.perUser, c.perUser) << c.program.toStdString();
    }
}

} // namespace
