/*
 * Wraps the Program Setup dialog, and the picture dialog it uses, behind ProgramSetupWindow.
 */
#include "shell_window/DesktopProgramSetup.h"

#include "settings_window/ProgramSetupDialog.h"

DesktopProgramSetup::DesktopProgramSetup(ProgramSetupModel& model, QlxMessageService& messages,
                                         QWidget* parent)
    : m_pictures(parent), m_dialog(new ProgramSetupDialog(model, m_pictures, messages, parent)) {}

DesktopProgramSetup::~DesktopProgramSetup() {
    delete m_dialog; // it uses m_pictures
}

void DesktopProgramSetup::showPage(ProgramSetupPage page) {
    // m_dialog turns null once the parent deletes the dialog, and then no page is shown.
    if (m_dialog)
        m_dialog->execPage(page);
}
