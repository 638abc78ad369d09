#pragma once

// Starting the updated program once the running one has ended. An update
// schedules the restart and asks the program to quit; the program's `main`
// calls start() as its very last step, after the windows have closed and the
// single-instance lock has been released, so that the new copy does not find
// the old one still running.

#include <QString>
#include <QStringList>

class PendingRestart {
public:
    void schedule(const QString& program, const QStringList& arguments = {});
    void cancel();
    bool isScheduled() const { return !m_program.isEmpty(); }
    const QString& program() const { return m_program; }

    // Starts the scheduled program, detached, and forgets it. False when
    // nothing was scheduled or it could not be started.
    bool start();

private:
    QString m_program;
    QStringList m_arguments;
};
