/*
 * Computes each calculator formula from a window's input values and keeps no state. ComputeFormula
 * handles the speed, slip, Ohm's-law and three-phase AC formulas itself, since they read alike in
 * both unit systems, and passes the rest to EnglishFormula or MetricFormula. The metric path
 * multiplies each input into its English unit, calls the same English helper and turns horsepower
 * back into kilowatts, or foot-pounds back into newton-metres. The pressure-unit indices in
 * FormulaChoices must lie within the table of the window's units.
 */
#include "formulas/FormulaComputation.h"

#include "engine/QlxUnitConversion.h"

#include <cmath>

using QlxUnitConversion::HpToKw;
using QlxUnitConversion::KwToHp;

namespace {

// Conversions of the metric window to the units of the English formulas.
constexpr double kCubicFeetPerCubicMetre = 35.314666721;
constexpr double kUsGallonsPerCubicMetre = 264.179434502;
constexpr double kFootPoundsPerNewtonMetre = 0.737562149;
constexpr double kNewtonMetresPerFootPound = 1.355817948;
constexpr double kPoundsPerNewton = 0.224808943;
constexpr double kFeetPerMetre = 3.280839895;

// The divisor of the English fan formula for a pressure in inches of water,
// which the metric fan formula converts its pressure to.
constexpr double kFanDivisorInchesOfWater = 6356;
// The divisor of the English pump formula for a water head in feet.
constexpr double kPumpDivisorFeetOfHead = 3960;

constexpr double kSqrt3 = 1.732; // the three-phase factor, as motor data sheets write it

// --- English formulas --------------------------------------------------------

double FanHp(double cfm, double pressure, double divisor, double efficiency) {
    // With the English start values of 1000 CFM, 50 psf (divisor 33000) and efficiency 0.95, this
    // gives 50000 / 31350 ≈ 1.60 HP.
    return cfm * pressure / (divisor * efficiency);
}

double PumpHp(double gpm, double pressure, double specificGravity, double divisor,
              double efficiency) {
    return gpm * pressure * specificGravity / (divisor * efficiency);
}

double RotatingHp(double torqueFtLbs, double rpm) {
    // 5252 is 33000 ft-lb/min per horsepower divided by 2π, so torque times RPM becomes
    // horsepower: 10 ft-lbs at 1750 RPM give ≈ 3.33 HP.
    return torqueFtLbs * rpm / 5252;
}

double LinearHp(double forceLbs, double feetPerMinute) {
    // One horsepower is 33000 ft-lb per minute: 100 lbs at 1000 ft/min give ≈ 3.03 HP.
    return forceLbs * feetPerMinute / 33000;
}

double TorqueFromPowerFtLbs(double hp, double rpm) {
    // The inverse of RotatingHp; a speed of 0 gives an infinity, which is why leaving the speed
    // edit corrects it to at least 1.
    return hp * 5252 / rpm;
}

double TorqueFromForceFtLbs(double forceLbs, double radiusFt) {
    return forceLbs * radiusFt;
}

double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor) {
    // The mean of three values: the midpoint of full-load and breakdown torque, the breakdown
    // torque, and the locked-rotor torque. For example, 100, 50 and 10 give (75 + 50 + 10) / 3 =
    // 45.
    return ((fullLoad + breakdown) / 2 + breakdown + lockedRotor) / 3;
}

double SynchronousRpm(double hertz, double poles) {
    // 60 Hz with 4 poles gives 60 * 120 / 4 = 1800 RPM; the poles arrive uncorrected, so a count
    // of 0 yields an infinity.
    return hertz * 120 / poles;
}

double SlipPercent(double synchronousRpm, double fullLoadRpm) {
    // 1800 and 1750 RPM give 50 / 1800 * 100 ≈ 2.78 %.
    return (synchronousRpm - fullLoadRpm) / synchronousRpm * 100;
}

double ThreePhaseAc(AcCalculation calculation, double volts, double amps, double kw,
                    double powerFactor, double efficiency) {
    // Each case solves P = √3 · V · I · η · pf for the chosen unknown. With 460 V, 100 kW, pf 0.8
    // and η 0.85, Amperes gives 100000 / 541.8 ≈ 184.6 A. 746 turns watts into horsepower, and
    // VoltAmperes leaves out efficiency and power factor.
    switch (calculation) {
    case AcCalculation::Amperes:
        return kw * 1000 / (kSqrt3 * volts * efficiency * powerFactor);
    case AcCalculation::Efficiency:
        return kw * 1000 / (kSqrt3 * volts * amps * powerFactor);
    case AcCalculation::PowerFactor:
        return kw * 1000 / (kSqrt3 * volts * amps * efficiency);
    case AcCalculation::HorsePower:
        return volts * amps * kSqrt3 * efficiency * powerFactor / 746;
    case AcCalculation::Kw:
        return volts * amps * kSqrt3 * efficiency * powerFactor / 1000;
    case AcCalculation::VoltAmperes:
        return volts * amps * kSqrt3 / 1000;
    }
    return 0;
}

// --- The formulas in the units of each window ---------------------------------

class Inputs {
public:
    explicit Inputs(const FormulaValues& values) : m_values(values) {}
    // Indexes the array by the enumerator's value, so FormulaInput and FormulaValues must share
    // one order.
    double operator[](FormulaInput input) const { return m_values[static_cast<int>(input)]; }

private:
    // Holds only a reference, so an Inputs must not outlive its array; ComputeFormula uses it only
    // within the call.
    const FormulaValues& m_values;
};

