/*
 * Checks each slot in place: an entry shows only when it is not empty, not equal to an earlier
 * slot, and names an existing file.
 */
#include "shell_model/RecentProjectsMenu.h"

#include <QFileInfo>
#include <algorithm>

RecentProjectList RecentProjectsMenuItems(const RecentProjectList& entries) {
    RecentProjectList items;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const QString& entry = entries[n];
        const bool repeated =
            std::find(entries.begin(), entries.begin() + n, entry) != entries.begin() + n;
        if (!entry.isEmpty() && !repeated && QFileInfo::exists(entry))
            items[n] = entry;
    }
    return items;
}
