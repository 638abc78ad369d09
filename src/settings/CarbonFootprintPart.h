#pragma once

// "Carbon Footprint" of Program Setup: the source of the electricity, the
// title of a user defined one and the four carbon dioxide factors, which the
// project analysis holds and a project carries.

#include "settings/ProgramSetupPart.h"
#include "settings/ProgramSetupState.h"

class CarbonFootprintPart final : public ProgramSetupPart {
public:
    explicit CarbonFootprintPart(const ProgramSetupState& state) : m_state(state) {}

    void load(bool withProjectCarried) override;
    // Also takes the factors in use into their parameters, which leaving the
    // dialog may have changed.
    void show() override;
    void save() override;
    // "Reset": the default factors in the edits; they are used from OK on.
    void reset();
    // Leaving the dialog for another window: the factor edits become the
    // current values of their parameters.
    void takeEditsIntoParameters();

private:
    ProgramSetupState m_state;
};
