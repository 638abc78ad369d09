#pragma once

// Keeps the recovery copy of the open project: written when the project
// becomes modified, then every two minutes while it stays so, and at once
// when the program is about to abort; removed as soon as there is nothing to
// keep (saved, closed, or the changes undone).

#include "shell_model/RecoveryCopy.h"

#include <QObject>
#include <QTimer>

class ProgramContext;

class ProjectRecovery final : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 2 * 60 * 1000;

    // The copy of this process goes into `folder` under a name of its own.
    ProjectRecovery(ProgramContext& context, const QString& folder);

    void start(int intervalMs = IntervalMs);
    // Writes the copy when the project has unsaved changes, else removes it.
    void update();
    bool hasCopy() const { return m_written; }
    const RecoveryCopy& copy() const { return m_copy; }

private:
    void discard();

    ProgramContext& m_context;
    RecoveryCopy m_copy;
    bool m_written = false;
    QTimer m_timer;
};
