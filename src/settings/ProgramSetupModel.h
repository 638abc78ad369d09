#pragma once

// The model behind the Program Setup dialog: the state of its fields, and
// the operations of the dialog, each run by the parts of its pages
// (PreferencesPart, EfficiencyCurvesPart, CustomEfficiencyPart,
// CarbonFootprintPart, ReportLayoutPart), which move the settings between the
// store, the in-memory program settings, the program parameters and the
// project analysis. The dialog only displays this model.
//
// It is the only writer of the program settings, and announces what each of
// its operations changed, once: the dialog's fields (fieldsChanged), the
// program settings, those the project analysis holds included
// (settingsChanged), and a change of a value the open project carries
// (projectSettingsChanged).

#include "settings/CarbonFootprintPart.h"
#include "settings/CustomEfficiencyPart.h"
#include "settings/EfficiencyCurvesPart.h"
#include "settings/ParameterFieldBinder.h"
#include "settings/PreferencesPart.h"
#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupFields.h"
#include "settings/ProgramSetupPage.h"
#include "settings/ProgramSetupState.h"
#include "settings/ReportLayoutPart.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class QlxMessageService;
class QlxProgramParameters;
class SettingsStore;
class TQlxEnergyProjectAnalysis;
class UpdateCheckOptions;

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
    const ProgramSettings& settings() const { return m_state.settings; }

    // "Active Project Settings" shows, and the panels of the project-owned
    // settings have red titles, while a project owns them.
    bool activeProjectSettingsVisible() const { return m_state.settings.SettingsFromProject; }

    // The program's update check, or none: without one the dialog offers no
    // "Check for updates" box and no "Use Proxy Server" link. It must outlive
    // this model, or be taken back with nullptr.
    void setUpdateCheckOptions(UpdateCheckOptions* options);
    bool offersUpdateCheck() const { return m_preferences.offersUpdateCheck(); }

    // A project was created or opened: from now on the settings a project
    // carries belong to it, until loadAll.
    void takeSettingsFromProject();

    // The text of the edit bound to parameter n (empty without one).
    QString parameterText(int n) const { return m_state.parameterText(n); }
    void setParameterText(int n, const QString& text) { m_state.setParameterText(n, text); }

    // --- The store operations ----------------------------------------------------
    // Clears SettingsFromProject and loads every page.
    void loadAll();
    // What no project carries; the rest only while no project owns it.
    void loadForDialog();
    // OK: every page into the settings (what a project carries into the
    // store only while no project owns it).
    void save();
    // Cancel: the dialog shows the settings in use again, and what leaving the
    // dialog took into the parameters goes back, so that nothing cancelled
    // reaches the project, the report or the store later (opening a project
    // saves what the dialog holds).
    void cancel();
    // The estimation window's "Show introduction screen" is the
    // introduction screen box of "Preferences": closing that window keeps it
    // in the settings and the store, and nothing else of the dialog.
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
    QString efficiencyTypeName(TVarg5EfficiencyType type, int applicationIndex) const {
        return m_customEfficiency.efficiencyTypeName(type, applicationIndex);
    }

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

    // The parts of the pages, in the order of the pages.
    std::array<ProgramSetupPart*, ProgramSetupPageCount> parts();
    void loadParts(bool withProjectCarried);

    QlxMessageService& m_messages;
    ParameterFieldSet m_parameterFields;
    ProgramSetupFields m_fields;
    ProgramSetupState m_state;
    PreferencesPart m_preferences;
    EfficiencyCurvesPart m_efficiencySetup;
    CustomEfficiencyPart m_customEfficiency;
    CarbonFootprintPart m_carbonFootprint;
    ReportLayoutPart m_reportLayout;
};
