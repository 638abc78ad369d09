#pragma once

#include "settings_window/ProgramSetupPageWidget.h"

// "Preferences" of Program Setup: the check boxes, the update's box and its
// "Use Proxy Server" link (only with an update check), and the panels of the
// power unit, the measurement units and the currency.
class PreferencesPage final : public ProgramSetupPageWidget {
public:
    explicit PreferencesPage(ProgramSetupModel& model);

private:
    void showFields(const ProgramSetupFields& fields) override;

    QCheckBox* m_checkForUpdates = nullptr;
    QLabel* m_proxyLink = nullptr;
    QButtonGroup* m_power = nullptr;
    QButtonGroup* m_units = nullptr;
    QButtonGroup* m_currency = nullptr;
};
