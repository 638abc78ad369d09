/*
 * Connects the estimation window's number edits and lists to the project's system records and to
 * the analysis that calculates them. The parameter table holds both an edit's text and its value,
 * and transferFields moves one into the other for the parameters registered at construction.
 * loadSystemIntoEditor fills the controls and parameters from a stored record. buildRecord does
 * the reverse, keeping any record value whose edit still shows it. updateSystemFromEditor and
 * addSystem start from a clone or from defaults and then build and store. Entering and leaving an
 * edit remember values, clamp ranges, reset the motor efficiency and set the auto-search-changed
 * flag; the calculation methods hand Step 2's project values to the analysis first.
 */
#include "editor_model/EditorModel.h"

#include "editor_model/EditorCaptions.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "engine/QlxMessages.h"
#include "engine/QlxMotorEfficiency.h"
#include "engine/QlxProgramParameters.h"
#include "engine/QlxUnitConversion.h"
#include "project/ProjectDocument.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace {

using System = TQlxEnergySystem;

// The parameters whose edits lie on the estimation window.
constexpr std::pair<int, int> kEditorParameterRanges[] = {{PrmHoursPerDay, PrmMotorEfficiency},
                                                          {PrmDrivePrice, PrmHoursPerYear},
                                                          {PrmMotorPowerRebate, PrmStaticHead}};

// The edits that set the auto-search-changed flag when left with another value.
constexpr int kAutoSearchEdits[] = {PrmMotorEfficiency, PrmDrivePrice, PrmMotorPowerRebate,
                                    PrmRewindCost};

// The flow control a fan or pump gets when its list has no selection.
constexpr int kFlowControlWithoutSelection = 3;

// The incentive per unit of motor power goes up to this, not to 99999.
constexpr float kMaximumIncentivePerPowerUnit = 250;

// To the nearest whole number, halves to even.
template <typename T> T Rounded(double value) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4; the result is then cast to
    // the record field's type.
    return static_cast<T>(std::nearbyint(value));
}

// A value of the system record that an edit shows: loadSystemIntoEditor
// puts it into the parameter, updateSystemFromEditor takes it back (`set` is
// null for the motor FLA, which the window does not store).
struct RecordValue {
    // The program parameter whose edit shows this value.
    int parameter;
    // Read as double so one table serves float, 32-bit and 16-bit record fields alike.
    double (*get)(const System&);
    // Setters of whole-number fields round with Rounded; the others only narrow to float, so
    // decimals survive.
    void (*set)(System&, double);
};

