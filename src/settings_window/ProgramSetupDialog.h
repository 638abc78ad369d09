#pragma once

#include "settings/ProgramSetupPage.h"

#include <QDialog>
#include <array>

class CompanyLogoWindow;
class PictureFileDialog;
class ProgramSetupModel;
class ProgramSetupPageWidget;
class QLabel;
class QLayout;
class QTabWidget;
class QlxMessageService;
class UpdateCheckOptions;

// "Program Setup": the program settings on five pages, one widget each. The
// window only shows its model (ProgramSetupModel) and forwards what the user
// does: OK saves, Cancel and the close box cancel. Create it once and reuse
// it.
class ProgramSetupDialog final : public QDialog {
    Q_OBJECT
public:
    ProgramSetupDialog(ProgramSetupModel& model, PictureFileDialog& pictures,
                       QlxMessageService& messages, QWidget* parent = nullptr);

    // Modal, on `page`, with the settings loaded for the dialog. Returns when
    // the user has closed it: Accepted after OK.
    int execPage(ProgramSetupPage page);
    void selectPage(ProgramSetupPage page);
    ProgramSetupPage currentPage() const;

    // The program's update check; without one the dialog has no "Check for
    // updates" box and no "Use Proxy Server" link. It must outlive the
    // dialog, or be taken back with nullptr.
    void setUpdateCheckOptions(UpdateCheckOptions* update);

    CompanyLogoWindow& logoWindow() { return *m_logoWindow; }
    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    QLayout* createBottomBar();
    void turnPage(int step);
    void showModel();

    ProgramSetupModel& m_model;
    CompanyLogoWindow* m_logoWindow = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<ProgramSetupPageWidget*, ProgramSetupPageCount> m_pages{};
    QLabel* m_activeProjectSettings = nullptr;
};
