/*
 * Implements the mail command. It loads the stored report choice and runs the e-mail report action
 * through RunReportAction. The action's callback builds a ProjectReportValueSource and gives the
 * report to ReportMailHandOff. The callback stores the hand-off result in `mailed`, which is
 * captured by reference, so `mailed` must be declared before the call and is read only after
 * RunReportAction returns. The command table entry ties the command to RunCliProjectCommand with
 * calculate-and-draw preparation.
 */
#include "cli/MailCommand.h"

#include "cli/CliProjectCommand.h"
#include "report/ReportActions.h"
#include "report/ReportMailHandOff.h"
#include "report_values/ProjectReportValueSource.h"
#include "report_values/ReportChoiceSettings.h"
#include "shell_model/ProgramContext.h"

#include <iostream>

namespace {

int Mail(const CliProjectOptions&, ProgramContext& context) {
    const ReportChoice choice = LoadReportChoice(context.store());
    ReportMailHandOff::Result mailed;
    const bool ok = RunReportAction(
        ReportAction::EMail, context.document().isActive(), context.document().SystemCount(),
        context.messages(), [&]() -> ReportActionResult {
            ProjectReportValueSource source(context, choice);
            ReportMailHandOff handOff(context.messages());
            // Written here so that Mail can still read the outcome and the attachment path after
            // the action has finished.
            mailed = handOff.mailReport(source, ReportBaseName(context.document().fileName()));
            // A failed hand-off has told the user why and where the PDF is.
            return {mailed.outcome != ReportMailHandOff::Outcome::AttachmentFailed, mailed.error};
        });
    // The path is printed whenever the hand-off produced one, even when no mail program took it,
    // so the user can find the PDF.
    if (!mailed.attachment.isEmpty())
        std::cout << mailed.attachment.toStdString() << '\n';
    // The callback reports success for every outcome except AttachmentFailed, so `ok` alone is not
    // enough. Only a successful action whose outcome is HandedOff exits with kExitSuccess.
    return ok && mailed.outcome == ReportMailHandOff::Outcome::HandedOff ? kExitSuccess
                                                                         : kExitNoResult;
}

const CliProjectCommand kMail{
    .name = "mail",
    .usage = "FILE [--settings SETTINGS]",
    .description = "Opens the project file FILE as the program's open command does, calculates\n"
                   "every system, writes the Energy Savings Estimation Report as a PDF into a\n"
                   "new folder that only you can read (in the system's temporary folder), named\n"
                   "after the project file, and hands it to your mail program as the attachment\n"
                   "of a new message (through xdg-email), which you complete and send. Prints\n"
                   "the attachment's path. The report choice is the one last made in the program.\n"
                   "Your report folders there that are older than a day are removed.\n"
                   "Exits with 1 when the file is rejected, the report cannot be written or no\n"
                   "mail program takes it (the PDF then stays where the message says).\n",
    .options = "",
    .notes = "",
    .examples = "Example:\n"
                "  $ solvane-cli mail examples/plant.QORBEProj\n",
    .grammar = {},
    .preparation = ProjectPreparation::CalculateAndDraw,
    .run = Mail,
};

} // namespace

int RunMailCommand(const CliArguments& arguments) {
    return RunCliProjectCommand(kMail, arguments);
}
