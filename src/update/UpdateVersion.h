#pragma once

// Program versions as the update description gives them: whole numbers
// separated by dots ("1.1.0.0", "1.2"). Missing trailing parts count as 0, so
// "1.2" and "1.2.0.0" are the same version.

#include <QString>
#include <optional>

// Whether `text` is such a version.
bool IsUpdateVersion(const QString& text);

// Negative when `a` is older than `b`, 0 when equal, positive when newer;
// nothing when either is not a version.
std::optional<int> CompareUpdateVersions(const QString& a, const QString& b);
