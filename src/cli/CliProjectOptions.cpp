/*
 * Parses a project command's arguments into CliProjectOptions by the command's grammar, and prints
 * command line errors in one shared form. Parsing stops at the first fault, prints the reason and
 * returns no result. After the loop, a project file is required unless help was asked, and an
 * output file is required where the grammar takes one.
 */
#include "cli/CliProjectOptions.h"

#include <iostream>

void PrintCommandLineError(const char* command, const std::string& reason) {
    // A reason that is a whole sentence (a message the program also shows in
    // its window) keeps its full stop; a short one runs on into the hint.
    const char* separator = reason.ends_with('.') ? " " : "; ";
    // For command check and reason "no project file" this prints "solvane-cli check: error: no
    // project file; `solvane-cli check --help` explains the command".
    std::cerr << "solvane-cli " << command << ": error: " << reason << separator << "`solvane-cli "
              << command << " --help` explains the command\n";
}

namespace {

bool IsOutputOption(const std::string& name) {
    return name == "-o" || name == "--output";
}

} // namespace

std::optional<CliProjectOptions> ParseProjectOptions(const char* command,
                                                     const CliArguments& arguments,
                                                     const CliProjectGrammar& grammar) {
    CliProjectOptions options;
    auto wrong = [command](const std::string& reason) {
        PrintCommandLineError(command, reason);
        return std::nullopt;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-", any argument not starting with "-" (the empty one included) and everything
        // after "--" count as the project file.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            if (!options.fileName.isEmpty())
                return wrong("more than one project file");
            if (argument.empty())
                return wrong("the project file name is empty");
            options.fileName = QString::fromStdString(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Help is only noted and parsing goes on, so a wrong argument after --help still stops the
        // command.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        // Flags match whole arguments: "--json=1" is not the flag and ends as an unknown option.
        if (grammar.flags.contains(argument)) {
            options.flags.insert(argument);
            continue;
        }
        // An option with a value: "--name VALUE" or "--name=VALUE".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        QString* target = nullptr;
        // --settings is taken by every command, -o only where the grammar takes an output; a
        // repeated option keeps its last value.
        if (name == "--settings")
            target = &options.settingsFile;
        else if (grammar.takesOutput && IsOutputOption(name))
            target = &options.outputFile;
        else if (grammar.valueOptions.contains(name))
            target = &options.values[name];
        else
            return wrong("unknown option \"" + argument + "\"");
        // Without "=", the next argument is the value whatever it looks like: "-o --json" makes
        // "--json" the output file.
        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        else
            return wrong(name + " needs a value");
        // An empty name would silently mean "the user's settings" or no file at all.
        if (value.empty())
            return wrong(name + " needs a value, not an empty text");
        *target = QString::fromStdString(value);
    }
    if (options.help)
        return options;
    if (options.fileName.isEmpty())
        return wrong("no project file");
    if (grammar.takesOutput && options.outputFile.isEmpty())
        return wrong("no output file (-o OUT)");
    return options;
}
