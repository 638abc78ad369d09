#pragma once

// The software update as the main window uses it: the check in the
// background at start-up, which calls back when an update is available, and
// the update dialog of the Help menu and the status bar's notice.

#include <functional>

class UpdateCheck {
public:
    virtual ~UpdateCheck() = default;

    // Never holds up the caller; `updateAvailable` runs on the GUI thread
    // when the answer says there is a newer version.
    virtual void startBackgroundCheck(std::function<void()> updateAvailable) = 0;
    virtual void showUpdateDialog() = 0;
};
