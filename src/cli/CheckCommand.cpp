#include "CheckCommand.h"

#include "CliProjectSession.h"

#include <iostream>

namespace {

constexpr const char* kHelp =
    "Usage: solvane-cli check FILE [--settings SETTINGS]\n\n"
    "Opens the project file FILE as the program's open command does and tells\n"
    "whether it loads. When it loads, prints the number of systems and the kind\n"
    "of project and exits with 0. When it is rejected, prints the program's\n"
    "message as the last line of standard error and exits with 1.\n\n"
    "Options:\n"
    "  --settings SETTINGS  read the program settings from this file instead of\n"
    "                       the user's (a missing file means the defaults); the\n"
    "                       settings are never written\n\n"
    "Example:\n"
    "  $ solvane-cli check examples/plant.QORBEProj\n"
    "  5 systems, multi-system project\n";

} // namespace

int RunCheckCommand(const CliArguments& arguments) {
    const std::optional<CliProjectOptions> options =
        ParseProjectOptions("check", arguments, {}, false);
    if (!options)
        return kExitUsage;
    if (options->help) {
        std::cout << kHelp;
        return kExitSuccess;
    }
    CliProjectSession session(*options);
    if (!session.open())
        return kExitNoResult;
    const ProjectDocument& document = session.context().document();
    const int count = document.SystemCount();
    std::cout << count << (count == 1 ? " system, " : " systems, ")
              << (document.isMultiSystem() ? "multi-system project" : "single-system project")
              << '\n';
    return kExitSuccess;
}
