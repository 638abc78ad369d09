#pragma once

// "Report Layout" of Program Setup: the company address and "Prepared By"
// blocks of the report, the company logo's file and whether the report shows
// the logo. No project carries them.

#include "settings/ProgramSetupPart.h"
#include "settings/ProgramSetupState.h"

class ReportLayoutPart final : public ProgramSetupPart {
public:
    explicit ReportLayoutPart(const ProgramSetupState& state) : m_state(state) {}

    void load(bool withProjectCarried) override;
    void show() override;
    void save() override;

    void clearLogo();
    // What the logo window chose, or the name it puts back.
    void setLogoFileName(const QString& fileName);

private:
    ProgramSetupState m_state;
};
