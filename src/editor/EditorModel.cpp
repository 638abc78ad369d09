#include "EditorModel.h"

#include "ProjectDocument.h"
#include "QlxEnergyProjectAnalysis.h"
#include "QlxProgramParameters.h"

#include <cstdio>
#include <utility>

namespace {

// The parameters whose edits lie on the estimation window.
constexpr std::pair<int, int> kEditorParameterRanges[] = {{1, 10}, {12, 37}, {92, 97}};

// The Step 2 parameters: alternate rate, demand charge, demand rebate, utility rebate, rate.
constexpr int kStep2Parameters[] = {5, 6, 13, 7, 4};
constexpr int kUtilityRate = 4;
constexpr int kAlternateRate = 5;
constexpr int kDemandCharge = 6;
constexpr int kUtilityRebate = 7;
constexpr int kDemandRebate = 13;
constexpr int kMotorPowerRebate = 92;

} // namespace

EditorModel::EditorModel(QlxProgramParameters& parameters, TQlxEnergyProjectAnalysis& analysis,
                         ProjectDocument& document)
    : m_parameters(parameters), m_analysis(analysis), m_document(document) {
    for (const auto& [first, last] : kEditorParameterRanges)
        for (int n = first; n <= last; ++n) {
            char name[8];
            std::snprintf(name, sizeof name, "A1%02d", n);
            m_parameterFields.add(name);
        }
}

QString EditorModel::fieldText(int n) const {
    return QString::fromStdString(m_parameters.PrmControlText(n, {}));
}

void EditorModel::setUtilityName(const QString& name) {
    m_utilityName = name;
    m_document.markProjectModified();
}

QString EditorModel::GetPowerUnits() const {
    return m_analysis.Power_Kw_Selected() ? QStringLiteral("kW") : QStringLiteral("HP");
}

QString EditorModel::GetPressureUnits() const {
    return m_metricUnits ? QStringLiteral("kPa") : QStringLiteral("ft wg");
}

void EditorModel::Initialize_Edit_ByIndex(int n, TInitializeEditMode mode) {
    QlxParameterControl* control = m_parameters.Control(n);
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
        const auto* control = dynamic_cast<const ParameterField*>(m_parameters.Control(n));
        if (control != nullptr && m_parameterFields.find(control->name()) == control)
            Initialize_Edit_ByIndex(n, mode);
    }
    if (mode == TInitializeEditMode::iemEditToPrm)
        for (int index = 1; index <= m_document.SystemCount(); ++index)
            m_document.system(index)->SetUtility_Name(m_utilityName.toStdString());
}

void EditorModel::showLoadedUtilityValues(const CustomerInfo_Rec& info) {
    m_utilityName = info.Utility_Name;
    m_kvaKwPosition = info.Kw_Kva != 0 ? 1 : 0;
    m_incentiveOneTime = info.Utility_IncentiveRebateInterval != 0;
    m_motorPowerRebateOneTime = info.Utility_MotorPowerRebateInterval != 0;
    m_motorPowerRebateUnit = info.Utility_MotorPowerRebatePer;
    m_parameters.PrmSetValue(kAlternateRate, info.Alternate_Rate, true);
    m_parameters.PrmSetValue(kDemandCharge, info.Demand_Charge, true);
    m_parameters.PrmSetValue(kDemandRebate, info.Demand_Rebate, true);
    m_parameters.PrmSetValue(kUtilityRebate, info.Utility_Rebate, true);
    m_parameters.PrmSetValue(kMotorPowerRebate, info.Utility_MotorPowerRebate, true);
    m_parameters.PrmSetValue(kUtilityRate, info.Utility_Rate, true);
    m_document.setModified(false);
    m_document.setProjectType(info.Project_Type);
}

EditorUtilityValues EditorModel::utilityValues() const {
    EditorUtilityValues values;
    values.alternateRateText = fieldText(kAlternateRate);
    values.demandChargeText = fieldText(kDemandCharge);
    values.incentiveRebateText = fieldText(kUtilityRebate);
    values.utilityRateText = fieldText(kUtilityRate);
    values.kwKvaPosition = m_kvaKwPosition;
    values.incentiveYearly = !m_incentiveOneTime;
    values.utilityName = m_utilityName;
    return values;
}

void EditorModel::takeProjectIncentive() {
    Initialize_Edit_ByIndex(kUtilityRebate, TInitializeEditMode::iemEditToPrm);
    m_analysis.SetUtility_IncentiveRebateInterval(m_incentiveOneTime ? 1 : 0);
    m_analysis.SetUtility_Rebate(m_parameters.PrmValue(kUtilityRebate));
}

bool EditorModel::Calculate_Single_System(int n, int mode) {
    if (m_document.isMultiSystem()) {
        TQlxEnergySystem* system = m_document.system(n);
        if (system == nullptr)
            return false;
        for (int parameter : kStep2Parameters)
            Initialize_Edit_ByIndex(parameter, TInitializeEditMode::iemEditToPrm);
        takeProjectIncentive();
        system->SetAlternate_Rate(m_parameters.PrmValue(kAlternateRate));
        system->SetDemand_Charge(m_parameters.PrmValue(kDemandCharge));
        system->SetDemand_Rebate(m_parameters.PrmValue(kDemandRebate));
        system->SetKw_Kva(m_kvaKwPosition);
        system->SetUtility_Rate(m_parameters.PrmValue(kUtilityRate));
    }
    return m_analysis.Initialize({mode, n});
}

bool EditorModel::recalculateAllSystems() {
    if (!m_document.isMultiSystem()) {
        takeProjectIncentive();
        // A project that has no system yet has nothing to calculate.
        return m_document.SystemCount() == 0 || Calculate_Single_System(1, 0);
    }
    for (int index = 1; index <= m_document.SystemCount(); ++index)
        if (!Calculate_Single_System(index, 0))
            return false;
    return true;
}

void EditorModel::currencyUpdate(const QString& currencySymbol) {
    m_currencySymbol = currencySymbol;
}

void EditorModel::powerUpdate(const QString& currencySymbol) {
    m_rebateUnitTexts = {currencySymbol + u'/' + GetPowerUnits(),
                         currencySymbol + QStringLiteral("/system")};
    m_powerUnitLabel = GetPowerUnits();
}

void EditorModel::unitsUpdate(bool metricUnits) {
    m_metricUnits = metricUnits;
    m_minimumHeadUnitLabel = GetPressureUnits();
}

void EditorModel::customCurveNamesUpdate(const QString& custom1Name, const QString& custom2Name) {
    m_customCurveNames = {custom1Name, custom2Name};
}
