#pragma once

// The fixed data of the two formula calculators: the formulas, their inputs
// with captions, units and start values, the pressure units of the fan and
// pump formulas and the calculations of the three-phase AC formula. The
// English and the metric window share every table; where they differ, an
// entry holds both texts or values.

#include <cstddef>
#include <iterator>
#include <span>

enum class FormulaUnits { English, Metric };

// A text that differs between the English and the metric window.
struct UnitsText {
    const char* english;
    const char* metric;

    constexpr const char* Of(FormulaUnits units) const {
        return units == FormulaUnits::English ? english : metric;
    }
};

enum class Formula {
    Fan,
    Pump,
    RotatingObjects,
    LinearMotion,
    TorqueFromPower,
    TorqueFromForce,
    AccelerationTorque,
    SynchronousSpeed,
    MotorSlip,
    Resistance,
    Current,
    Voltage,
    ThreePhaseAc,
};
inline constexpr int kFormulaCount = 13;

// One input per edit, named as the edit. The inputs of a formula follow each
// other, in the order of their edits.
// clang-format off
enum class FormulaInput {
    FanEfficiency, FanFlow, FanPressure,                         // fan
    PumpEfficiency, PumpFlow, PumpPressure, SpecificGravity,     // pump
    RotatingTorque, RotatingSpeed,                               // rotating objects
    LinearForce, LinearVelocity,                                 // linear motion
    TorquePower, TorqueSpeed,                                    // torque from power
    TorqueForce, TorqueRadius,                                   // torque from force
    FullLoadTorque, BreakdownTorque, LockedRotorTorque,          // average acceleration torque
    Frequency, MotorPoles,                                       // synchronous speed
    SynchronousSpeed, FullLoadSpeed,                             // motor slip
    ResistanceVoltage, ResistanceCurrent,                        // resistance
    CurrentVoltage, CurrentResistance,                           // current
    VoltageCurrent, VoltageResistance,                           // voltage
    AcVoltage, AcCurrent, AcPower, AcPowerFactor, AcEfficiency,  // three-phase AC
};
// clang-format on
inline constexpr int kFormulaInputCount = 33;

// What leaving an input's edit corrects before its formula runs.
enum class InputCorrection {
    None,
    Fraction,      // efficiencies and power factors: below 0.1 becomes 0.1, above 1 becomes 1
    PositiveSpeed, // a speed at or below 0 becomes 1
};

struct FormulaInputInfo {
    FormulaInput input;
    Formula formula;
    const char* name;    // of the edit
    const char* caption; // beside the edit
    const char* heading; // above the caption, or ""
    UnitsText unit;      // after the edit; "" for none, and where a pressure unit list follows
    int maxLength;       // characters the user may type
    int decimals;        // shown in the edit
    double englishStart;
    double metricStart;
    InputCorrection correction;

    constexpr double StartValue(FormulaUnits units) const {
        return units == FormulaUnits::English ? englishStart : metricStart;
    }
};

