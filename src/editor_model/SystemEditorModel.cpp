/*
 * Holds the Step 3 controls as one Controls value and builds the flow-control list of an
 * application type from the caption tables, taking custom curve entries' names from the unit
 * labels. Changes go through setControls, which emits changed only when the value differs. Label
 * changes are forwarded as changed as well, because they can rename list entries. Stored-system
 * texts reuse the same list lookup with a type and code of their own.
 */
#include "editor_model/SystemEditorModel.h"

#include "editor_model/EditorCaptions.h"
#include "editor_model/EditorUnitLabels.h"

#include <algorithm>

SystemEditorModel::SystemEditorModel(const EditorUnitLabels& labels) : m_labels(labels) {
    // Renamed custom curves rename the flow-control entries.
    connect(&labels, &EditorUnitLabels::changed, this, &SystemEditorModel::changed);
}

void SystemEditorModel::setControls(const Controls& controls) {
    // Skipping equal values keeps listeners from reacting to a set that changes nothing.
    if (controls == m_controls)
        return;
    m_controls = controls;
    emit changed();
}

namespace {

// The application types with a flow-control list index Controls::flowControlCodes.
bool HasFlowControlList(int applicationType) {
    return applicationType == ApplicationTypeFan || applicationType == ApplicationTypePump;
}

} // namespace

int SystemEditorModel::flowControlCode() const {
    // Fan and pump each keep their own code in flowControlCodes, indexed by the type value, so
    // switching between them keeps each one's choice; other types report -1.
    return HasFlowControlList(m_controls.applicationType)
               ? m_controls.flowControlCodes[static_cast<std::size_t>(m_controls.applicationType)]
               : -1;
}

void SystemEditorModel::setFlowControlCode(int code) {
    // A type without a list has no slot to store a code in, so the call does nothing.
    if (!HasFlowControlList(m_controls.applicationType))
        return;
    // Editing a copy lets setControls compare it with the current controls and emit only on a real
    // change.
    Controls controls = m_controls;
    controls.flowControlCodes[static_cast<std::size_t>(controls.applicationType)] = code;
    setControls(controls);
}

int SystemEditorModel::offeredApplicationType(int applicationType) {
    const bool offered = std::any_of(std::begin(EditorCaptions::ApplicationTypes),
                                     std::end(EditorCaptions::ApplicationTypes),
                                     [applicationType](const EditorCaptions::ListItem& item) {
                                         return item.code == applicationType;
                                     });
    // A type the ApplicationTypes caption list does not contain is stored as -1 rather than as the
    // given code.
    return offered ? applicationType : -1;
}

void SystemEditorModel::Set_Application_Type(int applicationType) {
    set(&Controls::applicationType, offeredApplicationType(applicationType));
}

std::vector<std::pair<int, QString>>
SystemEditorModel::flowControlItems(int applicationType) const {
    std::vector<std::pair<int, QString>> items;
    // An item with a text uses it; an item with a null text is a custom curve named by the labels
    // at its code minus CustomCurve1Code, so CustomCurve1Code maps to customCurveNames()[0].
    auto add = [&](const auto& list) {
        for (const EditorCaptions::ListItem& item : list)
            items.emplace_back(item.code,
                               item.text != nullptr
                                   ? QString::fromLatin1(item.text)
                                   : m_labels.customCurveNames()[static_cast<std::size_t>(
                                         item.code - EditorCaptions::CustomCurve1Code)]);
    };
    // Only fan and pump have lists; every other type gets an empty vector.
    if (applicationType == ApplicationTypeFan)
        add(EditorCaptions::FanFlowControls);
    else if (applicationType == ApplicationTypePump)
        add(EditorCaptions::PumpFlowControls);
    return items;
}

bool SystemEditorModel::hasFlowControlItem(int applicationType, int code) const {
    // The list is rebuilt on each call, so the custom curve names always follow the current
    // labels.
    const auto items = flowControlItems(applicationType);
    return std::any_of(items.begin(), items.end(),
                       [code](const auto& item) { return item.first == code; });
}

QString SystemEditorModel::flowControlItemText(int applicationType, int code) const {
    for (const auto& [itemCode, text] : flowControlItems(applicationType))
        if (itemCode == code)
            return text;
    // An unknown code, or the -1 of a type without a list, yields an empty text.
    return {};
}

QString SystemEditorModel::flowControlText() const {
    return flowControlItemText(m_controls.applicationType, flowControlCode());
}

QString SystemEditorModel::motorTypeText() const {
    return QString::fromLatin1(
        EditorCaptions::TextAt(EditorCaptions::MotorTypes, m_controls.motorTypePosition));
}

QString SystemEditorModel::voltageText() const {
    return QString::fromLatin1(
        EditorCaptions::TextAt(EditorCaptions::Voltages, m_controls.voltagePosition));
}

QString SystemEditorModel::motorPowerRebateUnitText() const {
    return m_labels.motorPowerRebateUnitText(m_controls.motorPowerRebateUnit);
}