const RecordValue kRecordValues[] = {
    {PrmInstallationCost, [](const System& s) -> double { return s.Installation_Cost(); },
     [](System& s, double v) { s.SetInstallation_Cost(Rounded<float>(v)); }},
    {PrmDrivePrice, [](const System& s) -> double { return s.Drive_Sell_Price(); },
     [](System& s, double v) { s.SetDrive_Sell_Price(Rounded<float>(v)); }},
    {PrmMinimumHead, [](const System& s) -> double { return s.Head(); },
     [](System& s, double v) { s.SetHead(static_cast<float>(v)); }},
    {PrmStaticHead, [](const System& s) -> double { return s.Static_Head(); },
     [](System& s, double v) { s.SetStatic_Head(static_cast<float>(v)); }},
    {PrmDriveMotorEfficiency, [](const System& s) -> double { return s.Drive_MotorEfficiency(); },
     [](System& s, double v) { s.SetDrive_MotorEfficiency(static_cast<float>(v)); }},
    {PrmMotorEfficiency, [](const System& s) -> double { return s.Mtr_Eff(); },
     [](System& s, double v) { s.SetMtr_Eff(static_cast<float>(v)); }},
    {PrmEfficiencyLostPerRewind,
     [](const System& s) -> double { return s.Motor_EfficiencyLostPerRewind(); },
     [](System& s, double v) { s.SetMotor_EfficiencyLostPerRewind(Rounded<float>(v)); }},
    {PrmMotorFla, [](const System& s) -> double { return s.Fla(); }, nullptr},
    {PrmTimesRewound, [](const System& s) -> double { return s.Motor_NumberOfTimesRewound(); },
     [](System& s, double v) { s.SetMotor_NumberOfTimesRewound(Rounded<float>(v)); }},
    {PrmMotorPower, [](const System& s) -> double { return s.Motor_Power(); },
     [](System& s, double v) { s.SetMotor_Power(static_cast<float>(v)); }},
    {PrmRewindCost, [](const System& s) -> double { return s.Motor_Price(); },
     [](System& s, double v) { s.SetMotor_Price(Rounded<float>(v)); }},
    {PrmMotorRpm, [](const System& s) -> double { return s.Motor_Rpm(); },
     [](System& s, double v) { s.SetMotor_Rpm(Rounded<std::int32_t>(v)); }},
    {PrmSystems, [](const System& s) -> double { return s.Systems(); },
     [](System& s, double v) { s.SetSystems(Rounded<std::uint16_t>(v)); }},
    {PrmDaysPerWeek, [](const System& s) -> double { return s.Days_PerWeek(); },
     [](System& s, double v) { s.SetDays_PerWeek(Rounded<std::uint16_t>(v)); }},
    {PrmHoursPerDay, [](const System& s) -> double { return s.Hours_PerDay(); },
     [](System& s, double v) { s.SetHours_PerDay(Rounded<std::uint16_t>(v)); }},
    {PrmHoursPerYear, [](const System& s) -> double { return s.Hours_PerYear(); },
     [](System& s, double v) { s.SetHours_PerYear(Rounded<std::uint16_t>(v)); }},
    {PrmWeeksPerYear, [](const System& s) -> double { return s.Weeks_PerYear(); },
     [](System& s, double v) { s.SetWeeks_PerYear(Rounded<std::uint16_t>(v)); }},
    {PrmMotorPowerRebate, [](const System& s) -> double { return s.Utility_MotorPowerRebate(); },
     [](System& s, double v) { s.SetUtility_MotorPowerRebate(static_cast<float>(v)); }},
};

// The Step 2 rates a system record carries: a stored system takes them from
// the window; a system loaded into the window leaves Step 2 as it is, since
// they are the project's values, shown when it was opened or as edited.
const RecordValue kUtilityRecordValues[] = {
    {PrmAlternateRate, [](const System& s) -> double { return s.Alternate_Rate(); },
     [](System& s, double v) { s.SetAlternate_Rate(static_cast<float>(v)); }},
    {PrmDemandCharge, [](const System& s) -> double { return s.Demand_Charge(); },
     [](System& s, double v) { s.SetDemand_Charge(static_cast<float>(v)); }},
    {PrmDemandRebate, [](const System& s) -> double { return s.Demand_Rebate(); },
     [](System& s, double v) { s.SetDemand_Rebate(static_cast<float>(v)); }},
    {PrmUtilityRate, [](const System& s) -> double { return s.Utility_Rate(); },
     [](System& s, double v) { s.SetUtility_Rate(static_cast<float>(v)); }},
};

// True for every number from PrmFirstFlowTime through PrmFirstFlowPercent + FlowPercentCount - 1,
// so both row blocks count only as far as they lie in that span.
bool IsDutyCycleParameter(int n) {
    return n >= PrmFirstFlowTime && n < PrmFirstFlowPercent + FlowPercentCount;
}

} // namespace

// Members initialise in declaration order, not list order, so m_labels must be declared before
// m_systemEditor and m_systemTexts, which take it. m_motorPowerInKw starts at the analysis's unit,
// so the first conversion needs a real change of unit.
EditorModel::EditorModel(QlxProgramParameters& parameters, TQlxEnergyProjectAnalysis& analysis,
                         ProjectDocument& document, const ProgramSettings& settings,
                         QlxMessageService& messages)
    : m_parameters(parameters), m_analysis(analysis), m_document(document), m_messages(messages),
      m_labels(settings, analysis), m_customerInformation(document),
      m_utilityInformation(parameters, document), m_systemEditor(m_labels),
      m_dutyCycle(parameters, messages), m_systemTexts(document, m_systemEditor, m_labels),
      m_motorPowerInKw(analysis.Power_Kw_Selected()) {
    // Each range is inclusive at both ends; transferFields touches only the controls registered
    // here.
    for (const auto& [first, last] : kEditorParameterRanges)
        for (int n = first; n <= last; ++n)
            m_parameterFields.add(EditorControlName(n));
    // The power unit label changes with the project's power unit.
    connect(&m_labels, &EditorUnitLabels::changed, this, &EditorModel::showMotorPowerInProjectUnit);
}

