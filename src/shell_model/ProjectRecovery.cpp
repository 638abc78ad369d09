#include "shell_model/ProjectRecovery.h"

#include "project/ProjectFileWriter.h"
#include "shell_model/ProgramContext.h"

#include <QCoreApplication>
#include <QDir>

ProjectRecovery::ProjectRecovery(ProgramContext& context, const QString& folder)
    : m_context(context) {
    m_copy.projectFile = QDir(folder).filePath(
        QStringLiteral("%1-%2.QORBEProj")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")))
            .arg(QCoreApplication::applicationPid()));
    connect(&m_timer, &QTimer::timeout, this, &ProjectRecovery::update);
    // Written as soon as the project has unsaved changes, removed as soon as
    // it has none (saved, closed, the changes undone).
    connect(&context.document(), &ProjectDocument::modifiedChanged, this, &ProjectRecovery::update);
}

void ProjectRecovery::start(int intervalMs) {
    m_timer.start(intervalMs);
}

void ProjectRecovery::update() {
    const ProjectDocument& document = m_context.document();
    if (!document.isActive() || !document.isModified()) {
        discard();
        return;
    }
    m_copy.originalFileName = document.fileName();
    m_copy.projectName = document.customerInfo().Project;
    m_copy.savedAt = QDateTime::currentDateTime();
    m_written = WriteRecoveryCopy(
        m_copy, ProjectFileBytes(m_context.editor().utilityValues(), m_context.fileEnvironment()));
}

void ProjectRecovery::discard() {
    if (m_written)
        RemoveRecoveryCopy(m_copy);
    m_written = false;
}
