/*
 * Keeps one program and its arguments to start later; a new schedule replaces the old one.
 */
#include "update/PendingRestart.h"

#include <QProcess>

void PendingRestart::schedule(const QString& program, const QStringList& arguments) {
    m_program = program;
    m_arguments = arguments;
}

void PendingRestart::cancel() {
    m_program.clear();
    m_arguments.clear();
}

bool PendingRestart::start() {
    if (!isScheduled())
        return false;
    const bool started = QProcess::startDetached(m_program, m_arguments);
    // Forgotten even when starting failed.
    cancel();
    return started;
}
