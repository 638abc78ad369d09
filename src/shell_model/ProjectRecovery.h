#pragma once

// Keeps the recovery copy of the open project, so that it follows the work:
// written when the project becomes modified and when a system is stored,
// added or removed, and a moment after the last of any other change (typing
// is a change a key: the copy is written when the typing pauses); at once
// when the program is about to abort; removed as soon as there is nothing to
// keep (saved, closed, or the changes undone). A copy that cannot be written
// leaves the last one whole and is told once, until one is written again.

#include "shell_model/RecoveryCopy.h"

#include <QObject>
#include <QTimer>

class ProgramContext;

class ProjectRecovery final : public QObject {
    Q_OBJECT
public:
    // The pause after the last change before the copy is written.
    static constexpr int DelayMs = 2000;

    // The copy of this process goes into `folder` under a name of its own.
    ProjectRecovery(ProgramContext& context, const QString& folder, int delayMs = DelayMs);

    // Writes the copy when the project has unsaved changes, else removes it.
    void update();
    // Whether a copy is on the disk (the last good one, when a later failed).
    bool hasCopy() const { return m_written; }
    const RecoveryCopy& copy() const { return m_copy; }
    // "Unsaved work could not be kept for recovery: REASON" while the last
    // write failed; empty once a copy was written or removed.
    const QString& problem() const { return m_problem; }

signals:
    // When the writes start failing, and (empty) when one succeeds again.
    void problemChanged(const QString& problem);

private:
    void discard();
    void setProblem(const QString& problem);

    ProgramContext& m_context;
    RecoveryCopy m_copy;
    bool m_written = false;
    QString m_problem;
    QTimer m_delay;
};
