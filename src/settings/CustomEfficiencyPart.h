#pragma once

// "Custom Efficiency" of Program Setup: the curves of the two custom
// controls with their titles, and the hidden boxes that select which methods
// the system editor offers. A project carries all of it.

#include "settings/EfficiencyCurvesPart.h"

#include <QString>

class CustomEfficiencyPart final : public ProgramSetupPart {
public:
    explicit CustomEfficiencyPart(const ProgramSetupState& state)
        : m_state(state), m_curves(state, CustomEfficiencyCurves) {}

    void load(bool withProjectCarried) override;
    void show() override;
    void save() override;
    // "Reset": the default curves, in the analysis at once, the default
    // titles and neither custom control selected.
    void reset();

    // The name of an efficiency type in application 1..3 with the custom
    // titles of the fields (empty otherwise).
    QString efficiencyTypeName(TVarg5EfficiencyType type, int applicationIndex) const;

private:
    void showSelectionAndTitles();

    ProgramSetupState m_state;
    EfficiencyCurvesPart m_curves;
};
