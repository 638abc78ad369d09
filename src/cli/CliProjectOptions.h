#pragma once

// The command line of a project command: a project file, --settings FILE,
// -o OUT where the command writes a file, and the command's own flags and
// options with a value. "--" ends the options; an option with a value takes
// it as the next argument or after "=" (--settings=FILE, -o=OUT).

#include "cli/CliCommand.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <string>

struct CliProjectOptions {
    QString fileName;
    QString settingsFile;        // empty: the user's settings
    QString outputFile;          // -o OUT
    std::set<std::string> flags; // flags without a value, such as "--json"
    // Options with a value, such as "--format pdf", by option name.
    std::map<std::string, QString> values;
    bool help = false;
};

// What a command accepts besides the project file and --settings.
struct CliProjectGrammar {
    std::set<std::string> flags;
    std::set<std::string> valueOptions;
    bool takesOutput = false;
};

// Parses ARGS of COMMAND; prints the reason and returns nothing when the
// command line is wrong.
std::optional<CliProjectOptions> ParseProjectOptions(const char* command,
                                                     const CliArguments& arguments,
                                                     const CliProjectGrammar& grammar);

// Prints "solvane-cli COMMAND: error: REASON" and where the help is.
void PrintCommandLineError(const char* command, const std::string& reason);
