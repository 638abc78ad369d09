#pragma once

// A stand-in for the window this version of the program does not have yet:
// the estimation window. It says plainly that it is not available when the
// user asks for it.

#include "EstimationWindow.h"

class QlxMessageService;

class UnavailableEstimationWindow final : public EstimationWindow {
public:
    explicit UnavailableEstimationWindow(QlxMessageService& messages) : m_messages(messages) {}

    void startNewProject(const ApplicationChoice&) override {}
    // An opened project stays open without a word; asked to show a new or
    // the active project, it says the window is not available.
    void showForProject(Entry entry) override;
    void close() override {}
    const QWidget* widget() const override { return nullptr; }

private:
    QlxMessageService& m_messages;
};

// The texts the stand-ins show.
inline constexpr const char* EstimationWindowUnavailableText =
    "The estimation window is not available in this version of the program. The project "
    "is open: it can be saved, and solvane-cli analyzes it and writes its report.";
