#pragma once

// What the project analysis hands each of its systems: the carbon dioxide
// factors, the power factor, the display flags and the efficiency curve of
// every flow-control case.

#include "engine/QlxEnergyTypes.h"
#include "engine/QlxShared.h"

#include <cstdint>

// Efficiency[case][curve point]: case 1..7, curve point 1 = 100 % ... 10 = 10 % flow.
using TQlxEfficiencyCurves =
    QlxOneBasedArray<QlxOneBasedArray<double, FlowPercentCount>, FlowControlCount>;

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

    friend bool operator==(const TQlxEnergySystemAnalysisSettings&,
                           const TQlxEnergySystemAnalysisSettings&) = default;
};
