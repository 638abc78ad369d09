/*
 * Builds an EfficiencyCurveSettings record from the method table entry of an efficiency type,
 * adding each point's parameter index and that parameter's default text.
 */
#include "settings/EfficiencyCurveSettings.h"

#include "engine/QlxEnergyTypes.h"
#include "engine/QlxProgramParameters.h"

std::optional<EfficiencyCurveSettings> EfficiencyCurveSettingsOf(TVarg5EfficiencyType type,
                                                                 const QlxProgramParameters& prm) {
    const TQlxEfficiencyMethod* method = FindEfficiencyMethod(type);
    // A type with no method record yields no settings.
    if (method == nullptr)
        return std::nullopt;
    EfficiencyCurveSettings settings;
    settings.ApplicationIndex1 = method->Applications[0];
    settings.ApplicationIndex2 = method->Applications[1];
    settings.ApplicationIndex3 = method->Applications[2];
    settings.FlowControlIndex = method->FlowControlIndex;
    settings.RegistryKeyBase = QString::fromUtf8(
        method->RegistryKeyBase.data(), static_cast<qsizetype>(method->RegistryKeyBase.size()));
    for (int point = 1; point <= FlowPercentCount; ++point) {
        const int n = method->ParameterOfPoint(point);
        // Point 1 goes to slot 0, and the parameter index is narrowed to uint8_t, so it must lie
        // within 0..255.
        settings.PrmIndex[static_cast<std::size_t>(point - 1)] = static_cast<std::uint8_t>(n);
        settings.DefaultEditText[static_cast<std::size_t>(point - 1)] = prm.PrmDefaultText(n);
    }
    return settings;
}
