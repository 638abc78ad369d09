#pragma once

#include "engine/QlxMessages.h"
#include "formulas/FormulaComputation.h"
#include "formulas/FormulaTables.h"

#include <QObject>
#include <array>
#include <string>

// The state and behaviour of one formula window, English or metric, without
// the widgets: the stored input values with the texts of their edits, the
// pressure unit of the fan and of the pump formula, the three-phase AC
// calculation (the list SELAC), and the result text of each formula. The
// window shows these and forwards what the user does; the command-line tool
// drives the same model, so both give the same text.
//
// A model lives as long as the program: its inputs and choices survive
// closing and reopening the window.
class FormulaModel final : public QObject {
    Q_OBJECT
public:
    // Starts from the start values of `units`. The input texts are written with
    // the program's number separators: create the model once they are set.
    FormulaModel(FormulaUnits units, QlxMessageService& messages);

    FormulaUnits Units() const { return m_units; }

    // Opening the window: rewrites every input from its stored value and runs
    // every formula.
    void Open();

    double Value(FormulaInput input) const { return m_values[Index(input)]; }
    const std::string& InputText(FormulaInput input) const { return m_texts[Index(input)]; }
    // The text as the user types it; it is read when its formula next runs.
    void SetInputText(FormulaInput input, std::string text);
    // The three-phase AC inputs that the chosen calculation does not use are
    // disabled; every other input is enabled.
    bool InputEnabled(FormulaInput input) const;

    // Leaving an input's edit: its correction, then its formula.
    void LeaveInput(FormulaInput input);
    // The correction alone: efficiencies and power factors are kept within
    // 0.1 to 1, the speed of the torque formula above 0, each with a beep.
    // True when the input was corrected.
    bool CorrectInput(FormulaInput input);

    // Runs `formula`: stores the values of its inputs' texts, shows the result
    // with its unit and rewrites every input text from the stored values.
    // False when the result is not a finite number; the result text then is
    // "Error!" (" Error!" for three-phase AC), or for the fan and pump formulas
    // the text it had.
    bool Calculate(Formula formula);
    const std::string& ResultText(Formula formula) const;

    // The fan's or the pump's pressure unit, an index into
    // PressureUnitsOf(formula, Units()). Choosing one runs the formula.
    int PressureUnit(Formula formula) const;
    void SetPressureUnit(Formula formula, int index);

    // Choosing the calculation enables and disables the inputs; the result
    // changes when the formula next runs.
    AcCalculation Selac() const { return m_choices.acCalculation; }
    void SetSelac(AcCalculation calculation);

signals:
    // After every change the window shows: input texts, results, selections
    // and enabled inputs.
    void changed();

private:
    static int Index(FormulaInput input) { return static_cast<int>(input); }
    void SetValue(FormulaInput input, double value);
    void RewriteInputTexts();
    std::string ResultTextOf(Formula formula, double result) const;

    FormulaUnits m_units;
    QlxMessageService& m_messages;
    FormulaValues m_values{};
    std::array<std::string, kFormulaInputCount> m_texts;
    FormulaChoices m_choices;
    std::array<std::string, kFormulaCount> m_results;
};
