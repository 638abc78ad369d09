#include "UnavailableWindows.h"

#include "QlxMessages.h"

void UnavailableProgramSetup::showPage(ProgramSetupPage) {
    m_messages.Show(TQlxMessageKind::Information, ProgramSetupUnavailableText);
}
