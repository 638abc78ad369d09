#pragma once

// The efficiency curves of some flow-control methods in Program Setup: ten
// number edits each, whose values the project analysis holds (in every
// application that uses the method) and a project carries. "Efficiency
// Setup" is this part for its four methods; "Custom Efficiency" has one for
// its two.

#include "engine/QlxEfficiencyMethods.h"
#include "settings/ProgramSetupPart.h"
#include "settings/ProgramSetupState.h"

#include <span>

struct EfficiencyCurveSettings;

// The curves of "Efficiency Setup" and of "Custom Efficiency", in the order
// of their panels.
inline constexpr TVarg5EfficiencyType EfficiencySetupCurves[] = {
    TVarg5EfficiencyType::vetVariableSpeedDrive,
    TVarg5EfficiencyType::vetOutletDamper,
    TVarg5EfficiencyType::vetInletVane,
    TVarg5EfficiencyType::vetThrottlingValve,
};
inline constexpr TVarg5EfficiencyType CustomEfficiencyCurves[] = {
    TVarg5EfficiencyType::vetCustom1,
    TVarg5EfficiencyType::vetCustom2,
};

class EfficiencyCurvesPart final : public ProgramSetupPart {
public:
    EfficiencyCurvesPart(const ProgramSetupState& state,
                         std::span<const TVarg5EfficiencyType> curves)
        : m_state(state), m_curves(curves) {}

    void load(bool withProjectCarried) override;
    void show() override;
    void save() override;
    // "Reset": the default curves, in the analysis at once.
    void reset();

private:
    // Sets the curve at `point` in the analysis and the parameter.
    void setEfficiency(const EfficiencyCurveSettings& curve, int point, double value);
    // The applications beyond the first get a copy of its curve.
    void copyToFurtherApplications(const EfficiencyCurveSettings& curve);
    // Puts the analysis's curve into its edits.
    void showEfficiency(const EfficiencyCurveSettings& curve);

    ProgramSetupState m_state;
    std::span<const TVarg5EfficiencyType> m_curves;
};
