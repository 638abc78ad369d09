#pragma once

// The keys that save the open project, wherever a window offers it: the
// program's own F2 and F3 beside the platform's Ctrl+S and Ctrl+Shift+S.
// Read with QKeySequence::listFromString.

inline constexpr const char* SaveProjectKeys = "F2; Ctrl+S";
inline constexpr const char* SaveProjectAsKeys = "F3; Ctrl+Shift+S";