// buildRecord and showMotorPowerInProjectUnit compare this text with a value's formatted text to
// tell whether the user changed it.
QString EditorModel::fieldText(int n) const {
    return QString::fromStdString(m_parameters.PrmControlText(n, {}));
}

// A title "Power" gives "Power:"; an unknown parameter gives an empty string.
QString EditorModel::parameterCaption(int n) const {
    const PRM_REC* record = m_parameters.Record(n);
    return record != nullptr ? QString::fromStdString(record->Title) + u':' : QString();
}

// --- The number edits as the user works them --------------------------------------------

void EditorModel::setFieldText(int n, const QString& text) {
    // Step 2 rates go through the utility model so its own text stays in step; any other parameter
    // without an edit is ignored.
    if (UtilityInformationModel::isUtilityParameter(n))
        m_utilityInformation.setRateText(n, text);
    else if (QlxParameterControl* edit = m_parameters.Control(n))
        edit->SetText(text.toStdString());
}

// leaveField compares against this value for the auto-search flag. The motor power is remembered
// too, so leaving it unchanged does not reset the efficiency.
void EditorModel::enterField(int n) {
    m_enteredValue = m_parameters.PrmControlSingle(n, 0);
    if (n == PrmMotorPower)
        m_rememberedMotorPower = m_enteredValue;
}

// Clamps the edit to the record's Range_Step bounds; a parameter without a record or an edit is
// left alone.
void EditorModel::checkRange(int n) {
    const PRM_REC* record = m_parameters.Record(n);
    if (record == nullptr || m_parameters.Control(n) == nullptr)
        return;
    const float minimum = record->Range_Step[0];
    float maximum = record->Range_Step[1];
    // The range is converted for a kW project; with a maximum of 100 it becomes HpToKw(100), about
    // 74.6. The minimum is not converted.
    if (n == PrmMotorPower && m_analysis.Power_Kw_Selected())
        maximum = static_cast<float>(QlxUnitConversion::HpToKw(maximum));
    // Per unit of power the incentive is capped at 250, whatever the record allows.
    if (n == PrmMotorPowerRebate &&
        m_systemEditor.controls().motorPowerRebateUnit == RebatePerPowerUnit)
        maximum = kMaximumIncentivePerPowerUnit;
    float value = m_parameters.PrmControlSingle(n, 0);
    if (value > maximum || value < minimum) {
        // An out-of-range value goes to the nearer bound: with range 0 to 100, 120 becomes 100 and
        // -5 becomes 0.
        value = value > maximum ? maximum : minimum;
        m_messages.Beep();
    }
    // An in-range value is rewritten as well, so the edit always ends with the parameter's
    // formatted text.
    setFieldText(n, QString::fromStdString(m_parameters.PrmValueText(n, value)));
}

// Clamping comes first so the later comparisons see the value that will be kept. Motor power and
// the auto-search edits are handled separately, and the duty-cycle rows are re-checked.
void EditorModel::leaveField(int n) {
    checkRange(n);
    if (n == PrmMotorPower)
        motorPowerLeft();
    else if (std::find(std::begin(kAutoSearchEdits), std::end(kAutoSearchEdits), n) !=
             std::end(kAutoSearchEdits)) {
        if (m_parameters.PrmControlSingle(n, 0) != m_enteredValue)
            m_systemEditor.set(&SystemEditorModel::Controls::autoSearchChanged, true);
    } else if (IsDutyCycleParameter(n))
        m_dutyCycle.Check(false);
}

// Does nothing unless the power or the motor type differs from the remembered pair. Otherwise it
// clears the auto-search-changed flag and overwrites any typed efficiency with the default for
// that type and power.
void EditorModel::motorPowerLeft() {
    const float power = m_parameters.PrmControlSingle(PrmMotorPower, 0);
    const int motorType = m_systemEditor.controls().motorTypePosition;
    if (power == m_rememberedMotorPower && motorType == m_rememberedMotorType)
        return;
    m_rememberedMotorPower = power;
    m_rememberedMotorType = motorType;
    m_systemEditor.set(&SystemEditorModel::Controls::autoSearchChanged, false);
    // DefaultMotorEfficiency is given the power in hp, so a kW entry is converted first.
    const double powerHp =
        m_analysis.Power_Kw_Selected() ? QlxUnitConversion::KwToHp(power) : power;
    setFieldText(PrmMotorEfficiency,
                 QString::fromStdString(m_parameters.PrmValueText(
                     PrmMotorEfficiency, DefaultMotorEfficiency(motorType, powerHp))));
}

