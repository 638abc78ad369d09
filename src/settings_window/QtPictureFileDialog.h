/*
 * A PictureFileDialog built on the desktop's file dialog, keeping only the parent widget it opens
 * over.
 */
#pragma once

#include "settings_window/PictureFileDialog.h"

class QWidget;

// The desktop's file dialog over `parent`.
class QtPictureFileDialog final : public PictureFileDialog {
public:
    explicit QtPictureFileDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    std::optional<QString> choosePicture(const QString& folder, const QString& filter) override;

private:
    QWidget* m_parent;
};
