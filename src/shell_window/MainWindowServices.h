#pragma once

// What the main window works with besides the program context: the seams to
// the desktop (file dialogs, the user's browser and mail program, the
// recovery question), and the windows it opens, which are made after it as
// its children.

#include "shell_model/HelpPages.h"

#include <QString>

class AutoUpdate;
class EstimationWindow;
class ProgramContext;
class ProgramSetupWindow;
class ProjectFileDialogs;
class RecoveryPrompt;
class UrlOpener;

struct MainWindowServices {
    ProgramContext& context;
    ProjectFileDialogs& fileDialogs;
    UrlOpener& urls;
    RecoveryPrompt& recoveryPrompt;
    HelpPages help;
    QString literatureFolder;
    QString recoveryFolder;
    QString programFolder; // the folder of the executable
    QString defaultProjectFolder;
};

struct MainWindowWindows {
    EstimationWindow& estimation;
    ProgramSetupWindow& programSetup;
    AutoUpdate& update;
};
