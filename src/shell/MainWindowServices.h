#pragma once

// What the main window works with besides the program context: the other
// windows behind their interfaces, and the seams to the desktop (file
// dialogs, the user's browser and mail program, the recovery question).

#include "HelpPages.h"

#include <QString>

class EstimationWindow;
class ProgramContext;
class ProgramSetupWindow;
class ProjectFileDialogs;
class RecoveryPrompt;
class UpdateCheck;
class UrlOpener;

struct MainWindowServices {
    ProgramContext& context;
    EstimationWindow& estimation;
    ProgramSetupWindow& programSetup;
    UpdateCheck& update;
    ProjectFileDialogs& fileDialogs;
    UrlOpener& urls;
    RecoveryPrompt& recoveryPrompt;
    HelpPages help;
    QString literatureFolder;
    QString recoveryFolder;
    QString programFolder; // the folder of the executable
    QString defaultProjectFolder;
};
