#pragma once

// The model behind the Program Setup dialog: the state of its fields, the
// per-group load and save steps that move settings between the store, the
// in-memory program settings, the program parameters and the project
// analysis, the reset buttons and the correction made when an efficiency or
// carbon factor edit is left. The dialog only displays this model.
//
// It is the only writer of the program settings, and announces what each of
// its operations changed, once: the dialog's fields (fieldsChanged), the
// program settings, those the project analysis holds included
// (settingsChanged), and a change of a value the open project carries
// (projectSettingsChanged).

#include "settings/EfficiencyCurveSettings.h"
#include "settings/ParameterFieldBinder.h"
#include "settings/ProgramSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QlxMessageService;
class QlxProgramParameters;
class SettingsStore;
class TQlxEnergyProjectAnalysis;
class UpdateCheckOptions;

// The dialog's fields that are not parameter edits (those are in
// ProgramSetupModel::parameterFields()). A radio group is the index of its
// checked button, -1 when none is checked.
struct ProgramSetupFields {
    // "Preferences": check boxes L1 (never shown), L2, L3, L4, L50; L5 is on
    // "Report Layout".
    bool L1 = true;
    bool L2 = true;
    bool L3 = true;
    bool L4 = false;
    bool L5 = true;
    bool L50 = true;
    bool Kw = false;       // "Power Units": Kw checked, else Hp
    bool Metric = false;   // "Measurement / Weight / Pressure Units": Metric, else English
    int currencyRadio = 1; // 0 Euro, 1 Dollar, 2 Pound Sterling, 3 user defined
    QString customCurrencyEdit;
    // "Carbon Footprint"
    int carbonRadio = 0; // 0 Coal, 1 Natural Gas, 2 Oil, 3 User Defined
    QString carbonTitleEdit;
    QString carbonUnitLabel = QStringLiteral("lbs");
    // "Custom Efficiency": the title edits and the hidden selection check boxes.
    QString custom1TitleEdit = QStringLiteral("Custom 1");
    QString custom2TitleEdit = QStringLiteral("Custom 2");
    bool custom1Check = false;
    bool custom2Check = false;
    bool damperCheck = true;
    bool inletVaneCheck = true;
    bool valveCheck = true;
    // "Report Layout"
    QStringList preparedBy;
    QStringList companyInfo;
    QString logoFileEdit;

    bool operator==(const ProgramSetupFields&) const = default;
};

class ProgramSetupModel final : public QObject {
    Q_OBJECT
public:
    ProgramSetupModel(QlxProgramParameters& parameters, TQlxEnergyProjectAnalysis& analysis,
                      ProgramSettings& settings, SettingsStore& store, QlxMessageService& messages);

    // The edits bound to program parameters: VfdE100, CfpLbs ... CfpLbs3 and
    // the ten edits of each curve (DE100 ... C2E10).
    ParameterFieldSet& parameterFields() { return m_parameterFields; }
    const ProgramSetupFields& fields() const { return m_fields; }
    // What the user sets in the dialog: one field, or all of them.
    template <typename T> void setField(T ProgramSetupFields::*field, T value) {
        ProgramSetupFields fields = m_fields;
        fields.*field = std::move(value);
        setFields(fields);
    }
    void setFields(const ProgramSetupFields& fields);
    const ProgramSettings& settings() const { return m_settings; }

    // "Active Project Settings" shows, and the panels of the project-owned
    // settings have red titles, while a project owns them.
    bool activeProjectSettingsVisible() const { return m_settings.SettingsFromProject; }

    // The program's update check, or none: without one the dialog offers no
    // "Check for updates" box and no "Use Proxy Server" link. It must outlive
    // this model, or be taken back with nullptr.
    void setUpdateCheckOptions(UpdateCheckOptions* options);
    bool offersUpdateCheck() const { return m_update != nullptr; }

    // A project was created or opened: from now on the settings a project
    // carries belong to it, until loadAll.
    void takeSettingsFromProject();

    // The text of the edit bound to parameter n (empty without one).
    QString parameterText(int n) const;
    void setParameterText(int n, const QString& text);

