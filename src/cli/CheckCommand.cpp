/*
 * Defines the check command, which only opens the project, with no calculation, and prints one
 * line with its system count and kind when it loads. A rejected file ends with exit 1 in the
 * shared runner before Check is called.
 */
#include "cli/CheckCommand.h"

#include "cli/CliProjectCommand.h"
#include "shell_model/ProgramContext.h"

#include <iostream>

namespace {

int Check(const CliProjectOptions&, ProgramContext& context) {
    const ProjectDocument& document = context.document();
    const int count = document.SystemCount();
    // A count of one gives "1 system, ", any other count the plural, as in "5 systems,
    // multi-system project".
    std::cout << count << (count == 1 ? " system, " : " systems, ")
              << (document.isMultiSystem() ? "multi-system project" : "single-system project")
              << '\n';
    return kExitSuccess;
}

// The empty grammar accepts only the project file, --settings and --help.
const CliProjectCommand kCheck{
    .name = "check",
    .usage = "FILE [--settings SETTINGS]",
    .description = "Opens the project file FILE as the program's open command does and tells\n"
                   "whether it loads. When it loads, prints the number of systems and the kind\n"
                   "of project and exits with 0. When it is rejected, prints the program's\n"
                   "message as the last line of standard error and exits with 1.\n",
    .options = "",
    .notes = "",
    .examples = "Example:\n"
                "  $ solvane-cli check examples/plant.QORBEProj\n"
                "  5 systems, multi-system project\n",
    .grammar = {},
    .preparation = ProjectPreparation::Open,
    .run = Check,
};

} // namespace

int RunCheckCommand(const CliArguments& arguments) {
    return RunCliProjectCommand(kCheck, arguments);
}
