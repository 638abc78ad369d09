#pragma once

// The controls of Step 3's system editor that are not number edits: the
// system's name, application type, flow control, motor type, voltage, the
// motor power rebate's interval and unit, the catalog number and the drive
// selection check boxes, with the texts of their lists. They hold the system
// being edited until "Update System" or "Add System" stores it; `changed` is
// announced once for each operation that changed them.

#include "engine/QlxEnergySystemDefaults.h"

#include <QObject>
#include <QString>
#include <array>
#include <utility>
#include <vector>

class EditorUnitLabels;

class SystemEditorModel final : public QObject {
    Q_OBJECT
public:
    struct Controls {
        int applicationType = 0; // the code of the selected AppType item, -1 for none
        // The code selected in FanFlowControl and in PumpFlowControl (-1 for
        // none): each list keeps its own selection, so that trying another
        // application type and coming back finds the flow control as it was.
        std::array<int, 2> flowControlCodes{FlowControlNone, FlowControlNone};
        int motorTypePosition = 0;           // cbMotorType
        int voltagePosition = 0;             // VoltageClass
        bool motorPowerRebateOneTime = true; // rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime
        int motorPowerRebateUnit = 0; // code of cboStp3_EditSyst_UtilMotrPowrRebt_Unit, -1 none
        QString systemIdentification; // SystemIndentification
        QString catalogNumber;        // CatNumber
        bool autoSearch = false;      // AutoSearch
        bool bypass = false;          // Bypass_Option
        // Cleared by a new default motor efficiency, set by a changed price,
        // efficiency or incentive; stored with the system.
        bool autoSearchChanged = false;
        bool operator==(const Controls&) const = default;
    };

    explicit SystemEditorModel(const EditorUnitLabels& labels);

    const Controls& controls() const { return m_controls; }
    // Several controls at once (loading a system): one announcement.
    void setControls(const Controls& controls);
    template <typename T> void set(T Controls::*control, T value) {
        Controls controls = m_controls;
        controls.*control = std::move(value);
        setControls(controls);
    }

    // The code selected in the flow-control list of the selected type; -1 for
    // none or a type without a list.
    int flowControlCode() const;
    // The user chose `code` in the flow-control list of the selected type.
    void setFlowControlCode(int code);

    // Selects the AppType item of the type (none for a type the list does not
    // offer, the cooling tower); the window shows that type's controls.
    void Set_Application_Type(int applicationType);
    // What Set_Application_Type selects: the type, or -1 when AppType does not offer it.
    static int offeredApplicationType(int applicationType);
    // The flow-control list of an application type: (code, text) in list
    // order; empty for a type without a list.
    std::vector<std::pair<int, QString>> flowControlItems(int applicationType) const;
    // The text of the item carrying `code` in the type's list; empty without one.
    QString flowControlItemText(int applicationType, int code) const;
    bool hasFlowControlItem(int applicationType, int code) const;
    // The texts of the selected items.
    QString flowControlText() const;
    QString motorTypeText() const;
    QString voltageText() const;
    QString motorPowerRebateUnitText() const;

signals:
    void changed();

private:
    const EditorUnitLabels& m_labels;
    Controls m_controls;
};
