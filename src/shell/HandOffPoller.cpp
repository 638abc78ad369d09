/*
 * Checks on each timer tick for a handed-off file. The timer is stopped during the tick, so a long
 * open never overlaps the next tick. An existing file is opened only once the project has closed,
 * and m_inProgress is set while it opens.
 */
#include "HandOffPoller.h"

#include <QFileInfo>

HandOffPoller::HandOffPoller(FileHandOff& handOff, HandOffTarget& target)
    : m_handOff(handOff), m_target(target) {
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &HandOffPoller::poll);
}

void HandOffPoller::poll() {
    m_timer.stop();
    // The request stays pending until no dialog is in the way.
    if (m_target.canServeHandOff()) {
        const std::optional<QString> fileName = m_handOff.take();
        if (fileName && QFileInfo::exists(*fileName) && m_target.closeProjectForHandOff()) {
            m_inProgress = true;
            m_target.openHandedOffFile(*fileName);
            m_inProgress = false;
        }
    }
    m_timer.start();
}
