#pragma once

// "Preferences" of Program Setup: the check boxes, the update's start-up
// check, and the power unit, the measurement units and the currency, which a
// project carries.

#include "settings/ProgramSetupPart.h"
#include "settings/ProgramSetupState.h"

class UpdateCheckOptions;

class PreferencesPart final : public ProgramSetupPart {
public:
    explicit PreferencesPart(const ProgramSetupState& state) : m_state(state) {}

    void load(bool withProjectCarried) override;
    void show() override;
    void save() override;

    // The program's update check, or none.
    void setUpdateCheckOptions(UpdateCheckOptions* options);
    bool offersUpdateCheck() const { return m_update != nullptr; }
    // The introduction screen's box alone into the settings and the store.
    void saveShowIntroScreen();
    // "Use Proxy Server": the update takes the box's state, shows its proxy
    // settings, where the state may change, and the box shows it again.
    void useProxyServer();

private:
    void loadCheckBoxes();
    void showCheckBoxes();
    void saveCheckBoxes();
    void showUpdateCheck();
    void loadPowerUnit();
    void savePowerUnit();
    void loadMeasurementUnits();
    void saveMeasurementUnits();
    // The carbon factors' unit on "Carbon Footprint" follows the units.
    void showCarbonUnit();
    void loadCurrency();
    void showCurrency();
    void saveCurrency();

    ProgramSetupState m_state;
    UpdateCheckOptions* m_update = nullptr;
    // The update's flag when the box last showed it.
    bool m_updateCheckShown = true;
};