// Acts only when the project's unit really changed. The flag is updated even for an inactive
// document, so that change is never converted later.
void EditorModel::showMotorPowerInProjectUnit() {
    const bool kw = m_analysis.Power_Kw_Selected();
    if (kw == m_motorPowerInKw)
        return;
    m_motorPowerInKw = kw;
    if (!m_document.isActive())
        return;
    auto converted = [kw](double power) {
        return kw ? QlxUnitConversion::HpToKw(power) : QlxUnitConversion::KwToHp(power);
    };
    // An edit still showing the record's motor shows the record's own value in
    // the new unit, which updateSystemFromEditor then keeps: the shown text is
    // rounded, and converted back it could be a tenth off (2.2 hp shows as
    // 1.6 kW, which is 2.1 hp).
    const MotorPower& record = m_recordMotorPower;
    // The record's value is compared in the old unit: after a switch to kW the edit still shows
    // hp.
    const bool showsRecord =
        fieldText(PrmMotorPower) == QString::fromStdString(m_parameters.PrmValueText(
                                        PrmMotorPower, kw ? record.hp : record.kw));
    const double power = showsRecord ? (kw ? record.kw : record.hp)
                                     : converted(m_parameters.PrmControlSingle(PrmMotorPower, 0));
    // m_recordMotorPower was set by the last load or build; a value no longer matching it is
    // converted from the edit.
    m_parameters.PrmSetValue(PrmMotorPower, static_cast<float>(power), true);
    // The remembered power moves to the new unit too, so motorPowerLeft does not read the switch
    // as an edit and reset the efficiency.
    m_rememberedMotorPower = static_cast<float>(converted(m_rememberedMotorPower));
}

// Any edited duty-cycle rows are replaced by the defaults of the new type.
void EditorModel::chooseApplicationType(int applicationType) {
    m_systemEditor.Set_Application_Type(applicationType);
    m_dutyCycle.restoreDefaults(applicationType);
}

// The old position is remembered, so the type change makes motorPowerLeft reset the efficiency.
// Picking the same position with an unchanged power does nothing.
void EditorModel::chooseMotorType(int position) {
    // As entering the list remembers its position.
    m_rememberedMotorType = m_systemEditor.controls().motorTypePosition;
    m_systemEditor.set(&SystemEditorModel::Controls::motorTypePosition, position);
    // The power is clamped again first, so the default efficiency is looked up for a value in
    // range.
    checkRange(PrmMotorPower);
    motorPowerLeft();
}

// --- Parameters and edits -------------------------------------------------------------------

void EditorModel::transferField(int n, FieldTransfer mode) {
    // A parameter without an edit keeps its value in every mode.
    if (m_parameters.Control(n) == nullptr)
        return;
    switch (mode) {
    case FieldTransfer::DefaultToEdit:
        m_parameters.PrmShowDefault(n);
        break;
    case FieldTransfer::EditToParameter:
        // Text that does not convert reads as 0.
        m_parameters.PrmSetValue(n, m_parameters.PrmControlSingle(n, 0), false);
        break;
    case FieldTransfer::ParameterToEdit:
        m_parameters.PrmShowValue(n);
        break;
    }
}

// Only controls that are ParameterField objects, and that are the control registered under their
// own name, are transferred.
void EditorModel::transferFields(FieldTransfer mode) {
    for (int n = 1; n <= ProgramParameterCount; ++n) {
        const auto* control = dynamic_cast<const ParameterField*>(m_parameters.Control(n));
        if (control != nullptr && m_parameterFields.find(control->name()) == control)
            transferField(n, mode);
    }
}

// --- Between the window and the project -------------------------------------------------------

