/*
 * Shows the not-available notice unless the window was asked for an opened project.
 */
#include "UnavailableWindows.h"

#include "QlxMessages.h"

void UnavailableEstimationWindow::showForProject(Entry entry) {
    if (entry != Entry::OpenedProject)
        m_messages.Show(TQlxMessageKind::Information, EstimationWindowUnavailableText);
}
