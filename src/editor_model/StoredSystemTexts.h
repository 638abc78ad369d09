#pragma once

// The texts of a stored system as the estimation window's lists give them:
// its type, flow control, catalog number, rebate unit and voltage. The result
// panels, the systems tree and the report show a system by these, whether or
// not it is loaded into the editor.

#include <QString>

class EditorUnitLabels;
class ProjectDocument;
class SystemEditorModel;
class TQlxEnergySystem;

class StoredSystemTexts {
public:
    StoredSystemTexts(const ProjectDocument& document, const SystemEditorModel& systemEditor,
                      const EditorUnitLabels& labels);

    QString GetSystemType(int n) const;                // "N/A" for an invalid number
    QString GetSystemFlowControl(int n) const;         // "Bypass" when invalid or without an item
    QString GetSystemCatalogNumber(int n) const;       // "N/A" when empty or invalid
    QString GetSystemMotorPowerRebatePer(int n) const; // empty when invalid
    QString GetSystemVoltage(int n) const;             // empty when invalid
    double GetSystemVoltageValue(int n) const;         // 0 when invalid
    // The flow control of the result panels: GetSystemFlowControl, or empty
    // for a type without a flow-control list (the cooling tower).
    QString flowControlCaptionText(int n) const;

private:
    // System n of the project, or null.
    const TQlxEnergySystem* system(int n) const;

    const ProjectDocument& m_document;
    const SystemEditorModel& m_systemEditor;
    const EditorUnitLabels& m_labels;
};
