/*
 * Makes the application object the charts need, then opens and calculates the project through a
 * CliProjectSession; the report choice is read from that session's settings store.
 */
#include "CliReportSession.h"

#include "HeadlessPlatform.h"
#include "ReportChoiceSettings.h"

namespace {

std::unique_ptr<QApplication> MakeApplication() {
    // The platform is chosen when the application object is made.
    UseOffscreenPlatformWithoutDisplay();
    static int argc = 1;
    static char name[] = "solvane-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

// m_application is declared before m_session, so the application exists before the project opens
// and outlives it.
CliReportSession::CliReportSession(const CliProjectOptions& options)
    : m_application(MakeApplication()), m_session(options) {}

bool CliReportSession::open() {
    return m_session.open() && m_session.calculateAllSystems();
}

ReportChoice CliReportSession::storedChoice() {
    return LoadReportChoice(context().store());
}
