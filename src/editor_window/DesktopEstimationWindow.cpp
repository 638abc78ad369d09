/*
 * Forwards the EstimationWindow calls to the EstimationDialog it owns, converting the shell's
 * application choice into an engine application type.
 */
#include "editor_window/DesktopEstimationWindow.h"

#include "engine/QlxEnergyTypes.h"

DesktopEstimationWindow::DesktopEstimationWindow(ProgramContext& context, QWidget* parent)
    : m_form(context, parent) {}

void DesktopEstimationWindow::startNewProject(const ApplicationChoice& choice) {
    std::optional<int> application;
    // No application leaves the optional empty; a pump maps to ApplicationTypePump and any other
    // choice to ApplicationTypeFan.
    if (choice.application)
        application =
            *choice.application == ApplicationPump ? ApplicationTypePump : ApplicationTypeFan;
    m_form.takeApplication(application);
    m_form.clearAllData();
}

void DesktopEstimationWindow::showForProject(Entry entry) {
    m_form.showForProject(entry == Entry::NewProject);
}

void DesktopEstimationWindow::keepTypedValues() {
    // A hidden form has nothing to keep, so the call is skipped.
    if (m_form.isVisible())
        m_form.keepTypedValues();
}

void DesktopEstimationWindow::close() {
    if (m_form.isVisible())
        m_form.closeWithoutVeto();
}
