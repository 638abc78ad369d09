/*
 * Forwards the estimation-window requests to the wrapped TFanForm: a new project's application
 * choice becomes a form application type, and closing acts only on a visible form.
 */
#include "FanFormEstimationWindow.h"

#include "QlxEnergyTypes.h"

FanFormEstimationWindow::FanFormEstimationWindow(ProgramContext& context, QWidget* parent)
    : m_form(context, parent) {}

void FanFormEstimationWindow::startNewProject(const ApplicationChoice& choice) {
    std::optional<int> application;
    // No choice leaves the optional empty; any choice other than a pump maps to a fan.
    if (choice.application)
        application =
            *choice.application == ApplicationPump ? ApplicationTypePump : ApplicationTypeFan;
    m_form.takeApplication(application);
    m_form.clearAllData();
}

void FanFormEstimationWindow::showForProject(Entry entry) {
    m_form.showForProject(entry == Entry::NewProject);
}

void FanFormEstimationWindow::close() {
    if (m_form.isVisible())
        m_form.closeWithoutVeto();
}
