/*
 * Turns an efficiency method into the texts the program shows: its display name for an
 * application, and the name of the Program Setup edit bound to a curve point. Each edit name is
 * built by putting a point's flow percent into the method's name pattern.
 */
#include "engine/QlxEfficiencyMethods.h"

#include "engine/QlxEnergyTypes.h"

std::string EfficiencyTypeName(TVarg5EfficiencyType type, int applicationIndex,
                               std::string_view custom1Title, std::string_view custom2Title) {
    // The application index is checked before the type, so even a known type gives an empty name
    // outside applications 1..3.
    if (!IsValidApplicationIndex(applicationIndex))
        return {};
    switch (type) {
    case TVarg5EfficiencyType::vetCustom1:
        return std::string(custom1Title.empty() ? DefaultCustom1Name : custom1Title);
    case TVarg5EfficiencyType::vetCustom2:
        return std::string(custom2Title.empty() ? DefaultCustom2Name : custom2Title);
    case TVarg5EfficiencyType::vetInletVane:
        return "Inlet Vane";
    case TVarg5EfficiencyType::vetNone:
        return "None (Across-the-Line)";
    case TVarg5EfficiencyType::vetOutletDamper:
        return "Outlet Damper";
    case TVarg5EfficiencyType::vetThrottlingValve:
        return "Throttling Valve";
    case TVarg5EfficiencyType::vetVariableSpeedDrive:
        return "Variable Frequency Drive";
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

// Only the first "%d" is replaced, and a pattern without one comes back unchanged. Example: C1E%d
// with 30 gives C1E30.
std::string CurveControlName(std::string_view pattern, int percent) {
    std::string name(pattern);
    if (const std::size_t at = name.find("%d"); at != std::string::npos)
        name.replace(at, 2, std::to_string(percent));
    return name;
}

std::string EfficiencyControlName(const TQlxEfficiencyMethod& method, int point) {
    // Example: point 3 of Custom 1 is 80 %, giving C1E80. The drive always uses point 1, so it
    // gives VfdE100.
    return CurveControlName(method.ControlNamePattern,
                            CurvePointPercent(method.OneParameterForAllPoints ? 1 : point));
}
