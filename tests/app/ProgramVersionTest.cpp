#include "version/ProgramVersion.h"

#include "LoopbackHttpServer.h"
#include "TestApplication.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The version is written once, in the build; both programs and the running
// program's update check tell that one.

namespace {

QByteArray Output(const QString& program, const QString& option) {
    QProcess process;
    process.start(program, {option});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    return process.readAllStandardOutput();
}

TEST(ProgramVersionTest, BothProgramsTellTheBuildsVersion) {
    EXPECT_EQ(Output(QStringLiteral(SOLVANE_CLI_PATH), QStringLiteral("--version")),
              QByteArray("solvane-cli ") + ProgramVersion + '\n');
    // Without a display, a settings file or a lock: it only answers.
    EXPECT_EQ(Output(QStringLiteral(SOLVANE_PATH), QStringLiteral("--version")),
              QByteArray("solvane ") + ProgramVersion + '\n');
}

// The manual page is written from the help at build time, where there is no
// display either; the help names every option the program takes.
TEST(ProgramVersionTest, TheDesktopProgramExplainsItsCommandLineWithoutADisplay) {
    const QByteArray help = Output(QStringLiteral(SOLVANE_PATH), QStringLiteral("--help"));
    EXPECT_TRUE(help.startsWith("Usage: solvane [FILE]\n")) << help.constData();
    for (const char* option : {"  --help ", "  --version "})
        EXPECT_TRUE(help.contains(option)) << option;
}

TEST(ProgramVersionTest, TheStartUpUpdateCheckIntroducesItselfWithTheVersion) {
    TestApplication<QCoreApplication>(); // the server's sockets
    LoopbackHttpServer server;
    server.serve(QStringLiteral("/update.inf"), QByteArray());
    QTemporaryDir folder;
    const QString settingsFile = folder.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue("AutomaticUpdate/Server/InfoFileUrl",
                          server.url(QStringLiteral("/update.inf")).toString());
        settings.setValue("AutomaticUpdate/UpdateNotification/UpdateNotification", "1");
        // No first-start notice in the way.
        settings.setValue("AutomaticUpdate/UpdateNotification/FirstTimeStartID", "QORBSLV_32_1");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOLVANE_SETTINGS"), settingsFile);
    environment.insert(QStringLiteral("XDG_STATE_HOME"), folder.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SOLVANE_PATH), {});

    const bool asked = QTest::qWaitFor(
        [&] { return server.requestCount(QStringLiteral("/update.inf")) > 0; }, 20000);
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(asked);
    EXPECT_EQ(server.requests().front().headers.value("user-agent"),
              QByteArray("Solvane/") + ProgramVersion);
}

} // namespace
