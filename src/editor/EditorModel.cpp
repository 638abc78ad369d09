/*
 * Holds the estimation window's state apart from any widget. It moves values between the bound
 * program parameters, the Step 2 utility inputs and the project document's systems, and keeps the
 * labels that Program Setup pushes in. Values travel from a stored system into the parameters
 * through Transfer_Record_To_System, and from there to the edits through Set_Fields. They travel
 * back from the edits to the parameters and systems through Set_Fields(iemEditToPrm) and
 * Calculate_Single_System. The project incentive lives in the project analysis rather than in a
 * system, and takeProjectIncentive copies it there on each recalculation path.
 */
#include "EditorModel.h"

#include "EditorCaptions.h"
#include "ProjectDocument.h"
#include "QlxEnergyProjectAnalysis.h"
#include "QlxProgramParameters.h"

#include <cstdio>
#include <utility>

namespace {

// The parameters whose edits lie on the estimation window.
constexpr std::pair<int, int> kEditorParameterRanges[] = {
    {PrmHoursPerDay, PrmMotorEfficiency},
    {PrmDrivePrice, PrmHoursPerYear},
    {PrmMotorPowerRebate, PrmEfficiencyLostPerRewind}};

// The Step 2 parameters: alternate rate, demand charge, demand rebate, utility rebate, rate.
constexpr int kStep2Parameters[] = {PrmAlternateRate, PrmDemandCharge, PrmDemandRebate,
                                    PrmUtilityRebate, PrmUtilityRate};

// Rows count from 1, matching flow-percent indices; callers subtract 1 to index the ten-element
// arrays.
bool IsRow(int row) {
    return IsValidFlowPercentIndex(row);
}

// A position outside the table, such as -1 for no selection, gives an empty string instead of
// reading past the array.
template <std::size_t N> QString PositionText(const char* const (&texts)[N], int position) {
    return position >= 0 && position < static_cast<int>(N) ? QString::fromLatin1(texts[position])
                                                           : QString();
}

} // namespace

EditorModel::EditorModel(QlxProgramParameters& parameters, TQlxEnergyProjectAnalysis& analysis,
                         ProjectDocument& document)
    : m_parameters(parameters), m_analysis(analysis), m_document(document) {
    // Each inclusive range is registered by control name. Set_Fields later handles only parameters
    // found in this set.
    for (const auto& [first, last] : kEditorParameterRanges)
        for (int n = first; n <= last; ++n) {
            m_parameterFields.add(EditorControlName(n));
        }
}

QString EditorModel::fieldText(int n) const {
    return QString::fromStdString(m_parameters.PrmControlText(n, {}));
}

void EditorModel::setUtilityName(const QString& name) {
    m_utilityName = name;
    // Changing the utility name by itself is enough to mark the project modified.
    m_document.markProjectModified();
}

QString EditorModel::parameterCaption(int n) const {
    const PRM_REC* record = m_parameters.Record(n);
    // An unknown parameter number gives an empty caption rather than a lone colon.
    return record != nullptr ? QString::fromStdString(record->Title) + u':' : QString();
}

QString EditorModel::GetPowerUnits() const {
    // The power unit follows the analysis's kW selection, independent of m_metricUnits.
    return m_analysis.Power_Kw_Selected() ? QStringLiteral("kW") : QStringLiteral("HP");
}

QString EditorModel::GetPressureUnits() const {
    return m_metricUnits ? QStringLiteral("kPa") : QStringLiteral("ft wg");
}

void EditorModel::Initialize_Edit_ByIndex(int n, TInitializeEditMode mode) {
    QlxParameterControl* control = m_parameters.Control(n);
    // A parameter without a control is left untouched in every mode.
    if (control == nullptr)
        return;
    switch (mode) {
    case TInitializeEditMode::iemDefaultToEdit:
        m_parameters.PrmShowDefault(n);
        break;
    case TInitializeEditMode::iemEditToPrm:
        // Text that does not convert reads as 0.
        m_parameters.PrmSetValue(n, m_parameters.PrmControlSingle(n, 0), false);
        break;
    case TInitializeEditMode::iemPrmToEdit:
        m_parameters.PrmShowValue(n);
        break;
    }
}

