/*
 * Fills, binds and serves the numbered parameters. The constructor loads every record from the
 * static table, unbound; RegisterEditorParameters then refills them through New_Prm, which checks
 * the limits, resets the record and asks the binder for the edit by window and name. Binder and
 * reporter must be set before registration: without a binder every bound parameter fails, and each
 * fault is reported and returns false. Afterwards the Prm methods store values, format them by the
 * step's decimals and move text to and from the bound edit.
 */
#include "engine/QlxProgramParameters.h"

#include "engine/QlxEnergyTypes.h"
#include "engine/QlxShared.h"
#include "engine/QlxStaticHead.h"

#include <cmath>
#include <cstdio>

// The static head's edit allows what the project file and the model allow.
static_assert(Varg5PrmValues[PrmStaticHead].RangeMinimum == StaticHeadMinimumPercent &&
              Varg5PrmValues[PrmStaticHead].RangeMaximum == StaticHeadMaximumPercent);

// Without a reporter the text is dropped; registration still stops because of the callers' false
// result, not because of the report.
void ReportFatalError(QlxErrorReporter* reporter, std::string_view text) {
    if (reporter != nullptr)
        reporter->ReportFatalError(text.empty() ? "Unknown Error" : std::string(text));
}

// Example: parameter 18 is time point 3 and yields row 18's default, 9; parameter 30 is flow point
// 5 and yields 60. An invalid application yields 0 for any number.
float DutyCyclePreset(int applicationIndex, int n) {
    // The three applications share the default duty cycle.
    if (!IsValidApplicationIndex(applicationIndex))
        return 0;
    if (n >= PrmFirstFlowTime && n < PrmFirstFlowTime + FlowPercentCount)
        return DefaultFlowTime(n - PrmFirstFlowTime + 1);
    if (n >= PrmFirstFlowPercent && n < PrmFirstFlowPercent + FlowPercentCount)
        return DefaultFlowPercent(n - PrmFirstFlowPercent + 1);
    return 0;
}

// The two-digit field matches the A1xx names: 7 gives A107 and 98 gives A198.
std::string EditorControlName(int n) {
    char name[8];
    std::snprintf(name, sizeof name, "A1%02d", n);
    return name;
}

// Window None skips the binder, so construction needs neither binder nor reporter, and every table
// row passes New_Prm's checks.
QlxProgramParameters::QlxProgramParameters() {
    for (int n = 1; n <= ProgramParameterCount; ++n) {
        const TVarg5PrmValue& row = Varg5PrmValues[n];
        New_Prm(n, TQlxParameterWindow::None, {}, row.StepSize, row.RangeMaximum, row.RangeMinimum,
                row.DefaultValue);
    }
}

bool QlxProgramParameters::Fail(std::string_view text) {
    ReportFatalError(m_reporter, text);
    return false;
}

bool QlxProgramParameters::FailParameter(std::string_view text, int n) {
    return Fail(std::string(text) + "; Num = " + std::to_string(n));
}

bool QlxProgramParameters::New_Prm(int n, TQlxParameterWindow window, std::string_view controlName,
                                   float step, float maximum, float minimum, float defaultValue) {
    // The range must be non-empty and must hold the default, and step must be at least 1 because
    // it is a display divisor; min 0 with max 0, for example, fails.
    if (!IsValidParameterNumber(n) || maximum <= minimum || minimum > defaultValue ||
        defaultValue > maximum || step < 1)
        return FailParameter("Default.NewPrm(): Invalid Parameter", n);

    PRM_REC& record = m_records[n];
    // Resetting to PRM_REC{} restores the fixed fields (Menu, Help_Type, Edit_Type) and discards
    // the old value, so re-registering sets the current value back to the new default.
    record = PRM_REC{};
    record.Default_Value = defaultValue;
    record.Num = static_cast<std::uint8_t>(n);
    record.PrmNum = static_cast<std::uint8_t>(n);
    record.Range_Step = {minimum, maximum, step};
    record.Title = Varg5PrmValues[n].Title;
    record.Value_Index = defaultValue;
    // Must come after the Range_Step assignment, because PrmValueText reads the step from this
    // record to choose the decimals.
    record.Default_Value_Text = PrmValueText(n, defaultValue);

    // Cleared first, so that window None or a failed lookup leaves no edit from an earlier
    // registration.
    m_controls[n] = nullptr;
    if (window == TQlxParameterWindow::None)
        return true;
    // An empty name means the editor naming of A1 plus two digits, even when window is
    // ProgramSetup.
    const std::string name = controlName.empty() ? EditorControlName(n) : std::string(controlName);
    const QlxFoundControl found =
        m_binder != nullptr ? m_binder->FindControl(window, name) : QlxFoundControl{};
    // Without a binder the lookup counts as not found, so every bound parameter fails here.
    if (!found.found)
        return FailParameter("Default.New_Prm(): FindComponent() Failed", n);
    if (found.edit == nullptr)
        return FailParameter("Default.New_Prm(): cmpEdit Type Cast Failed", n);
    m_controls[n] = found.edit;
    return true;
}

