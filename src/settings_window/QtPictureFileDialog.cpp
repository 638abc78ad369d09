/*
 * Opens the desktop's file dialog in `folder` with `filter`; an empty file name, as after Cancel,
 * becomes no value.
 */
#include "settings_window/QtPictureFileDialog.h"

#include <QFileDialog>

std::optional<QString> QtPictureFileDialog::choosePicture(const QString& folder,
                                                          const QString& filter) {
    const QString fileName = QFileDialog::getOpenFileName(
        m_parent, QStringLiteral("Select Company Logo"), folder, filter);
    if (fileName.isEmpty())
        return std::nullopt;
    return fileName;
}
