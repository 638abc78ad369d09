#pragma once

// The software update as Program Setup offers it: the "Check for updates"
// box and the "Use Proxy Server" link. The update keeps the start-up check
// flag in its own settings; Program Setup shows it and passes a change on.

class UpdateCheckOptions {
public:
    virtual ~UpdateCheckOptions() = default;

    // Reads the update's settings again; every load of the preferences
    // does so before it shows the flag.
    virtual void initialize() = 0;
    virtual bool checkOnStartUp() const = 0;
    // Sets the flag and stores it at once.
    virtual void setCheckOnStartUp(bool check) = 0;
    // The proxy settings alone, modal.
    virtual void showProxySettingDialog() = 0;
};