// clang-format off
inline constexpr FormulaInputInfo kFormulaInputs[] = {
    // input                          formula                      name         caption                    heading                  unit English / metric   max dec  English  metric  correction
    {FormulaInput::FanEfficiency,     Formula::Fan,                "FANEFF1",   "Fan Efficiency:",         "",                      {"", ""},               6,  2,   0.95,    0.95,   InputCorrection::Fraction},
    {FormulaInput::FanFlow,           Formula::Fan,                "F1",        "Flow:",                   "",                      {"CFM", "m^3/min"},     6,  2,   1000,    1000,   InputCorrection::None},
    {FormulaInput::FanPressure,       Formula::Fan,                "FANPRESS",  "Pressure:",               "",                      {"", ""},               6,  2,   50,      50,     InputCorrection::None},
    {FormulaInput::PumpEfficiency,    Formula::Pump,               "PUMPEFF1",  "Pump Efficiency:",        "",                      {"", ""},               6,  2,   0.95,    0.95,   InputCorrection::Fraction},
    {FormulaInput::PumpFlow,          Formula::Pump,               "GPM",       "Flow:",                   "",                      {"GPM (US)", "m^3/min"},6,  2,   1000,    1000,   InputCorrection::None},
    {FormulaInput::PumpPressure,      Formula::Pump,               "PUMPPRES",  "Pressure:",               "",                      {"", ""},               6,  2,   10,      10,     InputCorrection::None},
    {FormulaInput::SpecificGravity,   Formula::Pump,               "GRAVITY1",  "Specific Gravity:",       "Weight Liquid / Water", {"", ""},               6,  2,   1,       1,      InputCorrection::None},
    {FormulaInput::RotatingTorque,    Formula::RotatingObjects,    "TRQ1",      "Torque:",                 "",                      {"ft-lbs", "Nm"},       6,  2,   10,      10,     InputCorrection::None},
    {FormulaInput::RotatingSpeed,     Formula::RotatingObjects,    "SPEED1",    "Speed:",                  "",                      {"RPM", "RPM"},         6,  2,   1750,    1500,   InputCorrection::None},
    {FormulaInput::LinearForce,       Formula::LinearMotion,       "TRQ2",      "Force:",                  "",                      {"lbs", "N"},           6,  2,   100,     100,    InputCorrection::None},
    {FormulaInput::LinearVelocity,    Formula::LinearMotion,       "VELO",      "Velocity:",               "",                      {"ft/min", "m/min"},    6,  2,   1000,    1000,   InputCorrection::None},
    {FormulaInput::TorquePower,       Formula::TorqueFromPower,    "HP1",       "Power:",                  "",                      {"HP", "kW"},           6,  2,   100,     100,    InputCorrection::None},
    {FormulaInput::TorqueSpeed,       Formula::TorqueFromPower,    "SPEED2",    "Speed:",                  "",                      {"RPM", "RPM"},         6,  2,   1750,    1500,   InputCorrection::PositiveSpeed},
    {FormulaInput::TorqueForce,       Formula::TorqueFromForce,    "FORCE1",    "Force:",                  "",                      {"lbs", "N"},           6,  2,   100,     100,    InputCorrection::None},
    {FormulaInput::TorqueRadius,      Formula::TorqueFromForce,    "RAD",       "Radius:",                 "",                      {"ft", "m"},            6,  2,   10,      10,     InputCorrection::None},
    {FormulaInput::FullLoadTorque,    Formula::AccelerationTorque, "FLT",       "Full Load Torque:",       "",                      {"ft-lbs", "Nm"},       6,  2,   100,     100,    InputCorrection::None},
    {FormulaInput::BreakdownTorque,   Formula::AccelerationTorque, "BDT",       "Breakdown Torque:",       "",                      {"ft-lbs", "Nm"},       6,  2,   50,      50,     InputCorrection::None},
    {FormulaInput::LockedRotorTorque, Formula::AccelerationTorque, "LRT",       "Locked-Rotor Torque:",    "",                      {"ft-lbs", "Nm"},       6,  2,   10,      10,     InputCorrection::None},
    {FormulaInput::Frequency,         Formula::SynchronousSpeed,   "FREQ",      "Frequency:",              "",                      {"Hz", "Hz"},           4,  2,   60,      50,     InputCorrection::None},
    {FormulaInput::MotorPoles,        Formula::SynchronousSpeed,   "POLES",     "Number of Motor Poles:",  "",                      {"", ""},               2,  0,   4,       4,      InputCorrection::None},
    {FormulaInput::SynchronousSpeed,  Formula::MotorSlip,          "SYNCSPEED", "Synchronous Speed:",      "",                      {"RPM", "RPM"},         6,  2,   1800,    1500,   InputCorrection::None},
    {FormulaInput::FullLoadSpeed,     Formula::MotorSlip,          "FULLSPEED", "Full Load Speed:",        "",                      {"RPM", "RPM"},         6,  2,   1750,    1458,   InputCorrection::None},
    {FormulaInput::ResistanceVoltage, Formula::Resistance,         "VOLTS",     "Voltage:",                "",                      {"V", "V"},             6,  2,   24,      24,     InputCorrection::None},
    {FormulaInput::ResistanceCurrent, Formula::Resistance,         "AMPS",      "Current:",                "",                      {"A", "A"},             6,  2,   10,      10,     InputCorrection::None},
    {FormulaInput::CurrentVoltage,    Formula::Current,            "VOLTS2",    "Voltage:",                "",                      {"V", "V"},             6,  2,   24,      24,     InputCorrection::None},
    {FormulaInput::CurrentResistance, Formula::Current,            "RES1",      "Resistance:",             "",                      {"Ohms", "Ohms"},       6,  2,   2.4,     2.4,    InputCorrection::None},
    {FormulaInput::VoltageCurrent,    Formula::Voltage,            "AMPS2",     "Current:",                "",                      {"A", "A"},             6,  2,   10,      10,     InputCorrection::None},
    {FormulaInput::VoltageResistance, Formula::Voltage,            "RES2",      "Resistance:",             "",                      {"Ohms", "Ohms"},       6,  2,   2.4,     2.4,    InputCorrection::None},
    {FormulaInput::AcVoltage,         Formula::ThreePhaseAc,       "VOLT5",     "Voltage:",                "",                      {"V", "V"},             6,  2,   460,     400,    InputCorrection::None},
    {FormulaInput::AcCurrent,         Formula::ThreePhaseAc,       "CURR5",     "Current:",                "",                      {"A", "A"},             6,  2,   150,     150,    InputCorrection::None},
    {FormulaInput::AcPower,           Formula::ThreePhaseAc,       "HP5",       "Power:",                  "",                      {"kW", "kW"},           6,  2,   100,     90,     InputCorrection::None},
    {FormulaInput::AcPowerFactor,     Formula::ThreePhaseAc,       "PF5",       "Power Factor:",           "",                      {"", ""},               4,  2,   0.8,     0.8,    InputCorrection::Fraction},
    {FormulaInput::AcEfficiency,      Formula::ThreePhaseAc,       "EFF5",      "Efficiency:",             "",                      {"", ""},               4,  2,   0.85,    0.85,   InputCorrection::Fraction},
};
// clang-format on

