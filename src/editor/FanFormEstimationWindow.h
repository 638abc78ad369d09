#pragma once

// The estimation window as the main window asks for it: TFanForm behind the
// EstimationWindow interface. (TFanForm cannot implement the interface
// itself: its close() would hide the dialog's own.)

#include "EstimationWindow.h"
#include "TFanForm.h"

class FanFormEstimationWindow final : public EstimationWindow {
public:
    FanFormEstimationWindow(ProgramContext& context, QWidget* parent);

    TFanForm& form() { return m_form; }

    void startNewProject(const ApplicationChoice& choice) override;
    void showForProject(Entry entry) override;
    // The hand-off: the project has been closed through its prompt, so the
    // window closes without the duty-cycle veto and stores nothing.
    void close() override;
    const QWidget* widget() const override { return &m_form; }

private:
    TFanForm m_form;
};
