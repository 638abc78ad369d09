#pragma once

#include "settings/ProgramSetupModel.h"
#include "settings/ProgramSetupPage.h"

#include <QDialog>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

class LimitedPlainTextEdit;
class PictureFileDialog;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QlxMessageService;
class CompanyLogoWindow;
class UpdateCheckOptions;

// "Program Setup": the program settings on five pages. The window only shows
// its model (ProgramSetupModel) and forwards what the user does: OK saves,
// Cancel and the close box cancel. Create it once and reuse it.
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
    // Leaving a number edit corrects its value.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createPreferencesPage();
    QWidget* createEfficiencySetupPage();
    QWidget* createCustomEfficiencyPage();
    QWidget* createCarbonFootprintPage();
    QWidget* createReportLayoutPage();
    QLayout* createBottomBar();

    QPushButton* createResetButton(const char* name, const char* hint,
                                   void (ProgramSetupModel::*reset)());
    QGroupBox* createPanel(const QString& title, bool projectOwned);
    QLineEdit* createParameterEdit(int parameter, const std::string& name, const QString& caption);
    QCheckBox* createCheckBox(const char* name, const char* caption,
                              bool ProgramSetupFields::*field);
    // Buttons with ids 0, 1, ... in the order of `choices`; `chosen` takes
    // the id the user clicked.
    QButtonGroup*
    createRadioGroup(std::initializer_list<std::pair<const char*, const char*>> choices,
                     std::function<void(int)> chosen);
    // A text the project file or the report carries: one line, filtered.
    QLineEdit* createTitleEdit(const char* name, const char* caption, int maxLength,
                               const char* hint, QString ProgramSetupFields::*field);
    LimitedPlainTextEdit* createReportText(const char* name, const char* caption, const char* hint,
                                           QStringList ProgramSetupFields::*field);

    void viewLogo();
    void turnPage(int step);
    void showModel();

    ProgramSetupModel& m_model;
    QlxMessageService& m_messages;
    CompanyLogoWindow* m_logoWindow = nullptr;
    QTabWidget* m_pages = nullptr;
    std::map<int, QLineEdit*> m_parameterEdits; // by parameter number
    std::vector<QGroupBox*> m_projectPanels;
    QLabel* m_activeProjectSettings = nullptr;
    QLabel* m_proxyLink = nullptr;
    QLabel* m_carbonUnit = nullptr;
    QCheckBox* m_showIntroScreen = nullptr;
    QCheckBox* m_paybackCumulative = nullptr;
    QCheckBox* m_autoPowerUnit = nullptr;
    QCheckBox* m_showLogoOnReport = nullptr;
    QCheckBox* m_checkForUpdates = nullptr;
    QButtonGroup* m_power = nullptr;
    QButtonGroup* m_units = nullptr;
    QButtonGroup* m_currency = nullptr;
    QButtonGroup* m_carbon = nullptr;
    QLineEdit* m_customCurrency = nullptr;
    QLineEdit* m_carbonTitle = nullptr;
    QLineEdit* m_custom1Title = nullptr;
    QLineEdit* m_custom2Title = nullptr;
    QLineEdit* m_logoFile = nullptr;
    LimitedPlainTextEdit* m_companyInfo = nullptr;
    LimitedPlainTextEdit* m_preparedBy = nullptr;
    bool m_showing = false; // showModel is writing into the widgets
};