// What the result label shows when the result is not a finite number.
enum class FailureText {
    Unchanged,  // the label keeps its last text
    Error,      // "Error!"
    BlankError, // " Error!"
};

struct FormulaInfo {
    Formula formula;
    const char* heading;
    const char* resultName; // of the result label
    UnitsText unit;         // after the result; the three-phase AC unit depends on the calculation
    FailureText failure;
    const char* pressureListName; // of the pressure unit list, or "" where there is none
};

// clang-format off
inline constexpr FormulaInfo kFormulas[] = {
    {Formula::Fan,                "Fan and Blower Motor Applications", "FANHP",    {"HP", "kW"},             FailureText::Unchanged,  "PRESSURE1"},
    {Formula::Pump,               "Pump Motor Applications",           "PUMPHP",   {"HP", "kW"},             FailureText::Unchanged,  "PRESSURE2"},
    {Formula::RotatingObjects,    "Rotating objects",                  "ROTHP",    {"HP", "kW"},             FailureText::Error,      ""},
    {Formula::LinearMotion,       "Objects in Linear Motion",          "LINEARHP", {"HP", "kW"},             FailureText::Error,      ""},
    {Formula::TorqueFromPower,    "Torque Calculation",                "TRQ1CALC", {"ft-lbs", "Nm"},         FailureText::Error,      ""},
    {Formula::TorqueFromForce,    "Torque Calculation",                "TRQCALC2", {"ft-lbs", "Nm"},         FailureText::Error,      ""},
    {Formula::AccelerationTorque, "Average Acceleration Torque",       "TRQCALC3", {"ft-lbs", "Nm"},         FailureText::Error,      ""},
    {Formula::SynchronousSpeed,   "Synchronous Speed",                 "SPD",      {"RPM", "RPM"},           FailureText::Error,      ""},
    {Formula::MotorSlip,          "Motor Slip",                        "SLIP",     {"%", "%"},               FailureText::Error,      ""},
    {Formula::Resistance,         "Calculate Resistance",              "O1",       {"Ohm(s)", "Ohm(s)"},     FailureText::Error,      ""},
    {Formula::Current,            "Calculate Current (Amps)",          "O2",       {"Amp(s)", "Amp(s)"},     FailureText::Error,      ""},
    {Formula::Voltage,            "Calculate Voltage (V)",             "O3",       {"Volt(s)", "Volt(s)"},   FailureText::Error,      ""},
    {Formula::ThreePhaseAc,       "Three Phase AC Calculations",       "ACC",      {"", ""},                 FailureText::BlankError, ""},
};
// clang-format on

// A pressure unit of the fan or pump formula. In the English window `factor`
// is the divisor of the formula for that unit; in the metric window it turns
// the pressure into the English one the formula is written for (inches of
// water for the fan, feet of water head for the pump).
struct PressureUnitInfo {
    const char* name;
    double factor;
};