void EditorModel::showNewProjectDefaults(int applicationType) {
    // A negative applicationType keeps the type already chosen. Both flow-control lists get code
    // 0, and the duty cycle is restored for whichever type results.
    SystemEditorModel::Controls controls = m_systemEditor.controls();
    controls.autoSearch = false;
    controls.bypass = false;
    controls.motorPowerRebateOneTime = true;
    controls.motorPowerRebateUnit = RebatePerPowerUnit;
    controls.voltagePosition = 0;
    if (applicationType >= 0)
        controls.applicationType = SystemEditorModel::offeredApplicationType(applicationType);
    controls.flowControlCodes = {EditorCaptions::NewProjectFlowControlCode,
                                 EditorCaptions::NewProjectFlowControlCode};
    m_systemEditor.setControls(controls);
    // Keeps the shown utility name and kW/kVA basis.
    m_utilityInformation.show(m_utilityInformation.utilityName(),
                              m_utilityInformation.kvaKwPosition(), true);
    m_dutyCycle.restoreDefaults(controls.applicationType);
}

// A nonzero Kw_Kva selects position 1, kVA in DemandBases. The project incentive is one-time
// unless its interval is yearly.
void EditorModel::showLoadedUtilityValues(const CustomerInfo& info) {
    m_utilityInformation.show(info.Utility_Name, info.Kw_Kva != 0 ? 1 : 0,
                              info.Utility_IncentiveRebateInterval != RebateIntervalYearly);
    SystemEditorModel::Controls controls = m_systemEditor.controls();
    controls.motorPowerRebateOneTime = info.Utility_MotorPowerRebateInterval != 0;
    controls.motorPowerRebateUnit = info.Utility_MotorPowerRebatePer;
    m_systemEditor.setControls(controls);
    const std::pair<int, float> values[] = {
        {PrmAlternateRate, info.Alternate_Rate},
        {PrmDemandCharge, info.Demand_Charge},
        {PrmDemandRebate, info.Demand_Rebate},
        {PrmUtilityRebate, info.Utility_Rebate},
        {PrmMotorPowerRebate, info.Utility_MotorPowerRebate},
        {PrmUtilityRate, info.Utility_Rate},
    };
    // These six values come from the project, not from a system record, and replace whatever Step
    // 2 showed.
    for (const auto& [parameter, value] : values)
        m_parameters.PrmSetValue(parameter, value, true);
    // The project analysis holds the project's incentive too: a system loaded
    // into the window before the first calculation would otherwise take the
    // previous project's incentive back into Step 2.
    takeProjectIncentive();
}

// An invalid index or a missing record leaves the window unchanged.
void EditorModel::loadSystemIntoEditor(int n) {
    const TQlxEnergySystem* system =
        m_analysis.IsValidSystemIndex(n) ? m_document.system(n) : nullptr;
    if (system == nullptr)
        return;
    transferFields(FieldTransfer::EditToParameter); // nothing typed is lost
    const int type = system->Application_Type();
    SystemEditorModel::Controls controls = m_systemEditor.controls();
    controls.applicationType = SystemEditorModel::offeredApplicationType(type);
    controls.autoSearch = system->AutoSearchDrive();
    controls.motorTypePosition = system->Motor_Type();
    controls.catalogNumber = QString::fromStdString(system->Catalog_Number());
    // A cooling tower has no list: it is stored across the line.
    if (type == ApplicationTypeFan || type == ApplicationTypePump)
        controls.flowControlCodes[static_cast<std::size_t>(type)] =
            m_systemEditor.hasFlowControlItem(type, system->Flow_Control()) ? system->Flow_Control()
                                                                            : -1;
    DutyCycleModel::Rows rows = m_dutyCycle.rows();
    for (int row = 1; row <= FlowPercentCount; ++row) {
        rows.flowPercentLabel[static_cast<std::size_t>(row - 1)] =
            QString::fromStdString(system->Flow_PercentLabel(row));
        rows.peak[static_cast<std::size_t>(row - 1)] = system->Peak_Select(row);
    }
    m_dutyCycle.setRows(rows);
    controls.motorPowerRebateOneTime =
        system->Utility_MotorPowerRebateInterval() != RebateIntervalYearly;
    const int rebateUnit = system->Utility_MotorPowerRebatePer();
    // A unit other than per power or per system becomes -1; buildRecord then stores 0.
    controls.motorPowerRebateUnit =
        rebateUnit == RebatePerPowerUnit || rebateUnit == RebatePerSystem ? rebateUnit : -1;
    controls.systemIdentification = QString::fromStdString(system->Application_Description());
    controls.voltagePosition = system->Voltage();
    controls.autoSearchChanged = system->AutoSearchChanged();
    m_systemEditor.setControls(controls);
    m_schedule.setHoursSelection(system->HoursSelect());

    // Rows are numbered from 1, and parameter numbers from the first flow percent or first flow
    // time.
    for (int row = 1; row <= FlowPercentCount; ++row) {
        m_parameters.PrmSetValue(PrmFirstFlowPercent + row - 1, system->Flow_Percent(row), false);
        m_parameters.PrmSetValue(PrmFirstFlowTime + row - 1, system->Flow_Time(row), false);
    }
    for (const RecordValue& value : kRecordValues)
        m_parameters.PrmSetValue(value.parameter, static_cast<float>(value.get(*system)), false);
    // The remembered pair is set last, so leaving the power edit unchanged keeps the loaded
    // efficiency.
    m_rememberedMotorPower = system->Motor_Power();
    m_rememberedMotorType = system->Motor_Type();
    // showMotorPowerInProjectUnit uses both units to recognise an edit still showing this record.
    m_recordMotorPower = {system->Mtr_Hp(), system->Mtr_Kw()};
}

