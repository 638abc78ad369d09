#pragma once

// The running copy's side of the file hand-off: every 500 ms it looks for a
// request of a second copy and opens the file, after the save prompt of the
// project it replaces. A request that arrives while the user is in a dialog
// waits until the dialog is closed: replacing the project under a dialog
// (Save As, Program Setup) would let the dialog act on the wrong project.

#include "shell_model/FileHandOff.h"

#include <QObject>
#include <QTimer>

// What the main window does for the poll.
class HandOffTarget {
public:
    virtual ~HandOffTarget() = default;
    // False while a dialog other than the estimation window is open.
    virtual bool canServeHandOff() const = 0;
    // Closes the project with the save prompt; false when the user keeps it.
    virtual bool closeProjectForHandOff() = 0;
    // Closes the estimation window and opens the file without adding it to
    // the recent projects; returns when the estimation window is closed again.
    virtual void openHandedOffFile(const QString& fileName) = 0;
    // Tells the user that a handed-over file waits for a dialog to close
    // ("plant.QORBEProj opens when this dialog is closed"); an empty text
    // when nothing waits any more.
    virtual void showWaitingHandOff(const QString& text) = 0;
};

class HandOffPoller final : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 500;

    HandOffPoller(FileHandOff& handOff, HandOffTarget& target);

    void start() { m_timer.start(); }
    bool isRunning() const { return m_timer.isActive(); }
    // True only while a handed-off file replaces the project; the estimation
    // window's duty-cycle warning stays quiet then.
    bool handOffInProgress() const { return m_inProgress; }

    // One poll; the timer's work.
    void poll();

private:
    // Tells the target what waits, when that has changed.
    void showWaiting(const std::optional<QString>& fileName);

    FileHandOff& m_handOff;
    HandOffTarget& m_target;
    QTimer m_timer;
    bool m_inProgress = false;
    QString m_waitingText;
};
