#pragma once

// Everything the program holds once per process: the program parameters, the
// project analysis, the program settings and their store, the Program Setup
// model, the project document, the estimation window's model and its result
// panels, and the project commands, all speaking through the message service
// they were given. The desktop program and the command-line tool build
// exactly this.

#include "editor_model/EditorModel.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxProgramParameters.h"
#include "project/ProjectDocument.h"
#include "results_model/ResultPanelModel.h"
#include "settings/ParameterFieldBinder.h"
#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupModel.h"
#include "settings/SettingsStore.h"
#include "shell_model/ProjectCommands.h"

#include <memory>

class QlxMessageService;

class ProgramContext final : private QlxErrorReporter {
public:
    ProgramContext(QlxMessageService& messages, std::unique_ptr<SettingsStore> store);
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    // What the program does when it starts: the separators of the user's
    // locale, the parameters bound to the window models, every slot at the
    // defaults of a new system, and every setting loaded from the store.
    // False when the parameters cannot be bound (the reason has been shown).
    bool start();

    QlxMessageService& messages() { return m_messages; }
    QlxProgramParameters& parameters() { return m_parameters; }
    TQlxEnergyProjectAnalysis& analysis() { return m_analysis; }
    // Written by Program Setup alone.
    const ProgramSettings& settings() const { return m_settings; }
    SettingsStore& store() { return *m_store; }
    ProgramSetupModel& setup() { return m_setup; }
    ProjectDocument& document() { return m_document; }
    EditorModel& editor() { return m_editor; }
    ResultPanelModel& results() { return m_results; }
    ProjectCommands& commands() { return m_commands; }
    ProjectFileEnvironment fileEnvironment();

    // Loads system n into the estimation window and calculates it, so that
    // the window's fields and result panels show it: what selecting a system
    // for a report row does. False when the system cannot be calculated.
    bool showSystem(int systemIndex);

private:
    void ReportFatalError(const std::string& text) override;
    // What start() says of an unreadable settings file and its copy (empty:
    // none could be made).
    QString unreadableSettingsMessage(const QString& copy) const;

    QlxMessageService& m_messages;
    std::unique_ptr<SettingsStore> m_store;
    QlxProgramParameters m_parameters;
    TQlxEnergyProjectAnalysis m_analysis;
    ProgramSettings m_settings;
    ParameterFieldBinder m_binder;
    ProgramSetupModel m_setup;
    ProjectDocument m_document;
    EditorModel m_editor;
    ResultPanelModel m_results;
    ProjectCommands m_commands;
};
