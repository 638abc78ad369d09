#pragma once

// The estimation window's model, the one the window sees: the number edits
// bound to the program parameters of the window (A101 ... A197) and the model
// of each step, and what passes between them and the project: a system loaded
// into the window (loadSystemIntoEditor) and stored from it
// (updateSystemFromEditor, addSystem), the utility values of an opened project,
// the range check of an edit, the motor power shown in the project's power
// unit, and calculateSystem.
//
// The steps: customer information (Step 1), utility information (Step 2), and
// on Step 3 the system editor's controls, the duty cycle and the hours of
// operation; beside them the labels that follow Program Setup and the texts of
// a stored system. Each announces its own changes; the edits announce theirs
// (ParameterField::textChanged).

#include "editor_model/CustomerInformationModel.h"
#include "editor_model/DutyCycleModel.h"
#include "editor_model/EditorUnitLabels.h"
#include "editor_model/OperatingScheduleModel.h"
#include "editor_model/StoredSystemTexts.h"
#include "editor_model/SystemEditorModel.h"
#include "editor_model/UtilityInformationModel.h"
#include "project/ProjectFileWriter.h"
#include "settings/ParameterFieldBinder.h"

#include <QObject>
#include <QString>
#include <optional>

class ProjectDocument;
class QlxMessageService;
class QlxProgramParameters;
class TQlxEnergyProjectAnalysis;
class TQlxEnergySystem;
struct CustomerInfo;
struct ProgramSettings;

// The three directions between an edit and its parameter.
enum class FieldTransfer { DefaultToEdit, EditToParameter, ParameterToEdit };

class EditorModel final : public QObject {
    Q_OBJECT
public:
    // The labels follow `settings`.
    EditorModel(QlxProgramParameters& parameters, TQlxEnergyProjectAnalysis& analysis,
                ProjectDocument& document, const ProgramSettings& settings,
                QlxMessageService& messages);

    // --- The steps ----------------------------------------------------------------------
    CustomerInformationModel& customerInformation() { return m_customerInformation; }
    UtilityInformationModel& utilityInformation() { return m_utilityInformation; }
    const UtilityInformationModel& utilityInformation() const { return m_utilityInformation; }
    SystemEditorModel& systemEditor() { return m_systemEditor; }
    const SystemEditorModel& systemEditor() const { return m_systemEditor; }
    DutyCycleModel& dutyCycle() { return m_dutyCycle; }
    const DutyCycleModel& dutyCycle() const { return m_dutyCycle; }
    OperatingScheduleModel& schedule() { return m_schedule; }
    const OperatingScheduleModel& schedule() const { return m_schedule; }
    EditorUnitLabels& labels() { return m_labels; }
    const EditorUnitLabels& labels() const { return m_labels; }
    const StoredSystemTexts& systemTexts() const { return m_systemTexts; }
    ParameterFieldSet& parameterFields() { return m_parameterFields; }
    // The open project (whose type decides what the editor offers).
    const ProjectDocument& document() const { return m_document; }

    // --- The number edits as the user works them ------------------------------------------
    // The text of the edit bound to parameter n.
    QString fieldText(int n) const;
    // What the user typed into the edit of parameter n: in a Step 2 edit a
    // command of the project, elsewhere the system being edited.
    void setFieldText(int n, const QString& text);
    // Entering an edit remembers what it showed, for what leaving it does.
    void enterField(int n);
    // Leaving an edit: checkRange, then for the motor power the default motor
    // efficiency (when power or motor type changed), for a price, efficiency
    // or incentive the auto-search-changed flag (when the value changed), for
    // a duty-cycle edit the silent duty-cycle check.
    void leaveField(int n);
    // The range check of the edit of parameter n: a value outside the
    // parameter's range (the motor power's maximum in kW for a kW project,
    // 250 for an incentive per unit of power) becomes the nearest limit with a
    // beep, unreadable text reads as 0; the text is rewritten in the
    // parameter's format. The parameter's value changes at the next
    // transferFields(EditToParameter).
    void checkRange(int n);
    // The user chose an application type: its controls, and its default duty cycle.
    void chooseApplicationType(int applicationType);
    // The user chose a motor type: as leaving the motor power.
    void chooseMotorType(int position);

