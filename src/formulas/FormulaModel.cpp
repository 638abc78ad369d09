/*
 * Keeps a window's inputs twice, as numbers and as the texts of their edits, and moves between the
 * two. Running a formula parses the texts of its own inputs into values, computes, stores a result
 * text and then rewrites every input text from the values. A text typed into another formula's
 * input is therefore lost unless its formula runs first. LeaveInput runs the correction and the
 * formula of the input just left, and every change ends with the changed signal.
 */
#include "formulas/FormulaModel.h"

#include "engine/QlxShared.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The order in which opening the window runs the formulas.
constexpr Formula kOpeningOrder[] = {
    Formula::Fan,
    Formula::Pump,
    Formula::LinearMotion,
    Formula::RotatingObjects,
    Formula::TorqueFromPower,
    Formula::TorqueFromForce,
    Formula::AccelerationTorque,
    Formula::SynchronousSpeed,
    Formula::MotorSlip,
    Formula::Resistance,
    Formula::Current,
    Formula::Voltage,
    Formula::ThreePhaseAc,
};
// Ties the list's length to the number of formulas.
static_assert(std::size(kOpeningOrder) == kFormulaCount);

constexpr const char* kErrorText = "Error!";
constexpr const char* kSlipWarning =
    "Synchronous Speed must to be greater or equal to Full Load RPM.";

// Uses the input's decimals from the table, so the pole count shows with none.
std::string InputTextOf(FormulaInput input, double value) {
    return FormatNumber(value, 0, InputInfo(input).decimals, false);
}

} // namespace

FormulaModel::FormulaModel(FormulaUnits units, QlxMessageService& messages)
    : m_units(units), m_messages(messages) {
    for (const FormulaInputInfo& info : kFormulaInputs)
        m_values[Index(info.input)] = info.StartValue(units);
    RewriteInputTexts();
}

void FormulaModel::Open() {
    // Rewriting first discards any text not yet run and makes every edit show its stored value,
    // which each formula then parses back.
    RewriteInputTexts();
    for (Formula formula : kOpeningOrder)
        Calculate(formula);
}

void FormulaModel::SetInputText(FormulaInput input, std::string text) {
    m_texts[Index(input)] = std::move(text);
}

bool FormulaModel::InputEnabled(FormulaInput input) const {
    const AcCalculationInfo& calculation = InfoOf(m_choices.acCalculation);
    switch (input) {
    case FormulaInput::AcCurrent:
        return calculation.usesCurrent;
    case FormulaInput::AcPower:
        return calculation.usesPower;
    case FormulaInput::AcPowerFactor:
        return calculation.usesPowerFactor;
    case FormulaInput::AcEfficiency:
        return calculation.usesEfficiency;
    default:
        return true;
    }
}

void FormulaModel::LeaveInput(FormulaInput input) {
    CorrectInput(input);
    Calculate(InputInfo(input).formula);
}

bool FormulaModel::CorrectInput(FormulaInput input) {
    // Reads the text, not the stored value, because the value is only refreshed when the formula
    // runs.
    const double value = ParseNumber(InputText(input), false, 0);
    double corrected = value;
    switch (InputInfo(input).correction) {
    case InputCorrection::None:
        return false;
    case InputCorrection::Fraction:
        // 1.2 becomes 1 and 0 becomes 0.1.
        corrected = std::clamp(value, 0.1, 1.0);
        break;
    case InputCorrection::PositiveSpeed:
        corrected = value <= 0 ? 1 : value;
        break;
    }
    if (corrected == value)
        return false;
    // Both the value and the text change, since Calculate parses the text again and would
    // otherwise undo the correction.
    SetValue(input, corrected);
    m_texts[Index(input)] = InputTextOf(input, corrected);
    m_messages.Beep();
    emit changed();
    return true;
}

bool FormulaModel::Calculate(Formula formula) {
    for (const FormulaInputInfo& info : InputsOf(formula))
        SetValue(info.input, ParseNumber(InputText(info.input), false, 0));

    // The corrected count is stored, so the rewrite below shows it in the edit.
    if (formula == Formula::SynchronousSpeed)
        SetValue(FormulaInput::MotorPoles, CorrectedPoles(Value(FormulaInput::MotorPoles)));
    const bool slipImpossible =
        formula == Formula::MotorSlip &&
        Value(FormulaInput::FullLoadSpeed) > Value(FormulaInput::SynchronousSpeed);
    if (slipImpossible)
        m_messages.Show(TQlxMessageKind::Warning, kSlipWarning);
    // A NaN sends an impossible slip through the failure path, which shows "Error!" for the slip.
    const double result = slipImpossible ? std::numeric_limits<double>::quiet_NaN()
                                         : ComputeFormula(formula, m_units, m_values, m_choices);

    const bool success = std::isfinite(result);
    // For the fan and pump, whose failure text is Unchanged, no branch matches and the old result
    // stays.
    if (success)
        m_results[static_cast<int>(formula)] = ResultTextOf(formula, result);
    else if (InfoOf(formula).failure == FailureText::Error)
        m_results[static_cast<int>(formula)] = kErrorText;
    else if (InfoOf(formula).failure == FailureText::BlankError)
        m_results[static_cast<int>(formula)] = std::string(" ") + kErrorText;

    RewriteInputTexts();
    emit changed();
    return success;
}

const std::string& FormulaModel::ResultText(Formula formula) const {
    return m_results[static_cast<int>(formula)];
}

int FormulaModel::PressureUnit(Formula formula) const {
    return formula == Formula::Pump ? m_choices.pumpPressureUnit : m_choices.fanPressureUnit;
}

void FormulaModel::SetPressureUnit(Formula formula, int index) {
    const auto units = PressureUnitsOf(formula, m_units);
    // Ignores an index outside the window's list (three English or four metric fan units), which
    // ComputeFormula would use unchecked.
    if (index < 0 || index >= static_cast<int>(units.size()))
        return;
    (formula == Formula::Pump ? m_choices.pumpPressureUnit : m_choices.fanPressureUnit) = index;
    Calculate(formula);
}

void FormulaModel::SetSelac(AcCalculation calculation) {
    m_choices.acCalculation = calculation;
    // Nothing is recalculated; the signal lets the window refresh which inputs are enabled.
    emit changed();
}

void FormulaModel::SetValue(FormulaInput input, double value) {
    m_values[Index(input)] = value;
}

void FormulaModel::RewriteInputTexts() {
    for (const FormulaInputInfo& info : kFormulaInputs)
        m_texts[Index(info.input)] = InputTextOf(info.input, Value(info.input));
}

std::string FormulaModel::ResultTextOf(Formula formula, double result) const {
    // The three-phase unit comes from the calculation: Efficiency and Power Factor have none,
    // while Amperes shows A.
    const char* unit = formula == Formula::ThreePhaseAc ? InfoOf(m_choices.acCalculation).unit
                                                        : InfoOf(formula).unit.Of(m_units);
    std::string text = FormatNumber(result, 0, 2, false);
    // An empty unit adds no trailing space.
    if (*unit != '\0')
        (text += ' ') += unit;
    return text;
}
