/*
 * Builds the program context of a project command on a read-only settings store, starts the
 * program and opens the project, and can then calculate every system.
 */
#include "cli/CliProjectSession.h"

CliProjectSession::CliProjectSession(const CliProjectOptions& options) : m_options(options) {
    // The tool never changes the user's settings: the store is read-only.
    std::unique_ptr<QSettings> settings = options.settingsFile.isEmpty()
                                              ? SettingsStore::openUserSettings()
                                              : SettingsStore::openFile(options.settingsFile);
    // m_messages is declared before m_context, so it is built first and destroyed last.
    m_context = std::make_unique<ProgramContext>(
        m_messages, std::make_unique<SettingsStore>(std::move(settings), true));
}

bool CliProjectSession::open() {
    // Opening is not tried when the program does not start.
    return m_context->start() && m_context->commands().openProject(m_options.fileName, false);
}

bool CliProjectSession::calculateAllSystems() {
    if (m_context->editor().recalculateAllSystems())
        return true;
    m_messages.Show(TQlxMessageKind::Error, "Error: A system of the project cannot be calculated.");
    return false;
}
