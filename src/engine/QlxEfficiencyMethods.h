#pragma once

// The flow-control methods that have an efficiency curve: which applications
// use it, where it lives in the project analysis's efficiency table, which
// program parameters hold its ten points and under which key the settings
// store keeps it.

#include "engine/QlxProgramParameterTable.h"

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
    // The names of the Program Setup edits bound to the points: "%d" stands
    // for the point's flow percent (100 for point 1 down to 10 for point 10).
    // The drive has the one edit of 100 %.
    std::string_view ControlNamePattern;

    // The parameter of curve point 1 (100 % flow) .. 10 (10 % flow).
    constexpr int ParameterOfPoint(int point) const {
        return OneParameterForAllPoints ? FirstParameter : FirstParameter + point - 1;
    }
};

// In the order in which the settings store loads them. "None (Across-the-Line)"
// has no curve: its column is 1.0 at every point from the start.
inline constexpr std::array<TQlxEfficiencyMethod, 6> EfficiencyMethods = {{
    {TVarg5EfficiencyType::vetCustom1, {1, 2, 0}, 5, PrmFirstCustom1, false, "C1E", "C1E%d"},
    {TVarg5EfficiencyType::vetCustom2, {1, 2, 0}, 6, PrmFirstCustom2, false, "C2E", "C2E%d"},
    {TVarg5EfficiencyType::vetInletVane, {1, 0, 0}, 3, PrmFirstInletVane, false, "IVE", "IvE%d"},
    {TVarg5EfficiencyType::vetOutletDamper,
     {1, 0, 0},
     4,
     PrmFirstOutletDamper,
     false,
     "DE",
     "DE%d"},
    {TVarg5EfficiencyType::vetThrottlingValve,
     {2, 0, 0},
     3,
     PrmFirstThrottlingValve,
     false,
     "VAE",
     "VaE%d"},
    {TVarg5EfficiencyType::vetVariableSpeedDrive,
     {1, 2, 3},
     1,
     PrmDriveEfficiency,
     true,
     "VFDE",
     "VfdE%d"},
}};

// The flow percent of curve point 1..10: 100 % down to 10 %.
constexpr int CurvePointPercent(int point) {
    return 110 - 10 * point;
}

// `pattern` with "%d" replaced by `percent`.
std::string CurveControlName(std::string_view pattern, int percent);
// The name of the Program Setup edit of `method` at point 1..10.
std::string EfficiencyControlName(const TQlxEfficiencyMethod& method, int point);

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
