/*
 * m_pictures is declared before m_dialog, so it exists when TMultip is built on it; the QPointer
 * turns null if the parent deletes TMultip first.
 */
#include "ProgramSetupDialog.h"

#include "TMultip.h"

ProgramSetupDialog::ProgramSetupDialog(ProgramSetupModel& model, QlxMessageService& messages,
                                       QWidget* parent)
    : m_pictures(parent), m_dialog(new TMultip(model, m_pictures, messages, parent)) {}

ProgramSetupDialog::~ProgramSetupDialog() {
    delete m_dialog; // it uses m_pictures
}

void ProgramSetupDialog::showPage(ProgramSetupPage page) {
    if (m_dialog)
        m_dialog->execPage(page);
}