bool QlxProgramParameters::New_Prm_Efficiency(TVarg5EfficiencyType type, std::string_view pattern,
                                              int startPercent, int percentStep) {
    // percentStep may be negative to walk the percents downward, but not 0, which would give all
    // ten edits the same name.
    if (pattern.empty() || startPercent < 0 || percentStep == 0)
        return Fail("Default.New_Prm_Efficiency(): Invalid Parameter");
    const TQlxEfficiencyMethod* method = FindEfficiencyMethod(type);
    if (method == nullptr || method->OneParameterForAllPoints)
        return Fail("Default.New_Prm_Efficiency(): Invalid EfficiencyType");
    // Every point takes the range and step of the curve's first parameter.
    const TVarg5PrmValue& first = Varg5PrmValues[method->FirstParameter];
    int percent = startPercent;
    for (int point = 1; point <= FlowPercentCount; ++point, percent += percentStep) {
        const int n = method->ParameterOfPoint(point);
        // A failing point stops the loop, and the curve's earlier points stay registered and
        // bound.
        if (!New_Prm(n, TQlxParameterWindow::ProgramSetup, CurveControlName(pattern, percent),
                     first.StepSize, first.RangeMaximum, first.RangeMinimum,
                     Varg5PrmValues[n].DefaultValue))
            return false;
    }
    return true;
}

bool QlxProgramParameters::New_Prm_Flow(int applicationIndex, int firstParameter) {
    if (!IsValidApplicationIndex(applicationIndex))
        return Fail("Default.New_Prm_Flow(): Invalid Parameter");
    if (firstParameter != PrmFirstFlowTime && firstParameter != PrmFirstFlowPercent)
        return Fail("Default.New_Prm_Flow(): Invalid FirstIndex");
    const TVarg5PrmValue& first = Varg5PrmValues[firstParameter];
    // Range and step come from the block's first row, while each default comes from the preset, so
    // every point gets its table default.
    for (int n = firstParameter; n < firstParameter + FlowPercentCount; ++n)
        if (!New_Prm(n, TQlxParameterWindow::SystemEditor, {}, first.StepSize, first.RangeMaximum,
                     first.RangeMinimum, DutyCyclePreset(applicationIndex, n)))
            return false;
    return true;
}

// Short-circuit && runs the steps left to right and stops at the first fault, so the order decides
// which fault is reported and which parameters keep their constructor state.
bool QlxProgramParameters::RegisterEditorParameters() {
    auto prm = [this](int n, TQlxParameterWindow window, std::string_view name = {}) {
        const TVarg5PrmValue& row = Varg5PrmValues[n];
        return New_Prm(n, window, name, row.StepSize, row.RangeMaximum, row.RangeMinimum,
                       row.DefaultValue);
    };
    auto editor = [&](std::initializer_list<int> numbers) {
        for (int n : numbers)
            if (!prm(n, TQlxParameterWindow::SystemEditor))
                return false;
        return true;
    };
    constexpr auto setup = TQlxParameterWindow::ProgramSetup;
    auto carbonFactors = [&] {
        for (const TQlxCarbonFactor& factor : CarbonFactors)
            if (!prm(factor.Parameter, setup, factor.ControlName))
                return false;
        return true;
    };
    auto curve = [this](TVarg5EfficiencyType type) {
        return New_Prm_Efficiency(type, FindEfficiencyMethod(type)->ControlNamePattern,
                                  CurvePointPercent(1),
                                  CurvePointPercent(2) - CurvePointPercent(1));
    };
    // The drive efficiency gets a single Program Setup edit, named after the drive method's first
    // point.
    const TQlxEfficiencyMethod& drive =
        *FindEfficiencyMethod(TVarg5EfficiencyType::vetVariableSpeedDrive);
    using enum TVarg5EfficiencyType;
    // The duty cycle is registered with application 1's preset. Parameter 13 comes before 8 to
    // follow the editor's binding order rather than numeric order.
    return editor({PrmHoursPerDay, PrmDaysPerWeek, PrmWeeksPerYear, PrmUtilityRate,
                   PrmAlternateRate, PrmDemandCharge}) &&
           editor({PrmDemandRebate, PrmMotorPower, PrmMotorFla, PrmMotorEfficiency}) &&
           prm(PrmDriveEfficiency, setup, EfficiencyControlName(drive, 1)) &&
           editor({PrmDrivePrice, PrmUtilityRebate, PrmInstallationCost, PrmSystems}) &&
           New_Prm_Flow(1, PrmFirstFlowTime) && New_Prm_Flow(1, PrmFirstFlowPercent) &&
           editor({PrmMinimumHead, PrmHoursPerYear}) && carbonFactors() && curve(vetOutletDamper) &&
           curve(vetInletVane) && curve(vetThrottlingValve) && curve(vetCustom1) &&
           curve(vetCustom2) &&
           editor({PrmMotorPowerRebate, PrmDriveMotorEfficiency, PrmTimesRewound, PrmRewindCost,
                   PrmMotorRpm, PrmEfficiencyLostPerRewind, PrmStaticHead});
}

