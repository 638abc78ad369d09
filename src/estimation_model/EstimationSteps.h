#pragma once

// The five steps of the estimation window: the pages of PageControl1 with
// their tab captions and titles in single- and multi-system projects, the help
// topic of each, and the introduction screen's list of them.

#include <array>

enum class EstimationStep { Step1, Step2, Step3, Step4, Step5 };
inline constexpr int EstimationStepCount = 5;

struct EstimationStepInfo {
    const char* objectName;
    const char* singleTab; // the tab caption in a single-system project
    const char* multiTab;
    const char* singleTitle; // the page's title
    const char* multiTitle;
    const char* helpTopic;
    // The line of the introduction screen's list; null for the title.
    const char* introductionLine;
};

inline constexpr std::array<EstimationStepInfo, EstimationStepCount> EstimationSteps = {{
    {"Step1", "Step 1. Customer Information", "Step 1. Project and Customer Information",
     "Customer Information", "Project and Customer Information", "Step_1", nullptr},
    {"Step2", "Step 2. Utility Information", "Step 2. Utility Information", "Utility Information",
     "Utility Information", "Step_2", nullptr},
    {"Step3", "Step 3. Define System", "Step 3. Define System(s) / Project Overview",
     "Define System", "Define System(s) / Project Overview", "Step_3", nullptr},
    {"Step4", "Step 4. Energy Estimation", "Step 4. Energy Estimation", "Energy Estimation",
     "Energy Estimation", "Step_4", nullptr},
    {"Step5", "Step 5. Final Report", "Step 5. Final Report", "Solvane Report", "Solvane Report",
     "Step_5", "View, Print or E-mail Energy Savings Estimation Report"},
}};

constexpr const EstimationStepInfo& InfoOf(EstimationStep step) {
    return EstimationSteps[static_cast<std::size_t>(step)];
}

// The help topic when no step is in front (the graph panels).
inline constexpr const char* EstimationContentsHelpTopic = "contents";
// The help topic of the introduction screen.
inline constexpr const char* EstimationIntroductionHelpTopic = "NEW_PROJECT";