double EnglishFormula(Formula formula, const Inputs& v, const FormulaChoices& choices) {
    using enum FormulaInput;
    switch (formula) {
    case Formula::Fan:
        // The English table's factor is the formula's divisor for that unit, so a pressure in psi
        // divides by 229 instead of 33000.
        return FanHp(v[FanFlow], v[FanPressure],
                     kEnglishFanPressureUnits[choices.fanPressureUnit].factor, v[FanEfficiency]);
    case Formula::Pump:
        return PumpHp(v[PumpFlow], v[PumpPressure], v[SpecificGravity],
                      kEnglishPumpPressureUnits[choices.pumpPressureUnit].factor,
                      v[PumpEfficiency]);
    case Formula::RotatingObjects:
        return RotatingHp(v[RotatingTorque], v[RotatingSpeed]);
    case Formula::LinearMotion:
        return LinearHp(v[LinearForce], v[LinearVelocity]);
    case Formula::TorqueFromPower:
        return TorqueFromPowerFtLbs(v[TorquePower], v[TorqueSpeed]);
    case Formula::TorqueFromForce:
        return TorqueFromForceFtLbs(v[TorqueForce], v[TorqueRadius]);
    case Formula::AccelerationTorque:
        return AccelerationTorque(v[FullLoadTorque], v[BreakdownTorque], v[LockedRotorTorque]);
    // Covers the formulas that ComputeFormula handles itself, none of which it forwards here.
    default:
        return 0;
    }
}

double MetricFormula(Formula formula, const Inputs& v, const FormulaChoices& choices) {
    using enum FormulaInput;
    switch (formula) {
    case Formula::Fan: {
        // Every metric pressure becomes inches of water, so one divisor serves all four metric
        // units.
        const double inchesOfWater =
            v[FanPressure] * kMetricFanPressureUnits[choices.fanPressureUnit].factor;
        return HpToKw(FanHp(v[FanFlow] * kCubicFeetPerCubicMetre, inchesOfWater,
                            kFanDivisorInchesOfWater, v[FanEfficiency]));
    }
    case Formula::Pump: {
        const double feetOfHead =
            v[PumpPressure] * kMetricPumpPressureUnits[choices.pumpPressureUnit].factor;
        return HpToKw(PumpHp(v[PumpFlow] * kUsGallonsPerCubicMetre, feetOfHead, v[SpecificGravity],
                             kPumpDivisorFeetOfHead, v[PumpEfficiency]));
    }
    case Formula::RotatingObjects:
        return HpToKw(RotatingHp(v[RotatingTorque] * kFootPoundsPerNewtonMetre, v[RotatingSpeed]));
    case Formula::LinearMotion:
        return HpToKw(
            LinearHp(v[LinearForce] * kPoundsPerNewton, v[LinearVelocity] * kFeetPerMetre));
    case Formula::TorqueFromPower:
        // Kilowatts become horsepower before the English formula runs, and its foot-pounds become
        // newton-metres after.
        return TorqueFromPowerFtLbs(KwToHp(v[TorquePower]), v[TorqueSpeed]) *
               kNewtonMetresPerFootPound;
    case Formula::TorqueFromForce:
        return TorqueFromForceFtLbs(v[TorqueForce] * kPoundsPerNewton,
                                    v[TorqueRadius] * kFeetPerMetre) *
               kNewtonMetresPerFootPound;
    case Formula::AccelerationTorque:
        // Each torque goes to foot-pounds and the mean comes back to newton-metres. Since the mean
        // is linear, the two conversions cancel apart from their rounding.
        return AccelerationTorque(v[FullLoadTorque] * kFootPoundsPerNewtonMetre,
                                  v[BreakdownTorque] * kFootPoundsPerNewtonMetre,
                                  v[LockedRotorTorque] * kFootPoundsPerNewtonMetre) *
               kNewtonMetresPerFootPound;
    default:
        return 0;
    }
}

} // namespace

double ComputeFormula(Formula formula, FormulaUnits units, const FormulaValues& values,
                      const FormulaChoices& choices) {
    using enum FormulaInput;
    const Inputs v(values);
    // The motor and electrical formulas read the same in both unit systems.
    switch (formula) {
    case Formula::SynchronousSpeed:
        return SynchronousRpm(v[Frequency], v[MotorPoles]);
    case Formula::MotorSlip:
        return SlipPercent(v[SynchronousSpeed], v[FullLoadSpeed]);
    case Formula::Resistance:
        return v[ResistanceVoltage] / v[ResistanceCurrent];
    case Formula::Current:
        return v[CurrentVoltage] / v[CurrentResistance];
    case Formula::Voltage:
        return v[VoltageCurrent] * v[VoltageResistance];
    case Formula::ThreePhaseAc:
        return ThreePhaseAc(choices.acCalculation, v[AcVoltage], v[AcCurrent], v[AcPower],
                            v[AcPowerFactor], v[AcEfficiency]);
    default:
        return units == FormulaUnits::English ? EnglishFormula(formula, v, choices)
                                              : MetricFormula(formula, v, choices);
    }
}

double CorrectedPoles(double poles) {
    // Brings the pole count to an even number of at least 2. A count at or below 1 becomes 2, and
    // an odd rounding goes up one (3 → 4, 5.2 → 6). The cap of 98 applies when that would reach
    // 100 (99 → 98). When the rounding is even, the count is returned as given.
    constexpr double kMostPoles = 98;
    if (poles <= 1)
        poles = 2;
    // Rounded half to even: 2.5 poles count as 2, 3.5 as 4.
    const double whole = std::nearbyint(poles);
    if (std::fmod(whole, 2) == 0)
        return poles;
    return whole + 1 >= 100 ? kMostPoles : whole + 1;
}
