#pragma once

// The estimation window's model as far as files and calculation need it: the
// edits bound to the program parameters of the window (A101 ... A197), the
// Step 2 utility inputs, the labels Program Setup keeps up to date, the
// utility values of a loaded project and Calculate_Single_System. The window
// only mirrors this model.

#include "ParameterFieldBinder.h"
#include "ProgramSetupListener.h"
#include "ProjectFileWriter.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

class ProjectDocument;
class QlxProgramParameters;
class TQlxEnergyProjectAnalysis;
class TQlxEnergySystemAnalysis;
struct CustomerInfo_Rec;

// The three directions between an edit and its parameter.
enum class TInitializeEditMode { iemDefaultToEdit, iemEditToPrm, iemPrmToEdit };

class EditorModel final : public ProgramSetupListener {
public:
    EditorModel(QlxProgramParameters& parameters, TQlxEnergyProjectAnalysis& analysis,
                ProjectDocument& document);

    ParameterFieldSet& parameterFields() { return m_parameterFields; }

    // --- Step 2, "Utility Information" --------------------------------------------
    QString utilityName() const { return m_utilityName; } // UtilityName
    void setUtilityName(const QString& name);             // marks the project modified
    int kvaKwPosition() const { return m_kvaKwPosition; } // KvaKw: 0 "kW", 1 "kVA"
    void setKvaKwPosition(int position) { m_kvaKwPosition = position; }
    // Incentive01 "One-time" checked; Incentive02 "Yearly" is the opposite.
    bool incentiveOneTime() const { return m_incentiveOneTime; }
    void setIncentiveOneTime(bool oneTime) { m_incentiveOneTime = oneTime; }

    // --- Step 3 controls a loaded project and a loaded system set ---------------------
    // rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime (else _Yrly)
    bool motorPowerRebateOneTime() const { return m_motorPowerRebateOneTime; }
    // The code of the selected item of cboStp3_EditSyst_UtilMotrPowrRebt_Unit
    // (-1 for none) and its text.
    int motorPowerRebateUnit() const { return m_motorPowerRebateUnit; }
    QString motorPowerRebateUnitText() const;
    // The code of the selected AppType item (-1 for none); selecting a type
    // shows its flow-control list.
    int applicationType() const { return m_applicationType; }
    void Set_Application_Type(int applicationType);
    // The code of the selected item of the flow-control list of the type
    // (-1 for none), and its text; empty for a cooling tower, which has no list.
    int flowControlCode() const { return m_flowControlCode; }
    QString flowControlText() const;
    // The flow-control list of an application type: (code, text) in list order.
    std::vector<std::pair<int, QString>> flowControlItems(int applicationType) const;
    int motorTypePosition() const { return m_motorTypePosition; } // cbMotorType
    QString motorTypeText() const;
    int voltagePosition() const { return m_voltagePosition; } // VoltageClass
    QString voltageText() const;
    // 0 hours per day, days and weeks (YearSelect1); 1 total yearly hours (YearSelect2).
    int hoursSelection() const { return m_hoursSelection; }
    // Row 1..10: the alternate-rate box Peak100 ... Peak10 and the flow label list.
    bool peak(int row) const;
    QString flowPercentLabel(int row) const;
    QString systemIdentification() const { return m_systemIdentification; }
    QString catalogNumber() const { return m_catalogNumber; } // CatNumber
    bool autoSearch() const { return m_autoSearch; }
    bool autoSearchChanged() const { return m_autoSearchChanged; }

    // System n of the project and the project's utility values into the
    // parameters and the controls. The callers follow it with
    // Set_Fields(iemPrmToEdit) so that the edits show the values.
    void Transfer_Record_To_System(int n);

    // --- Texts of a stored system ---------------------------------------------------------
    QString GetSystemType(int n) const;                // "N/A" for an invalid number
    QString GetSystemFlowControl(int n) const;         // "Bypass" when invalid or without an item
    QString GetSystemCatalogNumber(int n) const;       // "N/A" when empty or invalid
    QString GetSystemMotorPowerRebatePer(int n) const; // empty when invalid
    QString GetSystemVoltage(int n) const;             // empty when invalid
    double GetSystemVoltageValue(int n) const;         // 0 when invalid

