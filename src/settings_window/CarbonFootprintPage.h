#pragma once

#include "settings_window/ProgramSetupPageWidget.h"

// "Carbon Footprint" of Program Setup: the source of the electricity with
// the carbon dioxide factor of each, the title of a user defined source, and
// the weight unit of the factors.
class CarbonFootprintPage final : public ProgramSetupPageWidget {
public:
    explicit CarbonFootprintPage(ProgramSetupModel& model);

private:
    void showFields(const ProgramSetupFields& fields) override;

    QButtonGroup* m_source = nullptr;
    QLabel* m_unit = nullptr;
};
