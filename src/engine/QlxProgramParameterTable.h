/*
 * Defines the parameter numbering shared by the engine and the windows. A compile-time table gives
 * row n the limits of parameter n, and named constants pick out the rows the program uses by
 * meaning. The step in each row is a resolution divisor, not an increment, and DecimalsOfStep
 * turns it into display decimals. The carbon-factor list ties each footprint source to its
 * parameter and edit name. The duty-cycle helpers read their defaults from rows 16 to 35 by point
 * number.
 */
#pragma once

// The static defaults of the 98 numbered program parameters: default, range,
// step (which fixes the decimals shown) and editor title. Parameter n is row n.

#include "engine/QlxOneBasedArray.h"

#include <string_view>

// One row of the table; QlxProgramParameters copies it into a live record at construction and
// again at registration.
struct TVarg5PrmValue {
    float DefaultValue;
    float RangeMinimum;
    float RangeMaximum;
    // A divisor of one display unit: 1 shows whole numbers and 1000 shows three decimals. New_Prm
    // rejects any step below 1.
    float StepSize;
    // Empty for most rows; registration copies it into the live record's Title.
    std::string_view Title;
};

// The table and the live records are both indexed 1..98, and the access methods return nothing for
// numbers outside that range.
inline constexpr int ProgramParameterCount = 98;

constexpr bool IsValidParameterNumber(int n) {
    return n >= 1 && n <= ProgramParameterCount;
}

// Parameter numbers the program refers to by meaning, each with its edit.
inline constexpr int PrmHoursPerDay = 1;              // A101
inline constexpr int PrmDaysPerWeek = 2;              // A102
inline constexpr int PrmWeeksPerYear = 3;             // A103
// Step 1000 shows the rate with three decimals, so the default 0.1 appears as 0.100.
inline constexpr int PrmUtilityRate = 4;              // A104
inline constexpr int PrmAlternateRate = 5;            // A105
inline constexpr int PrmDemandCharge = 6;             // A106
// Rows 7 and 13 share the title Utility Rebate, but row 7 allows up to 99999, while row 13 allows
// only up to 100 and shows two decimals.
inline constexpr int PrmUtilityRebate = 7;            // A107, the project's incentive
inline constexpr int PrmMotorPower = 8;               // A108
inline constexpr int PrmMotorFla = 9;                 // A109
inline constexpr int PrmMotorEfficiency = 10;         // A110
inline constexpr int PrmDriveEfficiency = 11;         // VfdE100 of Program Setup
inline constexpr int PrmDrivePrice = 12;              // A112
inline constexpr int PrmDemandRebate = 13;            // A113
inline constexpr int PrmInstallationCost = 14;        // A114
inline constexpr int PrmSystems = 15;                 // A115
// Point i's time share is parameter 15 + i. The ten defaults 1, 2, 9, 17, 24, 17, 13, 11, 6 and 0
// sum to 100 percent.
inline constexpr int PrmFirstFlowTime = 16;           // A116 ... A125: time percent of points 1..10
// Point i's flow is parameter 25 + i, and the defaults fall from 100 to 10 in steps of 10.
inline constexpr int PrmFirstFlowPercent = 26;        // A126 ... A135: flow percent of points 1..10
inline constexpr int PrmMinimumHead = 36;             // A136
// Its default and its maximum, 8760, both equal 24 × 365.
inline constexpr int PrmHoursPerYear = 37;            // A137
// Range 0 to 2 with step 1000, like the other three factors, so each factor shows three decimals.
inline constexpr int PrmCarbonFactorUserDefined = 38; // CfpLbs of Program Setup
inline constexpr int PrmCarbonFactorCoal = 39;        // CfpLbs1
inline constexpr int PrmCarbonFactorNaturalGas = 40;  // CfpLbs2
inline constexpr int PrmCarbonFactorOil = 41;         // CfpLbs3
// Each of the five curves takes ten rows. Their values are fractions from 0 to 1 with step 10000,
// so they show four decimals, e.g. 0.7683.
inline constexpr int PrmFirstOutletDamper = 42;       // 42..51
inline constexpr int PrmFirstInletVane = 52;          // 52..61
inline constexpr int PrmFirstThrottlingValve = 62;    // 62..71
inline constexpr int PrmFirstCustom1 = 72;            // 72..81
inline constexpr int PrmFirstCustom2 = 82;            // 82..91
inline constexpr int PrmMotorPowerRebate = 92;        // A192
// Unlike row 10's percent range of 50..100, this efficiency lies between 0 and 1 and shows one
// decimal.
inline constexpr int PrmDriveMotorEfficiency = 93;    // A193
inline constexpr int PrmTimesRewound = 94;            // A194
inline constexpr int PrmRewindCost = 95;              // A195
inline constexpr int PrmMotorRpm = 96;                // A196
inline constexpr int PrmEfficiencyLostPerRewind = 97; // A197
// Its range 0..95 must equal the static-head limits; a static_assert in the parameters source
// checks this.
inline constexpr int PrmStaticHead = 98;              // A198, percent of the design head

