/*
 * Handles the Preferences page: the check boxes, the power unit, the measurement units and the
 * currency, moved between the settings store, ProgramSettings, the project analysis and the setup
 * fields. load always reads the check boxes but reads units and currency only when a project is
 * carried; save writes all of them. Check boxes go straight to the store with writeBool, while
 * units and currency go through writeProjectBool and writeProjectText. An optional
 * UpdateCheckOptions, attached with setUpdateCheckOptions, holds the check-on-start-up flag, and
 * each step that uses it first checks that it is set.
 */
#include "settings/PreferencesPart.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupFields.h"
#include "settings/SettingsStore.h"
#include "settings/UpdateCheckOptions.h"

namespace {

// Where the store keeps the preferences.
const QString ShowCustomerBlockKey = QStringLiteral("PROGRAM/L1");
const QString ShowIntroScreenKey = QStringLiteral("PROGRAM/L2");
const QString PaybackCumulativeKey = QStringLiteral("PROGRAM/L3");
const QString AutoPowerUnitKey = QStringLiteral("PROGRAM/L4");
const QString PowerKwKey = QStringLiteral("PROGRAM/PS");
const QString MetricUnitsKey = QStringLiteral("PROGRAM/DS");
const QString CurrencySelectionKey = QStringLiteral("PROGRAM/CS");
const QString CustomCurrencyKey = QStringLiteral("PROGRAM/CC");

} // namespace

void PreferencesPart::load(bool withProjectCarried) {
    // The check boxes are loaded whatever the project flag.
    loadCheckBoxes();
    if (withProjectCarried) {
        loadPowerUnit();
        loadMeasurementUnits();
        loadCurrency();
    }
}

void PreferencesPart::show() {
    showCheckBoxes();
    // The power unit is shown from the analysis, the metric flag from the settings.
    m_state.fields.Kw = m_state.analysis.Power_Kw_Selected();
    m_state.fields.Metric = m_state.settings.MetricUnits;
    showCurrency();
}

void PreferencesPart::save() {
    saveCheckBoxes();
    savePowerUnit();
    saveMeasurementUnits();
    saveCurrency();
}

void PreferencesPart::setUpdateCheckOptions(UpdateCheckOptions* options) {
    // A null pointer is accepted; showUpdateCheck then leaves the box alone.
    m_update = options;
    showUpdateCheck();
}

// Saves the intro-screen flag on its own, outside save, and syncs the store at once.
void PreferencesPart::saveShowIntroScreen() {
    m_state.settings.ShowIntroScreen = m_state.fields.showIntroScreen;
    m_state.store.writeBool(ShowIntroScreenKey, m_state.fields.showIntroScreen);
    m_state.store.sync();
}

void PreferencesPart::useProxyServer() {
    if (!m_update)
        return;
    // The box's current state is passed on before the proxy dialog opens, and the box is refreshed
    // from the update options afterwards.
    m_update->setCheckOnStartUp(m_state.fields.checkForUpdatesOnStartUp);
    m_update->showProxySettingDialog();
    showUpdateCheck();
}

// --- The check boxes ----------------------------------------------------------------

void PreferencesPart::loadCheckBoxes() {
    ProgramSettings& settings = m_state.settings;
    const SettingsStore& store = m_state.store;
    settings.ShowCustomerBlock = store.readBool(ShowCustomerBlockKey, true);
    settings.ShowIntroScreen = store.readBool(ShowIntroScreenKey, true);
    // The cumulative payback flag lives in the analysis, not in ProgramSettings; the default is
    // on.
    m_state.analysis.SetPaybackPerYearCumulative(store.readBool(PaybackCumulativeKey, true));
    settings.AutoPowerUnit = store.readBool(AutoPowerUnitKey, false);
    // Initialised before showCheckBoxes, so the update box shows the initialised flag.
    if (m_update)
        m_update->initialize();
    showCheckBoxes();
}

void PreferencesPart::showCheckBoxes() {
    ProgramSetupFields& fields = m_state.fields;
    fields.showCustomerBlock = m_state.settings.ShowCustomerBlock;
    fields.showIntroScreen = m_state.settings.ShowIntroScreen;
    fields.paybackCumulative = m_state.analysis.PaybackPerYearCumulative();
    fields.autoPowerUnit = m_state.settings.AutoPowerUnit;
    showUpdateCheck();
}

