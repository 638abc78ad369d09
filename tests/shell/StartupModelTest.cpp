/*
 * Covers the shell-model start-up pieces that need no screen, driving each one directly.
 * HandOffTest is itself the HandOffTarget. It owns a FileHandOff over the context's settings store
 * and a HandOffPoller that calls back into it; the fixture records opened files and waiting texts
 * and can claim a dialog is open. A second copy is imitated by a separate SettingsStore on the
 * same settings file writing a request, so the poller finds it as it would from another process.
 * Lock tests make a path unwritable by putting a plain file where a folder is expected.
 */
#include "ProgramContextFixture.h"
#include "TestApplication.h"
#include "shell_model/FileHandOff.h"
#include "shell_model/HandOffPoller.h"
#include "shell_model/MainWindowStatus.h"
#include "shell_model/ProgramStartup.h"
#include "shell_model/RecentProjectsMenu.h"
#include "shell_model/SingleInstanceLock.h"
#include "shell_model/StartFileName.h"
#include "version/ProgramVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Start-up without a screen: the command-line file, the single-instance lock,
// the hand-off record and its poll, the settings of the first show, the
// status bar texts and the recent-projects menu.

namespace {

// The arguments after the program name are joined with single spaces. The result is then made
// absolute against the given folder: "../other/a" from /work becomes /other/a, and no argument
// gives an empty name for both.
TEST(StartFileNameTest, ArgumentsAreJoinedAndMadeAbsolute) {
    struct Case {
        QStringList arguments;
        const char* joined;
        const char* absolute;
    };
    const Case cases[] = {
        {{"solvane"}, "", ""},
        {{"solvane", "plant.QORBEProj"}, "plant.QORBEProj", "/work/plant.QORBEProj"},
        {{"solvane", "My", "Plant.QORBEProj"}, "My Plant.QORBEProj", "/work/My Plant.QORBEProj"},
        {{"solvane", "../other/a.QORBEProj"}, "../other/a.QORBEProj", "/other/a.QORBEProj"},
        {{"solvane", "/abs/a.QORBEProj"}, "/abs/a.QORBEProj", "/abs/a.QORBEProj"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartFileName(c.arguments), QString::fromUtf8(c.joined));
        EXPECT_EQ(AbsoluteStartFileName(c.arguments, QStringLiteral("/work")),
                  QString::fromUtf8(c.absolute));
    }
}

TEST(SingleInstanceLockTest, ALiveHolderMakesASecondCopyAnUnwritableFolderDoesNot) {
    QTemporaryDir folder;
    const QString lockFile = InstanceLockFileName(folder.filePath(QStringLiteral("Energy.ini")));
    // The lock file name is the settings file name with ".instance.lock" appended.
    EXPECT_EQ(lockFile, folder.filePath(QStringLiteral("Energy.ini.instance.lock")));
    SingleInstanceLock first(lockFile);
    ASSERT_EQ(first.acquire(), InstanceRole::First);
    SingleInstanceLock second(lockFile);
    // While the first lock is held, a second lock on the same file reports Second.
    EXPECT_EQ(second.acquire(), InstanceRole::Second);

    // A file where the folder should be: the lock cannot be made at all.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    // A plain file named not-a-folder means not-a-folder/x.lock can never be created, so acquire
    // reports Unprotected instead of failing the start.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    SingleInstanceLock unprotected(folder.filePath(QStringLiteral("not-a-folder/x.lock")));
    EXPECT_EQ(unprotected.acquire(), InstanceRole::Unprotected);
}

// A settings folder that cannot be written keeps one copy running all the
// same: the lock moves to the user's runtime folder. Where no lock can be
// made at all, the program is told what to say.
TEST(SingleInstanceLockTest, AnUnwritableSettingsFolderMovesTheLockToTheRuntimeFolder) {
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("settings")));
    // The file "settings" blocks the settings folder, so every lock meant inside it must use the
    // second, runtime path.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const QString settingsFile = folder.filePath(QStringLiteral("settings/Energy.ini"));
    const QString runtimeLock = folder.filePath(QStringLiteral("runtime/solvane.instance.lock"));

    SingleInstanceLock first(InstanceLockFileName(settingsFile), runtimeLock);
    ASSERT_EQ(first.acquire(), InstanceRole::First);
    // The first holder's lock is created at the runtime path; the runtime folder does not exist
    // beforehand and is made by the lock.
    EXPECT_TRUE(QFile::exists(runtimeLock));
    SingleInstanceLock second(InstanceLockFileName(settingsFile), runtimeLock);
    EXPECT_EQ(second.acquire(), InstanceRole::Second);
    // Once the first holder releases the lock, a renewed acquire by the second returns First.
    first.release();
    EXPECT_EQ(second.acquire(), InstanceRole::First);

    // This fallback also lies inside the blocked folder, so neither location can hold a lock.
    const QString blockedRuntimeLock = folder.filePath(QStringLiteral("settings/runtime.lock"));
    SingleInstanceLock unprotected(InstanceLockFileName(settingsFile), blockedRuntimeLock);
    EXPECT_EQ(unprotected.acquire(), InstanceRole::Unprotected);
    // Both lock locations share the blocked "settings" folder here, which is why its path appears
    // twice in the warning.
    EXPECT_EQ(unprotected.unprotectedWarning(),
              "A second copy of the program can start beside this one: no lock file can be made "
              "in " +
                  folder.filePath(QStringLiteral("settings")) + " or in " +
                  folder.filePath(QStringLiteral("settings")) + ".");
}

