#pragma once

#include "settings/ProgramSetupWindow.h"
#include "settings_window/QtPictureFileDialog.h"

#include <QPointer>

class ProgramSetupModel;
class QWidget;
class QlxMessageService;
class ProgramSetupDialog;

// The desktop's Program Setup: the dialog ProgramSetupDialog over `parent`, with the
// desktop's picture open dialog.
class DesktopProgramSetup final : public ProgramSetupWindow {
public:
    DesktopProgramSetup(ProgramSetupModel& model, QlxMessageService& messages, QWidget* parent);
    ~DesktopProgramSetup() override;
    DesktopProgramSetup(const DesktopProgramSetup&) = delete;
    DesktopProgramSetup& operator=(const DesktopProgramSetup&) = delete;

    void showPage(ProgramSetupPage page) override;

private:
    QtPictureFileDialog m_pictures;
    // A child of `parent`, which may delete it first.
    QPointer<ProgramSetupDialog> m_dialog;
};
