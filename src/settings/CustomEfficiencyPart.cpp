/*
 * Loads, shows, saves and resets the Custom Efficiency page: the two custom curves through the
 * EfficiencyCurvesPart member, and five selection flags and two titles kept in ProgramSettings and
 * mirrored into the setup fields. Each operation handles the curves first, then the flags and
 * titles. kSelectionFlags holds pointers to members of ProgramSettings and ProgramSetupFields, so
 * a single loop moves each flag between the store, the settings and the fields. load does nothing
 * unless a project is carried.
 */
#include "settings/CustomEfficiencyPart.h"

#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupFields.h"
#include "settings/SettingsStore.h"

namespace {

// The selection flags of the five methods with a curve of their own.
struct SelectionFlag {
    const char* key;
    bool ProgramSettings::*setting;
    bool ProgramSetupFields::*checkBox;
    bool defaultValue;
};

// With no stored value, the two custom controls start unselected and damper, inlet vane and valve
// start selected.
constexpr SelectionFlag kSelectionFlags[] = {
    {"EFF/CUSTOM1", &ProgramSettings::Custom1Selected, &ProgramSetupFields::custom1Check, false},
    {"EFF/CUSTOM2", &ProgramSettings::Custom2Selected, &ProgramSetupFields::custom2Check, false},
    {"EFF/DAMPER", &ProgramSettings::DamperSelected, &ProgramSetupFields::damperCheck, true},
    {"EFF/INLETVANE", &ProgramSettings::InletVaneSelected, &ProgramSetupFields::inletVaneCheck,
     true},
    {"EFF/VALVE", &ProgramSettings::ValveSelected, &ProgramSetupFields::valveCheck, true},
};

const QString Custom1TitleKey = QStringLiteral("EFF/CUSTOM1TITLE");
const QString Custom2TitleKey = QStringLiteral("EFF/CUSTOM2TITLE");
const QString DefaultCustom1Title = QStringLiteral("Custom 1");
const QString DefaultCustom2Title = QStringLiteral("Custom 2");

} // namespace

void CustomEfficiencyPart::load(bool withProjectCarried) {
    if (!withProjectCarried)
        return;
    // The guard above has already checked the project flag, so the curves are loaded with true.
    m_curves.load(true);
    ProgramSettings& settings = m_state.settings;
    for (const SelectionFlag& flag : kSelectionFlags)
        settings.*flag.setting =
            m_state.store.readBool(QString::fromLatin1(flag.key), flag.defaultValue);
    settings.Custom1Title = m_state.store.readText(Custom1TitleKey, DefaultCustom1Title);
    settings.Custom2Title = m_state.store.readText(Custom2TitleKey, DefaultCustom2Title);
    // Puts the flags and titles just read into the fields.
    showSelectionAndTitles();
}

void CustomEfficiencyPart::show() {
    m_curves.show();
    showSelectionAndTitles();
}

void CustomEfficiencyPart::showSelectionAndTitles() {
    for (const SelectionFlag& flag : kSelectionFlags)
        m_state.fields.*flag.checkBox = m_state.settings.*flag.setting;
    m_state.fields.custom1TitleEdit = m_state.settings.Custom1Title;
    m_state.fields.custom2TitleEdit = m_state.settings.Custom2Title;
}

void CustomEfficiencyPart::save() {
    m_curves.save();
    ProgramSettings& settings = m_state.settings;
    for (const SelectionFlag& flag : kSelectionFlags) {
        // Each flag goes from its check box into the settings, then from the settings into the
        // project.
        settings.*flag.setting = m_state.fields.*flag.checkBox;
        m_state.writeProjectBool(QString::fromLatin1(flag.key), settings.*flag.setting);
    }
    settings.Custom1Title = m_state.fields.custom1TitleEdit;
    settings.Custom2Title = m_state.fields.custom2TitleEdit;
    m_state.writeProjectText(Custom1TitleKey, settings.Custom1Title);
    m_state.writeProjectText(Custom2TitleKey, settings.Custom2Title);
}

// Only the two custom flags are cleared; damper, inlet vane and valve keep their state. Settings
// change at once, but nothing is written to the store.
void CustomEfficiencyPart::reset() {
    m_curves.reset();
    m_state.fields.custom1Check = m_state.settings.Custom1Selected = false;
    m_state.fields.custom2Check = m_state.settings.Custom2Selected = false;
    m_state.fields.custom1TitleEdit = m_state.settings.Custom1Title = DefaultCustom1Title;
    m_state.fields.custom2TitleEdit = m_state.settings.Custom2Title = DefaultCustom2Title;
}

// Takes the titles from the edit fields rather than the settings, so a title typed but not yet
// saved already shows in the name.
QString CustomEfficiencyPart::efficiencyTypeName(TVarg5EfficiencyType type,
                                                 int applicationIndex) const {
    return QString::fromStdString(
        EfficiencyTypeName(type, applicationIndex, m_state.fields.custom1TitleEdit.toStdString(),
                           m_state.fields.custom2TitleEdit.toStdString()));
}