// --- Access ------------------------------------------------------------------------

const PRM_REC* QlxProgramParameters::Record(int n) const {
    return IsValidParameterNumber(n) ? &m_records[n] : nullptr;
}

QlxParameterControl* QlxProgramParameters::Control(int n) const {
    return IsValidParameterNumber(n) ? m_controls[n] : nullptr;
}

float QlxProgramParameters::PrmValue(int n) const {
    return IsValidParameterNumber(n) ? m_records[n].Value_Index : 0;
}

std::int32_t QlxProgramParameters::PrmValueRounded(int n) const {
    return static_cast<std::int32_t>(std::lround(PrmValue(n)));
}

// The value is stored as given, without checking it against the record's range.
void QlxProgramParameters::PrmSetValue(int n, float value, bool show) {
    if (!IsValidParameterNumber(n))
        return;
    m_records[n].Value_Index = value;
    if (show)
        PrmShowValue(n);
}

// Truncated toward zero, so parameter 8's minimum of 0.2 reads as 0.
std::int32_t QlxProgramParameters::PrmMinimum(int n) const {
    return IsValidParameterNumber(n) ? static_cast<std::int32_t>(m_records[n].Range_Step[0]) : 0;
}

std::int32_t QlxProgramParameters::PrmMaximum(int n) const {
    return IsValidParameterNumber(n) ? static_cast<std::int32_t>(m_records[n].Range_Step[1]) : 0;
}

int QlxProgramParameters::PrmDecimals(int n) const {
    return IsValidParameterNumber(n) ? DecimalsOfStep(m_records[n].Range_Step[2]) : 0;
}

// Uses no width and groups with the current separators: parameter 12's 3000 gives 3,000 and
// parameter 4's 0.1 gives 0.100.
std::string QlxProgramParameters::PrmValueText(int n, double value) const {
    return FormatNumber(value, 0, PrmDecimals(n), false);
}

// Text formatted when the parameter was registered, so it keeps the separators that were in force
// then.
std::string QlxProgramParameters::PrmDefaultText(int n) const {
    return IsValidParameterNumber(n) ? m_records[n].Default_Value_Text : std::string();
}

// Reads the default back as displayed, so it is rounded to the step's decimals (1.25 with step 10
// gives 1.3); text that does not parse falls back to Default_Value.
double QlxProgramParameters::PrmDefaultValue(int n) const {
    if (!IsValidParameterNumber(n))
        return 0;
    return ParseNumber(m_records[n].Default_Value_Text, false, m_records[n].Default_Value);
}

// --- The bound control ---------------------------------------------------------------

void QlxProgramParameters::ShowText(int n, const std::string& text) {
    if (QlxParameterControl* control = Control(n))
        control->SetText(text);
}

void QlxProgramParameters::PrmShowValue(int n) {
    ShowText(n, PrmValueText(n, PrmValue(n)));
}

void QlxProgramParameters::PrmShowDefault(int n) {
    ShowText(n, PrmDefaultText(n));
}

// Writes only the edit text and leaves the stored value as it is. Numbers outside 16..35 or an
// invalid application show nothing.
void QlxProgramParameters::PrmShowPreset(int n, int applicationIndex) {
    const bool dutyCycle = n >= PrmFirstFlowTime && n < PrmFirstFlowPercent + FlowPercentCount;
    if (dutyCycle && IsValidApplicationIndex(applicationIndex))
        ShowText(n, PrmValueText(n, DutyCyclePreset(applicationIndex, n)));
}

// Whole numbers only: "12.5" or an empty edit returns the fallback. Thousand separators are
// removed first.
std::int32_t QlxProgramParameters::PrmControlInteger(int n, std::int32_t fallback) const {
    const QlxParameterControl* control = Control(n);
    return control != nullptr ? ParseInteger(control->Text(), fallback, false) : fallback;
}

double QlxProgramParameters::PrmControlDouble(int n, double fallback) const {
    const QlxParameterControl* control = Control(n);
    return control != nullptr ? ParseNumber(control->Text(), false, fallback) : fallback;
}

float QlxProgramParameters::PrmControlSingle(int n, float fallback) const {
    const QlxParameterControl* control = Control(n);
    return control != nullptr ? ParseSingle(control->Text(), false, fallback) : fallback;
}

std::string QlxProgramParameters::PrmControlText(int n, std::string_view fallback) const {
    const QlxParameterControl* control = Control(n);
    return control != nullptr ? control->Text() : std::string(fallback);
}

// Read-only edits are skipped, so locking twice does not move an edit another 4 pixels down.
void QlxProgramParameters::PrmLock(int n) {
    QlxParameterControl* control = Control(n);
    if (control != nullptr && !control->IsReadOnly())
        control->Lock();
}
