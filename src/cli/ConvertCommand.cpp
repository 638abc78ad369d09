#include "ConvertCommand.h"

#include "CliProjectSession.h"
#include "ProjectFileReader.h"
#include "ProjectFileWriter.h"

#include <iostream>

namespace {

constexpr const char* kHelp =
    "Usage: solvane-cli convert FILE -o OUT [--settings SETTINGS]\n\n"
    "Opens the project file FILE as the program's open command does (any layout\n"
    "the program reads, older ones included) and writes it to OUT in the current\n"
    "layout, as the program's save command would. Exits with 0 when OUT was\n"
    "written, with 1 when FILE is rejected, when the converted project would not\n"
    "open again (a value its file rejects, such as 0 hours per day in an older\n"
    "file) or when OUT cannot be written (the reason is the last line of\n"
    "standard error).\n\n"
    "Options:\n"
    "  -o, --output OUT     the file to write (replaced atomically)\n"
    "  --settings SETTINGS  read the program settings from this file instead of\n"
    "                       the user's (a missing file means the defaults); the\n"
    "                       settings are never written\n\n"
    "Example:\n"
    "  $ solvane-cli convert old-site.QORBEProj -o site.QORBEProj\n";

} // namespace

int RunConvertCommand(const CliArguments& arguments) {
    const std::optional<CliProjectOptions> options =
        ParseProjectOptions("convert", arguments, {}, true);
    if (!options)
        return kExitUsage;
    if (options->help) {
        std::cout << kHelp;
        return kExitSuccess;
    }
    CliProjectSession session(*options);
    if (!session.open())
        return kExitNoResult;
    ProgramContext& context = session.context();
    if (context.document().isMultiSystem() && context.document().SystemCount() == 0) {
        context.messages().Show(TQlxMessageKind::Confirmation,
                                "This project does not contain any systems.");
        return kExitNoResult;
    }
    // A project can hold values its own file rejects (an older file without
    // hours per day, for example, leaves them at 0). Such a file is not
    // written: the user would have a converted project that no longer opens.
    const QByteArray bytes =
        ProjectFileBytes(context.editor().utilityValues(), context.fileEnvironment());
    if (!ReadProjectBytes(bytes, TProjectFileReadMode::Check, context.fileEnvironment())) {
        context.messages().Show(TQlxMessageKind::Error,
                                "The converted project would not open again (the reason is "
                                "above), so it was not written.");
        return kExitNoResult;
    }
    if (!WriteProjectBytes(options->outputFile, bytes, context.fileEnvironment()))
        return kExitNoResult;
    return kExitSuccess;
}
