#pragma once

// The program context of a project command, built as the desktop program
// builds it but with a read-only settings store, and the project opened as
// the program's open command does.

#include "cli/CliMessageService.h"
#include "cli/CliProjectOptions.h"
#include "shell_model/ProgramContext.h"

#include <memory>

class CliProjectSession {
public:
    explicit CliProjectSession(const CliProjectOptions& options);
    // Starts the program and opens the file; false when it is rejected (the
    // program's message is then the last line of standard error).
    bool open();
    // Calculates every system as leaving a step of the estimation window
    // does; false after saying that a system cannot be calculated.
    bool calculateAllSystems();
    ProgramContext& context() { return *m_context; }

private:
    const CliProjectOptions& m_options;
    CliMessageService m_messages;
    std::unique_ptr<ProgramContext> m_context;
};