TEST(SingleInstanceLockTest, EachSettingsFileHasItsOwnLockInTheRuntimeFolder) {
    QTemporaryDir runtime; // made for its owner alone, as a runtime folder must be
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    // XDG_RUNTIME_DIR is pointed at a temporary folder so the runtime lock name can be checked
    // without touching the user's real one.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString plant = RuntimeInstanceLockFileName(QStringLiteral("/home/a/Energy.ini"));
    EXPECT_EQ(QFileInfo(plant).absolutePath(), runtime.path());
    // The name depends only on the settings file: the same path gives the same lock every time,
    // and another path gives another lock.
    EXPECT_EQ(RuntimeInstanceLockFileName(QStringLiteral("/home/a/Energy.ini")), plant);
    EXPECT_NE(RuntimeInstanceLockFileName(QStringLiteral("/home/b/Energy.ini")), plant);
    // The variable is restored afterwards, with an empty previous value treated as unset.
    if (previous.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", previous);
}

class HandOffTest : public ProgramContextFixture, public HandOffTarget {
protected:
    void SetUp() override {
        // The application must exist before the fixture's SetUp.
        TestApplication<QCoreApplication>();
        ProgramContextFixture::SetUp();
        // The record is made before the poller, which keeps references to it and to this fixture.
        handOffRecord = std::make_unique<FileHandOff>(context().store());
        pollerOf = std::make_unique<HandOffPoller>(*handOffRecord, *this);
    }

    bool canServeHandOff() const override { return !dialogOpen; }
    bool closeProjectForHandOff() override { return context().commands().closeProject(); }
    void openHandedOffFile(const QString& fileName) override {
        // The poller's state is captured at the moment of opening, because the real window for an
        // opened file returns only when closed.
        inProgressWhileOpening = pollerOf->handOffInProgress();
        runningWhileOpening = pollerOf->isRunning();
        opened << fileName;
        // std::exchange empties the hook before calling it, so a nested open triggered from inside
        // the hook does not run it again.
        if (whileOpen)
            std::exchange(whileOpen, {})();
    }
    void showWaitingHandOff(const QString& text) override { waitingTexts << text; }

    // What a second copy writes, through a store of its own on the same file.
    void requestFromSecondCopy(const QString& fileName) {
        SettingsStore other(SettingsStore::openFile(settingsFile()), false);
        FileHandOff(other).request(fileName);
    }
    QString existingFile() {
        // The project file is created empty; the hand-off needs only that it exists.
        QString name = path(QStringLiteral("plant.QORBEProj"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return name;
    }

    std::unique_ptr<FileHandOff> handOffRecord;
    std::unique_ptr<HandOffPoller> pollerOf;
    FileHandOff& handOff() { return *handOffRecord; }
    HandOffPoller& poller() { return *pollerOf; }
    bool dialogOpen = false;
    bool inProgressWhileOpening = false;
    bool runningWhileOpening = false;
    // What happens while the estimation window of the opened file is shown.
    std::function<void()> whileOpen;
    QStringList opened;
    QStringList waitingTexts; // as the status bar shows them
};

TEST_F(HandOffTest, ARequestIsServedOnceAndOnlyWhenNoDialogIsInTheWay) {
    const QString file = existingFile();
    requestFromSecondCopy(file);
    // While a dialog is open, two polls open nothing, and the request stays pending with the
    // poller still running.
    dialogOpen = true;
    poller().poll();
    poller().poll();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(handOff().isPending());
    EXPECT_TRUE(poller().isRunning());
    // Said once while it waits, taken back once it is served.
    EXPECT_EQ(waitingTexts, QStringList{"plant.QORBEProj opens when this dialog is closed"});

    dialogOpen = false;
    poller().poll();
    // Serving the request adds an empty text, which clears the waiting notice.
    EXPECT_EQ(waitingTexts,
              (QStringList{"plant.QORBEProj opens when this dialog is closed", QString()}));
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_TRUE(inProgressWhileOpening);
    EXPECT_FALSE(poller().handOffInProgress());
    EXPECT_FALSE(handOff().isPending());
    // The request is consumed once served, so a further poll opens nothing more.
    poller().poll();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(HandOffTest, ARequestReachesTheEstimationWindowOfTheFileHandedOffBefore) {
    // The window of a handed-off file is modal: it returns only when closed,
    // so the poll that opened it must keep the timer running.
    const QString first = existingFile();
    const QString second = path(QStringLiteral("second.QORBEProj"));
    QFile(second).open(QIODevice::WriteOnly);
    requestFromSecondCopy(first);
    // The second request and its poll run inside the opening of the first, as a timer tick would
    // while that modal window is shown.
    whileOpen = [&] {
        requestFromSecondCopy(second);
        poller().poll(); // the timer fires while the window is open
    };
    poller().poll();
    EXPECT_TRUE(runningWhileOpening);
    EXPECT_EQ(opened, (QStringList{first, second}));
    EXPECT_FALSE(poller().handOffInProgress());
}

TEST_F(HandOffTest, MissingFilesCancelledRequestsAndAKeptProjectOpenNothing) {
    // A request for a file that does not exist is dropped without opening anything.
    requestFromSecondCopy(path(QStringLiteral("missing.QORBEProj")));
    poller().poll();
    EXPECT_FALSE(handOff().isPending());

    // A second copy without a file cancels the request before it is served.
    requestFromSecondCopy(existingFile());
    // An empty file name from a second copy cancels the pending request, so the poll that follows
    // opens nothing.
    requestFromSecondCopy({});
    poller().poll();

    // The user keeps the modified project: the request is consumed all the same.
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    context().document().setCustomerText(&CustomerInfo::Contact, QStringLiteral("Changed"));
    requestFromSecondCopy(existingFile());
    // Cancel at the save question leaves the changed project open. The request is still used up
    // and no file is opened.
    messages().setNextAnswer(TQlxMessageAnswer::Cancel);
    poller().poll();
    EXPECT_EQ(messages().messages().back().text, "Save active project?");
    EXPECT_FALSE(handOff().isPending());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(context().document().isActive());
}

TEST_F(HandOffTest, TheStartupSettingsAreReadAndWritten) {
    const QString documents = path(QStringLiteral("documents"));
    QDir().mkpath(documents);
    // The stored project folder does not exist, and "FHIS/H2" holds one history entry.
    writeRawSettings({{"PROGRAM/PROJECTPATH", "/no/such/folder"}, {"FHIS/H2", "/a.QORBEProj"}});
    startProgram();
    StartupSettings startup =
        ApplyStartupSettings(context(), QStringLiteral("/opt/s/bin"), documents);
    // On a first run the missing project folder is replaced by the documents folder, and the H2
    // entry becomes recent project index 1.
    EXPECT_TRUE(startup.firstRun);
    EXPECT_EQ(context().commands().projectDirectory(), documents);
    EXPECT_EQ(context().commands().recentProjects()[1], QStringLiteral("/a.QORBEProj"));
    auto raw = rawSettings();
    // The program path is stored with a trailing separator, together with the program version and
    // a report number of 1.
    EXPECT_EQ(raw->value("PROGRAM/PROGRAMPATH").toString(), QStringLiteral("/opt/s/bin/"));
    EXPECT_EQ(raw->value("PROGRAM/PROGRAMVERSION").toString(), QString::fromLatin1(ProgramVersion));
    EXPECT_EQ(raw->value("REPORTNUM/QN1").toString(), QStringLiteral("1"));

    // Once the first run is marked done and an existing folder is stored, the next apply keeps
    // that folder and reports no first run.
    MarkFirstRunDone(context());
    context().commands().setProjectDirectory(path(QString()));
    StoreProjectFolder(context());
    startup = ApplyStartupSettings(context(), QStringLiteral("/opt/s/bin"), documents);
    EXPECT_FALSE(startup.firstRun);
    // QDir compares cleaned absolute paths, so a trailing separator does not matter here.
    EXPECT_EQ(QDir(context().commands().projectDirectory()), QDir(path(QString())));
}

TEST_F(HandOffTest, TheStatusBarFollowsTheProject) {
    MainWindowStatus status = StatusOf(context().document());
    // With no project, the texts show placeholders and the state is not active.
    EXPECT_EQ(status.projectName, QStringLiteral("Project Name: <No Name>"));
    EXPECT_EQ(status.projectType, QStringLiteral("Project Type: <Not Defined>"));
    EXPECT_EQ(status.activity, QStringLiteral("Not Active"));
    EXPECT_FALSE(status.active);

    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    const struct {
        const char* name;
        const char* shown;
    } names[] = {
        {"Cooling plant", "Project Name: Cooling plant"},
        {"12345678901234567890123456789012", "Project Name: 12345678901234567890123456789012"},
        {"123456789012345678901234567890123", "Project Name: 12345678901234567890123456789012..."},
    };
    for (const auto& name : names) {
        context().document().setCustomerText(&CustomerInfo::Project, QString::fromUtf8(name.name));
        EXPECT_EQ(StatusOf(context().document()).projectName, QString::fromUtf8(name.shown));
    }
    status = StatusOf(context().document());
    EXPECT_EQ(status.projectType, QStringLiteral("Project Type: Multi System Project"));
    EXPECT_EQ(status.activity, QStringLiteral("Active"));
    // No answers the save question raised by replacing the open project, so the new project
    // replaces it unsaved.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    EXPECT_EQ(StatusOf(context().document()).projectType,
              QStringLiteral("Project Type: Single System Project"));
}

TEST(RecentProjectsMenuTest, RepeatedAndMissingEntriesAreHiddenInTheirPlaces) {
    QTemporaryDir folder;
    const QString a = folder.filePath(QStringLiteral("a.QORBEProj"));
    const QString b = folder.filePath(QStringLiteral("b.QORBEProj"));
    for (const QString& name : {a, b}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString gone = folder.filePath(QStringLiteral("gone.QORBEProj"));
    // A repeated or missing entry becomes an empty string in its own place, so positions are kept.
    // For example, {a, a, gone, b} gives {a, "", "", b}, and an empty entry stays empty.
    EXPECT_EQ(RecentProjectsMenuItems({a, a, gone, b}),
              (RecentProjectList{a, QString(), QString(), b}));
    EXPECT_EQ(RecentProjectsMenuItems({QString(), b, b, a}),
              (RecentProjectList{QString(), b, QString(), a}));
}

} // namespace
