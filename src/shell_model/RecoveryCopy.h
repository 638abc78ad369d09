#pragma once

// Recovery copies of unsaved work: a modified project is copied into the
// user's state folder (never over the user's file) a moment after each
// change, so that a crash or a killed program loses at most that moment of
// work. A copy is a project file and a small description beside it (the
// user's file name and the time); the description is written last, so a
// copy without one was not finished and is ignored.

#include <QDateTime>
#include <QString>
#include <vector>

struct RecoveryCopy {
    QString projectFile;      // the copy, in the recovery folder
    QString originalFileName; // the user's file; empty for a project never saved
    QString projectName;      // the project name field when the copy was made
    QDateTime savedAt;

    // How the question names the project: its file, else its name.
    QString title() const;
};

// $XDG_STATE_HOME/solvane/recovery, else ~/.local/state/solvane/recovery.
QString RecoveryFolder();

// The finished copies in `folder`, oldest first.
std::vector<RecoveryCopy> FindRecoveryCopies(const QString& folder);
// Writes a copy (project file first, then its description) into its
// folder, readable by the user only; each file takes its name only once it
// is complete. Why it could not be written, or nothing.
QString WriteRecoveryCopy(const RecoveryCopy& copy, const QByteArray& projectBytes);
void RemoveRecoveryCopy(const RecoveryCopy& copy);
