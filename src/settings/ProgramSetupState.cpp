/*
 * Provides helpers that every setup part shares: text access to the edits bound to parameters,
 * reads of parameter values from the store with a range check, and writes of carried values that
 * are skipped while a project owns them.
 */
#include "settings/ProgramSetupState.h"

#include "engine/QlxProgramParameters.h"
#include "engine/QlxShared.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

QString ProgramSetupState::parameterText(int n) const {
    return QString::fromStdString(parameters.PrmControlText(n, {}));
}

void ProgramSetupState::setParameterText(int n, const QString& text) const {
    // A parameter with no bound edit is skipped.
    if (QlxParameterControl* control = parameters.Control(n))
        control->SetText(text.toStdString());
}

double ProgramSetupState::readParameterValue(const QString& key, int n) const {
    // The default is formatted with the parameter's decimals, because the store may write it back
    // as text. Record(n) is dereferenced here, so parameter n must have a record.
    const QString defaultText = QString::fromStdString(
        FormatNumber(parameters.PrmDefaultValue(n), 0, parameters.PrmDecimals(n), true));
    const std::array<float, 3>& range = parameters.Record(n)->Range_Step;
    return store.readDecimal(key, defaultText, range[0], range[1]);
}

void ProgramSetupState::writeProjectText(const QString& key, const QString& text) const {
    if (!settings.SettingsFromProject)
        store.writeText(key, text);
}

void ProgramSetupState::writeProjectBool(const QString& key, bool value) const {
    if (!settings.SettingsFromProject)
        store.writeBool(key, value);
}
