#pragma once

// What the project commands of solvane-cli share: their command line (a
// project file, --settings FILE, their own flags), the program context built
// as the desktop program builds it with a read-only settings store, and
// opening the file as the program's open command does.

#include "CliCommand.h"
#include "CliMessageService.h"
#include "ProgramContext.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct CliProjectOptions {
    QString fileName;
    QString settingsFile;        // empty: the user's settings
    std::set<std::string> flags; // flags without a value, such as "--json"
    // Options with a value, such as "--format pdf", by option name.
    std::map<std::string, QString> values;
    QString outputFile; // -o OUT
    bool help = false;
};

// Parses ARGS; `flags` are the flags the command knows, `withOutput` whether
// it takes -o OUT, `valueOptions` the options that take a value ("--name
// VALUE" or "--name=VALUE"). Prints the reason and returns nothing when the
// command line is wrong.
std::optional<CliProjectOptions> ParseProjectOptions(const char* command,
                                                     const CliArguments& arguments,
                                                     std::set<std::string> flags, bool withOutput,
                                                     std::set<std::string> valueOptions = {});

// Prints "solvane-cli COMMAND: error: REASON" and where the help is.
void PrintCommandLineError(const char* command, const std::string& reason);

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
