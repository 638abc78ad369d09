#include "AnalyzeCommand.h"

#include "AnalysisJson.h"
#include "AnalysisSummary.h"
#include "CliProjectSession.h"

#include <cstdio>
#include <iostream>

namespace {

constexpr const char* kHelp =
    "Usage: solvane-cli analyze FILE [--json] [--settings SETTINGS]\n\n"
    "Opens the project file FILE as the program's open command does, calculates\n"
    "every system as the estimation window does and prints, per system and for\n"
    "the whole project, the yearly energy of the present method and of the\n"
    "drive, the energy, money and CO2 saved, the simple payback time and the\n"
    "five-year payback table, in the number format of the user's locale.\n"
    "Exits with 1 when the file is rejected (the program's message is the last\n"
    "line of standard error).\n\n"
    "Options:\n"
    "  --json               print the machine-readable form instead\n"
    "                       (\"solvane-analysis\", version 1): every input and\n"
    "                       every result of every system and of the project\n"
    "  --settings SETTINGS  read the program settings from this file instead of\n"
    "                       the user's (a missing file means the defaults); the\n"
    "                       settings are never written\n\n"
    "Example:\n"
    "  $ solvane-cli analyze examples/plant.QORBEProj\n"
    "  $ solvane-cli analyze --json examples/fan.QORBEProj > fan.json\n";

} // namespace

int RunAnalyzeCommand(const CliArguments& arguments) {
    const std::optional<CliProjectOptions> options =
        ParseProjectOptions("analyze", arguments, {"--json"}, false);
    if (!options)
        return kExitUsage;
    if (options->help) {
        std::cout << kHelp;
        return kExitSuccess;
    }
    CliProjectSession session(*options);
    if (!session.open() || !session.calculateAllSystems())
        return kExitNoResult;
    ProgramContext& context = session.context();
    if (options->flags.contains("--json")) {
        WriteAnalysisJson(context, stdout);
    } else {
        const std::string text = AnalysisSummary(context);
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    return kExitSuccess;
}