void EditorModel::Set_Fields(TInitializeEditMode mode) {
    for (int n = 1; n <= ProgramParameterCount; ++n) {
        // A parameter belongs to this window only if its control is a ParameterField and the field
        // registered under that name is the very same object. A same-named field of another window
        // is therefore skipped.
        const auto* control = dynamic_cast<const ParameterField*>(m_parameters.Control(n));
        if (control != nullptr && m_parameterFields.find(control->name()) == control)
            Initialize_Edit_ByIndex(n, mode);
    }
    // Only the edit-to-parameter direction writes back to the document, giving every system from 1
    // to SystemCount the current utility name.
    if (mode == TInitializeEditMode::iemEditToPrm)
        for (int index = 1; index <= m_document.SystemCount(); ++index)
            m_document.system(index)->SetUtility_Name(m_utilityName.toStdString());
}

void EditorModel::showLoadedUtilityValues(const CustomerInfo_Rec& info) {
    m_utilityName = info.Utility_Name;
    // Any nonzero Kw_Kva selects kVA (position 1); for example, 2 still gives position 1.
    m_kvaKwPosition = info.Kw_Kva != 0 ? 1 : 0;
    // A nonzero interval means one-time, zero means yearly.
    m_incentiveOneTime = info.Utility_IncentiveRebateInterval != 0;
    m_motorPowerRebateOneTime = info.Utility_MotorPowerRebateInterval != 0;
    m_motorPowerRebateUnit = info.Utility_MotorPowerRebatePer;
    m_parameters.PrmSetValue(PrmAlternateRate, info.Alternate_Rate, true);
    m_parameters.PrmSetValue(PrmDemandCharge, info.Demand_Charge, true);
    m_parameters.PrmSetValue(PrmDemandRebate, info.Demand_Rebate, true);
    m_parameters.PrmSetValue(PrmUtilityRebate, info.Utility_Rebate, true);
    m_parameters.PrmSetValue(PrmMotorPowerRebate, info.Utility_MotorPowerRebate, true);
    m_parameters.PrmSetValue(PrmUtilityRate, info.Utility_Rate, true);
    // The project analysis holds the project's incentive too: a system loaded
    // into the window before the first calculation would otherwise take the
    // previous project's incentive back into Step 2.
    takeProjectIncentive();
    // Cleared only after every value above is set, so a freshly opened project starts out
    // unmodified.
    m_document.setModified(false);
    m_document.setProjectType(info.Project_Type);
}

EditorUtilityValues EditorModel::utilityValues() const {
    EditorUtilityValues values;
    values.alternateRateText = fieldText(PrmAlternateRate);
    values.demandChargeText = fieldText(PrmDemandCharge);
    values.incentiveRebateText = fieldText(PrmUtilityRebate);
    values.utilityRateText = fieldText(PrmUtilityRate);
    values.kwKvaPosition = m_kvaKwPosition;
    // Yearly is stored only as the inverse of the one-time flag.
    values.incentiveYearly = !m_incentiveOneTime;
    values.utilityName = m_utilityName;
    return values;
}

void EditorModel::takeProjectIncentive() {
    // The rebate edit is read into its parameter first, so the analysis takes what is typed now.
    // The one-time choice becomes interval 1, and yearly becomes 0.
    Initialize_Edit_ByIndex(PrmUtilityRebate, TInitializeEditMode::iemEditToPrm);
    m_analysis.SetUtility_IncentiveRebateInterval(m_incentiveOneTime ? 1 : 0);
    m_analysis.SetUtility_Rebate(m_parameters.PrmValue(PrmUtilityRebate));
}

