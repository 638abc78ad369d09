/*
 * Turns a stored system's codes into display texts from the caption tables, the system editor's
 * flow-control lists and the unit labels, without touching the editor's current controls. Every
 * getter goes through system(n), which yields null outside 1..SystemCount, so each getter has its
 * own fallback for an invalid number.
 */
#include "editor_model/StoredSystemTexts.h"

#include "editor_model/EditorCaptions.h"
#include "editor_model/EditorUnitLabels.h"
#include "editor_model/SystemEditorModel.h"
#include "engine/QlxEnergySystemAnalysis.h"
#include "project/ProjectDocument.h"

StoredSystemTexts::StoredSystemTexts(const ProjectDocument& document,
                                     const SystemEditorModel& systemEditor,
                                     const EditorUnitLabels& labels)
    : m_document(document), m_systemEditor(systemEditor), m_labels(labels) {}

const TQlxEnergySystem* StoredSystemTexts::system(int n) const {
    // Numbers are 1-based: 0 and SystemCount()+1 both give null, so m_document.system is asked
    // only for systems that exist.
    return n >= 1 && n <= m_document.SystemCount() ? m_document.system(n) : nullptr;
}

QString StoredSystemTexts::GetSystemType(int n) const {
    const TQlxEnergySystem* s = system(n);
    return s != nullptr ? QString::fromLatin1(EditorCaptions::TextAt(EditorCaptions::SystemTypes,
                                                                     s->Application_Type()))
                        : QStringLiteral("N/A");
}

QString StoredSystemTexts::GetSystemFlowControl(int n) const {
    const TQlxEnergySystem* s = system(n);
    // Checking the item first means a code missing from the type's list, including any code of a
    // type with no list, gets the unknown-flow-control caption rather than an empty text.
    return s != nullptr &&
                   m_systemEditor.hasFlowControlItem(s->Application_Type(), s->Flow_Control())
               ? m_systemEditor.flowControlItemText(s->Application_Type(), s->Flow_Control())
               : QString::fromLatin1(EditorCaptions::UnknownFlowControl);
}

QString StoredSystemTexts::flowControlCaptionText(int n) const {
    const TQlxEnergySystem* s = system(n);
    // Unlike GetSystemFlowControl, a type with an empty list gives an empty caption here instead
    // of the fallback text.
    return s != nullptr && !m_systemEditor.flowControlItems(s->Application_Type()).empty()
               ? GetSystemFlowControl(n)
               : QString();
}

QString StoredSystemTexts::GetSystemCatalogNumber(int n) const {
    const TQlxEnergySystem* s = system(n);
    return s != nullptr && !s->Catalog_Number().empty()
               ? QString::fromStdString(s->Catalog_Number())
               : QStringLiteral("N/A");
}

QString StoredSystemTexts::GetSystemMotorPowerRebatePer(int n) const {
    const TQlxEnergySystem* s = system(n);
    return s != nullptr ? m_labels.motorPowerRebateUnitText(s->Utility_MotorPowerRebatePer())
                        : QString();
}

QString StoredSystemTexts::GetSystemVoltage(int n) const {
    const TQlxEnergySystem* s = system(n);
    return s != nullptr
               ? QString::fromLatin1(EditorCaptions::TextAt(EditorCaptions::Voltages, s->Voltage()))
               : QString();
}

double StoredSystemTexts::GetSystemVoltageValue(int n) const {
    return GetSystemVoltage(n).toDouble();
}
