#pragma once

// The arithmetic of the formula calculators, free of any state: the English
// formulas, and the metric ones, which convert their inputs to English units,
// apply the English formula and convert the result back.

#include "formulas/FormulaTables.h"

#include <array>

// The values of one window's inputs, indexed by FormulaInput.
using FormulaValues = std::array<double, kFormulaInputCount>;

// What the user chose in the lists of a window.
struct FormulaChoices {
    int fanPressureUnit = 0; // index into PressureUnitsOf(Formula::Fan, units)
    int pumpPressureUnit = 0;
    AcCalculation acCalculation = AcCalculation::Amperes;
};

// The result of `formula` in the unit of its window, straight from the
// arithmetic: a division by zero gives an infinity or not-a-number, which the
// caller shows as a failure. The synchronous speed takes the poles as they are
// (see CorrectedPoles).
double ComputeFormula(Formula formula, FormulaUnits units, const FormulaValues& values,
                      const FormulaChoices& choices);

// The pole count that the synchronous speed is computed with: a motor has at
// least 2 poles and an even number of them.
double CorrectedPoles(double poles);
