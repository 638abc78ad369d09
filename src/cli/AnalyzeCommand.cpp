/*
 * Defines the analyze command: the shared project runner opens the file and calculates every
 * system first, then Analyze prints either the JSON form or the readable summary to standard
 * output. A rejected file or a system that cannot be calculated ends with exit 1 before Analyze is
 * called, so Analyze itself always returns 0.
 */
#include "cli/AnalyzeCommand.h"

#include "cli/AnalysisJson.h"
#include "cli/AnalysisSummary.h"
#include "cli/CliProjectCommand.h"
#include "shell_model/ProgramContext.h"

#include <cstdio>

namespace {

int Analyze(const CliProjectOptions& options, ProgramContext& context) {
    // Only --json is in this command's grammar, so the flag set holds at most that one entry.
    if (options.flags.contains("--json")) {
        WriteAnalysisJson(context, stdout);
    } else {
        const std::string text = AnalysisSummary(context);
        // fwrite passes the summary's bytes on unchanged, whatever the locale's number format put
        // in them.
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    return kExitSuccess;
}

// Calculate makes the runner calculate every system before Analyze runs; the summary and the JSON
// read those results.
const CliProjectCommand kAnalyze{
    .name = "analyze",
    .usage = "FILE [--json] [--settings SETTINGS]",
    .description = "Opens the project file FILE as the program's open command does, calculates\n"
                   "every system as the estimation window does and prints, per system and for\n"
                   "the whole project, the yearly energy of the present method and of the\n"
                   "drive, the energy, money and CO2 saved, the simple payback time and the\n"
                   "five-year payback table, in the number format of the user's locale.\n"
                   "Exits with 1 when the file is rejected (the program's message is the last\n"
                   "line of standard error).\n",
    .options = "  --json               print the machine-readable form instead\n"
               "                       (\"solvane-analysis\", version 1): every input and\n"
               "                       every result of every system and of the project\n",
    .notes = "",
    .examples = "Example:\n"
                "  $ solvane-cli analyze examples/plant.QORBEProj\n"
                "  $ solvane-cli analyze --json examples/fan.QORBEProj > fan.json\n",
    .grammar = {.flags = {"--json"}, .valueOptions = {}, .takesOutput = false},
    .preparation = ProjectPreparation::Calculate,
    .run = Analyze,
};

} // namespace

int RunAnalyzeCommand(const CliArguments& arguments) {
    return RunCliProjectCommand(kAnalyze, arguments);
}
