#pragma once

#include "shell_model/ApplicationChoice.h"

#include <QDialog>
#include <functional>
#include <optional>

class QListWidget;

// The application selection of a new project ("Solvane"): a single-system
// project for a fan or a pump, or a multi-system project.
class ApplicationSelectionDialog final : public QDialog {
    Q_OBJECT
public:
    // `showHelp` opens a help topic.
    explicit ApplicationSelectionDialog(std::function<void(const QString&)> showHelp,
                                        QWidget* parent = nullptr);

    // Shows the window modally with the first application selected; nothing
    // when it was closed without a choice.
    std::optional<ApplicationChoice> choose();

private:
    QWidget* createChoice(int index);
    void startSingle();
    void startMulti();

    std::function<void(const QString&)> m_showHelp;
    QListWidget* m_applications = nullptr;
    std::optional<ApplicationChoice> m_choice;
};