    // --- Parameters and edits ---------------------------------------------------------------
    void transferField(int n, FieldTransfer mode);
    // Every parameter bound to this window.
    void transferFields(FieldTransfer mode);
    // The caption set at start from the title of parameter n: the title and ":".
    QString parameterCaption(int n) const;

    // --- Between the window and the project ---------------------------------------------------
    // System n of the project into the parameters and the controls of
    // Step 3; Step 2 keeps the project's values. The callers follow it with
    // transferFields(ParameterToEdit) so that the edits show the values.
    void loadSystemIntoEditor(int n);
    // "Update System": the window's values into system n, as the command
    // "Update System". A value whose edit still shows the stored value's text
    // keeps the stored value. False when nothing changed.
    bool updateSystemFromEditor(int n);
    // "Add System": the window's values as a new last system, which becomes
    // the current one. Its index, or 0 with the message "Maximum number of
    // systems reached." when the project has 250 systems.
    int addSystem();
    // Leaving a page of a single-system project: the window's values into
    // system 1, added when the project has none yet.
    void storeSingleSystem();
    // A project just created: no drive search or bypass, one-time incentives
    // per unit of power, the first voltage, the application type chosen for
    // the project (-1 keeps the selected one, as a multi-system project does)
    // with its default duty cycle, and code 0 in both flow-control lists
    // ("Inlet Vane", "Throttling Valve"). Every other input keeps what it
    // shows; nothing becomes a command.
    void showNewProjectDefaults(int applicationType);
    // Opening a project: the utility values of its project information into
    // the Step 2 and rebate controls and their parameters.
    void showLoadedUtilityValues(const CustomerInfo& info);
    // What every block of a saved project carries from this window.
    EditorUtilityValues utilityValues() const { return m_utilityInformation.values(); }

    // --- Calculation ------------------------------------------------------------------------
    // The project's incentive interval and utility rebate from Step 2.
    void takeProjectIncentive();
    // A multi-system project hands the project analysis the Step 2 values,
    // which each of its systems is calculated with (the stored systems keep
    // theirs); then the project analysis initialises the slot. Mode 1 right
    // after a system was added or removed, 0 otherwise. False when the slot
    // cannot be initialised.
    bool calculateSystem(int n, int mode);
    // What leaving a step does: a single-system project takes the project
    // incentive and calculates system 1, a multi-system project calculates
    // every system in order. False when a system cannot be calculated.
    bool recalculateAllSystems();

private:
    // `record` (system n, or a new system's defaults) takes the window's values.
    void buildRecord(TQlxEnergySystem& record);
    // What leaving the motor power (or choosing a motor type) does after its range check.
    void motorPowerLeft();
    // Program Setup switched the project's power unit. With a project open
    // the motor power edit then shows the same motor in the new unit (40 hp
    // becomes 29.8 kW), so that switching units never changes the motor. With
    // none open its number stays, as a default does, in the unit of the next
    // project.
    void showMotorPowerInProjectUnit();

    QlxProgramParameters& m_parameters;
    TQlxEnergyProjectAnalysis& m_analysis;
    ProjectDocument& m_document;
    QlxMessageService& m_messages;
    ParameterFieldSet m_parameterFields;
    EditorUnitLabels m_labels;
    CustomerInformationModel m_customerInformation;
    UtilityInformationModel m_utilityInformation;
    SystemEditorModel m_systemEditor;
    DutyCycleModel m_dutyCycle;
    OperatingScheduleModel m_schedule;
    StoredSystemTexts m_systemTexts;

    // The value of the edit entered last; the motor power and motor type
    // remembered on entering their controls and when a default motor
    // efficiency was proposed.
    float m_enteredValue = 0;
    float m_rememberedMotorPower = 0;
    int m_rememberedMotorType = 0;

    // The power unit the motor power edit shows its number in.
    bool m_motorPowerInKw;
    // The motor power of the system last loaded into or stored from the
    // window, in both units as the record keeps it.
    struct MotorPower {
        float hp = 0;
        float kw = 0;
    };
    MotorPower m_recordMotorPower;
};
