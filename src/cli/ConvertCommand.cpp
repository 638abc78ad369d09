/*
 * Defines the convert command: the shared runner opens the project without calculating it and
 * requires -o OUT. Convert then writes the open project to OUT through WriteOpenProject, which
 * refuses a result that would not open again. Every refusal exits with 1.
 */
#include "cli/ConvertCommand.h"

#include "cli/CliProjectCommand.h"
#include "engine/QlxMessages.h"
#include "shell_model/ProgramContext.h"

namespace {

int Convert(const CliProjectOptions& options, ProgramContext& context) {
    // A multi-system project holding no systems is refused with exit 1 after the message, and
    // nothing is written.
    if (context.document().isMultiSystem() && context.document().SystemCount() == 0) {
        context.messages().Show(TQlxMessageKind::Confirmation,
                                "This project does not contain any systems.");
        return kExitNoResult;
    }
    // The user would otherwise have a converted project that no longer opens.
    return WriteOpenProject(context, options.outputFile,
                            "The converted project would not open again, so it was not "
                            "written: ");
}

// With Open preparation, the project is written as loaded, with no system recalculated.
const CliProjectCommand kConvert{
    .name = "convert",
    .usage = "FILE -o OUT [--settings SETTINGS]",
    .description = "Opens the project file FILE as the program's open command does (any layout\n"
                   "the program reads, older ones included) and writes it to OUT in the current\n"
                   "layout, as the program's save command would. Exits with 0 when OUT was\n"
                   "written, with 1 when FILE is rejected, when the converted project would not\n"
                   "open again (a value its file rejects, such as 0 hours per day in an older\n"
                   "file, or a text with a line break from the settings) or when OUT cannot be\n"
                   "written (the reason is the last line of standard error).\n",
    .options = "  -o, --output OUT     the file to write (replaced atomically)\n",
    .notes = "",
    .examples = "Example:\n"
                "  $ solvane-cli convert old-site.QORBEProj -o site.QORBEProj\n",
    .grammar = {.flags = {}, .valueOptions = {}, .takesOutput = true},
    .preparation = ProjectPreparation::Open,
    .run = Convert,
};

} // namespace

int RunConvertCommand(const CliArguments& arguments) {
    return RunCliProjectCommand(kConvert, arguments);
}
