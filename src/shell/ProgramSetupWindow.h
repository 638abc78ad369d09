#pragma once

// Program Setup as the main window opens it: on its "Preferences" page,
// with the settings loaded for the dialog, modal.

class ProgramSetupWindow {
public:
    virtual ~ProgramSetupWindow() = default;
    virtual void showPreferences() = 0;
};