inline constexpr PressureUnitInfo kEnglishFanPressureUnits[] = {
    {"psf", 33000},
    {"psi", 229},
    {"in wg", 6356},
};
inline constexpr PressureUnitInfo kEnglishPumpPressureUnits[] = {
    {"Water Head in feet", 3960},
    {"psi", 1713},
};
inline constexpr PressureUnitInfo kMetricFanPressureUnits[] = {
    {"cm wg", 0.393700787},
    {"Pa", 0.004014736},
    {"kPa", 4.014735773},
    {"mBar", 0.401473577},
};
inline constexpr PressureUnitInfo kMetricPumpPressureUnits[] = {
    {"cm wg", 0.032808399},
    {"Pa", 0.000334561},
    {"kPa", 0.000334561 * 1000},
    {"mBar", 0.033456131},
};

// The unknown that the three-phase AC formula solves for (the list SELAC).
enum class AcCalculation { Amperes, Efficiency, PowerFactor, HorsePower, Kw, VoltAmperes };

struct AcCalculationInfo {
    AcCalculation calculation;
    const char* name;
    const char* unit; // "" shows the value alone
    // The inputs this calculation does not use are disabled; the voltage is always used.
    bool usesCurrent;
    bool usesPower;
    bool usesPowerFactor;
    bool usesEfficiency;
};

// clang-format off
inline constexpr AcCalculationInfo kAcCalculations[] = {
    // calculation                 name            unit   current power  pf     efficiency
    {AcCalculation::Amperes,     "Amperes",      "A",   false,  true,  true,  true},
    {AcCalculation::Efficiency,  "Efficiency",   "",    true,   true,  true,  false},
    {AcCalculation::PowerFactor, "Power Factor", "",    true,   true,  false, true},
    {AcCalculation::HorsePower,  "Horse Power",  "HP",  true,   false, true,  true},
    {AcCalculation::Kw,          "kW",           "kW",  true,   false, true,  true},
    {AcCalculation::VoltAmperes, "Volt-Amperes", "kVA", true,   false, false, false},
};
// clang-format on

constexpr const FormulaInputInfo& InputInfo(FormulaInput input) {
    return kFormulaInputs[static_cast<int>(input)];
}

constexpr const FormulaInfo& InfoOf(Formula formula) {
    return kFormulas[static_cast<int>(formula)];
}

constexpr const AcCalculationInfo& InfoOf(AcCalculation calculation) {
    return kAcCalculations[static_cast<int>(calculation)];
}

// The inputs of `formula`, in the order of their edits.
constexpr std::span<const FormulaInputInfo> InputsOf(Formula formula) {
    std::size_t first = 0;
    while (kFormulaInputs[first].formula != formula)
        ++first;
    std::size_t count = 0;
    while (first + count < std::size(kFormulaInputs) &&
           kFormulaInputs[first + count].formula == formula)
        ++count;
    return std::span(kFormulaInputs).subspan(first, count);
}

// The pressure units of the fan or pump formula; empty for the others.
constexpr std::span<const PressureUnitInfo> PressureUnitsOf(Formula formula, FormulaUnits units) {
    using Units = std::span<const PressureUnitInfo>;
    const bool english = units == FormulaUnits::English;
    switch (formula) {
    case Formula::Fan:
        return english ? Units(kEnglishFanPressureUnits) : Units(kMetricFanPressureUnits);
    case Formula::Pump:
        return english ? Units(kEnglishPumpPressureUnits) : Units(kMetricPumpPressureUnits);
    default:
        return {};
    }
}

// The fan's and the pump's pressure edit is followed by the formula's pressure
// unit list instead of a unit.
constexpr bool HasPressureUnitList(FormulaInput input) {
    return input == FormulaInput::FanPressure || input == FormulaInput::PumpPressure;
}

// Every table is indexed by its enumeration.
constexpr bool TablesFollowTheirEnumerations() {
    for (int i = 0; i < kFormulaInputCount; ++i)
        if (static_cast<int>(kFormulaInputs[i].input) != i)
            return false;
    for (int i = 0; i < kFormulaCount; ++i)
        if (static_cast<int>(kFormulas[i].formula) != i)
            return false;
    for (int i = 0; i < static_cast<int>(std::size(kAcCalculations)); ++i)
        if (static_cast<int>(kAcCalculations[i].calculation) != i)
            return false;
    return std::size(kFormulaInputs) == kFormulaInputCount && std::size(kFormulas) == kFormulaCount;
}
static_assert(TablesFollowTheirEnumerations());
