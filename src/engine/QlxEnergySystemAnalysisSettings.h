#pragma once

// What the project analysis hands each of its systems: the carbon dioxide
// factors, the power factor, the display flags and the efficiency curve of
// every flow-control case.

#include "engine/QlxEnergyTypes.h"
#include "engine/QlxShared.h"

#include <cstdint>
#include <optional>

// Efficiency[case][curve point]: case 1..7, curve point 1 = 100 % ... 10 = 10 % flow.
using TQlxEfficiencyCurves =
    QlxOneBasedArray<QlxOneBasedArray<double, FlowPercentCount>, FlowControlCount>;

// The utility values of a multi-system project: each of its systems is
// calculated with the project's values, whatever its own record holds.
struct TQlxProjectUtilityValues {
    float Alternate_Rate = 0;
    float Demand_Charge = 0;
    float Demand_Rebate = 0;
    std::int32_t Kw_Kva = 0; // 0 kW, 1 kVA
    float Utility_Rate = 0;

    friend bool operator==(const TQlxProjectUtilityValues&,
                           const TQlxProjectUtilityValues&) = default;
};

// A value-initialised settings record is the cleared one: every number 0,
// every flag False.
struct TQlxEnergySystemAnalysisSettings {
    std::int32_t Carbon_Foot_Print_Selection = 0; // 0 coal, 1 natural gas, 2 oil, 3 user-defined
    double Cfp_Lbs = 0;                           // CO2 per kWh, user-defined source
    double Cfp_Lbs1 = 0;                          // coal
    double Cfp_Lbs2 = 0;                          // natural gas
    double Cfp_Lbs3 = 0;                          // oil
    TQlxCompatibilityMode CompatibilityMode = TQlxCompatibilityMode::bcmOndrel;
    TQlxEfficiencyCurves Efficiency{};
    double Kva_Conversion = 0; // power factor for demand billed per kVA
    bool PaybackPerYearCumulative = false;
    bool Power_Kw_Selected = false;
    // None: the system's own record holds its utility values.
    std::optional<TQlxProjectUtilityValues> ProjectUtility;

    friend bool operator==(const TQlxEnergySystemAnalysisSettings&,
                           const TQlxEnergySystemAnalysisSettings&) = default;
};
