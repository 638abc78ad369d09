#pragma once

// The open and save dialogs of project files.

#include <QString>
#include <QStringList>
#include <optional>

struct FileDialogRequest {
    QString title;
    QString filter; // "Energy Files (*.QORBEProj)"
    QString folder;
    QString proposedName; // save only
};

class ProjectFileDialogs {
public:
    virtual ~ProjectFileDialogs() = default;
    // The chosen file, or nothing when cancelled.
    virtual std::optional<QString> chooseOpenFileName(const FileDialogRequest& request) = 0;
    // Replacing an existing file is asked by the program, not by the dialog.
    virtual std::optional<QString> chooseSaveFileName(const FileDialogRequest& request) = 0;
};

// A filter of `description` for files with any of `extensions`.
QString ProjectFileFilter(const QString& description, const QStringList& extensions);
