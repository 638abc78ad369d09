#pragma once

// The choice made in the application selection when a new project starts:
// a single-system project for a fan or a pump, or a multi-system project.
// The estimation window takes it the next time it is shown.

#include <optional>

inline constexpr int ApplicationFan = 0;
inline constexpr int ApplicationPump = 1;

struct ApplicationChoice {
    int projectType = 0;            // ProjectTypeSingleSystem or ProjectTypeMultiSystem
    std::optional<int> application; // ApplicationFan or ApplicationPump; none for multi-system
};
