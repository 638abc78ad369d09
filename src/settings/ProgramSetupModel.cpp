/*
 * Runs each Program Setup operation in the same way: it takes a snapshot, lets the page parts do
 * the work, then compares a new snapshot with the old one and emits each changed signal once. The
 * parts share one ProgramSetupState, built over the model's fields and the program's settings,
 * analysis, parameters and store. Loads, saves and cancels call the parts in page order. Only
 * operations that count as the user's edit can emit projectSettingsChanged.
 */
#include "settings/ProgramSetupModel.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxMessages.h"
#include "engine/QlxProgramParameters.h"
#include "settings/SettingsStore.h"

#include <cmath>
#include <limits>

// m_state binds a reference to m_fields, which is declared before it, so the parts built after
// m_state see fields that already exist.
ProgramSetupModel::ProgramSetupModel(QlxProgramParameters& parameters,
                                     TQlxEnergyProjectAnalysis& analysis, ProgramSettings& settings,
                                     SettingsStore& store, QlxMessageService& messages)
    : m_messages(messages), m_state{m_fields, settings, analysis, parameters, store},
      m_preferences(m_state), m_efficiencySetup(m_state, EfficiencySetupCurves),
      m_customEfficiency(m_state), m_carbonFootprint(m_state), m_reportLayout(m_state) {
    // Registers each carbon factor edit and, for each efficiency method, one edit per flow point
    // from 1 to FlowPercentCount.
    for (const TQlxCarbonFactor& factor : CarbonFactors)
        m_parameterFields.add(std::string(factor.ControlName));
    for (const TQlxEfficiencyMethod& method : EfficiencyMethods)
        for (int point = 1; point <= FlowPercentCount; ++point)
            m_parameterFields.add(EfficiencyControlName(method, point));
}

// The order follows ProgramSetupPage, so Preferences loads and saves first and Report Layout last.
std::array<ProgramSetupPart*, ProgramSetupPageCount> ProgramSetupModel::parts() {
    return {&m_preferences, &m_efficiencySetup, &m_customEfficiency, &m_carbonFootprint,
            &m_reportLayout};
}

// --- What an operation announces ------------------------------------------------------

ProgramSetupModel::Snapshot ProgramSetupModel::snapshot() const {
    // Holds the carried values as text so that one list comparison finds any change; a bool
    // becomes "0" or "1".
    QStringList carried = {
        QString::number(m_state.analysis.Power_Kw_Selected()),
        QString::number(m_state.settings.MetricUnits),
        QString::number(m_state.settings.CurrencySelection),
        m_state.settings.CustomCurrencyText,
        QString::number(m_state.analysis.Carbon_Foot_Print_Selection()),
        m_state.settings.CarbonDescription,
        QString::number(m_state.settings.Custom1Selected),
        QString::number(m_state.settings.Custom2Selected),
        m_state.settings.Custom1Title,
        m_state.settings.Custom2Title,
    };
    // Factors and curve points are appended in a fixed order, so two snapshots compare position by
    // position.
    for (const TQlxCarbonFactor& factor : CarbonFactors)
        carried.append(QString::number(m_state.parameters.PrmValue(factor.Parameter)));
    for (const TQlxEfficiencyMethod& method : EfficiencyMethods)
        for (int point = 1; point <= FlowPercentCount; ++point)
            carried.append(
                QString::number(m_state.parameters.PrmValue(method.ParameterOfPoint(point))));
    // The payback display counts toward settingsChanged only, because it is not in the carried
    // list.
    return {m_fields, m_state.settings, m_state.analysis.PaybackPerYearCumulative(), carried};
}

void ProgramSetupModel::announceChanges(const Snapshot& before, bool edit) {
    const Snapshot after = snapshot();
    if (!(after.fields == before.fields))
        emit fieldsChanged();
    if (!(after.settings == before.settings) ||
        after.paybackCumulative != before.paybackCumulative || after.carried != before.carried)
        emit settingsChanged();
    // A carried value changed by a load, a cancel or a project takeover is not the user's edit, so
    // it is not announced as the project's change.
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
    // Only the flag changes here; later loads and project writes consult it.
    m_state.settings.SettingsFromProject = true;
    announceChanges(before, false);
}

