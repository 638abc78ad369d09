#pragma once

#include "ProgramSetupWindow.h"
#include "QtPictureFileDialog.h"

#include <QPointer>

class ProgramSetupModel;
class QWidget;
class QlxMessageService;
class TMultip;

// The desktop's Program Setup: the dialog TMultip over `parent`, with the
// desktop's picture open dialog.
class ProgramSetupDialog final : public ProgramSetupWindow {
public:
    ProgramSetupDialog(ProgramSetupModel& model, QlxMessageService& messages, QWidget* parent);
    ~ProgramSetupDialog() override;
    ProgramSetupDialog(const ProgramSetupDialog&) = delete;
    ProgramSetupDialog& operator=(const ProgramSetupDialog&) = delete;

    void showPage(ProgramSetupPage page) override;

private:
    QtPictureFileDialog m_pictures;
    // A child of `parent`, which may delete it first.
    QPointer<TMultip> m_dialog;
};
