#include "ProgramContextFixture.h"
#include "RecoveryWork.h"
#include "TestApplication.h"
#include "files/FileSizeLimit.h"
#include "shell_model/FatalErrorGuard.h"
#include "shell_model/ProjectRecovery.h"
#include "shell_model/RecoveryPrompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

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
    QCoreApplication& application = TestApplication<QCoreApplication>(); // the copy's timer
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

QByteArray Content(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(RecoveryTest, TheCopyFollowsTheTypingOnceItPausesAndAStoredSystemAtOnce) {
    openExample();
    ProjectRecovery recovery(context(), folder(), 100);
    ProjectDocument& document = context().document();
    // The first key is kept at once, the next ones once the typing pauses.
    for (const QString& typed : {QStringLiteral("U"), QStringLiteral("Un"), QStringLiteral("Uni")})
        document.setCustomerText(&CustomerInfo::Project, typed);
    ASSERT_TRUE(recovery.hasCopy());
    EXPECT_TRUE(Content(recovery.copy().projectFile).contains("[PROJECT]\r\nU\r\n"));
    QTest::qWait(30);
    EXPECT_FALSE(Content(recovery.copy().projectFile).contains("[PROJECT]\r\nUni\r\n"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Content(recovery.copy().projectFile).contains("[PROJECT]\r\nUni\r\n"); }));

    // A system stored is kept without waiting.
    TQlxEnergySystem values;
    values.SetPowerUnitSource(&context().analysis());
    values.Clone(document.system(2));
    values.SetApplication_Description("Cooling Tower Fan CT-9");
    ASSERT_TRUE(document.storeSystem(2, values));
    EXPECT_TRUE(Content(recovery.copy().projectFile).contains("Cooling Tower Fan CT-9"));
}

// On a full disk (here a file size limit, which fails a write alike) the
// last good copy stays whole, and the user is told once, not at every write.
TEST_F(RecoveryTest, ACopyThatCannotBeWrittenKeepsTheLastOneAndIsToldOnce) {
    openExample();
    ProjectRecovery recovery(context(), folder());
    QSignalSpy told(&recovery, &ProjectRecovery::problemChanged);
    edit();
    ASSERT_TRUE(recovery.hasCopy());
    const QByteArray lastGood = Content(recovery.copy().projectFile);
    ASSERT_TRUE(lastGood.contains("R. Keller"));

    IgnoreFileSizeLimitSignal();
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_FSIZE, &before); });
    const rlimit small{1024, before.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (const char* contact : {"S. Okafor", "T. Lindqvist"}) {
        context().document().setCustomerText(&CustomerInfo::Contact, QLatin1String(contact));
        recovery.update();
    }
    restore.dismiss();
    ::setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_TRUE(recovery.hasCopy());
    EXPECT_EQ(Content(recovery.copy().projectFile), lastGood);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 2); // copy, description
    ASSERT_EQ(told.size(), 1);
    const QString problem = told[0][0].toString();
    EXPECT_TRUE(problem.startsWith(
        QStringLiteral("Unsaved work could not be kept for recovery: The file %1 could not be "
                       "written: ")
            .arg(recovery.copy().projectFile)))
        << problem.toStdString();
    EXPECT_TRUE(problem.endsWith(QStringLiteral("File too large"))) << problem.toStdString();
    EXPECT_EQ(recovery.problem(), problem);

    // Written again: the latest work, and the problem is over.
    recovery.update();
    EXPECT_TRUE(Content(recovery.copy().projectFile).contains("T. Lindqvist"));
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1][0].toString(), QString());
    EXPECT_TRUE(recovery.problem().isEmpty());
}

// A new project's system is blank until the user fills it in: days per
// week 0, which no saved file may hold. Its copy still opens, as it was.
TEST_F(RecoveryTest, AnIncompleteNewSystemIsRecoveredAsItWasAndNamedForTheUser) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    context().document().setCustomerText(&CustomerInfo::Project, QStringLiteral("Unit 4 Pumps"));
    RecoveryCopy copy;
    {
        ProjectRecovery crashed(context(), folder());
        crashed.update();
        ASSERT_TRUE(crashed.hasCopy());
        copy = crashed.copy();
    } // the program ended without removing its copy
    const QString before = RecoveryWorkOf(context().document()).line();
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().closeProject());

    // As a user's file it is refused, as a recovery copy it opens.
    messages().clear();
    EXPECT_FALSE(context().commands().openProject(copy.projectFile, false));
    EXPECT_EQ(messages().messages().back().text, "Days per Week Error: Line 83.");
    messages().clear();
    ASSERT_TRUE(recover(copy));
    EXPECT_EQ(RecoveryWorkOf(context().document()).line(), before);
    EXPECT_TRUE(context().document().isModified());
    ASSERT_FALSE(messages().messages().empty());
    EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Information);
    EXPECT_TRUE(QString::fromStdString(messages().messages().back().text)
                    .startsWith(QStringLiteral("The recovered project cannot be saved yet:\n"
                                               "System 1 has no valid \"Days per Week\"")))
        << messages().messages().back().text;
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