void EditorModel::buildRecord(TQlxEnergySystem& record) {
    // A value whose edit still shows the record's value keeps it: the edit
    // shows fewer decimals than the record holds (a power of 40 hp is 29.8 kW
    // in the edit of a kW project, which would come back as 39.96 hp).
    auto edited = [this](int n, double stored) {
        return fieldText(n) != QString::fromStdString(m_parameters.PrmValueText(n, stored));
    };
    const SystemEditorModel::Controls& controls = m_systemEditor.controls();
    // Without a chosen application type the record's own type is kept.
    const int type =
        controls.applicationType >= 0 ? controls.applicationType : record.Application_Type();
    record.SetApplication_Description(controls.systemIdentification.toStdString());
    record.SetApplication_Type(type);
    record.SetAutoSearchChanged(controls.autoSearchChanged);
    record.SetAutoSearchDrive(controls.autoSearch);
    record.SetBypass_Required(controls.bypass ? 1 : 0);
    record.SetMotor_Type(static_cast<std::uint16_t>(controls.motorTypePosition));
    record.SetCatalog_Number(controls.catalogNumber.toStdString());
    int flowControl = FlowControlNone;
    // Other types, such as a cooling tower, are stored across the line.
    if (type == ApplicationTypeFan || type == ApplicationTypePump) {
        const int selected = controls.flowControlCodes[static_cast<std::size_t>(type)];
        // A list without a selection, -1, stores code 3.
        flowControl = selected >= 0 ? selected : kFlowControlWithoutSelection;
    }
    record.SetFlow_Control(flowControl);
    record.SetFlow_IsAcrossTheLine(flowControl == FlowControlNone);
    // Flow percent and time are written only when their edit text changed; labels and peak choices
    // are always written.
    for (int row = 1; row <= FlowPercentCount; ++row) {
        const int flow = PrmFirstFlowPercent + row - 1;
        const int time = PrmFirstFlowTime + row - 1;
        if (edited(flow, record.Flow_Percent(row)))
            record.SetFlow_Percent(row, Rounded<std::uint16_t>(m_parameters.PrmValue(flow)));
        if (edited(time, record.Flow_Time(row)))
            record.SetFlow_Time(row, Rounded<std::uint16_t>(m_parameters.PrmValue(time)));
        record.SetFlow_PercentLabel(row, m_dutyCycle.flowPercentLabel(row).toStdString());
        record.SetPeak_Select(row, m_dutyCycle.peak(row));
    }
    // Entries without a setter, the FLA, are skipped; any other value is written only when its
    // edit no longer shows the stored value.
    auto take = [&](std::span<const RecordValue> values) {
        for (const RecordValue& value : values)
            if (value.set != nullptr && edited(value.parameter, value.get(record)))
                value.set(record, m_parameters.PrmValue(value.parameter));
    };
    take(kRecordValues);
    take(kUtilityRecordValues);
    record.SetHoursSelect(static_cast<std::uint16_t>(m_schedule.hoursSelection()));
    record.SetKw_Kva(m_utilityInformation.kvaKwPosition());
    record.SetUtility_MotorPowerRebateInterval(
        controls.motorPowerRebateOneTime ? RebateIntervalOneTime : RebateIntervalYearly);
    // An unknown unit, -1, is stored as 0.
    record.SetUtility_MotorPowerRebatePer(std::max(controls.motorPowerRebateUnit, 0));
    record.SetUtility_Name(m_utilityInformation.utilityName().toStdString());
    // Taken from the built record, so a later unit switch recognises these values as the record's
    // own.
    m_recordMotorPower = {record.Mtr_Hp(), record.Mtr_Kw()};
}

