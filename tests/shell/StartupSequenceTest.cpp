#include "shell_model/StartupSequence.h"

#include "ExampleProjects.h"
#include "ProgramContextFixture.h"
#include "TestApplication.h"
#include "shell_model/RecoveryPrompt.h"
#include "version/ProgramVersion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <functional>

// The start of the program in its order, without a window: this fixture is
// the main window, the hand-off target and the recovery prompt, and records
// what each was asked. Every start has a splash.

namespace {

class StartupSequenceTest : public ProgramContextFixture,
                            public StartupWindow,
                            public HandOffTarget,
                            public RecoveryPrompt {
protected:
    void SetUp() override {
        TestApplication<QCoreApplication>();
        ProgramContextFixture::SetUp();
    }

    std::unique_ptr<StartupSequence> makeStart(const QString& startFile = {}) {
        const StartupSequence::Inputs inputs{startFile, true, recoveryFolder(),
                                             path(QStringLiteral("bin")),
                                             path(QStringLiteral("documents"))};
        return std::make_unique<StartupSequence>(context(), inputs, *this, *this, *this);
    }
    QString recoveryFolder() const { return path(QStringLiteral("state/solvane/recovery")); }
    // What was asked, in order.
    std::string calls() const { return log.join(QStringLiteral(" | ")).toStdString(); }
    // The questions of a start wait until the window is on the screen.
    static void runQuestions() { QCoreApplication::processEvents(); }
    // Runs the event loop until `done`, for at most 3 s.
    static bool runUntil(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(3000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return done();
    }
    std::optional<QString> firstRunMarker() const {
        const auto raw = rawSettings();
        return raw->contains(QStringLiteral("PROGRAM/QORBSLV_32_1"))
                   ? std::optional(raw->value(QStringLiteral("PROGRAM/QORBSLV_32_1")).toString())
                   : std::nullopt;
    }

    // StartupWindow
    void hideSplash() override { log << QStringLiteral("hide splash"); }
    void showOpenedProject() override { log << QStringLiteral("show opened project"); }
    void loadUpdateCheckSettings() override { log << QStringLiteral("load update settings"); }
    bool updateCheckShowsFirstStartNotice() const override { return firstStartNotice; }
    void startUpdateCheck() override { log << QStringLiteral("start update check"); }
    // HandOffTarget
    bool canServeHandOff() const override { return true; }
    bool closeProjectForHandOff() override { return true; }
    void openHandedOffFile(const QString& fileName) override {
        log << QStringLiteral("open ") + QFileInfo(fileName).fileName();
    }
    void showWaitingHandOff(const QString& text) override { log << text; }
    // RecoveryPrompt
    Answer askRecovery(const RecoveryCopy& copy) override {
        log << QStringLiteral("ask recovery of ") + copy.title();
        return recoveryAnswer;
    }

    bool firstStartNotice = false;
    Answer recoveryAnswer = Answer::Later;
    QStringList log;
};

TEST_F(StartupSequenceTest, TheSplashMakesWayForTheFirstStartNoticeOnly) {
    struct Case {
        bool firstStartNotice;
        const char* calls;
        std::optional<QString> firstRunMarker;
    };
    // Without the notice the splash stays for its time, and the first run is not over yet.
    const Case cases[] = {
        {false, "load update settings | start update check", std::nullopt},
        {true, "load update settings | hide splash | start update check", QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        log.clear();
        firstStartNotice = c.firstStartNotice;
        const std::unique_ptr<StartupSequence> start = makeStart();
        start->mainWindowShown();
        EXPECT_EQ(calls(), "load update settings");
        EXPECT_EQ(rawSettings()->value("PROGRAM/PROGRAMVERSION").toString(),
                  QString::fromLatin1(ProgramVersion));
        runQuestions();
        EXPECT_EQ(calls(), c.calls);
        EXPECT_EQ(firstRunMarker(), c.firstRunMarker);

        // The window shown again (restored from the task bar): no second start.
        start->mainWindowShown();
        runQuestions();
        EXPECT_EQ(calls(), c.calls);
    }
}

TEST_F(StartupSequenceTest, AStartFileHidesTheSplashAndOpensThroughTheHandOff) {
    const QString file = path(QStringLiteral("start.QORBEProj"));
    ASSERT_TRUE(QFile::copy(kFan, file));
    const std::unique_ptr<StartupSequence> start = makeStart(file);
    start->mainWindowShown();
    EXPECT_EQ(calls(), "load update settings | hide splash");
    EXPECT_EQ(firstRunMarker(), QStringLiteral("0"));
    ASSERT_TRUE(runUntil([&] { return log.size() == 4; })) << calls();
    EXPECT_EQ(calls(),
              "load update settings | hide splash | start update check | open start.QORBEProj");
    EXPECT_FALSE(start->handOffInProgress());

    // A start file that is gone is not handed over and leaves the splash alone.
    log.clear();
    const std::unique_ptr<StartupSequence> again =
        makeStart(path(QStringLiteral("gone.QORBEProj")));
    again->mainWindowShown();
    EXPECT_FALSE(FileHandOff(context().store()).isPending());
    runQuestions();
    EXPECT_EQ(calls(), "load update settings | start update check");
}

TEST_F(StartupSequenceTest, ARecoveryCopyIsOfferedBeforeTheUpdateCheckAndOpensTheWork) {
    // What a program that ended without removing its copy left of the plant.
    QFile plant(kPlant);
    ASSERT_TRUE(plant.open(QIODevice::ReadOnly));
    const RecoveryCopy left{path(QStringLiteral("state/solvane/recovery/crashed.QORBEProj")),
                            kPlant, QString(), QDateTime::currentDateTime()};
    ASSERT_EQ(WriteRecoveryCopy(left, plant.readAll()), QString());

    recoveryAnswer = Answer::Recover;
    const std::unique_ptr<StartupSequence> start = makeStart();
    start->mainWindowShown();
    runQuestions();
    EXPECT_EQ(calls(), "load update settings | hide splash | ask recovery of plant.QORBEProj | "
                       "show opened project | start update check");
    EXPECT_EQ(firstRunMarker(), QStringLiteral("0"));
    const ProjectDocument& document = context().document();
    EXPECT_EQ(document.fileName(), kPlant);
    EXPECT_EQ(document.SystemCount(), 5);
    EXPECT_TRUE(document.isModified());
    // The old copy is gone; this start keeps the recovered work in its own.
    const std::vector<RecoveryCopy> kept = FindRecoveryCopies(recoveryFolder());
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_NE(kept[0].projectFile, left.projectFile);
}

TEST_F(StartupSequenceTest, TheStartsOwnRecoveryCopyIsNotOffered) {
    const std::unique_ptr<StartupSequence> start = makeStart();
    // Work edited before the questions: the start's own copy keeps it at once.
    ASSERT_TRUE(context().commands().openProject(kPlant, false));
    context().document().setCustomerText(&CustomerInfo::Contact, QStringLiteral("R. Keller"));
    ASSERT_EQ(FindRecoveryCopies(recoveryFolder()).size(), 1U);
    start->mainWindowShown();
    runQuestions();
    EXPECT_EQ(calls(), "load update settings | start update check");
}

} // namespace
