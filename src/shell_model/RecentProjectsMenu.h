#pragma once

// What the four recent-project items of the File menu show: the full path of
// each stored entry whose file exists, once (a later copy of an earlier entry
// stays hidden). Hidden items keep their places; the stored list is unchanged.

#include <QString>
#include <array>

using RecentProjectList = std::array<QString, 4>;

// The caption of item n, or an empty text for a hidden item.
RecentProjectList RecentProjectsMenuItems(const RecentProjectList& entries);
