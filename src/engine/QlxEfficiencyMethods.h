#pragma once

// The flow-control methods that have an efficiency curve: which applications
// use it, where it lives in the project analysis's efficiency table, which
// program parameters hold its ten points and under which key the settings
// store keeps it.

#include <array>
#include <string>
#include <string_view>

enum class TVarg5EfficiencyType {
    vetCustom1,
    vetCustom2,
    vetInletVane,
    vetNone,
    vetOutletDamper,
    vetThrottlingValve,
    vetVariableSpeedDrive,
};

struct TQlxEfficiencyMethod {
    TVarg5EfficiencyType Type;
    // The first application receives the curve, the others a copy; 0 = none.
    std::array<int, 3> Applications;
    int FlowControlIndex;
    int FirstParameter;
    // The drive's curve is one parameter for all ten points.
    bool OneParameterForAllPoints;
    std::string_view RegistryKeyBase;

    // The parameter of curve point 1 (100 % flow) .. 10 (10 % flow).
    constexpr int ParameterOfPoint(int point) const {
        return OneParameterForAllPoints ? FirstParameter : FirstParameter + point - 1;
    }
};

// In the order in which the settings store loads them. "None (Across-the-Line)"
// has no curve: its column is 1.0 at every point from the start.
inline constexpr std::array<TQlxEfficiencyMethod, 6> EfficiencyMethods = {{
    {TVarg5EfficiencyType::vetCustom1, {1, 2, 0}, 5, 72, false, "C1E"},
    {TVarg5EfficiencyType::vetCustom2, {1, 2, 0}, 6, 82, false, "C2E"},
    {TVarg5EfficiencyType::vetInletVane, {1, 0, 0}, 3, 52, false, "IVE"},
    {TVarg5EfficiencyType::vetOutletDamper, {1, 0, 0}, 4, 42, false, "DE"},
    {TVarg5EfficiencyType::vetThrottlingValve, {2, 0, 0}, 3, 62, false, "VAE"},
    {TVarg5EfficiencyType::vetVariableSpeedDrive, {1, 2, 3}, 1, 11, true, "VFDE"},
}};

// The method of `type`, or nullptr for vetNone.
constexpr const TQlxEfficiencyMethod* FindEfficiencyMethod(TVarg5EfficiencyType type) {
    for (const TQlxEfficiencyMethod& method : EfficiencyMethods)
        if (method.Type == type)
            return &method;
    return nullptr;
}

inline constexpr std::string_view DefaultCustom1Name = "Custom 1";
inline constexpr std::string_view DefaultCustom2Name = "Custom 2";

// The name shown for a method in application 1..3 (empty for another
// application); a custom curve shows its title, or its default name while the
// title is empty.
std::string EfficiencyTypeName(TVarg5EfficiencyType type, int applicationIndex,
                               std::string_view custom1Title = {},
                               std::string_view custom2Title = {});