bool EditorModel::Calculate_Single_System(int n, int mode) {
    // Only a multi-system project copies the Step 2 values into system n; a single-system project
    // goes straight to initialisation.
    if (m_document.isMultiSystem()) {
        TQlxEnergySystem* system = m_document.system(n);
        // A missing system n fails without initialising anything.
        if (system == nullptr)
            return false;
        // Each Step 2 edit is read into its parameter before the values are copied into the
        // system.
        for (int parameter : kStep2Parameters)
            Initialize_Edit_ByIndex(parameter, TInitializeEditMode::iemEditToPrm);
        takeProjectIncentive();
        system->SetAlternate_Rate(m_parameters.PrmValue(PrmAlternateRate));
        system->SetDemand_Charge(m_parameters.PrmValue(PrmDemandCharge));
        system->SetDemand_Rebate(m_parameters.PrmValue(PrmDemandRebate));
        // The kW/kVA choice is stored as its list position: 0 for kW, 1 for kVA.
        system->SetKw_Kva(m_kvaKwPosition);
        system->SetUtility_Rate(m_parameters.PrmValue(PrmUtilityRate));
    }
    // The project analysis receives the mode and the system number together, and its answer is the
    // result.
    return m_analysis.Initialize({mode, n});
}

bool EditorModel::recalculateAllSystems() {
    if (!m_document.isMultiSystem()) {
        takeProjectIncentive();
        // A project that has no system yet has nothing to calculate.
        return m_document.SystemCount() == 0 || Calculate_Single_System(1, 0);
    }
    // Calculation stops at the first system that fails, and later systems are left uncalculated.
    for (int index = 1; index <= m_document.SystemCount(); ++index)
        if (!Calculate_Single_System(index, 0))
            return false;
    return true;
}

void EditorModel::currencyUpdate(const QString& currencySymbol) {
    m_currencySymbol = currencySymbol;
}

void EditorModel::powerUpdate(const QString& currencySymbol) {
    // Both texts are rebuilt from the given symbol and the power unit in effect right now; for
    // example, "$" with kW selected gives "$/kW" and "$/system". currencyUpdate alone does not
    // touch these texts.
    m_rebateUnitTexts = {currencySymbol + u'/' + GetPowerUnits(),
                         currencySymbol + QStringLiteral("/system")};
    m_powerUnitLabel = GetPowerUnits();
}

void EditorModel::unitsUpdate(bool metricUnits) {
    m_metricUnits = metricUnits;
    // The head label is refreshed here because GetPressureUnits reads the flag just set.
    m_minimumHeadUnitLabel = GetPressureUnits();
}

void EditorModel::customCurveNamesUpdate(const QString& custom1Name, const QString& custom2Name) {
    m_customCurveNames = {custom1Name, custom2Name};
}

// --- Step 3 control state ---------------------------------------------------------------

std::vector<std::pair<int, QString>> EditorModel::flowControlItems(int applicationType) const {
    std::vector<std::pair<int, QString>> items;
    // An item without fixed text is a custom curve. Its code's offset from CustomCurve1Code
    // indexes m_customCurveNames, so CustomCurve1Code itself gives index 0.
    auto add = [&](const auto& list) {
        for (const EditorCaptions::ListItem& item : list)
            items.emplace_back(item.code, item.text != nullptr
                                              ? QString::fromLatin1(item.text)
                                              : m_customCurveNames[static_cast<std::size_t>(
                                                    item.code - EditorCaptions::CustomCurve1Code)]);
    };
    // Any other type, such as a cooling tower, gets an empty list.
    if (applicationType == ApplicationTypeFan)
        add(EditorCaptions::FanFlowControls);
    else if (applicationType == ApplicationTypePump)
        add(EditorCaptions::PumpFlowControls);
    return items;
}

std::optional<QString> EditorModel::flowControlItemText(int applicationType, int code) const {
    // The search runs in list order, and the first item carrying the code wins.
    for (const auto& [itemCode, text] : flowControlItems(applicationType))
        if (itemCode == code)
            return text;
    return std::nullopt;
}

void EditorModel::Set_Application_Type(int applicationType) {
    // Only a code present in ApplicationTypes is kept as the selection.
    for (const EditorCaptions::ListItem& item : EditorCaptions::ApplicationTypes)
        if (item.code == applicationType) {
            m_applicationType = applicationType;
            return;
        }
    // A type the list does not offer (the cooling tower) leaves no item selected.
    m_applicationType = -1;
}

