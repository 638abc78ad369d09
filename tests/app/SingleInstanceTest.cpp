#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The real program in two processes: the first copy runs (off screen), a
// second copy started with a file hands the file over and ends, and the
// first copy opens it. The first copy tells what it does on its diagnostic
// channel, which the test switches on.

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(path(QStringLiteral("projects")));
        QDir().mkpath(path(QStringLiteral("elsewhere")));
        // The user's runtime folder: the user's alone, as the system makes it.
        QDir().mkpath(path(QStringLiteral("runtime")));
        QFile::setPermissions(path(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished();
        }
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    QProcessEnvironment environment(const QString& settingsFile) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SOLVANE_SETTINGS"), settingsFile);
        environment.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("solvane.shell.info=true"));
        return environment;
    }
    // Starts the first copy and waits until its main window is shown.
    void startFirst(const QString& settingsFile) {
        first.setProcessEnvironment(environment(settingsFile));
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(QStringLiteral(SOLVANE_PATH), {});
        ASSERT_TRUE(waitForLine("solvane.shell: main window shown"));
    }
    // Waits for a line of the first copy's log. The limit is far above what the
    // copy needs; it only keeps a broken program from hanging the test on a
    // machine loaded with sanitizer builds.
    bool waitForLine(const QByteArray& line, int ms = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (!firstOutput.contains(line) && clock.elapsed() < ms) {
            first.waitForReadyRead(100);
            firstOutput += first.readAll();
        }
        return firstOutput.contains(line);
    }
    QString copyOfExample(const QString& as) {
        QString copy = path(as);
        EXPECT_TRUE(QFile::copy(QStringLiteral(SOLVANE_EXAMPLES_DIR "/fan.QORBEProj"), copy));
        return copy;
    }

    QTemporaryDir folder;
    QProcess first;
    QByteArray firstOutput;
};

TEST_F(SingleInstanceTest, ASecondCopyHandsItsFileToTheFirstAndEnds) {
    const QString settings = path(QStringLiteral("settings.ini"));
    startFirst(settings);
    const QString file = copyOfExample(QStringLiteral("projects/fan.QORBEProj"));

    // Typed relative to another folder than the first copy's.
    QProcess second;
    second.setProcessEnvironment(environment(settings));
    second.setWorkingDirectory(path(QStringLiteral("elsewhere")));
    second.start(QStringLiteral(SOLVANE_PATH), {QStringLiteral("../projects/fan.QORBEProj")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // It showed no window: it never got as far as the main window.
    EXPECT_FALSE(second.readAllStandardError().contains("main window shown"));
    EXPECT_TRUE(waitForLine("solvane.shell: opened project " + QDir::cleanPath(file).toUtf8()));

    // A path with blanks, unquoted, arrives as several words.
    const QString spaced = copyOfExample(QStringLiteral("projects/North Plant.QORBEProj"));
    second.setWorkingDirectory(path(QStringLiteral("projects")));
    second.start(QStringLiteral(SOLVANE_PATH),
                 {QStringLiteral("North"), QStringLiteral("Plant.QORBEProj")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitForLine("solvane.shell: opened project " + QDir::cleanPath(spaced).toUtf8()));
}

TEST_F(SingleInstanceTest, ASettingsFolderThatCannotBeWrittenStillKeepsOneCopy) {
    // The settings folder cannot exist: a file stands in its place. The lock
    // is made in the runtime folder instead.
    QFile blocker(path(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString settings = path(QStringLiteral("blocked/settings.ini"));
    startFirst(settings);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_FALSE(QDir(path(QStringLiteral("runtime"))).isEmpty());

    QProcess second;
    second.setProcessEnvironment(environment(settings));
    second.start(QStringLiteral(SOLVANE_PATH), {});
    ASSERT_TRUE(second.waitForFinished(30000)) << "a second window";
    EXPECT_EQ(second.exitCode(), 0);
}

TEST_F(SingleInstanceTest, TheLockOfAKilledCopyIsTakenOver) {
    const QString settings = path(QStringLiteral("settings.ini"));
    startFirst(settings);
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(QFile::exists(settings + QStringLiteral(".instance.lock")));
    firstOutput.clear();
    startFirst(settings);
    EXPECT_EQ(first.state(), QProcess::Running);
}

// A program killed while its project has unsaved changes (the recovery
// test's child process, which works as the program does) leaves a recovery
// copy; the next start of the real program offers it.
TEST_F(SingleInstanceTest, TheNextStartAfterAKillOffersTheUnsavedWork) {
    const QString settings = path(QStringLiteral("settings.ini"));
    QProcess killed;
    killed.setProcessEnvironment(environment(settings));
    killed.start(QStringLiteral(RECOVERY_CHILD_PATH),
                 {QStringLiteral(SOLVANE_EXAMPLES_DIR "/fan.QORBEProj")});
    ASSERT_TRUE(killed.waitForReadyRead(20000));
    ASSERT_EQ(killed.readLine().trimmed(), QByteArray("kept"));
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished());

    startFirst(settings);
    EXPECT_TRUE(waitForLine("solvane.shell: offering the recovery of fan.QORBEProj"));
}

} // namespace
