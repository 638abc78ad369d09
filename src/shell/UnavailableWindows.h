#pragma once

// Stand-in for the window this version of the program does not have yet:
// Program Setup. It says plainly that it is not available when the user asks
// for it.

#include "ProgramSetupWindow.h"

class QlxMessageService;

class UnavailableProgramSetup final : public ProgramSetupWindow {
public:
    explicit UnavailableProgramSetup(QlxMessageService& messages) : m_messages(messages) {}
    void showPage(ProgramSetupPage) override;

private:
    QlxMessageService& m_messages;
};

// The text the stand-in shows.
inline constexpr const char* ProgramSetupUnavailableText =
    "Program Setup is not available in this version of the program.";
