/*
 * Owns the program's models around one message service and wires them together: the settings
 * store, Program Setup, the project document, the editor, the results and the project commands.
 * The initialisers pass earlier members into later ones, so the class must declare the members in
 * that order. start() then brings the models to the state the program begins in.
 */
#include "shell_model/ProgramContext.h"

#include "engine/QlxMessages.h"
#include "settings/ProgramNumberSeparators.h"

#include <QDir>

// The store is taken over here and dereferenced for Program Setup and the commands, so it must not
// be null.
ProgramContext::ProgramContext(QlxMessageService& messages, std::unique_ptr<SettingsStore> store)
    : m_messages(messages), m_store(std::move(store)),
      m_setup(m_parameters, m_analysis, m_settings, *m_store, m_messages), m_document(m_analysis),
      m_editor(m_parameters, m_analysis, m_document, m_settings, m_messages),
      m_results(m_analysis, m_document, m_settings, m_setup, m_editor.systemTexts(),
                m_editor.labels()),
      m_commands(fileEnvironment(), m_editor, *m_store) {
    // Program Setup relabels the estimation window and marks the project
    // modified when a value the project carries changes.
    QObject::connect(&m_setup, &ProgramSetupModel::settingsChanged, &m_editor.labels(),
                     &EditorUnitLabels::update);
    QObject::connect(&m_setup, &ProgramSetupModel::projectSettingsChanged, &m_document,
                     &ProjectDocument::markUnrecordedChange);
    // Both windows' fields are registered with the binder before it is handed to the parameters,
    // and this context receives their fatal errors through ReportFatalError.
    m_binder.addWindow(TQlxParameterWindow::SystemEditor, m_editor.parameterFields());
    m_binder.addWindow(TQlxParameterWindow::ProgramSetup, m_setup.parameterFields());
    m_parameters.SetControlBinder(&m_binder);
    m_parameters.SetErrorReporter(this);
}

// Bundles references to the members the project commands work on. It is called from the
// initialiser list, so those members must already be constructed.
ProjectFileEnvironment ProgramContext::fileEnvironment() {
    return {m_document, m_analysis, m_parameters, m_settings, m_setup, m_messages};
}

void ProgramContext::ReportFatalError(const std::string& text) {
    m_messages.Show(TQlxMessageKind::Error, text);
}

bool ProgramContext::start() {
    // A settings file that could not be read is set aside, the user is warned, and start-up goes
    // on.
    if (const std::optional<QString> copy = m_store->setAsideUnreadableFile())
        m_messages.Show(TQlxMessageKind::Warning, unreadableSettingsMessage(*copy).toStdString());
    InstallProgramNumberSeparators();
    // If the editor parameters cannot be registered, start-up stops with false and none of the
    // loading below runs.
    if (!m_parameters.RegisterEditorParameters())
        return false;
    // The systems are reset first, then the parameter values are copied into the editor fields,
    // then Program Setup loads its values.
    m_document.resetAllSystems();
    m_editor.transferFields(FieldTransfer::ParameterToEdit);
    m_setup.loadAll();
    return true;
}

QString ProgramContext::unreadableSettingsMessage(const QString& copy) const {
    const QString file = QDir::toNativeSeparators(m_store->fileName());
    // An empty copy name means no copy could be made, which gets its own wording.
    if (copy.isEmpty())
        return QStringLiteral("The settings file %1 is not readable, and no copy of it can be "
                              "made. The program uses its default settings and changes nothing "
                              "in that file.")
            .arg(file);
    return QStringLiteral("The settings file %1 is not readable. The program starts with its "
                          "default settings; the file is kept as %2.")
        .arg(file, QDir::toNativeSeparators(copy));
}

bool ProgramContext::showSystem(int systemIndex) {
    // The system is loaded and its fields are filled first; && shows the results only when the
    // calculation succeeded.
    m_editor.loadSystemIntoEditor(systemIndex);
    m_editor.transferFields(FieldTransfer::ParameterToEdit);
    return m_editor.calculateSystem(systemIndex, 0) &&
           m_results.ShowSystemResults(systemIndex, FlowControlPresentMethod, 0);
}