// Returns false for an invalid index, otherwise whatever storeSystem returns.
bool EditorModel::updateSystemFromEditor(int n) {
    const TQlxEnergySystem* stored =
        m_analysis.IsValidSystemIndex(n) ? m_document.system(n) : nullptr;
    if (stored == nullptr)
        return false;
    transferFields(FieldTransfer::EditToParameter);
    takeProjectIncentive();
    // Cloning the stored system keeps every field the window does not show. The power unit source
    // is set before the clone and the build.
    TQlxEnergySystem record;
    record.SetPowerUnitSource(&m_analysis);
    record.Clone(stored);
    buildRecord(record);
    return m_document.storeSystem(n, record);
}

// Starts from defaults rather than a clone. Index 0 means the document took no more systems; the
// user is told and 0 is returned.
int EditorModel::addSystem() {
    transferFields(FieldTransfer::EditToParameter);
    takeProjectIncentive();
    TQlxEnergySystem record;
    record.SetPowerUnitSource(&m_analysis);
    ResetSystemToDefaults(record);
    buildRecord(record);
    const int index = m_document.addSystem(record);
    if (index == 0)
        m_messages.Show(TQlxMessageKind::Information, "Maximum number of systems reached.");
    return index;
}

// A single-system project always edits system 1, creating it first when there is none.
void EditorModel::storeSingleSystem() {
    if (m_document.SystemCount() == 0)
        addSystem();
    else
        updateSystemFromEditor(1);
}

// --- Calculation ------------------------------------------------------------------------------

void EditorModel::takeProjectIncentive() {
    // The incentive edit is committed first, so PrmValue reads what the window shows.
    transferField(PrmUtilityRebate, FieldTransfer::EditToParameter);
    m_analysis.SetUtility_IncentiveRebateInterval(
        m_utilityInformation.incentiveOneTime() ? RebateIntervalOneTime : RebateIntervalYearly);
    m_analysis.SetUtility_Rebate(m_parameters.PrmValue(PrmUtilityRebate));
}

// For a multi-system project, Step 2's current values are passed as the project's utility values.
// Otherwise an empty value replaces any set earlier.
bool EditorModel::calculateSystem(int n, int mode) {
    std::optional<TQlxProjectUtilityValues> projectValues;
    if (m_document.isMultiSystem()) {
        for (int parameter : UtilityParameters)
            transferField(parameter, FieldTransfer::EditToParameter);
        takeProjectIncentive();
        projectValues =
            TQlxProjectUtilityValues{.Alternate_Rate = m_parameters.PrmValue(PrmAlternateRate),
                                     .Demand_Charge = m_parameters.PrmValue(PrmDemandCharge),
                                     .Demand_Rebate = m_parameters.PrmValue(PrmDemandRebate),
                                     .Kw_Kva = m_utilityInformation.kvaKwPosition(),
                                     .Utility_Rate = m_parameters.PrmValue(PrmUtilityRate)};
    }
    m_analysis.SetProjectUtilityValues(projectValues);
    return m_analysis.Initialize({mode, n});
}

// A single-system project calculates system 1. A multi-system project stops at the first failure,
// leaving later systems uncalculated; with no systems it returns true.
bool EditorModel::recalculateAllSystems() {
    if (!m_document.isMultiSystem()) {
        takeProjectIncentive();
        // A project that has no system yet has nothing to calculate.
        return m_document.SystemCount() == 0 || calculateSystem(1, 0);
    }
    for (int index = 1; index <= m_document.SystemCount(); ++index)
        if (!calculateSystem(index, 0))
            return false;
    return true;
}