// The carbon dioxide factors (0 to 2 per kWh), one per carbon-footprint
// source: the source's number in the project analysis's selection, its
// parameter and the Program Setup edit bound to it.
struct TQlxCarbonFactor {
    // Indexes the project analysis's source selection, so it does not follow the order of this
    // list.
    int Selection; // 0 coal, 1 natural gas, 2 oil, 3 user defined
    int Parameter;
    // Name of the Program Setup edit. It is passed to the binder as is, unlike the A1xx names
    // built for editor parameters.
    std::string_view ControlName;
};
// Registration binds the factors in this order and stops at the first failure, so a missing CfpLbs
// edit is reported before the three fixed sources.
inline constexpr TQlxCarbonFactor CarbonFactors[] = {
    {3, PrmCarbonFactorUserDefined, "CfpLbs"},
    {0, PrmCarbonFactorCoal, "CfpLbs1"},
    {1, PrmCarbonFactorNaturalGas, "CfpLbs2"},
    {2, PrmCarbonFactorOil, "CfpLbs3"},
};

// clang-format off
inline constexpr QlxOneBasedArray<TVarg5PrmValue, ProgramParameterCount> Varg5PrmValues = {{{
        {24.0f, 1.0f, 24.0f, 1.0f, ""}, // 1
        {7.0f, 1.0f, 7.0f, 1.0f, ""}, // 2
        {52.0f, 1.0f, 52.0f, 1.0f, ""}, // 3
        {0.1f, 0.0f, 10.0f, 1000.0f, "Cost per kWh"}, // 4
        {0.1f, 0.0f, 10.0f, 1000.0f, ""}, // 5
        {0.0f, 0.0f, 100.0f, 100.0f, ""}, // 6
        {0.0f, 0.0f, 99999.0f, 10.0f, "Utility Rebate"}, // 7
        {20.0f, 0.2f, 5000.0f, 10.0f, ""}, // 8
        {4.0f, 0.0f, 2000.0f, 10.0f, ""}, // 9
        {91.2f, 50.0f, 100.0f, 10.0f, "Efficiency"}, // 10
        {97.0f, 50.0f, 100.0f, 10.0f, ""}, // 11
        {3000.0f, 0.0f, 1000000.0f, 1.0f, "Drive Cost"}, // 12
        {0.0f, 0.0f, 100.0f, 100.0f, "Utility Rebate"}, // 13
        {0.0f, 0.0f, 1000000.0f, 1.0f, ""}, // 14
        {1.0f, 1.0f, 100.0f, 1.0f, ""}, // 15
        {1.0f, 0.0f, 100.0f, 1.0f, ""}, // 16
        {2.0f, 0.0f, 100.0f, 1.0f, ""}, // 17
        {9.0f, 0.0f, 100.0f, 1.0f, ""}, // 18
        {17.0f, 0.0f, 100.0f, 1.0f, ""}, // 19
        {24.0f, 0.0f, 100.0f, 1.0f, ""}, // 20
        {17.0f, 0.0f, 100.0f, 1.0f, ""}, // 21
        {13.0f, 0.0f, 100.0f, 1.0f, ""}, // 22
        {11.0f, 0.0f, 100.0f, 1.0f, ""}, // 23
        {6.0f, 0.0f, 100.0f, 1.0f, ""}, // 24
        {0.0f, 0.0f, 100.0f, 1.0f, ""}, // 25
        {100.0f, 0.0f, 100.0f, 1.0f, ""}, // 26
        {90.0f, 0.0f, 100.0f, 1.0f, ""}, // 27
        {80.0f, 0.0f, 100.0f, 1.0f, ""}, // 28
        {70.0f, 0.0f, 100.0f, 1.0f, ""}, // 29
        {60.0f, 0.0f, 100.0f, 1.0f, ""}, // 30
        {50.0f, 0.0f, 100.0f, 1.0f, ""}, // 31
        {40.0f, 0.0f, 100.0f, 1.0f, ""}, // 32
        {30.0f, 0.0f, 100.0f, 1.0f, ""}, // 33
        {20.0f, 0.0f, 100.0f, 1.0f, ""}, // 34
        {10.0f, 0.0f, 100.0f, 1.0f, ""}, // 35
        {10.0f, 0.0f, 1000.0f, 10.0f, ""}, // 36
        {8760.0f, 0.0f, 8760.0f, 1.0f, ""}, // 37
        {1.0f, 0.0f, 2.0f, 1000.0f, ""}, // 38
        {0.705f, 0.0f, 2.0f, 1000.0f, ""}, // 39
        {0.419f, 0.0f, 2.0f, 1000.0f, ""}, // 40
        {0.55f, 0.0f, 2.0f, 1000.0f, ""}, // 41
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 42
        {0.7683f, 0.0f, 1.0f, 10000.0f, ""}, // 43
        {0.5725f, 0.0f, 1.0f, 10000.0f, ""}, // 44
        {0.4098f, 0.0f, 1.0f, 10000.0f, ""}, // 45
        {0.2789f, 0.0f, 1.0f, 10000.0f, ""}, // 46
        {0.1767f, 0.0f, 1.0f, 10000.0f, ""}, // 47
        {0.1012f, 0.0f, 1.0f, 10000.0f, ""}, // 48
        {0.049f, 0.0f, 1.0f, 10000.0f, ""}, // 49
        {0.0179f, 0.0f, 1.0f, 10000.0f, ""}, // 50
        {0.0033f, 0.0f, 1.0f, 10000.0f, ""}, // 51
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 52
        {0.81f, 0.0f, 1.0f, 10000.0f, ""}, // 53
        {0.64f, 0.0f, 1.0f, 10000.0f, ""}, // 54
        {0.49f, 0.0f, 1.0f, 10000.0f, ""}, // 55
        {0.36f, 0.0f, 1.0f, 10000.0f, ""}, // 56
        {0.25f, 0.0f, 1.0f, 10000.0f, ""}, // 57
        {0.16f, 0.0f, 1.0f, 10000.0f, ""}, // 58
        {0.091f, 0.0f, 1.0f, 10000.0f, ""}, // 59
        {0.04f, 0.0f, 1.0f, 10000.0f, ""}, // 60
        {0.01f, 0.0f, 1.0f, 10000.0f, ""}, // 61
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 62
        {0.7683f, 0.0f, 1.0f, 10000.0f, ""}, // 63
        {0.5725f, 0.0f, 1.0f, 10000.0f, ""}, // 64
        {0.4098f, 0.0f, 1.0f, 10000.0f, ""}, // 65
        {0.2789f, 0.0f, 1.0f, 10000.0f, ""}, // 66
        {0.1767f, 0.0f, 1.0f, 10000.0f, ""}, // 67
        {0.1012f, 0.0f, 1.0f, 10000.0f, ""}, // 68
        {0.049f, 0.0f, 1.0f, 10000.0f, ""}, // 69
        {0.0179f, 0.0f, 1.0f, 10000.0f, ""}, // 70
        {0.0033f, 0.0f, 1.0f, 10000.0f, ""}, // 71
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 72
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 73
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 74
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 75
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 76
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 77
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 78
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 79
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 80
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 81
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 82
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 83
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 84
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 85
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 86
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 87
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 88
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 89
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 90
        {1.0f, 0.0f, 1.0f, 10000.0f, ""}, // 91
        {0.0f, 0.0f, 99999.0f, 10.0f, "Utility Incentive"}, // 92
        {0.0f, 0.0f, 1.0f, 10.0f, "New Motor Eff."}, // 93
        {0.0f, 0.0f, 10.0f, 1.0f, ""}, // 94
        {0.0f, 0.0f, 1000000.0f, 1.0f, "Rewind Cost"}, // 95
        {0.0f, 0.0f, 3600.0f, 1.0f, ""}, // 96
        {0.0f, 0.0f, 5.0f, 1.0f, ""}, // 97
        {0.0f, 0.0f, 95.0f, 10.0f, ""}, // 98
}}};
// clang-format on

// Decimals shown for a value whose resolution divisor is `step`.
constexpr int DecimalsOfStep(float step) {
    // Each band includes its upper bound: steps 1, 10, 100 and 1000 give 0 to 3 decimals, and
    // anything above 1000 gives 4. A step between bands, such as 50, takes the higher band, 2.
    if (step <= 1)
        return 0;
    if (step <= 10)
        return 1;
    if (step <= 100)
        return 2;
    if (step <= 1000)
        return 3;
    return 4;
}

// The default duty cycle, point i = 1..10 (also the preset of every application).
constexpr float DefaultFlowTime(int i) {
    // Expects i from 1 to 10: point 1 reads row 16 (1 percent) and point 10 reads row 25 (0
    // percent).
    return Varg5PrmValues[PrmFirstFlowTime + i - 1].DefaultValue;
}
// Point i reads row 25 + i, so point 1 gives 100 and point 10 gives 10.
constexpr float DefaultFlowPercent(int i) {
    return Varg5PrmValues[PrmFirstFlowPercent + i - 1].DefaultValue;
}