long long SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A change the child printed: when (steady clock, ms) and the project after it.
struct PrintedWork {
    long long at = 0;
    QString work;
};

// The scripted child edits (new single-system project, the sample project,
// new multi-system project) and is killed at moments drawn from a seed: in a
// burst of typing or in a pause after it. The next start recovers the work:
// after a pause longer than the child's delay (250 ms) and a generous margin
// for a busy machine, exactly the last change; within a burst, one of the
// changes since the last such pause, never an older one and never a copy
// that does not open.
TEST_F(RecoveryTest, AProgramKilledWhileEditingLeavesItsLatestWork) {
    constexpr long long SettledMs = 250 + 2000;
    QRandomGenerator random(20261214);
    int run = 0;
    for (const QString& kind :
         {QStringLiteral("new"), QStringLiteral("open"), QStringLiteral("multi")})
        for (int seedRun = 0; seedRun < 2; ++seedRun, ++run) {
            const quint32 seed = random.generate();
            SCOPED_TRACE(QStringLiteral("%1, seed %2").arg(kind).arg(seed).toStdString());
            const QString state = path(QStringLiteral("state%1").arg(run));
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("SOLVANE_SETTINGS"),
                               path(QStringLiteral("child%1.ini").arg(run)));
            environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
            child.setProcessEnvironment(environment);
            child.start(QStringLiteral(RECOVERY_CHILD_PATH),
                        {QStringLiteral("--script"), kind, QString::number(seed),
                         QStringLiteral(SOLVANE_EXAMPLES_DIR "/plant.QORBEProj")});
            ASSERT_TRUE(child.waitForStarted());

            // Killed after a number of changes, at once or after a while.
            const int changesBeforeKill = 2 + static_cast<int>(random.bounded(5));
            std::vector<PrintedWork> printed;
            auto readPrinted = [&] {
                while (child.canReadLine()) {
                    const QString line = QString::fromUtf8(child.readLine()).chopped(1);
                    const qsizetype blank = line.indexOf(u' ');
                    printed.push_back({line.left(blank).toLongLong(), line.mid(blank + 1)});
                }
            };
            while (static_cast<int>(printed.size()) < changesBeforeKill) {
                ASSERT_TRUE(child.waitForReadyRead(30000));
                readPrinted();
            }
            QThread::msleep(random.bounded(3) == 0 ? 2800 : random.bounded(200U));
            const long long killedAt = SteadyMs();
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            ASSERT_TRUE(child.waitForFinished());
            readPrinted();
            ASSERT_FALSE(printed.empty());

            // The last change followed by a pause long enough to be kept.
            std::size_t settled = 0;
            for (std::size_t i = 0; i < printed.size(); ++i) {
                const long long next = i + 1 < printed.size() ? printed[i + 1].at : killedAt;
                if (next - printed[i].at >= SettledMs)
                    settled = i;
            }

            const std::vector<RecoveryCopy> copies =
                FindRecoveryCopies(state + QStringLiteral("/solvane/recovery"));
            ASSERT_EQ(copies.size(), 1U);
            ASSERT_TRUE(recover(copies[0])) << messages().messages().back().text;
            const QString recovered = RecoveryWorkOf(context().document()).line();
            QStringList allowed;
            for (std::size_t i = settled; i < printed.size(); ++i)
                allowed << printed[i].work;
            EXPECT_TRUE(allowed.contains(recovered))
                << "recovered: " << recovered.toStdString()
                << "\nallowed: " << allowed.join(QStringLiteral("\n         ")).toStdString();
            messages().setNextAnswer(TQlxMessageAnswer::No);
            ASSERT_TRUE(context().commands().closeProject());
        }
}

} // namespace
