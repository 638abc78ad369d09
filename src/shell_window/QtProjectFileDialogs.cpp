/*
 * Opens the platform's file dialogs through QFileDialog's static helpers over the stored parent
 * widget. A dialog the user cancels returns an empty name, which Chosen turns into an empty
 * optional, so callers never see an empty path.
 */
#include "shell_window/QtProjectFileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace {

std::optional<QString> Chosen(const QString& fileName) {
    if (fileName.isEmpty())
        return std::nullopt;
    return fileName;
}

} // namespace

std::optional<QString> QtProjectFileDialogs::chooseOpenFileName(const FileDialogRequest& request) {
    return Chosen(
        QFileDialog::getOpenFileName(m_parent, request.title, request.folder, request.filter));
}

// The save dialog opens on the proposed name inside the request's folder, joined by
// QDir::filePath.
std::optional<QString> QtProjectFileDialogs::chooseSaveFileName(const FileDialogRequest& request) {
    // The program asks before it replaces a file, once.
    return Chosen(QFileDialog::getSaveFileName(
        m_parent, request.title, QDir(request.folder).filePath(request.proposedName),
        request.filter, nullptr, QFileDialog::DontConfirmOverwrite));
}
