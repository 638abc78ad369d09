#pragma once

// The project commands of solvane-cli (check, analyze, convert, report,
// mail) share one way in: their command line, their help and the opening of
// the project as the program's open command does. Each command describes
// itself in a CliProjectCommand and gives the work to do on the opened project.

#include "cli/CliCommand.h"
#include "cli/CliProjectOptions.h"

#include <string>

class ProgramContext;

// What a command needs before its work.
enum class ProjectPreparation {
    Open,             // the project opened
    Calculate,        // and every system calculated as the estimation window does
    CalculateAndDraw, // and an application object for the charts (off screen without a display)
};

struct CliProjectCommand {
    const char* name;
    // The help: "Usage: solvane-cli NAME " + usage, the description, the
    // command's own options and the options every project command takes,
    // the notes, the examples.
    const char* usage;
    const char* description;
    const char* options; // one a line, may be empty
    const char* notes;   // may be empty
    const char* examples;
    CliProjectGrammar grammar;
    ProjectPreparation preparation = ProjectPreparation::Open;
    // Why the options do not fit together; empty when they do. May be null.
    std::string (*optionsError)(const CliProjectOptions& options) = nullptr;
    // The work on the opened project; returns the exit status.
    int (*run)(const CliProjectOptions& options, ProgramContext& context) = nullptr;
};

// Parses the command line, prints the help or what is wrong with it, opens
// the project and runs the command's work.
int RunCliProjectCommand(const CliProjectCommand& command, const CliArguments& arguments);

// Writes the open project to `outputFile` as the program's save writes it.
// A project can hold values its own file rejects (an older file without
// hours per day leaves them at 0, say): such a file is not written, and
// `refusal` is said with the reason. The exit status.
int WriteOpenProject(ProgramContext& context, const QString& outputFile,
                     const std::string& refusal);

// The text `solvane-cli NAME --help` prints.
std::string CliProjectCommandHelp(const CliProjectCommand& command);