QString EditorModel::flowControlText() const {
    // Empty when the type has no list or the code, including -1, is not in it.
    return flowControlItemText(m_applicationType, m_flowControlCode).value_or(QString());
}

QString EditorModel::motorPowerRebateUnitText() const {
    // Only codes 0 and 1 index the two unit texts; -1 or any other code gives an empty string.
    return m_motorPowerRebateUnit == 0 || m_motorPowerRebateUnit == 1
               ? m_rebateUnitTexts[static_cast<std::size_t>(m_motorPowerRebateUnit)]
               : QString();
}

QString EditorModel::motorTypeText() const {
    return PositionText(EditorCaptions::MotorTypes, m_motorTypePosition);
}

QString EditorModel::voltageText() const {
    return PositionText(EditorCaptions::Voltages, m_voltagePosition);
}

bool EditorModel::peak(int row) const {
    // A row out of range reads as not peak instead of indexing outside m_peak.
    return IsRow(row) && m_peak[static_cast<std::size_t>(row - 1)];
}

QString EditorModel::flowPercentLabel(int row) const {
    return IsRow(row) ? m_flowPercentLabels[static_cast<std::size_t>(row - 1)] : QString();
}

void EditorModel::Transfer_Record_To_System(int n) {
    TQlxEnergySystem* system = storedSystem(n);
    if (system == nullptr)
        return;
    // Pending edits are read into the parameters, and the utility name is pushed to every system,
    // before the stored system overwrites the parameters below.
    Set_Fields(TInitializeEditMode::iemEditToPrm); // nothing typed is lost
    const int type = system->Application_Type();
    Set_Application_Type(type);
    m_autoSearch = system->AutoSearchDrive();
    m_motorTypePosition = system->Motor_Type();
    m_catalogNumber = QString::fromStdString(system->Catalog_Number());
    // For a fan or pump, a stored flow control missing from the type's list shows as no selection
    // (-1) while the system keeps its value. Any other type has the system's own flow control
    // reset to FlowControlNone.
    if (type == ApplicationTypeFan || type == ApplicationTypePump)
        m_flowControlCode =
            flowControlItemText(type, system->Flow_Control()) ? system->Flow_Control() : -1;
    else
        system->SetFlow_Control(FlowControlNone); // a cooling tower runs across the line
    for (int row = 1; row <= FlowPercentCount; ++row) {
        m_flowPercentLabels[static_cast<std::size_t>(row - 1)] =
            QString::fromStdString(system->Flow_PercentLabel(row));
        m_peak[static_cast<std::size_t>(row - 1)] = system->Peak_Select(row);
    }
    // The incentive interval comes from the project analysis, while the motor-power rebate
    // interval comes from the system.
    m_incentiveOneTime = m_analysis.Utility_IncentiveRebateInterval() != 0;
    m_motorPowerRebateOneTime = system->Utility_MotorPowerRebateInterval() != 0;
    const int rebateUnit = system->Utility_MotorPowerRebatePer();
    // A stored unit other than 0 or 1 becomes -1, meaning no selection.
    m_motorPowerRebateUnit = rebateUnit == 0 || rebateUnit == 1 ? rebateUnit : -1;
    m_kvaKwPosition = system->Kw_Kva();
    m_systemIdentification = QString::fromStdString(system->Application_Description());
    m_utilityName = QString::fromStdString(system->Utility_Name());
    m_voltagePosition = system->Voltage();
    m_hoursSelection = system->HoursSelect();

    // Every entry takes the system's value except the utility rebate, which is the project's and
    // comes from the analysis. Motor_Rpm is converted so the table holds floats only.
    const std::pair<int, float> values[] = {
        {PrmInstallationCost, system->Installation_Cost()},
        {PrmDrivePrice, system->Drive_Sell_Price()},
        {PrmMinimumHead, system->Head()},
        {PrmDriveMotorEfficiency, system->Drive_MotorEfficiency()},
        {PrmMotorEfficiency, system->Mtr_Eff()},
        {PrmEfficiencyLostPerRewind, system->Motor_EfficiencyLostPerRewind()},
        {PrmMotorFla, system->Fla()},
        {PrmTimesRewound, system->Motor_NumberOfTimesRewound()},
        {PrmMotorPower, system->Motor_Power()},
        {PrmRewindCost, system->Motor_Price()},
        {PrmMotorRpm, static_cast<float>(system->Motor_Rpm())},
        {PrmSystems, system->Systems()},
        {PrmDaysPerWeek, system->Days_PerWeek()},
        {PrmHoursPerDay, system->Hours_PerDay()},
        {PrmHoursPerYear, system->Hours_PerYear()},
        {PrmWeeksPerYear, system->Weeks_PerYear()},
        {PrmAlternateRate, system->Alternate_Rate()},
        {PrmDemandCharge, system->Demand_Charge()},
        {PrmDemandRebate, system->Demand_Rebate()},
        {PrmUtilityRebate, m_analysis.Utility_Rebate()},
        {PrmMotorPowerRebate, system->Utility_MotorPowerRebate()},
        {PrmUtilityRate, system->Utility_Rate()},
    };
    // Flow rows map to consecutive parameter numbers; for example, row 3 sets PrmFirstFlowPercent
    // + 2 and PrmFirstFlowTime + 2.
    for (int row = 1; row <= FlowPercentCount; ++row) {
        m_parameters.PrmSetValue(PrmFirstFlowPercent + row - 1, system->Flow_Percent(row), false);
        m_parameters.PrmSetValue(PrmFirstFlowTime + row - 1, system->Flow_Time(row), false);
    }
    for (const auto& [parameter, value] : values)
        m_parameters.PrmSetValue(parameter, value, false);
    m_autoSearchChanged = system->AutoSearchChanged();
}

