/*
 * Writes the report as a PDF into a new private temporary folder and starts a mail program with
 * the PDF as its --attach argument. mailReport creates the folder and exports into it; when the
 * export fails, it deletes the folder again, and only after a successful export does it call
 * handOff. handOff finds the program, starts it detached, waits a bounded time and turns the exit
 * status into a message for the user. Each failure message after the attachment is written ends
 * with the path where the report is saved.
 */
#include "report/ReportMailHandOff.h"

#include "files/PrivateTemporaryFolder.h"
#include "report/DetachedProgram.h"
#include "report/ReportExport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// xdg-email's exit status when no mail program is set up.
constexpr int NoMailProgramStatus = 3;
// The mail program normally takes the message over at once; one that needs
// longer has opened its window and is left to run.
constexpr int HandOffWaitMs = 15000;

void Tell(QlxMessageService& messages, TQlxMessageKind kind, const QString& text) {
    messages.Show(kind, text.toStdString());
}

// The leading space lets this text follow a complete sentence of the message.
QString SavedAs(const QString& attachmentPath) {
    return QStringLiteral(" The report is saved as ") + QDir::toNativeSeparators(attachmentPath) +
           QLatin1Char('.');
}

} // namespace

// handOff calls this only for a run that finished without crashing with a status other than 0 or
// 3; any status outside 1 to 5 is named UNKNOWN.
QString MailHandOffFailureName(int exitStatus) {
    switch (exitStatus) {
    case 1:
        return QStringLiteral("SYNTAX ERROR");
    case 2:
        return QStringLiteral("ATTACHMENT NOT FOUND");
    case 3:
        return QStringLiteral("NO MAIL PROGRAM");
    case 4:
        return QStringLiteral("ACTION FAILED");
    case 5:
        return QStringLiteral("ATTACHMENT OPEN FAILURE");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

ReportMailHandOff::ReportMailHandOff(QlxMessageService& messages, QString mailProgram)
    : m_messages(messages), m_mailProgram(std::move(mailProgram)) {}

ReportMailHandOff::Result ReportMailHandOff::mailReport(ReportValueSource& source,
                                                        const QString& baseName,
                                                        const ReportPageProgress& progress) {
    Result result;
    // An empty m_temporaryParent lets the helper choose the system's temporary folder, and an
    // empty result means no folder was made.
    const QString folder = CreatePrivateTemporaryFolder(m_temporaryParent);
    if (folder.isEmpty()) {
        result.error =
            QStringLiteral("No private temporary folder could be made for the attachment.");
        // outcome keeps its default, AttachmentFailed.
        return result;
    }
    const QString path = QDir(folder).filePath(baseName + QStringLiteral(".pdf"));
    const ReportExportResult written =
        ExportReport(source, ReportExportFormat::Pdf, path, progress);
    // The folder is removed, so a failed or cancelled export leaves nothing behind.
    if (!written.ok) {
        QDir(folder).removeRecursively();
        result.error = written.error;
        result.cancelled = written.cancelled;
        return result;
    }
    // On a failed hand-off the folder is kept, so the saved-as path in the message still points at
    // the PDF.
    result.attachment = path;
    result.outcome = handOff(path) ? Outcome::HandedOff : Outcome::HandOffFailed;
    return result;
}

bool ReportMailHandOff::handOff(const QString& attachmentPath) {
    // An absolute path is used only if it is executable itself; a bare name is looked up on PATH.
    // An empty result means no program was found.
    const QString program =
        QFileInfo(m_mailProgram).isAbsolute()
            ? (QFileInfo(m_mailProgram).isExecutable() ? m_mailProgram : QString())
            : QStandardPaths::findExecutable(m_mailProgram);
    if (program.isEmpty()) {
        Tell(m_messages, TQlxMessageKind::Information,
             QStringLiteral("E-Mail function [") + QFileInfo(m_mailProgram).fileName() +
                 QStringLiteral("] is not available.") + SavedAs(attachmentPath));
        return false;
    }

    // No shell: the path is one argument, whatever characters it holds. The
    // mail program may keep its window open long after this program ends.
    const DetachedProgramRun run =
        RunDetachedProgram(program, {QStringLiteral("--attach"), attachmentPath},
                           std::chrono::milliseconds(HandOffWaitMs));
    switch (run.state) {
    case DetachedProgramRun::State::NotStarted:
        Tell(m_messages, TQlxMessageKind::Error,
             QStringLiteral("Error detected while sending mail [START FAILURE]") +
                 SavedAs(attachmentPath));
        return false;
    // A program still running after the wait is taken as having accepted the message.
    case DetachedProgramRun::State::StillRunning:
        return true; // the mail program is open
    case DetachedProgramRun::State::Finished:
        break;
    }
    if (!run.crashed && run.exitCode == 0)
        return true;
    // Status 3 is reported as information rather than an error, because nothing failed and there
    // is simply no mail program.
    if (!run.crashed && run.exitCode == NoMailProgramStatus) {
        Tell(m_messages, TQlxMessageKind::Information,
             QStringLiteral("No mail program is set up to write a new message.") +
                 SavedAs(attachmentPath));
        return false;
    }
    Tell(m_messages, TQlxMessageKind::Error,
         QStringLiteral("Error detected while sending mail [") +
             (run.crashed ? QStringLiteral("MAIL PROGRAM FAILURE")
                          : MailHandOffFailureName(run.exitCode)) +
             QStringLiteral("]") + SavedAs(attachmentPath));
    return false;
}
