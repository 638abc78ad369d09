/*
 * Tests how report actions are guarded and report their failures, the private temporary folders
 * that mail runs create, and the hand-off of a report PDF to a mail program. RunReportAction
 * checks for a project and at least one system before it runs its callable. It turns a failed
 * result or an exception into one error message. CreatePrivateTemporaryFolder makes a new
 * owner-only folder and removes the tool's own folders older than a day. ReportMailHandOff writes
 * the report into such a folder and starts the mail program with the attachment path as a separate
 * argument.
 */
#include "report/ReportActions.h"

#include "FakeReportValueSource.h"
#include "RecordingMessageService.h"
#include "TestApplication.h"
#include "files/PrivateTemporaryFolder.h"
#include "report/ReportMailHandOff.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

TEST(ReportActionsTest, BaseNameIsTheProjectFileNameOrTheUnsavedName) {
    // Only the folder and the last suffix are dropped; the inner ".v2" stays.
    EXPECT_EQ(ReportBaseName(QStringLiteral("/home/ann/Plant 7.v2.QORBEProj")), "Plant 7.v2");
    // An empty path, as for an unsaved project, gives a fixed default name.
    EXPECT_EQ(ReportBaseName(QString()), "Tessarine Energy Project");
}

TEST(ReportActionsTest, ChecksComeFirstAndFailuresAreShown) {
    RecordingMessageService messages;
    int runs = 0;
    auto succeed = [&runs] {
        ++runs;
        return ReportActionResult{};
    };
    // Having no project fails before the system count is looked at, and a project with zero
    // systems fails next; neither runs the action, so runs stays 0.
    EXPECT_FALSE(RunReportAction(ReportAction::Print, false, 3, messages, succeed));
    EXPECT_FALSE(RunReportAction(ReportAction::Print, true, 0, messages, succeed));
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].text, "There is currently no active project, click on New "
                                           "under the File menu to start a project.");
    EXPECT_EQ(messages.messages()[1].text, "Project does not contain any systems.");

    messages.clear();
    // With a project and one system the action runs once and shows nothing.
    EXPECT_TRUE(RunReportAction(ReportAction::Export, true, 1, messages, succeed));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.messages().empty());

    // A failed result adds its detail on a new line after the action's message, and an exception's
    // text is added the same way; an empty detail leaves the message alone.
    EXPECT_FALSE(RunReportAction(ReportAction::Export, true, 1, messages, [] {
        return ReportActionResult{false, QStringLiteral("The disk is full.")};
    }));
    EXPECT_FALSE(RunReportAction(ReportAction::Preview, true, 1, messages,
                                 []() -> ReportActionResult { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(RunReportAction(ReportAction::EMail, true, 1, messages, [] {
        return ReportActionResult{false, {}};
    }));
    ASSERT_EQ(messages.messages().size(), 3u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Error);
    EXPECT_EQ(messages.messages()[0].text,
              "An error has occurred while exporting the active report.\nThe disk is full.");
    EXPECT_EQ(messages.messages()[1].text, "An error has occurred during print preview.\nboom");
    EXPECT_EQ(messages.messages()[2].text, "An error has occurred while e-mailing.");
    // Print has its own message, asked for here without running anything.
    EXPECT_EQ(ReportActionErrorMessage(ReportAction::Print),
              "An error has occurred while printing.");
}

TEST(PrivateTemporaryFolderTest, IsNewAndOwnerOnly) {
    QTemporaryDir parent;
    // Two calls in the same parent give two different folders.
    const QString first = CreatePrivateTemporaryFolder(parent.path());
    const QString second = CreatePrivateTemporaryFolder(parent.path());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(parent.path() + QStringLiteral("/solvane-report-")));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(first).constData(), &status), 0);
    // Permission bits 0700: read, write and search for the owner only.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // A parent that does not exist gives an empty string instead of a created path.
    EXPECT_TRUE(
        CreatePrivateTemporaryFolder(parent.filePath(QStringLiteral("missing/deeper"))).isEmpty());
}

