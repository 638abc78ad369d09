/*
 * Builds all of the window's unit labels as one State snapshot from the program settings and the
 * project's power unit. The snapshot is made at construction and rebuilt by update, and changed is
 * emitted only when the rebuilt snapshot differs from the stored one, so a Program Setup update
 * that alters nothing stays silent.
 */
#include "editor_model/EditorUnitLabels.h"

#include "editor_model/EditorCaptions.h"
#include "engine/QlxEfficiencyMethods.h"
#include "engine/QlxEnergyTypes.h"
#include "engine/QlxPowerUnitSource.h"
#include "settings/ProgramSettings.h"

namespace {

// The name a custom curve's entry shows: its title, or its default name.
QString CustomCurveName(TVarg5EfficiencyType type, const QString& title) {
    return QString::fromStdString(
        EfficiencyTypeName(type, 1, title.toStdString(), title.toStdString()));
}

} // namespace

EditorUnitLabels::EditorUnitLabels(const ProgramSettings& settings,
                                   const QlxPowerUnitSource& powerUnit)
    : m_settings(settings), m_powerUnit(powerUnit), m_state(derived()) {}

QString EditorUnitLabels::motorPowerRebateUnitText(int code) const {
    // The code indexes the two-entry text array directly, so only these two codes are read; any
    // other code gives an empty text instead of reading past the array.
    return code == RebatePerPowerUnit || code == RebatePerSystem
               ? m_state.rebateUnitTexts[static_cast<std::size_t>(code)]
               : QString();
}

QString EditorUnitLabels::GetPowerUnits() const {
    return m_powerUnit.Power_Kw_Selected() ? QStringLiteral("kW") : QStringLiteral("HP");
}

EditorUnitLabels::State EditorUnitLabels::derived() const {
    const QString currency = m_settings.CurrencySymbol;
    return {currency,
            GetPowerUnits(),
            {currency + u'/' + GetPowerUnits(),
             currency + u'/' + QString::fromLatin1(EditorCaptions::PerSystemUnit)},
            m_settings.MetricUnits ? QStringLiteral("kPa") : QStringLiteral("ft wg"),
            {CustomCurveName(TVarg5EfficiencyType::vetCustom1, m_settings.Custom1Title),
             CustomCurveName(TVarg5EfficiencyType::vetCustom2, m_settings.Custom2Title)}};
}

void EditorUnitLabels::update() {
    const State state = derived();
    // Comparing whole snapshots means one emit covers any mix of changed labels.
    if (state == m_state)
        return;
    m_state = state;
    emit changed();
}
