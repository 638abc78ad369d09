#pragma once

// What the desktop program does when its main window is first shown, in this
// order: the start-up settings, the update check's own settings, the splash
// for two seconds, the file of the command line (handed over as a second
// copy would hand it, so it opens through the poll), the poll and the
// recovery copy of unsaved work. Once the window is on the screen come the
// questions that go over it: the recovery of work a crashed program left,
// then the update check (the first-start notice, then a check in the
// background). The splash goes as soon as it would cover something the user
// must see, and its going marks the first run done.
//
// The sequence keeps what it starts running until the program ends: the
// poll for files handed over and the recovery copy. The window only shows
// what it is asked through StartupWindow, the recovery prompt and the
// hand-off target.

#include "shell_model/FileHandOff.h"
#include "shell_model/HandOffPoller.h"
#include "shell_model/ProjectRecovery.h"

#include <QObject>
#include <QString>
#include <QTimer>

class ProgramContext;
class RecoveryPrompt;

// What the start asks of the main window.
class StartupWindow {
public:
    virtual ~StartupWindow() = default;
    // The splash goes away; asked only when there is one.
    virtual void hideSplash() = 0;
    // The estimation window for the project just opened (recovered work);
    // returns when the user closes it.
    virtual void showOpenedProject() = 0;
    // The update check reads its own settings.
    virtual void loadUpdateCheckSettings() = 0;
    // Whether starting the update check shows the first-start notice.
    virtual bool updateCheckShowsFirstStartNotice() const = 0;
    // The first-start notice (modal, on the first start), then, when the
    // start-up check is on, the check in the background: the start never
    // waits for the network.
    virtual void startUpdateCheck() = 0;
};

class StartupSequence final : public QObject {
    Q_OBJECT
public:
    static constexpr int SplashTimeMs = 2000;

    // What the start is given by the program.
    struct Inputs {
        // The absolute name of the file of the command line; empty for none.
        QString startFileName;
        bool splashShown = false;
        QString recoveryFolder;
        QString programFolder; // the folder of the executable
        // Where the project dialogs start without a stored project folder.
        QString defaultProjectFolder;
    };

    StartupSequence(ProgramContext& context, const Inputs& inputs, StartupWindow& window,
                    RecoveryPrompt& recoveryPrompt, HandOffTarget& handOffTarget);

    // The main window was shown: the first time the program starts, later
    // times nothing happens.
    void mainWindowShown();

    bool handOffInProgress() const { return m_poller.handOffInProgress(); }
    // Writes the recovery copy now (the program is about to abort).
    void keepUnsavedWork() { m_recovery.update(); }
    const ProjectRecovery& recovery() const { return m_recovery; }

private:
    // The questions of a start, once the window is on the screen.
    void askStartQuestions();
    void offerRecovery();
    void dismissSplash();

    ProgramContext& m_context;
    Inputs m_inputs;
    StartupWindow& m_window;
    RecoveryPrompt& m_recoveryPrompt;
    FileHandOff m_handOff;
    HandOffPoller m_poller;
    ProjectRecovery m_recovery;
    QTimer m_splashTimer;
    bool m_started = false;
};
