#include "UnavailableWindows.h"

#include "QlxMessages.h"

void UnavailableEstimationWindow::showForProject(Entry entry) {
    if (entry != Entry::OpenedProject)
        m_messages.Show(TQlxMessageKind::Information, EstimationWindowUnavailableText);
}

void UnavailableProgramSetup::showPreferences() {
    m_messages.Show(TQlxMessageKind::Information, ProgramSetupUnavailableText);
}

void UnavailableUpdateCheck::showUpdateDialog() {
    m_messages.Show(TQlxMessageKind::Information, UpdateCheckUnavailableText);
}
