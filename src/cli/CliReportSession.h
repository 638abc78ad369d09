#pragma once

// What the report commands (report, mail) share: the application object the
// charts need, started on the off-screen platform when there is no display,
// and the opened and calculated project with the report choice.

#include "CliProjectSession.h"
#include "ReportChoice.h"

#include <QApplication>
#include <memory>

class CliReportSession {
public:
    explicit CliReportSession(const CliProjectOptions& options);
    // Opens the file and calculates every system as leaving a step of the
    // estimation window does; false after saying why not.
    bool open();
    ProgramContext& context() { return m_session.context(); }
    // The report choice of the settings store.
    ReportChoice storedChoice();

private:
    std::unique_ptr<QApplication> m_application;
    CliProjectSession m_session;
};
