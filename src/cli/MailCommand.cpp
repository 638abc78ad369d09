#include "MailCommand.h"

#include "CliReportSession.h"
#include "ProjectReportValueSource.h"
#include "ReportActions.h"
#include "ReportMailHandOff.h"

#include <iostream>

namespace {

constexpr const char* kHelp =
    "Usage: solvane-cli mail FILE [--settings SETTINGS]\n\n"
    "Opens the project file FILE as the program's open command does, calculates\n"
    "every system, writes the Energy Savings Estimation Report as a PDF into a\n"
    "new folder that only you can read (in the system's temporary folder), named\n"
    "after the project file, and hands it to your mail program as the attachment\n"
    "of a new message (through xdg-email), which you complete and send. Prints\n"
    "the attachment's path. The report choice is the one last made in the program.\n"
    "Exits with 1 when the file is rejected, the report cannot be written or no\n"
    "mail program takes it (the PDF then stays where the message says).\n\n"
    "Options:\n"
    "  --settings SETTINGS  read the program settings from this file instead of\n"
    "                       the user's; the settings are never written\n\n"
    "Example:\n"
    "  $ solvane-cli mail examples/plant.QORBEProj\n";

} // namespace

int RunMailCommand(const CliArguments& arguments) {
    const std::optional<CliProjectOptions> options =
        ParseProjectOptions("mail", arguments, {}, false);
    if (!options)
        return kExitUsage;
    if (options->help) {
        std::cout << kHelp;
        return kExitSuccess;
    }
    CliReportSession session(*options);
    if (!session.open())
        return kExitNoResult;
    ProgramContext& context = session.context();
    const ReportChoice choice = session.storedChoice();
    ReportMailHandOff::Result mailed;
    const bool ok = RunReportAction(
        ReportAction::EMail, context.document().isActive(), context.document().SystemCount(),
        context.messages(), [&]() -> ReportActionResult {
            ProjectReportValueSource source(context, choice);
            ReportMailHandOff handOff(context.messages());
            mailed = handOff.mailReport(source, ReportBaseName(context.document().fileName()));
            // A failed hand-off has told the user why and where the PDF is.
            return {mailed.outcome != ReportMailHandOff::Outcome::AttachmentFailed, mailed.error};
        });
    if (!mailed.attachment.isEmpty())
        std::cout << mailed.attachment.toStdString() << '\n';
    return ok && mailed.outcome == ReportMailHandOff::Outcome::HandedOff ? kExitSuccess
                                                                         : kExitNoResult;
}