// Every mail run makes a folder; the tool's own folders older than a day go
// when the next one is made. Nothing else does: not another name, not a
// link (nor what it points to), not another user's folder.
TEST(PrivateTemporaryFolderTest, OnlyItsOwnOldFoldersAreRemoved) {
    QTemporaryDir parent;
    const QDir folder(parent.path());
    // Each folder made here holds a file, so a removal has to take the contents too.
    auto make = [&](const QString& name) {
        EXPECT_TRUE(folder.mkpath(name));
        QFile file(folder.filePath(name + QStringLiteral("/kept.pdf")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return folder.filePath(name);
    };
    auto age = [](const QString& path) {
        // Sets both access and modification times two days back; lutimes changes a symbolic link
        // itself, not its target.
        const timeval twoDaysAgo{time(nullptr) - 2 * 24 * 60 * 60, 0};
        const timeval times[2] = {twoDaysAgo, twoDaysAgo};
        EXPECT_EQ(lutimes(QFile::encodeName(path).constData(), times), 0) << path.toStdString();
    };
    const QString outside = make(QStringLiteral("outside"));
    const QString old = make(QStringLiteral("solvane-report-Ab12Cd"));
    // A link inside the old folder points at outside; removing old must not follow it, which the
    // check on kept.pdf below proves.
    ASSERT_TRUE(QFile::link(outside, old + QStringLiteral("/link")));
    // recent is never aged, so it stays.
    const QString recent = make(QStringLiteral("solvane-report-Ef34Gh"));
    const QString otherName = make(QStringLiteral("solvane-report-old"));
    const QString link = folder.filePath(QStringLiteral("solvane-report-Ij56Kl"));
    ASSERT_TRUE(QFile::link(outside, link));
    const QString otherUser = make(QStringLiteral("solvane-report-Mn78Op"));
    // Without root the chown is skipped, so the folder stays the user's own and old and is
    // removed; with root it belongs to uid 4321 and stays, which is what the last check compares.
    const bool root = geteuid() == 0; // only root can give a folder away
    if (root) {
        ASSERT_EQ(chown(QFile::encodeName(otherUser).constData(), 4321, 4321), 0);
    }
    for (const QString& path : {outside, old, otherName, link, otherUser})
        age(path);

    const QString made = CreatePrivateTemporaryFolder(parent.path());
    ASSERT_FALSE(made.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(old));
    // Kept are the new folder, the folder that was not aged, the folder whose name differs from
    // the generated ones, and the file reached through the link.
    for (const QString& path : {made, recent, otherName, outside + QStringLiteral("/kept.pdf")})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    // The top-level link named like a tool folder is still there as a link.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo::exists(otherUser), root);
}

// A TMPDIR that names no folder used to put the folder into the current one.
TEST(PrivateTemporaryFolderTest, AMissingTemporaryFolderFallsBackToTmp) {
    // Saved so it can be put back afterwards; isNull tells an unset TMPDIR from an empty one.
    const QByteArray kept = qgetenv("TMPDIR");
    // A missing absolute path and a missing relative path both fall back to /tmp.
    for (const char* tmpdir : {"/no/such/folder", "no-such-relative-folder"}) {
        qputenv("TMPDIR", tmpdir);
        const QString made = CreatePrivateTemporaryFolder();
        EXPECT_TRUE(made.startsWith(QStringLiteral("/tmp/solvane-report-"))) << made.toStdString();
        // These folders are made in /tmp, outside any QTemporaryDir, so each one is removed here.
        QDir(made).removeRecursively();
    }
    if (kept.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", kept);
}

// A stand-in for xdg-email: records its arguments, one a line, and exits
// with the status the test chose.
class ReportMailTest : public ::testing::Test {
protected:
    QApplication& application = TestApplication<QApplication>();
    QTemporaryDir folder;
    RecordingMessageService messages;
    // A fake value source with two systems.
    FakeReportValueSource source{2};

    QString FakeMailProgram(int exitStatus) {
        QString script = folder.filePath(QStringLiteral("fake-xdg-email"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The script writes each argument on its own line into "arguments" next to itself and
        // exits with exitStatus; the quoting lets the folder path contain spaces.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\nexit " +
                   QByteArray::number(exitStatus) + "\n");
        file.close();
        // Owner read, write and execute, so the path can be started directly as a program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
    QStringList Arguments() {
        QFile file(folder.filePath(QStringLiteral("arguments")));
        // A missing file means the program never ran, and the empty list lets tests check that.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // An argument holding a newline would be split here; the names used in these tests have
        // none.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(ReportMailTest, TheAttachmentGoesToTheMailProgramAsOneArgument) {
    source.choice.setSummaryPageOnly(true);
    ReportMailHandOff mail(messages, FakeMailProgram(0));
    mail.setTemporaryParent(folder.path());
    // Mails the one-page summary report; the base name becomes the file name of the PDF.
    const auto result = mail.mailReport(source, QStringLiteral("Tessarine Energy Project"));
    ASSERT_EQ(result.outcome, ReportMailHandOff::Outcome::HandedOff) << result.error.toStdString();
    EXPECT_TRUE(result.attachment.endsWith(QStringLiteral("/Tessarine Energy Project.pdf")));
    EXPECT_TRUE(QFileInfo(result.attachment).dir().dirName().startsWith("solvane-report-"));
    // Exactly two arguments: the flag, then the whole path, spaces included, as one argument.
    EXPECT_EQ(Arguments(), (QStringList{QStringLiteral("--attach"), result.attachment}));
    QFile pdf(result.attachment);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ReportMailTest, FailuresOfTheHandOffAreExplained) {
    // The name holds spaces, "$(...)" and ";", which a shell would split or run as a command.
    const QString attachment = folder.filePath(QStringLiteral("a $(rm -rf x) ; b.pdf"));
    // Creates an empty file; the temporary QFile closes at the end of the statement.
    QFile(attachment).open(QIODevice::WriteOnly);

    ReportMailHandOff noMailProgram(messages, FakeMailProgram(3));
    EXPECT_FALSE(noMailProgram.handOff(attachment));
    // Index 1, after --attach, is the unchanged name.
    EXPECT_EQ(Arguments().value(1), attachment); // taken literally, never by a shell

    ReportMailHandOff failing(messages, FakeMailProgram(4));
    // Exit status 4 gives an error-kind message, while exit status 3 above gives a plain
    // explanation.
    EXPECT_FALSE(failing.handOff(attachment));

    ReportMailHandOff missing(messages, folder.filePath(QStringLiteral("no-such-mailer")));
    // A program path that does not exist cannot be started at all.
    EXPECT_FALSE(missing.handOff(attachment));

    ASSERT_EQ(messages.messages().size(), 3u);
    // Every message tells the user where the report was kept, so the file can still be found when
    // mailing fails.
    EXPECT_EQ(messages.messages()[0].text, "No mail program is set up to write a new message. "
                                           "The report is saved as " +
                                               attachment.toStdString() + ".");
    EXPECT_EQ(messages.messages()[1].kind, TQlxMessageKind::Error);
    EXPECT_EQ(messages.messages()[1].text, "Error detected while sending mail [ACTION FAILED] "
                                           "The report is saved as " +
                                               attachment.toStdString() + ".");
    // This message names only the program's file name, not its folder.
    EXPECT_EQ(messages.messages()[2].text, "E-Mail function [no-such-mailer] is not available. "
                                           "The report is saved as " +
                                               attachment.toStdString() + ".");
}

TEST_F(ReportMailTest, AnAttachmentThatCannotBeWrittenIsNotHandedOver) {
    ReportMailHandOff mail(messages, FakeMailProgram(0));
    // The temporary parent does not exist, so neither a folder nor a PDF can be made.
    mail.setTemporaryParent(folder.filePath(QStringLiteral("missing")));
    const auto result = mail.mailReport(source, QStringLiteral("Plant"));
    EXPECT_EQ(result.outcome, ReportMailHandOff::Outcome::AttachmentFailed);
    EXPECT_FALSE(result.error.isEmpty());
    // The mail program is never started.
    EXPECT_TRUE(Arguments().isEmpty());
}

} // namespace
