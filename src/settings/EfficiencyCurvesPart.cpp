/*
 * Moves the curves of the part's efficiency types between the store, the project analysis and
 * their parameter edits. Each operation rebuilds a type's settings record with CurveOf and then
 * walks points 1..FlowPercentCount. Values are set only in the first application.
 * copyToFurtherApplications then clones them into the second and third, so it has to follow every
 * change to the first. load and reset end by showing the analysis's values in the edits; save
 * leaves the edits as typed.
 */
#include "settings/EfficiencyCurvesPart.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergyTypes.h"
#include "engine/QlxProgramParameters.h"
#include "engine/QlxShared.h"
#include "settings/EfficiencyCurveSettings.h"

namespace {

EfficiencyCurveSettings CurveOf(TVarg5EfficiencyType type, const QlxProgramParameters& parameters) {
    // The optional is dereferenced without a check, so every type in m_curves must have a method
    // record.
    return *EfficiencyCurveSettingsOf(type, parameters);
}

int ParameterOfPoint(const EfficiencyCurveSettings& curve, int point) {
    // Point 1..10 maps to slot 0..9 of PrmIndex.
    return curve.PrmIndex[static_cast<std::size_t>(point - 1)];
}

// The store's key of a curve's point, "EFF/DE90" for the outlet damper at 90 %.
QString EfficiencyStoreKey(const EfficiencyCurveSettings& curve, int point) {
    return QStringLiteral("EFF/%1%2").arg(curve.RegistryKeyBase).arg(CurvePointPercent(point));
}

} // namespace

void EfficiencyCurvesPart::load(bool withProjectCarried) {
    if (!withProjectCarried)
        return;
    for (TVarg5EfficiencyType type : m_curves) {
        const EfficiencyCurveSettings curve = CurveOf(type, m_state.parameters);
        for (int point = 1; point <= FlowPercentCount; ++point)
            setEfficiency(curve, point,
                          m_state.readParameterValue(EfficiencyStoreKey(curve, point),
                                                     ParameterOfPoint(curve, point)));
        // Cloning comes after all ten points are set, so the other applications get the whole new
        // curve.
        copyToFurtherApplications(curve);
        showEfficiency(curve);
    }
}

void EfficiencyCurvesPart::show() {
    for (TVarg5EfficiencyType type : m_curves)
        showEfficiency(CurveOf(type, m_state.parameters));
}

void EfficiencyCurvesPart::save() {
    for (TVarg5EfficiencyType type : m_curves) {
        const EfficiencyCurveSettings curve = CurveOf(type, m_state.parameters);
        for (int point = 1; point <= FlowPercentCount; ++point) {
            const int n = ParameterOfPoint(curve, point);
            const std::string text = m_state.parameters.PrmControlText(n, {});
            // Text that is parsed here gets 0 as ParseNumber's third argument, while the project
            // receives the edit text reduced by PlainNumberText.
            setEfficiency(curve, point, ParseNumber(text, false, 0));
            m_state.writeProjectText(EfficiencyStoreKey(curve, point),
                                     QString::fromStdString(PlainNumberText(text)));
        }
        copyToFurtherApplications(curve);
    }
}

void EfficiencyCurvesPart::reset() {
    for (TVarg5EfficiencyType type : m_curves) {
        const EfficiencyCurveSettings curve = CurveOf(type, m_state.parameters);
        for (int point = 1; point <= FlowPercentCount; ++point) {
            // The value in use becomes ParseNumber's third argument for the default text of the
            // point.
            const double current = m_state.analysis.GetEfficiency(curve.ApplicationIndex1,
                                                                  curve.FlowControlIndex, point);
            setEfficiency(curve, point,
                          ParseNumber(curve.DefaultEditText[static_cast<std::size_t>(point - 1)],
                                      false, current));
        }
        copyToFurtherApplications(curve);
        showEfficiency(curve);
    }
}

void EfficiencyCurvesPart::setEfficiency(const EfficiencyCurveSettings& curve, int point,
                                         double value) {
    // Only ApplicationIndex1 is written here; the other applications change only through
    // copyToFurtherApplications.
    m_state.analysis.SetEfficiency(curve.ApplicationIndex1, curve.FlowControlIndex, point, value);
    m_state.parameters.PrmSetValue(ParameterOfPoint(curve, point), static_cast<float>(value),
                                   false);
}

void EfficiencyCurvesPart::copyToFurtherApplications(const EfficiencyCurveSettings& curve) {
    // An index of 0 means no such application and is skipped.
    for (int application : {curve.ApplicationIndex2, curve.ApplicationIndex3})
        if (application != 0)
            m_state.analysis.CloneEfficiency(application, curve.ApplicationIndex1,
                                             curve.FlowControlIndex);
}

void EfficiencyCurvesPart::showEfficiency(const EfficiencyCurveSettings& curve) {
    for (int point = 1; point <= FlowPercentCount; ++point) {
        const int n = ParameterOfPoint(curve, point);
        // Read from the first application, which the clone makes equal to the others.
        const double value =
            m_state.analysis.GetEfficiency(curve.ApplicationIndex1, curve.FlowControlIndex, point);
        // The edit gets the value as PrmValueText formats it for that parameter.
        m_state.setParameterText(n,
                                 QString::fromStdString(m_state.parameters.PrmValueText(n, value)));
    }
}
