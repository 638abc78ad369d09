#include "shell_model/StartupSequence.h"

#include "shell_model/ProgramContext.h"
#include "shell_model/ProgramStartup.h"
#include "shell_model/RecoveryPrompt.h"
#include "shell_model/ShellLog.h"

#include <QFileInfo>

StartupSequence::StartupSequence(ProgramContext& context, const Inputs& inputs,
                                 StartupWindow& window, RecoveryPrompt& recoveryPrompt,
                                 HandOffTarget& handOffTarget)
    : m_context(context), m_inputs(inputs), m_window(window), m_recoveryPrompt(recoveryPrompt),
      m_handOff(context.store()), m_poller(m_handOff, handOffTarget),
      m_recovery(context, inputs.recoveryFolder) {
    m_splashTimer.setSingleShot(true);
    m_splashTimer.setInterval(SplashTimeMs);
    connect(&m_splashTimer, &QTimer::timeout, this, &StartupSequence::dismissSplash);
}

void StartupSequence::mainWindowShown() {
    if (m_started)
        return;
    m_started = true;
    ApplyStartupSettings(m_context, m_inputs.programFolder, m_inputs.defaultProjectFolder);
    // The program settings were loaded when the program started; the update
    // check reads its own now.
    m_window.loadUpdateCheckSettings();
    if (m_inputs.splashShown)
        m_splashTimer.start();
    // The file of the command line goes the way of a file handed over by a
    // second copy, on the very first start too.
    const QString& startFile = m_inputs.startFileName;
    if (!startFile.isEmpty() && QFileInfo::exists(startFile)) {
        m_handOff.request(startFile);
        dismissSplash();
    }
    m_poller.start();
    // After the window is on the screen: the questions go over it.
    QTimer::singleShot(0, this, &StartupSequence::askStartQuestions);
    qCInfo(lcShell) << "main window shown";
}

void StartupSequence::askStartQuestions() {
    offerRecovery();
    if (m_window.updateCheckShowsFirstStartNotice())
        dismissSplash(); // it stays on top and would cover the notice
    m_window.startUpdateCheck();
}

void StartupSequence::offerRecovery() {
    std::vector<RecoveryCopy> copies = FindRecoveryCopies(m_inputs.recoveryFolder);
    std::erase_if(copies, [this](const RecoveryCopy& copy) {
        return copy.projectFile == m_recovery.copy().projectFile;
    });
    if (copies.empty())
        return;
    dismissSplash(); // it stays on top and would cover the question
    for (const RecoveryCopy& copy : copies)
        qCInfo(lcShell).noquote() << "offering the recovery of" << copy.title();
    // A recovered project is modified: this program's own copy keeps the work
    // from the moment it is open.
    OfferRecoveryCopies(copies, m_recoveryPrompt, [this](const RecoveryCopy& copy) {
        if (!m_context.commands().openRecoveryCopy(copy.projectFile, copy.originalFileName))
            return false;
        m_window.showOpenedProject();
        return true;
    });
}

void StartupSequence::dismissSplash() {
    m_splashTimer.stop();
    if (m_inputs.splashShown)
        m_window.hideSplash();
    MarkFirstRunDone(m_context);
}
