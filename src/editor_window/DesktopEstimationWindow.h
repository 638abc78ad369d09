#pragma once

// The estimation window as the main window asks for it: EstimationDialog behind the
// EstimationWindow interface. (EstimationDialog cannot implement the interface
// itself: its close() would hide the dialog's own.)

#include "editor_window/EstimationDialog.h"
#include "shell_model/EstimationWindow.h"

class DesktopEstimationWindow final : public EstimationWindow {
public:
    DesktopEstimationWindow(ProgramContext& context, QWidget* parent);

    EstimationDialog& form() { return m_form; }

    void startNewProject(const ApplicationChoice& choice) override;
    void showForProject(Entry entry) override;
    void keepTypedValues() override;
    // The hand-off: the project has been closed through its prompt, so the
    // window closes without the duty-cycle veto and stores nothing.
    void close() override;
    const QWidget* widget() const override { return &m_form; }

private:
    EstimationDialog m_form;
};
