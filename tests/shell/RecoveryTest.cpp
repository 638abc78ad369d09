#include "ProgramContextFixture.h"
#include "shell_model/FatalErrorGuard.h"
#include "shell_model/ProjectRecovery.h"
#include "shell_model/RecoveryPrompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <stdexcept>

// Recovery copies of unsaved work: written while the project is modified,
// removed when there is nothing to keep, offered at the next start, and
// written before the program aborts. One test kills a real process.

namespace {

class AnsweringPrompt final : public RecoveryPrompt {
public:
    std::vector<Answer> answers;
    std::vector<QString> questions;
    Answer askRecovery(const RecoveryCopy& copy) override {
        questions.push_back(RecoveryQuestion(copy));
        const Answer answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

class RecoveryTest : public ProgramContextFixture {
protected:
    QString folder() const { return path(QStringLiteral("state/solvane/recovery")); }
    void openExample() {
        ASSERT_TRUE(context().commands().openProject(
            QStringLiteral(SOLVANE_EXAMPLES_DIR "/plant.QORBEProj"), false));
    }
    // An edit as the estimation window makes it.
    void edit() {
        context().document().setCustomerText(&CustomerInfo::Contact, QStringLiteral("R. Keller"));
    }
    bool recover(const RecoveryCopy& copy) {
        return context().commands().openRecoveryCopy(copy.projectFile, copy.originalFileName);
    }
};

TEST_F(RecoveryTest, ACopyIsKeptOnlyWhileThereAreUnsavedChanges) {
    ProjectRecovery recovery(context(), folder());
    recovery.update();
    EXPECT_FALSE(recovery.hasCopy());
    openExample();
    recovery.update();
    EXPECT_FALSE(recovery.hasCopy());

    // The first change is kept at once, without waiting for the timer.
    edit();
    ASSERT_TRUE(recovery.hasCopy());
    std::vector<RecoveryCopy> copies = FindRecoveryCopies(folder());
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(copies[0].originalFileName, QStringLiteral(SOLVANE_EXAMPLES_DIR "/plant.QORBEProj"));
    EXPECT_EQ(copies[0].title(), QStringLiteral("plant.QORBEProj"));
    EXPECT_LE(std::abs(copies[0].savedAt.secsTo(QDateTime::currentDateTime())), 5);
    // Only the user may read unsaved work.
    EXPECT_EQ(QFileInfo(folder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_FALSE(QFile(copies[0].projectFile).permissions() & QFileDevice::ReadOther);

    // The change undone (or the project saved or closed): nothing to keep.
    context().document().undoStack().undo();
    EXPECT_FALSE(recovery.hasCopy());
    EXPECT_TRUE(FindRecoveryCopies(folder()).empty());
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(RecoveryTest, RecoverOpensTheWorkModifiedUnderItsOwnNameDiscardRemovesIt) {
    openExample();
    edit();
    {
        ProjectRecovery crashed(context(), folder());
        crashed.update();
    } // the program ended without removing its copy
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().closeProject());

    AnsweringPrompt prompt;
    prompt.answers = {RecoveryPrompt::Answer::Later};
    OfferRecoveryCopies(FindRecoveryCopies(folder()), prompt, [&](auto& c) { return recover(c); });
    ASSERT_EQ(FindRecoveryCopies(folder()).size(), 1U);
    EXPECT_TRUE(prompt.questions[0].startsWith(
        QStringLiteral("Unsaved changes to the project \"plant.QORBEProj\" from ")));

    prompt.answers = {RecoveryPrompt::Answer::Recover};
    OfferRecoveryCopies(FindRecoveryCopies(folder()), prompt, [&](auto& c) { return recover(c); });
    EXPECT_TRUE(FindRecoveryCopies(folder()).empty());
    const ProjectDocument& document = context().document();
    EXPECT_TRUE(document.isActive());
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.fileName(), QStringLiteral(SOLVANE_EXAMPLES_DIR "/plant.QORBEProj"));
    EXPECT_EQ(document.customerInfo().Contact, QStringLiteral("R. Keller"));
    EXPECT_EQ(document.SystemCount(), 5);
    EXPECT_EQ(context().commands().caption(), QStringLiteral("Solvane for VFDs: plant.QORBEProj"));

    ProjectRecovery again(context(), folder());
    again.update();
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().closeProject());
    prompt.answers = {RecoveryPrompt::Answer::Discard};
    const std::vector<RecoveryCopy> left = FindRecoveryCopies(folder());
    OfferRecoveryCopies(left, prompt, [&](auto& c) { return recover(c); });
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(context().document().isActive());
}

TEST_F(RecoveryTest, AFatalErrorKeepsTheWorkBeforeTheProgramEnds) {
    openExample();
    edit();
    ProjectRecovery recovery(context(), folder());
    QStringList steps;
    FatalErrorGuard guard(
        messages(),
        [&] {
            recovery.update();
            steps << QStringLiteral("copy");
        },
        [&] { steps << QStringLiteral("end"); });
    EXPECT_FALSE(DeliverGuarded(
        []() -> bool { throw std::runtime_error("List index out of bounds"); }, guard));
    EXPECT_EQ(steps, (QStringList{"copy", "end"}));
    EXPECT_EQ(messages().messages().back().text,
              "EXCEPTION ERROR : List index out of bounds Program Aborted !");
    EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Error);
    EXPECT_EQ(FindRecoveryCopies(folder()).size(), 1U);

    EXPECT_TRUE(DeliverGuarded([] { return true; }, guard));
    EXPECT_EQ(steps.size(), 2);
}

// A child process opens the sample project, changes it and keeps its
// recovery copy; it is killed; the next start finds the copy and recovers it.
TEST_F(RecoveryTest, AKilledProgramLeavesItsWorkToTheNextStart) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOLVANE_SETTINGS"), path(QStringLiteral("child.ini")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("state")));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(RECOVERY_CHILD_PATH),
                {QStringLiteral(SOLVANE_EXAMPLES_DIR "/plant.QORBEProj")});
    ASSERT_TRUE(child.waitForStarted());
    // It says "kept" once its copy is on disk and it works on.
    ASSERT_TRUE(child.waitForReadyRead(20000));
    EXPECT_EQ(child.readLine().trimmed(), QByteArray("kept"));
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    AnsweringPrompt prompt;
    prompt.answers = {RecoveryPrompt::Answer::Recover};
    OfferRecoveryCopies(FindRecoveryCopies(folder()), prompt, [&](auto& c) { return recover(c); });
    ASSERT_EQ(prompt.questions.size(), 1U);
    EXPECT_TRUE(context().document().isModified());
    EXPECT_EQ(context().document().customerInfo().Contact, QStringLiteral("Killed while editing"));
}

} // namespace
