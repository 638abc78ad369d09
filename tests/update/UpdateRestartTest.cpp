#include "LoopbackHttpServer.h"
#include "TestApplication.h"
#include "UpdateTestSupport.h"
#include "update/UpdateSettings.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The whole road: a program installed in the user's home finds a newer
// version on the server, downloads and checks it, replaces itself and starts
// again as the new version.

namespace {

TEST(UpdateRestartTest, AnUpdatedPerUserInstallStartsAgainAsTheNewVersion) {
    TestApplication<QApplication>();
    QTemporaryDir folder;
    const QString home = folder.filePath(QStringLiteral("home"));
    const QString program = home + QStringLiteral("/.local/opt/solvane/bin/solvane");
    const QString report = folder.filePath(QStringLiteral("report.txt"));
    const QString temp = folder.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).absolutePath()) && QDir().mkpath(temp));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SOLVANE_STANDIN_OLD), program));

    LoopbackHttpServer server;
    const QByteArray newProgram = ReadFile(QStringLiteral(SOLVANE_STANDIN_NEW));
    ASSERT_NE(newProgram, ReadFile(program));
    const QUrl url = Publish(server, QStringLiteral("1.2.0.0"), QStringLiteral("A newer stand-in."),
                             {{QStringLiteral("bin/solvane"), newProgram, true}});
    const QString settings = folder.filePath(QStringLiteral("settings.ini"));
    {
        QSettings values(settings, QSettings::IniFormat);
        values.setValue(UpdateKeys::kInfoFileUrl, url.toString());
        values.setValue(UpdateKeys::kFirstTimeStartId, QStringLiteral("QORBSLV_32_1"));
    }

    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess installed;
    // The restarted program keeps the standard channels of the one before; a
    // pipe that closed with the old program would end the new one.
    installed.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), temp);
    environment.insert(QStringLiteral("SOLVANE_SETTINGS"), settings);
    environment.insert(QStringLiteral("SOLVANE_STANDIN_REPORT"), report);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    installed.setProcessEnvironment(environment);
    installed.start(program, {QStringLiteral("--update")});
    ASSERT_TRUE(installed.waitForStarted());
    // The test's own event loop serves the files while the program updates.
    ASSERT_TRUE(WaitFor([&] { return installed.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(installed.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(installed.exitCode(), 0); // the reason, if any, is in the test's output

    // The program started again, detached, after the old one had ended.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(report).contains("1.2.0.0"); }, 30000))
        << ReadFile(report).toStdString();
    EXPECT_EQ(ReadFile(report), "1.1.0.0 started\n1.2.0.0 started\n");
    EXPECT_EQ(ReadFile(program), newProgram);
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_EQ(FilesUnder(QFileInfo(program).absolutePath()), QStringList({"solvane"}));
    EXPECT_TRUE(QDir(temp).isEmpty());
}

} // namespace
