#include "shell_model/HandOffPoller.h"

#include <QFileInfo>

HandOffPoller::HandOffPoller(FileHandOff& handOff, HandOffTarget& target)
    : m_handOff(handOff), m_target(target) {
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &HandOffPoller::poll);
}

void HandOffPoller::poll() {
    // The timer runs on while a file is served: the estimation window that
    // opens for it is modal and returns only when it is closed, and a later
    // hand-off must reach it meanwhile.
    m_timer.start();
    // The request stays pending until no dialog is in the way.
    if (!m_target.canServeHandOff()) {
        showWaiting(m_handOff.pendingFileName());
        return;
    }
    showWaiting(std::nullopt);
    const std::optional<QString> fileName = m_handOff.take();
    if (fileName && QFileInfo::exists(*fileName) && m_target.closeProjectForHandOff()) {
        const bool outerHandOff = m_inProgress;
        m_inProgress = true;
        m_target.openHandedOffFile(*fileName);
        m_inProgress = outerHandOff;
    }
}

void HandOffPoller::showWaiting(const std::optional<QString>& fileName) {
    const QString text =
        fileName && !fileName->isEmpty()
            ? QFileInfo(*fileName).fileName() + QStringLiteral(" opens when this dialog is closed")
            : QString();
    if (text == m_waitingText)
        return;
    m_waitingText = text;
    m_target.showWaitingHandOff(text);
}