// --- Texts of a stored system -------------------------------------------------------------

TQlxEnergySystemAnalysis* EditorModel::storedSystem(int n) const {
    // The index is checked against the analysis before the document is asked for the system, so an
    // invalid n gives null.
    return m_analysis.IsValidSystemIndex(n) ? m_document.system(n) : nullptr;
}

QString EditorModel::GetSystemType(int n) const {
    const TQlxEnergySystem* system = storedSystem(n);
    // The application type code serves directly as the position in SystemTypes. A code outside the
    // table gives an empty text, while a missing system gives "N/A".
    return system != nullptr ? PositionText(EditorCaptions::SystemTypes, system->Application_Type())
                             : QStringLiteral("N/A");
}

QString EditorModel::GetSystemFlowControl(int n) const {
    const TQlxEnergySystem* system = storedSystem(n);
    if (system == nullptr)
        return QString::fromLatin1(EditorCaptions::UnknownFlowControl);
    // The unknown caption also appears when the stored code is not in the type's flow-control
    // list.
    return flowControlItemText(system->Application_Type(), system->Flow_Control())
        .value_or(QString::fromLatin1(EditorCaptions::UnknownFlowControl));
}

QString EditorModel::GetSystemCatalogNumber(int n) const {
    const TQlxEnergySystem* system = storedSystem(n);
    // An empty catalog number shows as "N/A", the same as an invalid system.
    return system != nullptr && !system->Catalog_Number().empty()
               ? QString::fromStdString(system->Catalog_Number())
               : QStringLiteral("N/A");
}

QString EditorModel::GetSystemMotorPowerRebatePer(int n) const {
    const TQlxEnergySystem* system = storedSystem(n);
    const int code = system != nullptr ? system->Utility_MotorPowerRebatePer() : -1;
    // The text comes from the current rebate unit texts, so it follows the latest powerUpdate.
    return code == 0 || code == 1 ? m_rebateUnitTexts[static_cast<std::size_t>(code)] : QString();
}

QString EditorModel::GetSystemVoltage(int n) const {
    const TQlxEnergySystem* system = storedSystem(n);
    return system != nullptr ? PositionText(EditorCaptions::Voltages, system->Voltage())
                             : QString();
}

double EditorModel::GetSystemVoltageValue(int n) const {
    return GetSystemVoltage(n).toDouble();
}
