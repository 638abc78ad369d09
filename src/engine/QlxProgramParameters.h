#pragma once

// The 98 numbered program parameters: every numeric input of the system
// editor and of Program Setup, each with its default, range, step (which fixes
// its decimals) and the edit control bound to it. The program owns one
// instance; its values change through the editor, Program Setup, the project
// file reader and the settings store.

#include "engine/QlxEfficiencyMethods.h"
#include "engine/QlxOneBasedArray.h"
#include "engine/QlxParameterBinding.h"
#include "engine/QlxProgramParameterTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class TVarg5EditType { vetEdit, vetComboBox, vetParameter };

// The live record of one parameter.
struct PRM_REC {
    float Default_Value = 0;
    std::string Default_Value_Text; // the default in the parameter's display format
    TVarg5EditType Edit_Type = TVarg5EditType::vetEdit;
    std::string Ext; // unit text, left empty
    std::uint8_t Help_Type = 1;
    char Menu = 'A';
    char Menu_Sub = '1';
    std::uint8_t Num = 0;
    std::uint8_t PrmNum = 0;
    std::array<float, 3> Range_Step{}; // minimum, maximum, step
    std::string Title;
    float Value_Index = 0; // the current value
};

class QlxProgramParameters {
public:
    // Every parameter at its default and bound to no control.
    QlxProgramParameters();

    void SetControlBinder(QlxParameterBinder* binder) { m_binder = binder; }
    void SetErrorReporter(QlxErrorReporter* reporter) { m_reporter = reporter; }

    // --- Registration (a fault is reported and the result is false) -----------
    // Fills parameter n and binds it to the edit `controlName` of `window`
    // ("A1" and n in two digits when the name is empty).
    bool New_Prm(int n, TQlxParameterWindow window, std::string_view controlName, float step,
                 float maximum, float minimum, float defaultValue);
    // The ten parameters of one curve on Program Setup; the control names are
    // `pattern` with "%d" replaced by the percent: start, start + step, ...
    bool New_Prm_Efficiency(TVarg5EfficiencyType type, std::string_view pattern, int startPercent,
                            int percentStep);
    // The ten duty-cycle parameters from 16 (time) or 26 (flow) on the editor,
    // with the preset of application 1..3 as default.
    bool New_Prm_Flow(int applicationIndex, int firstParameter);
    // Every parameter, in the order the editor's creation binds them; stops at
    // the first fault.
    bool RegisterEditorParameters();

    // --- Access by parameter number 1..98 (nothing, 0 or empty otherwise) -------
    const PRM_REC* Record(int n) const;
    QlxParameterControl* Control(int n) const;
    float PrmValue(int n) const;
    std::int32_t PrmValueRounded(int n) const;
    // Stores the value; `show` also writes its text into the bound control.
    void PrmSetValue(int n, float value, bool show);
    std::int32_t PrmMinimum(int n) const; // truncated to a whole number
    std::int32_t PrmMaximum(int n) const; // truncated to a whole number
    int PrmDecimals(int n) const;
    // `value` in the parameter's display format.
    std::string PrmValueText(int n, double value) const;
    std::string PrmDefaultText(int n) const;
    double PrmDefaultValue(int n) const;

    // --- The bound control (nothing happens, or the fallback, without one) -------
    void PrmShowValue(int n);
    void PrmShowDefault(int n);
    // Duty-cycle parameters 16..35: the preset of application 1..3 for the point.
    void PrmShowPreset(int n, int applicationIndex);
    std::int32_t PrmControlInteger(int n, std::int32_t fallback) const;
    double PrmControlDouble(int n, double fallback) const;
    float PrmControlSingle(int n, float fallback) const;
    std::string PrmControlText(int n, std::string_view fallback) const;
    void PrmLock(int n);

private:
    bool Fail(std::string_view text);
    bool FailParameter(std::string_view text, int n);
    void ShowText(int n, const std::string& text);

    QlxOneBasedArray<PRM_REC, ProgramParameterCount> m_records{};
    QlxOneBasedArray<QlxParameterControl*, ProgramParameterCount> m_controls{};
    QlxParameterBinder* m_binder = nullptr;
    QlxErrorReporter* m_reporter = nullptr;
};

// The name of the estimation window's edit of parameter n: "A1" and n in two digits.
std::string EditorControlName(int n);

// The duty-cycle preset of application 1..3 for parameter 16..35 (time
// percent 16..25, flow percent 26..35); 0 for other numbers.
float DutyCyclePreset(int applicationIndex, int n);
