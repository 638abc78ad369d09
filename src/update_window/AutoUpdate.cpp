/*
 * Owns the update model and what it needs, creates the dialog that shows it, and passes the
 * model's signals on to the program; the public calls forward to the model or the dialog.
 */
#include "update_window/AutoUpdate.h"

// m_model takes m_secrets, m_passwordPrompt and m_restart by reference; they are declared before
// it, so they exist when it is built.
AutoUpdate::AutoUpdate(SettingsStore& store, QlxMessageService& messages,
                       const QString& programVersion, QWidget* mainWindow)
    : m_store(store), m_programVersion(programVersion), m_passwordPrompt(mainWindow),
      m_model(store, messages, m_secrets, m_passwordPrompt, m_restart),
      m_dialog(new UpdateDialog(m_model, mainWindow)) {
    connect(&m_model, &AutoUpdateModel::updateAvailableChanged, this,
            &AutoUpdate::updateAvailableChanged);
    connect(&m_model, &AutoUpdateModel::restartRequested, this, &AutoUpdate::restartRequested);
    // The notice is the dialog on its first page, shown while the start-up check waits.
    connect(&m_model, &AutoUpdateModel::firstStartNoticeRequested, this,
            [this] { showUpdateDialog(); });
}

AutoUpdate::~AutoUpdate() {
    // m_dialog is a QPointer and reads null once the main window has deleted the dialog, and
    // deleting null does nothing.
    delete m_dialog;
}

void AutoUpdate::initialize() {
    UpdateStartValues values;
    values.programName = kProgramName;
    values.programVersion = m_programVersion;
    values.startKey = kStartKey;
    values.server = LoadUpdateServerSettings(m_store);
    values.location = InstallLocation::ofRunningProgram();
    m_model.initialize(values);
}

void AutoUpdate::startUpCheck() {
    m_model.checkAtStartUp(false);
}

void AutoUpdate::showUpdateDialog(const QString& caption) {
    m_dialog->showUpdateDialog(caption);
}

void AutoUpdate::showProxySettingDialog() {
    m_dialog->showProxySettingDialog();
}