void ProgramSetupModel::setUpdateCheckOptions(UpdateCheckOptions* options) {
    const Snapshot before = snapshot();
    m_preferences.setUpdateCheckOptions(options);
    announceChanges(before, false);
}

// --- Store operations ---------------------------------------------------------------

void ProgramSetupModel::loadParts(bool withProjectCarried) {
    for (ProgramSetupPart* part : parts())
        part->load(withProjectCarried);
}

void ProgramSetupModel::loadAll() {
    const Snapshot before = snapshot();
    // Cleared first, so every part reads the carried settings from the store again and the flag no
    // longer blocks their writes.
    m_state.settings.SettingsFromProject = false;
    loadParts(true);
    announceChanges(before, false);
}

void ProgramSetupModel::loadForDialog() {
    const Snapshot before = snapshot();
    // While a project owns the carried settings, the parts keep the values the project set.
    loadParts(!m_state.settings.SettingsFromProject);
    announceChanges(before, false);
}

void ProgramSetupModel::save() {
    const Snapshot before = snapshot();
    for (ProgramSetupPart* part : parts())
        part->save();
    // Runs once, after every part has written.
    m_state.store.sync();
    announceChanges(before, true);
}

void ProgramSetupModel::cancel() {
    const Snapshot before = snapshot();
    for (ProgramSetupPart* part : parts())
        part->show();
    announceChanges(before, false);
}

void ProgramSetupModel::saveShowIntroScreen() {
    const Snapshot before = snapshot();
    m_preferences.saveShowIntroScreen();
    announceChanges(before, false);
}

// --- Buttons and edits ----------------------------------------------------------------

void ProgramSetupModel::resetEfficiencySetup() {
    const Snapshot before = snapshot();
    m_efficiencySetup.reset();
    announceChanges(before, true);
}

void ProgramSetupModel::resetCustomEfficiency() {
    const Snapshot before = snapshot();
    m_customEfficiency.reset();
    announceChanges(before, true);
}

// Only the edits change; OK takes them.
void ProgramSetupModel::resetCarbonFootprint() {
    m_carbonFootprint.reset();
}

void ProgramSetupModel::leaveParameterEdit(int n) {
    const PRM_REC* record = m_state.parameters.Record(n);
    // A parameter without a record has no range, so its edit is left as it is.
    if (record == nullptr)
        return;
    double value = ParseNumber(m_state.parameters.PrmControlText(n, {}), false,
                               std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value))
        value = m_state.parameters.PrmDefaultValue(n);
    const double minimum = record->Range_Step[0];
    const double maximum = record->Range_Step[1];
    // For example, with a range of 0..100, "150" beeps and becomes 100; unreadable text takes the
    // default, which then goes through the same clamp.
    if (value > maximum) {
        m_messages.Beep();
        value = maximum;
    } else if (value < minimum) {
        m_messages.Beep();
        value = minimum;
    }
    // Only the edit's text changes, reformatted. No snapshot is taken, so nothing is announced.
    setParameterText(n, QString::fromStdString(m_state.parameters.PrmValueText(n, value)));
}

void ProgramSetupModel::deactivate() {
    m_carbonFootprint.takeEditsIntoParameters();
}

void ProgramSetupModel::clearLogo() {
    const Snapshot before = snapshot();
    m_reportLayout.clearLogo();
    announceChanges(before, true);
}

void ProgramSetupModel::setLogoFileName(const QString& fileName) {
    const Snapshot before = snapshot();
    m_reportLayout.setLogoFileName(fileName);
    announceChanges(before, true);
}

void ProgramSetupModel::useProxyServer() {
    // Without update options, no snapshot is taken and nothing is announced.
    if (!offersUpdateCheck())
        return;
    const Snapshot before = snapshot();
    m_preferences.useProxyServer();
    announceChanges(before, true);
}
