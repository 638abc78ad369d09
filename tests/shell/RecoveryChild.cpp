// A program that edits a project and is then killed by the recovery test:
// it opens the project of its argument, changes it, keeps its recovery copy
// every 50 ms, says "kept" after the first copy and runs until it is killed.

#include "StandardErrorMessageService.h"
#include "shell_model/ProgramContext.h"
#include "shell_model/ProjectRecovery.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    StandardErrorMessageService messages;
    ProgramContext context(
        messages, std::make_unique<SettingsStore>(SettingsStore::openUserSettings(), false));
    if (!context.start() ||
        !context.commands().openProject(application.arguments().value(1), false))
        return 1;
    ProjectRecovery recovery(context, RecoveryFolder());
    context.document().setCustomerText(&CustomerInfo::Contact,
                                       QStringLiteral("Killed while editing"));
    std::puts(recovery.hasCopy() ? "kept" : "not kept");
    std::fflush(stdout);
    recovery.start(50);
    return application.exec();
}
