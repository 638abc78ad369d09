#pragma once

#include "shell_model/ProjectFileDialogs.h"

class QWidget;

// The project file dialogs as the user sees them, over `parent`.
class QtProjectFileDialogs final : public ProjectFileDialogs {
public:
    explicit QtProjectFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    std::optional<QString> chooseOpenFileName(const FileDialogRequest& request) override;
    std::optional<QString> chooseSaveFileName(const FileDialogRequest& request) override;

private:
    QWidget* m_parent;
};
