#include "settings/ProgramSetupModel.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxMessages.h"
#include "engine/QlxProgramParameters.h"
#include "settings/SettingsStore.h"
#include "settings/UpdateCheckOptions.h"

#include <cmath>
#include <limits>

namespace {

using Analysis = TQlxEnergyProjectAnalysis;

// The four carbon dioxide factors: parameter, store value, project analysis.
struct CarbonFactor {
    int parameter;
    const char* key;
    double (Analysis::*get)() const;
    void (Analysis::*set)(double);
};

constexpr CarbonFactor kCarbonFactors[] = {
    {PrmCarbonFactorUserDefined, "CARBONFP/CBFPCONV", &Analysis::Cfp_Lbs, &Analysis::SetCfp_Lbs},
    {PrmCarbonFactorCoal, "CARBONFP/CBFPCONV1", &Analysis::Cfp_Lbs1, &Analysis::SetCfp_Lbs1},
    {PrmCarbonFactorNaturalGas, "CARBONFP/CBFPCONV2", &Analysis::Cfp_Lbs2, &Analysis::SetCfp_Lbs2},
    {PrmCarbonFactorOil, "CARBONFP/CBFPCONV3", &Analysis::Cfp_Lbs3, &Analysis::SetCfp_Lbs3},
};

// The selection flags of the five methods with a curve of their own.
struct SelectionFlag {
    const char* key;
    bool ProgramSettings::*setting;
    bool ProgramSetupFields::*checkBox;
    bool defaultValue;
};

constexpr SelectionFlag kSelectionFlags[] = {
    {"EFF/CUSTOM1", &ProgramSettings::Custom1Selected, &ProgramSetupFields::custom1Check, false},
    {"EFF/CUSTOM2", &ProgramSettings::Custom2Selected, &ProgramSetupFields::custom2Check, false},
    {"EFF/DAMPER", &ProgramSettings::DamperSelected, &ProgramSetupFields::damperCheck, true},
    {"EFF/INLETVANE", &ProgramSettings::InletVaneSelected, &ProgramSetupFields::inletVaneCheck,
     true},
    {"EFF/VALVE", &ProgramSettings::ValveSelected, &ProgramSetupFields::valveCheck, true},
};

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The store value of a curve's point, "EFF/DE90" for the outlet damper at 90 %.
QString EfficiencyStoreKey(const EfficiencyCurveSettings& method, int point) {
    return QStringLiteral("EFF/%1%2").arg(method.RegistryKeyBase).arg(CurvePointPercent(point));
}

double Unparsable() {
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

ProgramSetupModel::ProgramSetupModel(QlxProgramParameters& parameters,
                                     TQlxEnergyProjectAnalysis& analysis, ProgramSettings& settings,
                                     SettingsStore& store, QlxMessageService& messages)
    : m_parameters(parameters), m_analysis(analysis), m_settings(settings), m_store(store),
      m_messages(messages) {
    for (const TQlxCarbonFactor& factor : CarbonFactors)
        m_parameterFields.add(std::string(factor.ControlName));
    for (const TQlxEfficiencyMethod& method : EfficiencyMethods)
        for (int point = 1; point <= FlowPercentCount; ++point)
            m_parameterFields.add(EfficiencyControlName(method, point));
}

QString ProgramSetupModel::parameterText(int n) const {
    return FromStd(m_parameters.PrmControlText(n, {}));
}

void ProgramSetupModel::setParameterText(int n, const QString& text) {
    if (QlxParameterControl* control = m_parameters.Control(n))
        control->SetText(text.toStdString());
}

// --- What an operation announces ------------------------------------------------------

ProgramSetupModel::Snapshot ProgramSetupModel::snapshot() const {
    QStringList carried = {
        QString::number(m_analysis.Power_Kw_Selected()),
        QString::number(m_settings.MetricUnits),
        QString::number(m_settings.CurrencySelection),
        m_settings.CustomCurrencyText,
        QString::number(m_analysis.Carbon_Foot_Print_Selection()),
        m_settings.CarbonDescription,
        QString::number(m_settings.Custom1Selected),
        QString::number(m_settings.Custom2Selected),
        m_settings.Custom1Title,
        m_settings.Custom2Title,
    };
    for (const TQlxCarbonFactor& factor : CarbonFactors)
        carried.append(QString::number(m_parameters.PrmValue(factor.Parameter)));
    for (const TQlxEfficiencyMethod& method : EfficiencyMethods)
        for (int point = 1; point <= FlowPercentCount; ++point)
            carried.append(QString::number(m_parameters.PrmValue(method.ParameterOfPoint(point))));
    return {m_fields, m_settings, m_analysis.L3s(), carried};
}

void ProgramSetupModel::announceChanges(const Snapshot& before, bool edit) {
    const Snapshot after = snapshot();
    if (!(after.fields == before.fields))
        emit fieldsChanged();
    if (!(after.settings == before.settings) ||
        after.paybackCumulative != before.paybackCumulative || after.carried != before.carried)
        emit settingsChanged();
    if (edit && after.carried != before.carried)
        emit projectSettingsChanged();
}

void ProgramSetupModel::setFields(const ProgramSetupFields& fields) {
    const Snapshot before = snapshot();
    m_fields = fields;
    announceChanges(before, true);
}

void ProgramSetupModel::takeSettingsFromProject() {
    const Snapshot before = snapshot();
    m_settings.SettingsFromProject = true;
    announceChanges(before, false);
}

// --- Store operations ---------------------------------------------------------------

void ProgramSetupModel::loadAll() {
    const Snapshot before = snapshot();
    m_settings.SettingsFromProject = false;
    loadCarbonFootprint();
    loadCurrency();
    loadEfficiencyCurves();
    loadPreferences();
    loadPowerUnit();
    loadReportTexts();
    loadMeasurementUnits();
    announceChanges(before, false);
}

void ProgramSetupModel::loadForDialog() {
    const Snapshot before = snapshot();
    loadPreferences();
    loadReportTexts();
    if (!m_settings.SettingsFromProject) {
        loadCarbonFootprint();
        loadCurrency();
        loadEfficiencyCurves();
        loadPowerUnit();
        loadMeasurementUnits();
    }
    announceChanges(before, false);
}

void ProgramSetupModel::save() {
    const Snapshot before = snapshot();
    saveCarbonFootprint();
    saveCurrency();
    saveEfficiencyCurves();
    savePreferences();
    savePowerUnit();
    saveReportTexts();
    saveMeasurementUnits();
    m_store.sync();
    announceChanges(before, true);
}

void ProgramSetupModel::saveShowIntroScreen() {
    const Snapshot before = snapshot();
    m_settings.ShowIntroScreen = m_fields.L2;
    m_store.writeBool(QStringLiteral("PROGRAM/L2"), m_fields.L2);
    m_store.sync();
    announceChanges(before, false);
}

void ProgramSetupModel::cancel() {
    const Snapshot before = snapshot();
    showPreferences();
    showReportTexts();
    showCarbonFootprint();
    showCurrency();
    showEfficiencyCurves();
    m_fields.Kw = m_analysis.Power_Kw_Selected();
    m_fields.Metric = m_settings.MetricUnits;
    announceChanges(before, false);
}

void ProgramSetupModel::setUpdateCheckOptions(UpdateCheckOptions* options) {
    const Snapshot before = snapshot();
    m_update = options;
    showUpdateCheck();
    announceChanges(before, false);
}

void ProgramSetupModel::writeProjectText(const QString& key, const QString& text) {
    if (!m_settings.SettingsFromProject)
        m_store.writeText(key, text);
}

// --- Preferences, power, units, report texts ------------------------------------------

void ProgramSetupModel::loadPreferences() {
    m_settings.ShowCustomerBlock = m_store.readBool(QStringLiteral("PROGRAM/L1"), true);
    m_settings.ShowIntroScreen = m_store.readBool(QStringLiteral("PROGRAM/L2"), true);
    m_settings.ShowLogoOnReport = m_store.readBool(QStringLiteral("PROGRAM/L5"), true);
    m_analysis.SetL3s(m_store.readBool(QStringLiteral("PROGRAM/L3"), true));
    m_settings.AutoPowerUnit = m_store.readBool(QStringLiteral("PROGRAM/L4"), false);
    if (m_update)
        m_update->initialize();
    showPreferences();
}

void ProgramSetupModel::showPreferences() {
    m_fields.L1 = m_settings.ShowCustomerBlock;
    m_fields.L2 = m_settings.ShowIntroScreen;
    m_fields.L3 = m_analysis.L3s();
    m_fields.L4 = m_settings.AutoPowerUnit;
    m_fields.L5 = m_settings.ShowLogoOnReport;
    showUpdateCheck();
}

void ProgramSetupModel::showUpdateCheck() {
    if (m_update)
        m_fields.L50 = m_updateCheckShown = m_update->checkOnStartUp();
}

void ProgramSetupModel::savePreferences() {
    m_settings.ShowCustomerBlock = m_fields.L1;
    m_settings.ShowIntroScreen = m_fields.L2;
    m_analysis.SetL3s(m_fields.L3);
    m_settings.AutoPowerUnit = m_fields.L4;
    m_settings.ShowLogoOnReport = m_fields.L5;
    // The update may have changed its flag since the box showed it (its
    // first-start notice, its own box): only a change made here is passed on.
    if (m_update && m_fields.L50 != m_updateCheckShown)
        m_update->setCheckOnStartUp(m_fields.L50);
    showUpdateCheck();
    m_store.writeBool(QStringLiteral("PROGRAM/L1"), m_fields.L1);
    m_store.writeBool(QStringLiteral("PROGRAM/L2"), m_fields.L2);
    m_store.writeBool(QStringLiteral("PROGRAM/L3"), m_fields.L3);
    m_store.writeBool(QStringLiteral("PROGRAM/L4"), m_fields.L4);
    m_store.writeBool(QStringLiteral("PROGRAM/L5"), m_fields.L5);
}

void ProgramSetupModel::loadPowerUnit() {
    m_analysis.SetPower_Kw_Selected(m_store.readBool(QStringLiteral("PROGRAM/PS"), false));
    m_fields.Kw = m_analysis.Power_Kw_Selected();
}

void ProgramSetupModel::savePowerUnit() {
    m_analysis.SetPower_Kw_Selected(m_fields.Kw);
    writeProjectText(QStringLiteral("PROGRAM/PS"),
                     m_fields.Kw ? QStringLiteral("1") : QStringLiteral("0"));
}

void ProgramSetupModel::loadMeasurementUnits() {
    m_settings.MetricUnits = m_store.readBool(QStringLiteral("PROGRAM/DS"), false);
    m_fields.Metric = m_settings.MetricUnits;
    unitsUpdate();
}

void ProgramSetupModel::saveMeasurementUnits() {
    m_settings.MetricUnits = m_fields.Metric;
    writeProjectText(QStringLiteral("PROGRAM/DS"),
                     m_fields.Metric ? QStringLiteral("1") : QStringLiteral("0"));
    unitsUpdate();
}

void ProgramSetupModel::loadReportTexts() {
    m_settings.PreparedBy = m_store.readMultiLine(QStringLiteral("USER/PREP"));
    m_settings.CompanyInfo = m_store.readMultiLine(QStringLiteral("USER/CPINFO"));
    m_settings.LogoFileName = m_store.readText(QStringLiteral("CUSTOMREP/LOGOFN"), {});
    showReportTexts();
}

void ProgramSetupModel::showReportTexts() {
    m_fields.preparedBy = m_settings.PreparedBy;
    m_fields.companyInfo = m_settings.CompanyInfo;
    m_fields.logoFileEdit = m_settings.LogoFileName;
}

void ProgramSetupModel::saveReportTexts() {
    m_settings.PreparedBy = m_fields.preparedBy;
    m_settings.CompanyInfo = m_fields.companyInfo;
    m_store.writeMultiLine(QStringLiteral("USER/PREP"), m_fields.preparedBy);
    m_store.writeMultiLine(QStringLiteral("USER/CPINFO"), m_fields.companyInfo);
    m_store.writeText(QStringLiteral("CUSTOMREP/LOGOFN"), m_fields.logoFileEdit);
    m_settings.LogoFileName = m_fields.logoFileEdit;
}

void ProgramSetupModel::setLogoFileName(const QString& fileName) {
    const Snapshot before = snapshot();
    m_settings.LogoFileName = fileName;
    announceChanges(before, true);
}

void ProgramSetupModel::useProxyServer() {
    if (!m_update)
        return;
    const Snapshot before = snapshot();
    m_update->setCheckOnStartUp(m_fields.L50);
    m_update->showProxySettingDialog();
    showUpdateCheck();
    announceChanges(before, true);
}

void ProgramSetupModel::clearLogo() {
    const Snapshot before = snapshot();
    m_settings.LogoFileName.clear();
    m_fields.logoFileEdit.clear();
    announceChanges(before, true);
}

// A value outside its parameter's range is one the fields never store (a
// negative carbon factor or efficiency, say, typed into the file by hand): it
// is repaired as an unreadable value is.
double ProgramSetupModel::readParameterDecimal(const QString& key, int parameter,
                                               const QString& defaultText) {
    const std::array<float, 3>& range = m_parameters.Record(parameter)->Range_Step;
    return m_store.readDecimal(key, defaultText, range[0], range[1]);
}

// --- Carbon footprint and currency ---------------------------------------------------------

void ProgramSetupModel::loadCarbonFootprint() {
    for (const CarbonFactor& factor : kCarbonFactors) {
        const QString defaultText =
            FromStd(FormatNumber(m_parameters.PrmDefaultValue(factor.parameter), 0,
                                 m_parameters.PrmDecimals(factor.parameter), true));
        (m_analysis.*factor.set)(
            readParameterDecimal(QString::fromLatin1(factor.key), factor.parameter, defaultText));
    }
    m_analysis.SetCarbon_Foot_Print_Selection(
        m_store.readBoundedInteger(QStringLiteral("CARBONFP/CFP"), 0, 3, 0));
    m_settings.CarbonDescription = m_store.readText(QStringLiteral("CARBONFP/CFPDES"), {});
    showCarbonFootprint();
}

// Also takes the factors in use into their parameters, which leaving the
// dialog may have changed.
void ProgramSetupModel::showCarbonFootprint() {
    for (const CarbonFactor& factor : kCarbonFactors)
        m_parameters.PrmSetValue(factor.parameter, static_cast<float>((m_analysis.*factor.get)()),
                                 true);
    m_fields.carbonRadio = m_analysis.Carbon_Foot_Print_Selection();
    m_fields.carbonTitleEdit = m_settings.CarbonDescription;
}

void ProgramSetupModel::saveCarbonFootprint() {
    for (const CarbonFactor& factor : kCarbonFactors) {
        const double current = (m_analysis.*factor.get)();
        const double value =
            ParseNumber(m_parameters.PrmControlText(factor.parameter, {}), false, current);
        (m_analysis.*factor.set)(value);
        m_parameters.PrmSetValue(factor.parameter, static_cast<float>(value), false);
        writeProjectText(
            QString::fromLatin1(factor.key),
            FromStd(PlainNumberText(m_parameters.PrmControlText(factor.parameter, {}))));
    }
    const int selection = m_fields.carbonRadio < 0 ? 0 : m_fields.carbonRadio;
    m_analysis.SetCarbon_Foot_Print_Selection(selection);
    writeProjectText(QStringLiteral("CARBONFP/CFP"), QString::number(selection));
    m_settings.CarbonDescription = m_fields.carbonTitleEdit;
    writeProjectText(QStringLiteral("CARBONFP/CFPDES"), m_fields.carbonTitleEdit);
}

void ProgramSetupModel::loadCurrency() {
    m_settings.CustomCurrencyText =
        m_store.readText(QStringLiteral("PROGRAM/CC"), QStringLiteral("-"));
    m_settings.CurrencySelection =
        m_store.readBoundedInteger(QStringLiteral("PROGRAM/CS"), 0, 3, 1);
    currencyUpdate();
    showCurrency();
}

void ProgramSetupModel::showCurrency() {
    m_fields.currencyRadio = m_settings.CurrencySelection;
    m_fields.customCurrencyEdit = m_settings.CustomCurrencyText;
}

void ProgramSetupModel::saveCurrency() {
    m_settings.CustomCurrencyText = m_fields.customCurrencyEdit;
    writeProjectText(QStringLiteral("PROGRAM/CC"), m_settings.CustomCurrencyText);
    m_settings.CurrencySelection = m_fields.currencyRadio < 0 ? 1 : m_fields.currencyRadio;
    writeProjectText(QStringLiteral("PROGRAM/CS"), QString::number(m_settings.CurrencySelection));
    currencyUpdate();
}

// --- Efficiency curves ------------------------------------------------------------------------

void ProgramSetupModel::setEfficiency(const EfficiencyCurveSettings& method, int point,
                                      double value) {
    m_analysis.SetEfficiency(method.ApplicationIndex1, method.FlowControlIndex, point, value);
    m_parameters.PrmSetValue(method.PrmIndex[static_cast<std::size_t>(point - 1)],
                             static_cast<float>(value), false);
}

void ProgramSetupModel::copyToFurtherApplications(const EfficiencyCurveSettings& method) {
    for (int application : {method.ApplicationIndex2, method.ApplicationIndex3})
        if (application != 0)
            m_analysis.CloneEfficiency(application, method.ApplicationIndex1,
                                       method.FlowControlIndex);
}

void ProgramSetupModel::showEfficiency(const EfficiencyCurveSettings& method) {
    for (int point = 1; point <= FlowPercentCount; ++point) {
        const int n = method.PrmIndex[static_cast<std::size_t>(point - 1)];
        const double value =
            m_analysis.GetEfficiency(method.ApplicationIndex1, method.FlowControlIndex, point);
        setParameterText(n, FromStd(m_parameters.PrmValueText(n, value)));
    }
}

void ProgramSetupModel::loadEfficiencyCurves() {
    for (const TQlxEfficiencyMethod& type : EfficiencyMethods) {
        const EfficiencyCurveSettings method = *EfficiencyCurveSettingsOf(type.Type, m_parameters);
        for (int point = 1; point <= FlowPercentCount; ++point) {
            const int n = method.PrmIndex[static_cast<std::size_t>(point - 1)];
            const QString key = EfficiencyStoreKey(method, point);
            const QString defaultText = FromStd(FormatNumber(m_parameters.PrmDefaultValue(n), 0,
                                                             m_parameters.PrmDecimals(n), true));
            setEfficiency(method, point, readParameterDecimal(key, n, defaultText));
        }
        copyToFurtherApplications(method);
    }
    for (const SelectionFlag& flag : kSelectionFlags)
        m_settings.*flag.setting =
            m_store.readBool(QString::fromLatin1(flag.key), flag.defaultValue);
    m_settings.Custom1Title =
        m_store.readText(QStringLiteral("EFF/CUSTOM1TITLE"), QStringLiteral("Custom 1"));
    m_settings.Custom2Title =
        m_store.readText(QStringLiteral("EFF/CUSTOM2TITLE"), QStringLiteral("Custom 2"));
    showEfficiencyCurves();
}

void ProgramSetupModel::showEfficiencyCurves() {
    for (const TQlxEfficiencyMethod& type : EfficiencyMethods)
        showEfficiency(*EfficiencyCurveSettingsOf(type.Type, m_parameters));
    for (const SelectionFlag& flag : kSelectionFlags)
        m_fields.*flag.checkBox = m_settings.*flag.setting;
    m_fields.custom1TitleEdit = m_settings.Custom1Title;
    m_fields.custom2TitleEdit = m_settings.Custom2Title;
}

void ProgramSetupModel::saveEfficiencyCurves() {
    for (const TQlxEfficiencyMethod& type : EfficiencyMethods) {
        const EfficiencyCurveSettings method = *EfficiencyCurveSettingsOf(type.Type, m_parameters);
        for (int point = 1; point <= FlowPercentCount; ++point) {
            const int n = method.PrmIndex[static_cast<std::size_t>(point - 1)];
            setEfficiency(method, point, ParseNumber(m_parameters.PrmControlText(n, {}), false, 0));
        }
        copyToFurtherApplications(method);
    }
    for (const TQlxEfficiencyMethod& type : EfficiencyMethods) {
        const EfficiencyCurveSettings method = *EfficiencyCurveSettingsOf(type.Type, m_parameters);
        for (int point = 1; point <= FlowPercentCount; ++point) {
            const int n = method.PrmIndex[static_cast<std::size_t>(point - 1)];
            writeProjectText(EfficiencyStoreKey(method, point),
                             FromStd(PlainNumberText(m_parameters.PrmControlText(n, {}))));
        }
    }
    for (const SelectionFlag& flag : kSelectionFlags) {
        m_settings.*flag.setting = m_fields.*flag.checkBox;
        writeProjectText(QString::fromLatin1(flag.key),
                         m_settings.*flag.setting ? QStringLiteral("1") : QStringLiteral("0"));
    }
    m_settings.Custom1Title = m_fields.custom1TitleEdit;
    m_settings.Custom2Title = m_fields.custom2TitleEdit;
    writeProjectText(QStringLiteral("EFF/CUSTOM1TITLE"), m_settings.Custom1Title);
    writeProjectText(QStringLiteral("EFF/CUSTOM2TITLE"), m_settings.Custom2Title);
}

// --- Buttons and edits
// ------------------------------------------------------------------------------

void ProgramSetupModel::resetEfficiency(TVarg5EfficiencyType type) {
    const EfficiencyCurveSettings method = *EfficiencyCurveSettingsOf(type, m_parameters);
    for (int point = 1; point <= FlowPercentCount; ++point) {
        const double current =
            m_analysis.GetEfficiency(method.ApplicationIndex1, method.FlowControlIndex, point);
        setEfficiency(method, point,
                      ParseNumber(method.DefaultEditText[static_cast<std::size_t>(point - 1)],
                                  false, current));
    }
    copyToFurtherApplications(method);
    showEfficiency(method);
}

void ProgramSetupModel::resetEfficiencySetup() {
    const Snapshot before = snapshot();
    using enum TVarg5EfficiencyType;
    for (TVarg5EfficiencyType type :
         {vetVariableSpeedDrive, vetOutletDamper, vetInletVane, vetThrottlingValve})
        resetEfficiency(type);
    announceChanges(before, true);
}

void ProgramSetupModel::resetCustomEfficiency() {
    const Snapshot before = snapshot();
    resetEfficiency(TVarg5EfficiencyType::vetCustom1);
    resetEfficiency(TVarg5EfficiencyType::vetCustom2);
    m_fields.custom1Check = m_fields.custom2Check = false;
    m_settings.Custom1Selected = m_settings.Custom2Selected = false;
    m_fields.custom1TitleEdit = m_settings.Custom1Title = QStringLiteral("Custom 1");
    m_fields.custom2TitleEdit = m_settings.Custom2Title = QStringLiteral("Custom 2");
    announceChanges(before, true);
}

void ProgramSetupModel::resetCarbonFootprint() {
    for (const CarbonFactor& factor : kCarbonFactors)
        m_parameters.PrmShowDefault(factor.parameter);
}

void ProgramSetupModel::leaveParameterEdit(int n) {
    const PRM_REC* record = m_parameters.Record(n);
    if (record == nullptr)
        return;
    double value = ParseNumber(m_parameters.PrmControlText(n, {}), false, Unparsable());
    if (std::isnan(value))
        value = m_parameters.PrmDefaultValue(n);
    const double minimum = record->Range_Step[0];
    const double maximum = record->Range_Step[1];
    if (value > maximum) {
        m_messages.Beep();
        value = maximum;
    } else if (value < minimum) {
        m_messages.Beep();
        value = minimum;
    }
    setParameterText(n, FromStd(m_parameters.PrmValueText(n, value)));
}

void ProgramSetupModel::deactivate() {
    for (const CarbonFactor& factor : kCarbonFactors)
        m_parameters.PrmSetValue(factor.parameter,
                                 static_cast<float>(ParseNumber(
                                     m_parameters.PrmControlText(factor.parameter, {}), false, 0)),
                                 false);
}

QString ProgramSetupModel::efficiencyTypeName(TVarg5EfficiencyType type,
                                              int applicationIndex) const {
    return FromStd(EfficiencyTypeName(type, applicationIndex,
                                      m_fields.custom1TitleEdit.toStdString(),
                                      m_fields.custom2TitleEdit.toStdString()));
}

// --- What the system editor shows
// ------------------------------------------------------------------

void ProgramSetupModel::currencyUpdate() {
    m_settings.updateCurrencyDerived();
}

void ProgramSetupModel::unitsUpdate() {
    m_fields.carbonUnitLabel =
        m_settings.MetricUnits ? QStringLiteral("kg") : QStringLiteral("lbs");
}