void PreferencesPart::showUpdateCheck() {
    if (m_update)
        m_state.fields.checkForUpdatesOnStartUp = m_updateCheckShown = m_update->checkOnStartUp();
}

void PreferencesPart::saveCheckBoxes() {
    const ProgramSetupFields& fields = m_state.fields;
    m_state.settings.ShowCustomerBlock = fields.showCustomerBlock;
    m_state.settings.ShowIntroScreen = fields.showIntroScreen;
    m_state.analysis.SetPaybackPerYearCumulative(fields.paybackCumulative);
    m_state.settings.AutoPowerUnit = fields.autoPowerUnit;
    // The update may have changed its flag since the box showed it (its
    // first-start notice, its own box): only a change made here is passed on.
    if (m_update && fields.checkForUpdatesOnStartUp != m_updateCheckShown)
        m_update->setCheckOnStartUp(fields.checkForUpdatesOnStartUp);
    // Refreshes the box and m_updateCheckShown after any change, so the next save compares against
    // the new flag.
    showUpdateCheck();
    // These four flags go straight to the store, not through the project writers.
    m_state.store.writeBool(ShowCustomerBlockKey, fields.showCustomerBlock);
    m_state.store.writeBool(ShowIntroScreenKey, fields.showIntroScreen);
    m_state.store.writeBool(PaybackCumulativeKey, fields.paybackCumulative);
    m_state.store.writeBool(AutoPowerUnitKey, fields.autoPowerUnit);
}

// --- Units and currency ---------------------------------------------------------------

void PreferencesPart::loadPowerUnit() {
    // With no stored value, kW is off; the field then mirrors what the analysis holds.
    m_state.analysis.SetPower_Kw_Selected(m_state.store.readBool(PowerKwKey, false));
    m_state.fields.Kw = m_state.analysis.Power_Kw_Selected();
}

void PreferencesPart::savePowerUnit() {
    m_state.analysis.SetPower_Kw_Selected(m_state.fields.Kw);
    m_state.writeProjectBool(PowerKwKey, m_state.fields.Kw);
}

void PreferencesPart::loadMeasurementUnits() {
    m_state.settings.MetricUnits = m_state.store.readBool(MetricUnitsKey, false);
    m_state.fields.Metric = m_state.settings.MetricUnits;
    // The carbon unit label follows the measurement units, so it is refreshed on load and on save.
    showCarbonUnit();
}

void PreferencesPart::saveMeasurementUnits() {
    m_state.settings.MetricUnits = m_state.fields.Metric;
    m_state.writeProjectBool(MetricUnitsKey, m_state.fields.Metric);
    showCarbonUnit();
}

void PreferencesPart::showCarbonUnit() {
    // Metric units show "kg"; otherwise "lbs".
    m_state.fields.carbonUnitLabel =
        m_state.settings.MetricUnits ? QStringLiteral("kg") : QStringLiteral("lbs");
}

void PreferencesPart::loadCurrency() {
    ProgramSettings& settings = m_state.settings;
    // With no stored values the custom text is "-" and the selection is 1, read bounded to 0..3.
    settings.CustomCurrencyText = m_state.store.readText(CustomCurrencyKey, QStringLiteral("-"));
    settings.CurrencySelection = m_state.store.readBoundedInteger(CurrencySelectionKey, 0, 3, 1);
    // The derived currency values are recomputed only after both the text and the selection are
    // set.
    settings.updateCurrencyDerived();
    showCurrency();
}

void PreferencesPart::showCurrency() {
    m_state.fields.currencyRadio = m_state.settings.CurrencySelection;
    m_state.fields.customCurrencyEdit = m_state.settings.CustomCurrencyText;
}

void PreferencesPart::saveCurrency() {
    ProgramSettings& settings = m_state.settings;
    settings.CustomCurrencyText = m_state.fields.customCurrencyEdit;
    m_state.writeProjectText(CustomCurrencyKey, settings.CustomCurrencyText);
    // No button checked: the dollar.
    settings.CurrencySelection =
        m_state.fields.currencyRadio < 0 ? 1 : m_state.fields.currencyRadio;
    // A radio value of -1 is written as "1".
    m_state.writeProjectText(CurrencySelectionKey, QString::number(settings.CurrencySelection));
    // The derived values are recomputed from the new selection and text.
    settings.updateCurrencyDerived();
}