    // --- Labels kept up to date by Program Setup --------------------------------------------
    QString currencyLabel() const { return m_currencySymbol; }  // Curr_01 ... Curr_07
    QString powerUnitLabel() const { return m_powerUnitLabel; } // Power_Label_01
    // The texts of the rebate unit list: per unit of power (code 0), per system (code 1).
    const std::array<QString, 2>& motorPowerRebateUnitTexts() const { return m_rebateUnitTexts; }
    QString minimumHeadUnitLabel() const { return m_minimumHeadUnitLabel; } // MinHeadExt
    // The names of the custom curve entries of FanFlowControl and PumpFlowControl.
    const std::array<QString, 2>& customCurveNames() const { return m_customCurveNames; }
    QString GetPowerUnits() const;
    QString GetPressureUnits() const;
    // The caption set at start from the title of parameter n: the title and ":".
    QString parameterCaption(int n) const;

    // --- Parameters and edits ---------------------------------------------------------------
    void Initialize_Edit_ByIndex(int n, TInitializeEditMode mode);
    // Every parameter bound to this window; iemEditToPrm also gives every
    // system of the project the utility name.
    void Set_Fields(TInitializeEditMode mode);

    // Opening a project: the utility values of its project information into
    // the Step 2 and rebate controls and their parameters; the project is then
    // unmodified and takes its type from the project information.
    void showLoadedUtilityValues(const CustomerInfo_Rec& info);
    // What every block of a saved project carries from this window.
    EditorUtilityValues utilityValues() const;

    // The text of the edit bound to parameter n.
    QString fieldText(int n) const;

    // The project's incentive interval and utility rebate from Step 2.
    void takeProjectIncentive();
    // A multi-system project first takes the Step 2 values into system n; then
    // the project analysis initialises the slot. Mode 1 right after a system
    // was added or removed, 0 otherwise. False when the slot cannot be initialised.
    bool Calculate_Single_System(int n, int mode);
    // What leaving a step does: a single-system project takes the project
    // incentive and calculates system 1, a multi-system project calculates
    // every system in order. False when a system cannot be calculated.
    bool recalculateAllSystems();

    // ProgramSetupListener
    void currencyUpdate(const QString& currencySymbol) override;
    void powerUpdate(const QString& currencySymbol) override;
    void unitsUpdate(bool metricUnits) override;
    void customCurveNamesUpdate(const QString& custom1Name, const QString& custom2Name) override;

private:
    // System n of the project, or null.
    TQlxEnergySystemAnalysis* storedSystem(int n) const;
    // The text of the list item carrying `code` in the flow-control list of the type.
    std::optional<QString> flowControlItemText(int applicationType, int code) const;

    QlxProgramParameters& m_parameters;
    TQlxEnergyProjectAnalysis& m_analysis;
    ProjectDocument& m_document;
    ParameterFieldSet m_parameterFields;

    QString m_utilityName;
    int m_kvaKwPosition = 0;
    bool m_incentiveOneTime = true;
    bool m_motorPowerRebateOneTime = true;
    int m_motorPowerRebateUnit = 0;
    int m_applicationType = 0;
    int m_flowControlCode = 4; // every list starts on its first item
    int m_motorTypePosition = 0;
    int m_voltagePosition = 0;
    int m_hoursSelection = 0;
    std::array<bool, 10> m_peak{};
    std::array<QString, 10> m_flowPercentLabels;
    QString m_systemIdentification;
    QString m_catalogNumber;
    bool m_autoSearch = false;
    bool m_autoSearchChanged = false;

    QString m_currencySymbol = QStringLiteral("$");
    QString m_powerUnitLabel = QStringLiteral("HP");
    std::array<QString, 2> m_rebateUnitTexts{QStringLiteral("$/HP"), QStringLiteral("$/system")};
    bool m_metricUnits = false;
    QString m_minimumHeadUnitLabel = QStringLiteral("ft wg");
    std::array<QString, 2> m_customCurveNames{QStringLiteral("Custom 1"),
                                              QStringLiteral("Custom 2")};
};
