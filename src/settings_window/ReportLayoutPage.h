#pragma once

#include "settings_window/ProgramSetupPageWidget.h"

class CompanyLogoWindow;
class LimitedPlainTextEdit;

// "Report Layout" of Program Setup: a picture of where the report prints
// what, the company address and "Prepared By" blocks, the company logo's
// file with the logo window to view or choose it, and whether the report
// shows the logo.
class ReportLayoutPage final : public ProgramSetupPageWidget {
public:
    ReportLayoutPage(ProgramSetupModel& model, CompanyLogoWindow& logoWindow);

private:
    void showFields(const ProgramSetupFields& fields) override;

    LimitedPlainTextEdit* createReportText(const char* name, const char* caption, const char* hint,
                                           QStringList ProgramSetupFields::*field);
    void viewLogo();

    CompanyLogoWindow& m_logoWindow;
    QLineEdit* m_logoFile = nullptr;
    LimitedPlainTextEdit* m_companyInfo = nullptr;
    LimitedPlainTextEdit* m_preparedBy = nullptr;
    bool m_showing = false; // showFields is writing into the text boxes
};
