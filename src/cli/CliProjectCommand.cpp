/*
 * Runs a project command from start to end: the command line is parsed by the command's grammar,
 * --help is answered, and conflicting options or an output naming an input are refused. The
 * settings file is then checked for readability, and the project is opened through a
 * CliProjectSession and calculated when the command asks. Finally the opened context goes to the
 * command's run function. Command line faults exit with 2; an unreadable settings file or a
 * rejected project exits with 1. WriteOpenProject is the shared save path: it builds the file
 * bytes, checks that they would open again and only then writes them.
 */
#include "cli/CliProjectCommand.h"

#include "cli/CliProjectSession.h"
#include "engine/QlxMessages.h"
#include "files/UserFile.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "report/HeadlessPlatform.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <iostream>
#include <memory>

namespace {

// The options every project command takes, in the help of each.
constexpr const char* kCommonOptionsHelp =
    "  --settings SETTINGS  read the program settings from this file instead of\n"
    "                       the user's (a missing file means the defaults); the\n"
    "                       settings are never written\n"
    "  --                   ends the options: what follows is the project file\n";

// The settings file the command reads: the one named on the command line,
// else the user's own.
QString SettingsFileOf(const CliProjectOptions& options) {
    return options.settingsFile.isEmpty() ? SettingsStore::userSettingsFileName()
                                          : options.settingsFile;
}

// Why OUT may not be written: it is the project file or the settings file,
// under this name or another (a link), which writing would destroy.
std::string OutputReplacesAnInput(const CliProjectOptions& options) {
    // Without -o there is nothing to compare; the parser sets outputFile only for a grammar that
    // takes an output.
    if (options.outputFile.isEmpty())
        return {};
    auto is = [&](const QString& input, const char* what) {
        return "the output " + options.outputFile.toStdString() + " is the " + what + " " +
               input.toStdString() + ", which it would replace";
    };
    // The project file is checked before the settings file, giving e.g. "the output x is the
    // project file x, which it would replace".
    if (IsSameFile(options.outputFile, options.fileName))
        return is(options.fileName, "project file");
    if (const QString settings = SettingsFileOf(options); IsSameFile(options.outputFile, settings))
        return is(settings, "settings file");
    return {};
}

// The charts are widgets: drawing them needs an application object, which
// takes the off-screen platform when there is no display.
std::unique_ptr<QApplication> MakeDrawingApplication() {
    // The platform is chosen when the application object is made.
    UseOffscreenPlatformWithoutDisplay();
    // Static storage keeps argc and argv alive for the whole life of the application object, since
    // QApplication keeps references to them.
    static int argc = 1;
    static char name[] = "solvane-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

std::string CliProjectCommandHelp(const CliProjectCommand& command) {
    std::string help = std::string("Usage: solvane-cli ") + command.name + " " + command.usage +
                       "\n\n" + command.description + "\nOptions:\n" + command.options +
                       kCommonOptionsHelp;
    // The help always has an Options section, because the common options follow the command's own,
    // which may be empty.
    if (*command.notes != '\0')
        help += command.notes;
    return help + "\n" + command.examples;
}

int RunCliProjectCommand(const CliProjectCommand& command, const CliArguments& arguments) {
    const std::optional<CliProjectOptions> options =
        ParseProjectOptions(command.name, arguments, command.grammar);
    if (!options)
        return kExitUsage;
    // Help is answered before the option checks, so --help works even with options that do not fit
    // together; the parser does not demand a project file when help is asked.
    if (options->help) {
        std::cout << CliProjectCommandHelp(command);
        return kExitSuccess;
    }
    if (command.optionsError != nullptr) {
        if (const std::string error = command.optionsError(*options); !error.empty()) {
            PrintCommandLineError(command.name, error);
            return kExitUsage;
        }
    }
    if (const std::string problem = OutputReplacesAnInput(*options); !problem.empty()) {
        PrintCommandLineError(command.name, problem);
        return kExitUsage;
    }
    const QString settingsFile = SettingsFileOf(*options);
    if (const QString problem = SettingsStore::fileProblem(settingsFile); !problem.isEmpty()) {
        std::cerr << "solvane-cli " << command.name << ": error: the settings file "
                  << settingsFile.toStdString() << " cannot be read: " << problem.toStdString()
                  << '\n';
        return kExitNoResult;
    }

    // Declared before the session, so the application object is destroyed after it.
    std::unique_ptr<QApplication> application;
    if (command.preparation == ProjectPreparation::CalculateAndDraw)
        application = MakeDrawingApplication();
    CliProjectSession session(*options);
    if (!session.open())
        return kExitNoResult;
    // Calculate and CalculateAndDraw both calculate; a failure has already been reported as an
    // error line.
    if (command.preparation != ProjectPreparation::Open && !session.calculateAllSystems())
        return kExitNoResult;
    return command.run(*options, session.context());
}

int WriteOpenProject(ProgramContext& context, const QString& outputFile,
                     const std::string& refusal) {
    const std::optional<QByteArray> bytes =
        ProjectFileBytesToSave(context.editor().utilityValues(), context.fileEnvironment());
    // Missing bytes give exit 1 with no message of their own here.
    if (!bytes)
        return kExitNoResult;
    // The check runs on the very bytes about to be written, so a file that would be rejected on
    // opening is never written and OUT stays as it was.
    if (std::string reason; !ProjectBytesWouldOpen(*bytes, context.fileEnvironment(), reason)) {
        context.messages().Show(TQlxMessageKind::Error, refusal + reason);
        return kExitNoResult;
    }
    return WriteProjectBytes(outputFile, *bytes, context.fileEnvironment()) ? kExitSuccess
                                                                            : kExitNoResult;
}
