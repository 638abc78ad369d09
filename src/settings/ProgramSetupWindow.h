#pragma once

// Program Setup as the other windows open it: modal, on one of its pages,
// with the settings loaded for the dialog. The main window opens it on
// "Preferences"; the estimation window on "Carbon Footprint" and "Report
// Layout". It lives beside the dialog's model so that the windows of every
// layer reach it; the desktop program gives them its DesktopProgramSetup.

#include "settings/ProgramSetupPage.h"

class ProgramSetupWindow {
public:
    virtual ~ProgramSetupWindow() = default;
    // Returns when the user closes the dialog.
    virtual void showPage(ProgramSetupPage page) = 0;
};