    // --- The store operations ----------------------------------------------------
    // Clears SettingsFromProject and loads every group.
    void loadAll();
    // Preferences and report texts; the project-owned groups only while no
    // project owns them.
    void loadForDialog();
    // OK: every group into the settings (the project-owned ones into the store
    // only while no project owns them).
    void save();
    // Cancel: the dialog shows the settings in use again, and what leaving the
    // dialog took into the parameters goes back, so that nothing cancelled
    // reaches the project, the report or the store later (opening a project
    // saves what the dialog holds).
    void cancel();
    // The estimation window's "Show introduction screen" is the check box L2:
    // closing that window keeps it in the settings and the store, and
    // nothing else of the dialog.
    void saveShowIntroScreen();

    // --- Buttons and edits --------------------------------------------------------
    void resetEfficiencySetup();  // "Efficiency Setup" page
    void resetCustomEfficiency(); // "Custom Efficiency" page
    void resetCarbonFootprint();  // "Carbon Footprint" page
    // Leaving the edit of parameter n: unreadable text gives the default, a
    // value out of range is clamped with a beep. The value reaches the
    // project only on OK.
    void leaveParameterEdit(int n);
    // Leaving the dialog for another window: the carbon factor edits become the
    // current values of their parameters.
    void deactivate();
    void clearLogo();
    // What the logo window chose, or the name it puts back.
    void setLogoFileName(const QString& fileName);
    // "Use Proxy Server": the update takes the box's state, shows its proxy
    // settings, where the state may change, and the box shows it again.
    void useProxyServer();

    // The name of an efficiency type in application 1..3 (empty otherwise).
    QString efficiencyTypeName(TVarg5EfficiencyType type, int applicationIndex) const;

signals:
    void fieldsChanged();
    // The program settings, or those the project analysis holds (power unit,
    // payback display, carbon factors, efficiency curves), changed.
    void settingsChanged();
    // A value that the open project carries in its file changed.
    void projectSettingsChanged();

private:
    // The state whose changes an operation announces when it ends.
    struct Snapshot {
        ProgramSetupFields fields;
        ProgramSettings settings;
        bool paybackCumulative;
        QStringList carried; // what a project file carries, as text
    };
    Snapshot snapshot() const;
    // `edit`: the operation is the user's, so a change of a carried value is
    // the project's.
    void announceChanges(const Snapshot& before, bool edit);

    void loadPreferences();
    void loadReportTexts();
    double readParameterDecimal(const QString& key, int parameter, const QString& defaultText);
    void loadCarbonFootprint();
    void loadCurrency();
    void loadEfficiencyCurves();
    void loadPowerUnit();
    void loadMeasurementUnits();
    // What each load ends with: the fields show the settings in use.
    void showPreferences();
    void showUpdateCheck();
    void showReportTexts();
    void showCarbonFootprint();
    void showCurrency();
    void showEfficiencyCurves();
    void saveCarbonFootprint();
    void saveCurrency();
    void saveEfficiencyCurves();
    void savePreferences();
    void savePowerUnit();
    void saveReportTexts();
    void saveMeasurementUnits();

    void currencyUpdate();
    void unitsUpdate();

    // Writes a value the project owns, unless a project owns it now.
    void writeProjectText(const QString& key, const QString& text);
    // Puts the project analysis's curve of `method` into its edits.
    void showEfficiency(const EfficiencyCurveSettings& method);
    // Sets the curve of `method` at `point` in the table and the parameter.
    void setEfficiency(const EfficiencyCurveSettings& method, int point, double value);
    void copyToFurtherApplications(const EfficiencyCurveSettings& method);
    void resetEfficiency(TVarg5EfficiencyType type);

    QlxProgramParameters& m_parameters;
    TQlxEnergyProjectAnalysis& m_analysis;
    ProgramSettings& m_settings;
    SettingsStore& m_store;
    QlxMessageService& m_messages;
    ParameterFieldSet m_parameterFields;
    ProgramSetupFields m_fields;
    UpdateCheckOptions* m_update = nullptr;
    // The update's flag when the box last showed it.
    bool m_updateCheckShown = true;
};
