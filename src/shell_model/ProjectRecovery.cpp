#include "shell_model/ProjectRecovery.h"

#include "project/ProjectFileWriter.h"
#include "shell_model/ProgramContext.h"

#include <QCoreApplication>
#include <QDir>

ProjectRecovery::ProjectRecovery(ProgramContext& context, const QString& folder, int delayMs)
    : m_context(context) {
    m_copy.projectFile = QDir(folder).filePath(
        QStringLiteral("%1-%2.QORBEProj")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")))
            .arg(QCoreApplication::applicationPid()));
    m_delay.setSingleShot(true);
    m_delay.setInterval(delayMs);
    connect(&m_delay, &QTimer::timeout, this, &ProjectRecovery::update);
    const ProjectDocument& document = context.document();
    // At once: the first change (or the last one undone, the project saved
    // or closed), and a system stored, added or removed, which is a whole
    // step of work.
    connect(&document, &ProjectDocument::modifiedChanged, this, &ProjectRecovery::update);
    connect(&document, &ProjectDocument::systemChanged, this, &ProjectRecovery::update);
    connect(&document, &ProjectDocument::systemCountChanged, this, &ProjectRecovery::update);
    // Every other change starts the pause again; writing at every key would
    // keep the disk busy while the user types.
    auto restartDelay = [this] { m_delay.start(); };
    connect(&context.document().undoStack(), &ProjectUndoStack::contentChanged, this, restartDelay);
    connect(&document, &ProjectDocument::systemOrderChanged, this, restartDelay);
}

void ProjectRecovery::update() {
    m_delay.stop();
    const ProjectDocument& document = m_context.document();
    if (!document.isActive() || !document.isModified()) {
        discard();
        return;
    }
    m_copy.originalFileName = document.fileName();
    m_copy.projectName = document.customerInfo().Project;
    m_copy.savedAt = QDateTime::currentDateTime();
    const QString problem = WriteRecoveryCopy(
        m_copy, ProjectFileBytes(m_context.editor().utilityValues(), m_context.fileEnvironment()));
    if (problem.isEmpty())
        m_written = true;
    setProblem(problem.isEmpty()
                   ? QString()
                   : QStringLiteral("Unsaved work could not be kept for recovery: ") + problem);
}

void ProjectRecovery::discard() {
    if (m_written)
        RemoveRecoveryCopy(m_copy);
    m_written = false;
    setProblem({});
}

void ProjectRecovery::setProblem(const QString& problem) {
    // Told once when the writes start failing, not at every one that fails.
    const bool announce = problem.isEmpty() != m_problem.isEmpty();
    m_problem = problem;
    if (announce)
        emit problemChanged(problem);
}
