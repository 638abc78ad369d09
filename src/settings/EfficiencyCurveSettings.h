#pragma once

// What Program Setup needs to load, show and save the curve of one efficiency
// type: where its values go in the project analysis, the parameter and the
// default text of each of its ten points, and its key base in the store.

#include "engine/QlxEfficiencyMethods.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QlxProgramParameters;

struct EfficiencyCurveSettings {
    int ApplicationIndex1 = 0;
    int ApplicationIndex2 = 0; // 0 = none
    int ApplicationIndex3 = 0; // 0 = none
    std::array<std::string, 10> DefaultEditText{};
    int FlowControlIndex = 0;
    std::array<std::uint8_t, 10> PrmIndex{}; // 100 % flow first
    QString RegistryKeyBase;
};

// The record of `type`; nothing for vetNone.
std::optional<EfficiencyCurveSettings> EfficiencyCurveSettingsOf(TVarg5EfficiencyType type,
                                                                 const QlxProgramParameters& prm);
