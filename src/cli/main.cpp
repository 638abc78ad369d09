// solvane-cli COMMAND [ARGS...]: the program's results from a shell.

#include "cli/AnalyzeCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CliCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/DutyCycleCommand.h"
#include "cli/FormulaCommand.h"
#include "cli/MailCommand.h"
#include "cli/ReportCommand.h"
#include "files/FileSizeLimit.h"
#include "settings/ProgramNumberSeparators.h"
#include "version/ProgramVersion.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>
#include <unistd.h>

namespace {

constexpr CliCommand kCommands[] = {
    {"formula", "prints the result of an engineering formula", RunFormulaCommand},
    {"check", "tells whether a project file opens", RunCheckCommand},
    {"analyze", "calculates every system of a project file", RunAnalyzeCommand},
    {"convert", "writes a project file in the current layout", RunConvertCommand},
    {"report", "writes the report of a project file (PDF, RTF, HTML, images)", RunReportCommand},
    {"mail", "hands the PDF report of a project file to the mail program", RunMailCommand},
    {"dutycycle", "makes a duty cycle of logged flow, speed or power readings",
     RunDutyCycleCommand},
};

void PrintUsage(std::ostream& out) {
    out << "Usage: solvane-cli COMMAND [ARGS...]\n"
           "       solvane-cli COMMAND --help\n"
           "       solvane-cli --version\n\n"
           "Commands:\n";
    for (const CliCommand& command : kCommands)
        out << "  " << command.name << std::string(12 - std::string_view(command.name).size(), ' ')
            << command.summary << '\n';
}

// The exit status of a command whose output went to standard output: a
// result that could not be written (a full disk, a closed pipe) is no result.
int CheckedStandardOutput(int status) {
    errno = 0;
    std::cout.flush();
    const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!failed)
        return status;
    // A large write that failed on the way left nothing to flush, and its
    // reason is gone; the output's condition lasts, so one more byte tells it.
    if (errno == 0) {
        [[maybe_unused]] const ssize_t probe = ::write(STDOUT_FILENO, "\n", 1);
    }
    std::cerr << "solvane-cli: error: the output could not be written to standard output"
              << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
    return status == kExitSuccess ? kExitNoResult : status;
}

int RunCommandLine(const CliArguments& arguments) {
    if (arguments.empty()) {
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        PrintUsage(std::cout);
        return kExitSuccess;
    }
    if (arguments[0] == "--version") {
        std::cout << "solvane-cli " << ProgramVersion << '\n';
        return kExitSuccess;
    }
    for (const CliCommand& command : kCommands)
        if (arguments[0] == command.name)
            return command.run(CliArguments(arguments.begin() + 1, arguments.end()));
    std::cerr << "solvane-cli: error: unknown command \"" << arguments[0]
              << "\"; `solvane-cli --help` lists the commands\n";
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeLimitSignal();
    // Results use the separators of the user's locale, as the windows do.
    InstallProgramNumberSeparators();
    return CheckedStandardOutput(
        RunCommandLine(CliArguments(argv + std::min(argc, 1), argv + argc)));
}
